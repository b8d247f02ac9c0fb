// How the readers and the puzzle window cope with large input. Prints, rather
// than checks, the figures: the time per megabyte of each reader over doubling
// sizes (flat when reading is linear), and how long the puzzle window takes to
// open on a crossword with a 50 MB clue text and to show the end of that text.
//   bench_largeinput            (QT_QPA_PLATFORM=offscreen without a display)

#include "catalogue.h"
#include "chosencrossword.h"
#include "crosswordfile.h"
#include "form3.h"
#include "messenger.h"
#include "windows1251.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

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
    void showError(QWidget *, const QString &text) override { std::printf("  message: %s\n", qPrintable(text)); }
};

QWidget *shown(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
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
    QWidget *chooser = shown(QStringLiteral("Form3"));
    QTest::keyClick(chooser->findChild<QComboBox *>(QStringLiteral("Combo1")), Qt::Key_Down);

    QWidget *puzzle = nullptr;
    const double opening = millisecondsOf([&] {
        QTest::mouseClick(chooser->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        puzzle = shown(QStringLiteral("Form1"));
        if (puzzle)
            (void)QTest::qWaitForWindowExposed(puzzle);
    });
    if (!puzzle)
        return 1;
    auto *pane = puzzle->findChild<QPlainTextEdit *>(QStringLiteral("Text3"));
    const double toEnd = millisecondsOf([&] {
        pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
        pane->viewport()->repaint();
    });
    const double back = millisecondsOf([&] {
        pane->verticalScrollBar()->setValue(0);
        pane->viewport()->repaint();
    });
    std::printf("puzzle window, 50 MB clue text\n");
    std::printf("  from \"дальше\" to the window shown: %.0f ms\n", opening);
    std::printf("  scrolling the clue pane to its end and painting: %.0f ms\n", toEnd);
    std::printf("  and back to its start: %.0f ms\n", back);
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
