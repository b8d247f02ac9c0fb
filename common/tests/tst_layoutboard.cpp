// The board the layout search works on, at the step that once left a grid with a
// run that was no word: a word taken out where it crossed two words on
// neighbouring letters. The search keeps no such board.

#include "layout/layoutboard.h"

#include <QTest>

using namespace crossword;
using namespace crossword::layout;

namespace {

// «кот» down through «кит» across at its «к» and «до» across at its «о»:
// the two across words stand on neighbouring rows, joined by «кот».
enum Word { DOWN, TOP, BOTTOM };
const std::vector<LetterCodes> ANSWERS{{1, 2, 3}, {1, 4, 3}, {5, 2}};
const std::array<Place, 3> PLACES{Place{CENTRE, CENTRE, Direction::Down}, Place{CENTRE, CENTRE, Direction::Across},
                                  Place{CENTRE + 1, CENTRE - 1, Direction::Across}};

std::vector<LetterPositions> positionsOf(const std::vector<LetterCodes> &answers)
{
    std::vector<LetterPositions> positions(answers.size());
    for (std::size_t word = 0; word < answers.size(); ++word) {
        for (std::size_t i = 0; i < answers[word].size(); ++i)
            positions[word][answers[word][i]].push_back(static_cast<std::uint8_t>(i));
    }
    return positions;
}

} // namespace

class LayoutBoardTest : public QObject {
    Q_OBJECT

private slots:
    void aRunThatIsNoWordIsKnown_data()
    {
        QTest::addColumn<QString>("steps"); // after all three are placed: - takes out, + puts back
        QTest::addColumn<bool>("runsAreWords");
        QTest::newRow("all three") << QString() << true;
        QTest::newRow("the word down taken out: its crossings side by side") << "-d" << false;
        QTest::newRow("and put back") << "-d +d" << true;
        QTest::newRow("then the top word taken out") << "-d -t" << true;
        QTest::newRow("then the bottom word taken out") << "-d -b" << true;
        QTest::newRow("a word across taken out") << "-t" << true;
        QTest::newRow("all taken out, one put back") << "-d -t -b +t" << true;
    }
    void aRunThatIsNoWordIsKnown()
    {
        QFETCH(QString, steps);
        const std::vector<LetterPositions> positions = positionsOf(ANSWERS);
        Board board(ANSWERS, positions);
        board.place(DOWN, PLACES[DOWN]);
        for (const Word word : {TOP, BOTTOM}) {
            QVERIFY(board.crossingsAt(word, PLACES[word]) == 1);
            board.place(word, PLACES[word]);
        }
        for (const QString &step : steps.split(u' ', Qt::SkipEmptyParts)) {
            const int word = QStringLiteral("dtb").indexOf(step[1]);
            if (step[0] == u'-')
                board.remove(word);
            else
                board.place(word, PLACES[word]);
        }
        QTEST(board.runsAreWords(), "runsAreWords");
    }
};

QTEST_APPLESS_MAIN(LayoutBoardTest)
#include "tst_layoutboard.moc"
