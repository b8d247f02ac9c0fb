/*
 * Runs the real chooser on catalogues written into a CrosswordFolder and checks what gets listed,
 * what counts as a choice and what Next opens. Tests drive it through keys and clicks, finding
 * windows and controls by object name, then read the outcome from chosenCrossword, the recorded
 * messages and the clue pane of the puzzle window. Each test builds its folder before opening the
 * chooser, since the catalogue is read at that moment. chosenCrossword and the messenger outlive a
 * single test, so they are emptied before each one.
 */
#include "chosencrossword.h"
#include "windowtesting.h"
#include "chooserwindow.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace gridplay;
using namespace gridplay::testing;

namespace {

// One-cell crosswords are enough here: their clues differ, so the clue pane alone tells which of
// the two was opened.
const crossword::Crossword WINTER = crosswordOf({QStringLiteral("з")}, {{1, 1, QStringLiteral("1")}},
                                                QStringLiteral("1. Время года."));
const crossword::Crossword SUMMER = crosswordOf({QStringLiteral("л")}, {{1, 1, QStringLiteral("1")}},
                                                QStringLiteral("1. Тёплое время года."));

QComboBox *combo(QWidget *chooser) { return chooser->findChild<QComboBox *>(QStringLiteral("crosswordList")); }
QPushButton *next(QWidget *chooser) { return chooser->findChild<QPushButton *>(QStringLiteral("nextButton")); }

// The clue pane's text, or an empty string when no puzzle window is shown, so a puzzle that failed
// to open fails the comparison instead of crashing.
QString clueShown()
{
    QWidget *puzzle = shownWindow(QStringLiteral("PuzzleWindow"));
    return puzzle ? puzzle->findChild<QPlainTextEdit *>(QStringLiteral("cluePane"))->toPlainText() : QString();
}

// Moves the choice one row down. From a fresh chooser, where nothing is chosen, the first call
// lands on row 0 and the second on row 1.
void selectNext(QWidget *chooser)
{
    QTest::keyClick(combo(chooser), Qt::Key_Down);
}

} // namespace

class ChooserWindowTest : public QObject {
    Q_OBJECT

    RecordingMessenger messenger_;

    // Opens the chooser on `names`, with "зима" and "лето" in "Crs".
    QWidget *openOn(const CrosswordFolder &folder, const QStringList &names)
    {
        folder.writeCatalogue(names);
        folder.writeCrossword(QStringLiteral("Crs/зима"), WINTER);
        folder.writeCrossword(QStringLiteral("Crs/лето"), SUMMER);
        // QVERIFY returns without a value, so it cannot be used in a function with a result; a
        // failed opening comes back as null for the caller to check.
        if (!openChooser(messenger_))
            return nullptr;
        return shownWindow(QStringLiteral("ChooserWindow"));
    }

private slots:
    // Also runs before each data row, which is why a row can expect exactly one message.
    void init()
    {
        chosenCrossword.clear();
        messenger_.messages.clear();
    }
    void cleanup() { closeAllWindows(); }

