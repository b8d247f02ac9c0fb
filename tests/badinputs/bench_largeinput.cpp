// How the readers and the puzzle window cope with large input. Prints, rather
// than checks, the figures: the time per megabyte of each reader over doubling
// sizes (flat when reading is linear), and, on a crossword with a 50 MB clue text,
// how long the puzzle window takes to be shown and answering, the longest it keeps
// the student waiting while the rest of the text arrives, when all of it is in, and
// how long it then takes to show the end of that text.
//   bench_largeinput            (QT_QPA_PLATFORM=offscreen without a display)

#include "catalogue/catalogue.h"
#include "chosencrossword.h"
#include "crossword/crosswordfile.h"
#include "chooserwindow.h"
#include "messenger.h"
#include "panetext.h"
#include "text/windows1251.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr qsizetype MEGABYTE = 1 << 20;

QByteArray clueLines(qsizetype size)
{
    const QByteArray line = crossword::windows1251::encode(QStringLiteral("1. Кто спит на печи весь день? ")) + "\r\n";
    return line.repeated(size / line.size());
}

QByteArray crosswordWithClue(qsizetype clueSize)
{
    return QByteArray("\"\",\"\"\r\n").repeated(crossword::CELL_COUNT) + clueLines(clueSize);
}

QByteArray catalogueOf(qsizetype size)
{
    return QByteArray("\"autumn, 1\"\r\nwinter\r\n").repeated(size / 22);
}

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void printGrowth(const char *reader, const std::function<void(const QByteArray &)> &read,
                 const std::function<QByteArray(qsizetype)> &input)
{
    std::printf("%s\n  %8s %10s %10s\n", reader, "MB", "ms", "ms per MB");
    for (qsizetype megabytes = 5; megabytes <= 80; megabytes *= 2) {
        const QByteArray bytes = input(megabytes * MEGABYTE);
        const double ms = millisecondsOf([&] { read(bytes); });
        std::printf("  %8lld %10.1f %10.2f\n", static_cast<long long>(megabytes), ms, ms / static_cast<double>(megabytes));
    }
}

class SilentMessenger final : public gridplay::Messenger {
public:
    void showError(QWidget *, const QString &text) override { std::printf("  message: %s\n", qPrintable(text)); }    // Progress left by an earlier run must not change what is shown: start afresh.
    bool askToContinue(QWidget *) override { return false; }
};

QWidget *shown(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// What the student feels while the clue pane fills: runs the event loop until the
// pane has all its text, and tells when the loop first answered, how long it was
// away between two turns (a part of the text and the painting after it), the median
// and the longest, and when the fill ended, all in ms on `clock`.
struct Fill {
    double firstAnswer = 0;
    double medianWait = 0;
    double longestWait = 0;
    double whole = 0;
};

Fill watchFill(const gridwidgets::PaneText &paneText, const QElapsedTimer &clock)
{
    Fill fill;
    std::vector<double> waits;
    qint64 lastTurn = 0;
    QEventLoop loop;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTurn == 0)
            fill.firstAnswer = static_cast<double>(now) / 1e6;
        else
            waits.push_back(static_cast<double>(now - lastTurn) / 1e6);
        lastTurn = now;
        if (!paneText.filling()) {
            fill.whole = static_cast<double>(now) / 1e6;
            loop.quit();
        }
    });
    turn.start();
    loop.exec();
    std::sort(waits.begin(), waits.end());
    if (!waits.empty()) {
        fill.medianWait = waits[waits.size() / 2];
        fill.longestWait = waits.back();
    }
    return fill;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

int measurePuzzleWindow()
{
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QDir().mkdir(QStringLiteral("Crs"));
    if (!writeFile(QStringLiteral("list.txt"), "clue50\r\n")
        || !writeFile(QStringLiteral("Crs/clue50"), crosswordWithClue(50 * MEGABYTE)))
        return 1;

    SilentMessenger messenger;
    if (!gridplay::openChooser(messenger))
        return 1;
    QWidget *chooser = shown(QStringLiteral("ChooserWindow"));
    QTest::keyClick(chooser->findChild<QComboBox *>(QStringLiteral("crosswordList")), Qt::Key_Down);

    QElapsedTimer sinceClick;
    sinceClick.start();
    QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("nextButton")), Qt::LeftButton);
    QWidget *puzzle = shown(QStringLiteral("PuzzleWindow"));
    if (!puzzle || !QTest::qWaitForWindowExposed(puzzle))
        return 1;
    const double opening = static_cast<double>(sinceClick.nsecsElapsed()) / 1e6;
    auto *pane = puzzle->findChild<QPlainTextEdit *>(QStringLiteral("cluePane"));
    const qsizetype firstPart = pane->document()->characterCount();
    const Fill fill = watchFill(*pane->findChild<gridwidgets::PaneText *>(), sinceClick);
    const double toEnd = millisecondsOf([&] {
        pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
        pane->viewport()->repaint();
    });
    const double back = millisecondsOf([&] {
        pane->verticalScrollBar()->setValue(0);
        pane->viewport()->repaint();
    });
    // The next clue font size: every block is laid out anew.
    const double fontCycle = millisecondsOf([&] {
        QTest::mouseDClick(pane->viewport(), Qt::LeftButton);
        pane->viewport()->repaint();
    });
    std::printf("puzzle window, 50 MB clue text\n");
    std::printf("  from \"дальше\" to the window shown: %.0f ms, with %lld characters in the clue pane\n", opening,
                static_cast<long long>(firstPart));
    std::printf("  to the window's first answer: %.0f ms\n", fill.firstAnswer);
    std::printf("  wait for an answer while the text arrives: %.0f ms median, %.0f ms longest\n", fill.medianWait,
                fill.longestWait);
    std::printf("  to the whole text in the clue pane: %.0f ms\n", fill.whole);
    std::printf("  scrolling the clue pane to its end and painting: %.0f ms\n", toEnd);
    std::printf("  and back to its start: %.0f ms\n", back);
    std::printf("  a double-click on the clue pane, to %.0f points, and painting: %.0f ms\n", pane->font().pointSizeF(),
                fontCycle);
    std::printf("  clue pane holds %lld characters\n", static_cast<long long>(pane->document()->characterCount()));
    QApplication::closeAllWindows();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    printGrowth("crossword file reader (clue text)",
                [](const QByteArray &bytes) { (void)crossword::parseCrossword(bytes, QStringLiteral("bench")); },
                crosswordWithClue);
    printGrowth("catalogue reader",
                [](const QByteArray &bytes) { (void)crossword::parseCatalogue(bytes); },
                catalogueOf);
    return measurePuzzleWindow();
}
