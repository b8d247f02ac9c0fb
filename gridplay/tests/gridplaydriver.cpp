// Loaded into the real gridplay (LD_PRELOAD) by the tests that must run the
// program itself, as a pupil would: it plays the pupil's keys through QTest and
// says on standard output how far it got. GRIDPLAY_DRIVE says what to do:
//   type:LETTERS  choose the first crossword, type LETTERS into the grid, print
//                 "typed" and wait (to be killed)
//   resume:FILE   choose the first crossword, press Enter on the question that
//                 follows, grab the puzzle window into FILE, print "grabbed", quit
//   show          print what the program shows as it starts: "message: TEXT" for a
//                 message box, which it then closes, and "chooser: TITLE: NAME|NAME"
//                 for the chooser, then quit

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

enum class Step { Chooser, Question, Puzzle, Done };

QWidget *shownWindow(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

void say(const char *what)
{
    std::fputs(what, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Each step runs from a fresh turn of the event loop: a step may open a modal
// question, whose own loop must still see the next one.
void later(const std::function<void()> &action)
{
    QTimer::singleShot(0, qApp, action);
}

void show()
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (!box->isVisible() || box->property("told").toBool())
                return;
            box->setProperty("told", true);
            say(qPrintable(QStringLiteral("message: ") + box->text()));
            later([box] { box->accept(); });
            return;
        }
        QWidget *chooser = shownWindow("ChooserWindow");
        if (!chooser)
            return;
        poll->stop();
        auto *list = chooser->findChild<QComboBox *>(QStringLiteral("crosswordList"));
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        say(qPrintable(QStringLiteral("chooser: %1: %2").arg(chooser->windowTitle(), names.join(u'|'))));
        QApplication::quit();
    });
    poll->start(20);
}

void drive()
{
    const QString order = qEnvironmentVariable("GRIDPLAY_DRIVE");
    const QString what = order.section(QLatin1Char(':'), 0, 0);
    const QString argument = order.section(QLatin1Char(':'), 1);
    if (what == QLatin1String("show")) {
        show();
        return;
    }
    auto *step = new Step(Step::Chooser);
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [=] {
        if (*step == Step::Chooser) {
            QWidget *chooser = shownWindow("ChooserWindow");
            if (!chooser)
                return;
            *step = what == QLatin1String("resume") ? Step::Question : Step::Puzzle;
            later([chooser] {
                auto *list = chooser->findChild<QComboBox *>(QStringLiteral("crosswordList"));
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, Qt::Key_Return);
            });
        } else if (*step == Step::Question) {
            auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!question || !question->isVisible())
                return;
            *step = Step::Puzzle;
            later([question] { QTest::keyClick(question, Qt::Key_Return); });
        } else if (*step == Step::Puzzle) {
            QWidget *puzzle = shownWindow("PuzzleWindow");
            if (!puzzle || QApplication::activeModalWidget())
                return;
            *step = Step::Done;
            later([=] {
                if (what == QLatin1String("type")) {
                    QWidget *grid = QApplication::focusWidget();
                    for (QChar letter : argument)
                        QTest::sendKeyEvent(QTest::Click, grid, static_cast<Qt::Key>(letter.toUpper().unicode()),
                                            QString(letter), Qt::NoModifier);
                    say("typed");
                } else {
                    puzzle->grab().save(argument);
                    say("grabbed");
                    QApplication::quit();
                }
            });
        }
    });
    poll->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(drive)