    void listsTheCatalogueWithNothingChosen()
    {
        CrosswordFolder folder;
        QWidget *chooser = openOn(folder, {QStringLiteral("лето"), QStringLiteral("зима"), QStringLiteral("лето")});
        QVERIFY(chooser);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("кроссворд — %1").arg(QDir::current().dirName()));
        // The repeated "лето" keeps its own row: three names give three rows, in catalogue order.
        QCOMPARE(combo(chooser)->count(), 3);
        QCOMPARE(combo(chooser)->itemText(1), QStringLiteral("зима"));
        // QComboBox by default makes the first item added current, so the chooser has to clear
        // that for the pupil to start with no choice.
        QCOMPARE(combo(chooser)->currentText(), QString());
        QVERIFY(!next(chooser)->isEnabled());
    }

    void typedTextIsIgnored()
    {
        CrosswordFolder folder;
        QWidget *chooser = openOn(folder, {QStringLiteral("лето"), QStringLiteral("зима")});
        // The typed name is one the list holds, so even an exact match must not count as choosing
        // it.
        typeText(combo(chooser)->lineEdit(), QStringLiteral("зима"));
        QTest::keyClick(combo(chooser)->lineEdit(), Qt::Key_Return);
        QVERIFY(!next(chooser)->isEnabled());
        QCOMPARE(chosenCrossword, QString());

        // Now with row 0, "лето", chosen: typing "зима" over it must leave the earlier choice in
        // force.
        selectNext(chooser);
        combo(chooser)->lineEdit()->selectAll();
        typeText(combo(chooser)->lineEdit(), QStringLiteral("зима"));
        QTest::keyClick(combo(chooser)->lineEdit(), Qt::Key_Return);
        QCOMPARE(chosenCrossword, QStringLiteral("лето"));
    }

    void lastSelectionOpensThePuzzle()
    {
        CrosswordFolder folder;
        QPointer<QWidget> chooser = openOn(folder, {QStringLiteral("лето"), QStringLiteral("зима")});
        selectNext(chooser);
        QVERIFY(next(chooser)->isEnabled());
        selectNext(chooser);
        QCOMPARE(chosenCrossword, QStringLiteral("зима"));

        QTest::mouseClick(next(chooser), Qt::LeftButton);
        QCOMPARE(clueShown(), WINTER.clueText + QLatin1Char('\n'));
        QVERIFY(!chooser->isVisible());
        QVERIFY(messenger_.messages.isEmpty());
    }

    void everyEntryIsListedPast32767()
    {
        CrosswordFolder folder;
        // 40000 is beyond the signed 16-bit maximum of 32767. No "Crs/x" is written, so listing a
        // name does not depend on its file.
        folder.writeCatalogue(QByteArray("x\r\n").repeated(40000));
        QVERIFY(openChooser(messenger_));
        QCOMPARE(combo(shownWindow(QStringLiteral("ChooserWindow")))->count(), 40000);
    }

    void missingCatalogueEndsWithAMessage()
    {
        CrosswordFolder folder;
        QVERIFY(!openChooser(messenger_));
        QCOMPARE(messenger_.messages.size(), 1);
        QVERIFY(messenger_.messages[0].startsWith(QStringLiteral("Не удалось прочитать файл «list.txt»")));
        QVERIFY(!shownWindow(QStringLiteral("ChooserWindow")));
    }

    // The student is told what is wrong, and the chooser stays for another pick.
    void badCrosswordKeepsTheChooser_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("messageStart");
        const QString cannotRead = QStringLiteral("Не удалось прочитать файл «%1»");
        QTest::newRow("missing") << "осень" << cannotRead.arg(QStringLiteral("Crs/осень"));
        QTest::newRow("a folder") << "папка" << cannotRead.arg(QStringLiteral("Crs/папка"));
        QTest::newRow("too short") << "обрывок" << cannotRead.arg(QStringLiteral("Crs/обрывок"));
        QTest::newRow("empty name") << "" << cannotRead.arg(QStringLiteral("Crs/"));
        QTest::newRow("parent folder") << "../тайна" << cannotRead.arg(QStringLiteral("Crs/../тайна"));
        QTest::newRow("slash inside") << "лето/зима" << cannotRead.arg(QStringLiteral("Crs/лето/зима"));
        QTest::newRow("backslash inside") << "..\\тайна" << cannotRead.arg(QStringLiteral("Crs/..\\тайна"));
        QTest::newRow("dot") << "." << cannotRead.arg(QStringLiteral("Crs/."));
        QTest::newRow("dot dot") << ".." << cannotRead.arg(QStringLiteral("Crs/.."));
    }
    void badCrosswordKeepsTheChooser()
    {
        QFETCH(QString, name);
        QFETCH(QString, messageStart);
        CrosswordFolder folder;
        QVERIFY(QDir(QStringLiteral("Crs")).mkdir(QStringLiteral("папка")));
        folder.writeBytes(QStringLiteral("Crs/обрывок"), QByteArray("\"а\",\"1\"\r\n"));
        // Would be read if a name could lead out of "Crs".
        folder.writeCrossword(QStringLiteral("тайна"), WINTER);
        // The quotes make the empty name an entry of its own, `""`, rather than a blank line.
        folder.writeCatalogue(QStringLiteral("\"%1\"\r\nлето\r\n").arg(name).toUtf8());
        folder.writeCrossword(QStringLiteral("Crs/лето"), SUMMER);
        QVERIFY(openChooser(messenger_));
        QWidget *chooser = shownWindow(QStringLiteral("ChooserWindow"));

        selectNext(chooser);
        // A bad name is accepted as a choice; it is refused only when Next tries to read it. The
        // empty name too must enable Next, or no message would follow.
        QCOMPARE(chosenCrossword, name);
        QTest::mouseClick(next(chooser), Qt::LeftButton);
        QCOMPARE(messenger_.messages.size(), 1);
        // Only the start is compared, leaving the rest of the message free to vary.
        QVERIFY2(messenger_.messages[0].startsWith(messageStart), qPrintable(messenger_.messages[0]));
        QVERIFY(!shownWindow(QStringLiteral("PuzzleWindow")));
        QVERIFY(chooser->isVisible());

        // Down from row 0 reaches "лето" in the same window, showing that a refusal leaves the
        // chooser usable.
        selectNext(chooser);
        QTest::mouseClick(next(chooser), Qt::LeftButton);
        QCOMPARE(clueShown(), SUMMER.clueText + QLatin1Char('\n'));
    }
};

// The include after this is needed because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(ChooserWindowTest)
#include "tst_chooserwindow.moc"
