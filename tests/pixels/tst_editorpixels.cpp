// The editor window in each of its states, drawn as the references show it.

#include "pixelreference.h"

#include "editorwindow.h"
#include "installedfamily.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Types a fixed set of letters and numbers into the editor window by real clicks and key events,
// then compares a grab of the window with a stored picture. Each state has a fresh window and
// builds on the one before: filled, then preview, then back again from the preview. Clicks go to
// the window at computed points, so the window must be exposed first. Fonts are checked once
// before any state, because other fonts would make all the pictures differ.
struct Typed {
    // Counted from 0 along the rows of 20, so 0, 19, 440 and 459 are the corners.
    int cell;
    QString letter;
    // Empty when left out, and then the number box is not clicked at all.
    QString number{};
};

// Cyrillic and Latin letters, a digit, a blank, numbers of one and two digits with
// and without a letter, at the corners of the grid.
const QList<Typed> TYPED{{0, QStringLiteral("а"), QStringLiteral("1")},
                         {1, QStringLiteral("Б")},
                         {2, QStringLiteral("w"), QStringLiteral("12")},
                         {3, QStringLiteral("7")},
                         {19, QStringLiteral("ж"), QStringLiteral(" 5")},
                         {21, QStringLiteral("й")},
                         {22, QStringLiteral("ё")},
                         {40, QStringLiteral(" "), QStringLiteral("3")},
                         {41, QString(), QStringLiteral("8")},
                         {230, QStringLiteral("Ш"), QStringLiteral("99")},
                         {440, QStringLiteral("W"), QStringLiteral("40")},
                         {459, QStringLiteral("Я"), QStringLiteral("4")}};

} // namespace

class EditorPixelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<gridmake::EditorWindow> form_;

    static pixels::CellBoxes boxes(int cell)
    {
        // Both boxes start at the same corner, in twips, so the small number box covers the upper
        // left of the letter box.
        return pixels::cellBoxes(cell, crossword::editorColumnPitch, {430, 460}, {175, 210});
    }

    // Clicked where the user would, then typed into whatever took the focus.
    void typeInto(QPoint at, const QString &text)
    {
        pixels::clickAt(form_.get(), at);
        // The focus is asked for again for each character, in case typing moves it. The text of
        // the event is what gets entered, so no key code is needed for letters such as «ё».
        for (QChar character : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }

    void clickButton(const QString &name)
    {
        auto *button = form_->findChild<QPushButton *>(name);
        QVERIFY(button);
        // The click goes to the window at the button's centre, so a hidden or covered button would
        // not receive it.
        pixels::clickAt(form_.get(), button->mapTo(form_.get(), button->rect().center()));
    }

private slots:
    void initTestCase()
    {
        // Read before the next call, which may replace the application font: the name asked for is
        // recorded beside the family really used.
        const QString named = QApplication::font().family();
        gridwidgets::installApplicationFont();
        const QString courier = QStringLiteral("Courier New");
        const QString times = QStringLiteral("Times New Roman");
        QFont letters = gridwidgets::installedFont(QFont(courier));
        letters.setPointSizeF(20.25);
        QFont numbers = gridwidgets::installedFont(QFont(times));
        numbers.setPointSizeF(8.25);
        // A failure in initTestCase() keeps the states from running at all. When capturing,
        // sameFonts() writes the list instead of comparing it.
        QVERIFY2(pixels::sameFonts(QStringLiteral("editor"),
                                   pixels::fontsInUse({{named, QApplication::font()}, {courier, letters}, {times, numbers}})),
                 "the fonts differ from the references'");
    }

    void init()
    {
        form_ = std::make_unique<gridmake::EditorWindow>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup()
    {
        // form_ owns the window, so closing must not delete it as well; the attribute has to go
        // before the reset.
        form_->setAttribute(Qt::WA_DeleteOnClose, false);
        form_.reset();
    }

    void states_data()
    {
        QTest::addColumn<QString>("state");
        for (const char *state : {"empty", "filled", "preview", "back"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }

    void states()
    {
        QFETCH(QString, state);
        if (state != QLatin1String("empty")) {
            for (const Typed &typed : TYPED) {
                const pixels::CellBoxes at = boxes(typed.cell);
                // The point 3 pixels in from the lower right corner is clear of the number box,
                // which a click further up and left could hit. A blank, as in cell 40, is not
                // empty and is typed.
                if (!typed.letter.isEmpty())
                    typeInto(at.letter.bottomRight() - QPoint(3, 3), typed.letter);
                if (!typed.number.isEmpty())
                    typeInto(at.number.center(), typed.number);
            }
        }
        // "back" needs the preview first, as it returns from there.
        if (state == QLatin1String("preview") || state == QLatin1String("back"))
            clickButton(QStringLiteral("showButton"));
        if (state == QLatin1String("back"))
            clickButton(QStringLiteral("backButton"));
        pixels::compareWithReference(form_.get(), QStringLiteral("editor-") + state);
    }
};

QTEST_MAIN(EditorPixelsTest)
#include "tst_editorpixels.moc"
