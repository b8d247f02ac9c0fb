// The spelling check through the speller: a small dictionary written by the test
// for the rules (each in the code page its SET line names), Debian's Russian
// dictionary for real suggestions, real clue text and the sample crosswords.

#include "gridfixture.h"
#include "testdictionary.h"
#include "utf8text.h"

#include "catalogue/catalogue.h"
#include "crossword/crosswordfile.h"
#include "speller.h"
#include "spelling.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using crossword::Direction;
using crossword::PossibleTypo;
using crossword::Speller;
using crossword::Alphabet;

namespace {

// The rows of answers_data() lean on how these are written: «ёж» and «берёза» stand with «ё» only,
// «Москва» with a capital only. Adding «кот» would break gridWordsAcrossAndDown(), which expects
// it to be unknown.
const QStringList SMALL_DICTIONARY{n("ёж"), n("кошка"), n("медведь"), n("Москва"), n("зверь"), n("берёза")};

// Cuts the typos down to their words, in order, so that a test can compare them with a plain list
// and leave suggestions and places aside.
QStringList words(const QList<PossibleTypo> &typos)
{
    QStringList found;
    for (const PossibleTypo &typo : typos)
        found.append(typo.word);
    return found;
}

} // namespace

// Two spellers are shared by the tests: one over the small dictionary, where each known word is
// chosen here, and one over Debian's, for what depends on a full vocabulary. Tests that need
// another folder or code page make a speller of their own, since a speller keeps its folders and
// what it has opened.
class SpellingTest : public QObject {
    Q_OBJECT

private:
    // Declared before the spellers, so destroyed after them: the folder is removed once the
    // speller reading from it is gone.
    QTemporaryDir small_;
    // Pointers, because the speller cannot be copied or assigned and is made only in
    // initTestCase(), after its dictionary has been written.
    std::unique_ptr<Speller> smallSpeller_;
    std::unique_ptr<Speller> russian_;

private slots:
    // Qt Test runs this first and skips the test functions when it fails, so a missing Russian
    // dictionary is told once, with its reason, rather than by every row.
    void initTestCase()
    {
        QVERIFY(small_.isValid());
        writeDictionary(small_.path(), SMALL_DICTIONARY);
        smallSpeller_ = std::make_unique<Speller>(QStringList{small_.path()});
        // A check failing inside writeDictionary() returns from that function only, so whether the
        // dictionary can be used is asked here.
        QVERIFY2(smallSpeller_->isReady(Alphabet::Russian), qPrintable(smallSpeller_->unavailableReason(Alphabet::Russian)));
        // Neither word is in SMALL_DICTIONARY, so the rows about the teacher's list can pass by
        // these own words alone.
        smallSpeller_->setOwnWords({n("Лукоморье"), n("Алёнушка")});
        russian_ = std::make_unique<Speller>(QStringList{QStringLiteral("/usr/share/hunspell")});
        QVERIFY2(russian_->isReady(Alphabet::Russian), qPrintable(russian_->unavailableReason(Alphabet::Russian)));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("typo");
        QTest::addColumn<QString>("suggestion"); // one of the suggestions for a typo
        QTest::newRow("a dictionary word") << n("кошка") << false << QString();
        QTest::newRow("a typo") << n("кошко") << true << n("кошка");
        QTest::newRow("a missing letter") << n("медвед") << true << n("медведь");
        QTest::newRow("е for ё") << n("еж") << false << QString();
        // The first «е» is right and the second stands for «ё», so replacing all of them or just
        // the first would not find «берёза».
        QTest::newRow("е for ё after another е") << n("береза") << false << QString();
        QTest::newRow("capitals checked as lower case") << n("КОШКА") << false << QString();
        // A word wholly in capitals is not taken for a name, which would get no suggestions; it is
        // lowered and searched like any other.
        QTest::newRow("a typo in capitals, suggested in lower case") << n("КОШКО") << true << n("кошка");
        // The dictionary has «Москва» only; the lower-case look-up fails and the capitalised one
        // that follows it succeeds.
        QTest::newRow("a name, which the grid cannot capitalise") << n("москва") << false << QString();
        QTest::newRow("a word of the teacher's list") << n("лукоморье") << false << QString();
        QTest::newRow("the teacher's word with е for ё") << n("аленушка") << false << QString();
        QTest::newRow("hyphenated: the picker refuses it already") << n("ёж-кошка") << false << QString();
        // The small folder has no English dictionary, so isReady() is false for the word's
        // alphabet and the check ends before any look-up.
        QTest::newRow("Latin, without the English dictionary") << n("catt") << false << QString();
        // The second letter is a Latin «o» among Cyrillic ones, so the word is refused before the
        // speller is asked.
        QTest::newRow("mixed alphabets: the picker refuses it already") << n("кoшка") << false << QString();
        QTest::newRow("ё, which the solver takes as «е»") << n("ёжк") << true << n("ёж");
    }

    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, typo);
        QFETCH(QString, suggestion);
        const auto found = crossword::misspelledAnswer(answer, *smallSpeller_);
        QCOMPARE(found.has_value(), typo);
        if (typo) {
            // Holds because no typo among the rows is capitalised: for such a word
            // misspelledAnswer() reports the capitalised form instead.
            QCOMPARE(found->word, answer.toLower());
            QVERIFY2(found->suggestions.contains(suggestion), qPrintable(found->suggestions.join(u' ')));
        }
    }

    // The empty fourth row parts the words going down from «медвед», so the columns do not run on
    // into it. «кот» is reported although it is a real word, since the small dictionary lacks it.
    void gridWordsAcrossAndDown()
    {
        // "кошко" across and "кот" down are both 1; "оёж" down is 2; "медвед" is 3.
        const auto typos = crossword::misspelledAnswers(
            gridOf({n("кошко"), n("о...ё"), n("т...ж"), n("....."), n("медвед")}), *smallSpeller_);
        QCOMPARE(words(typos), (QStringList{n("кошко"), n("кот"), n("оёж"), n("медвед")}));
        QCOMPARE(typos[0].run->direction, Direction::Across);
        QCOMPARE(typos[0].run->start, 0);
        QCOMPARE(typos[1].run->direction, Direction::Down);
        // Cells are counted row by row, so the first cell of the fifth row is four full rows on.
        QCOMPARE(typos[3].run->start, 4 * crossword::GRID_COLUMNS);
        // The first 38 characters reach into «возможно», which is enough to tell the wording with
        // suggestions from the one without; the suggestions themselves are left open.
        QCOMPARE(typos[3].text().left(38), n("слово 3 по горизонтали «медвед» — возм"));
    }

    void readsTheDictionaryInItsCodePage_data()
    {
        QTest::addColumn<QByteArray>("setLine");
        QTest::addColumn<QByteArray>("qtName");
        QTest::newRow("KOI8-R") << QByteArray("KOI8-R") << QByteArray("KOI8-R");
        // The two names differ on purpose: the SET line carries hunspell's, the bytes are encoded
        // through Qt's, and the speller has to bring them together.
        QTest::newRow("hunspell's name of Windows-1251") << QByteArray("microsoft-cp1251") << QByteArray("windows-1251");
    }

    // «еж» is known only if «ё» reaches the dictionary as the right byte of its code page; the
    // unknown «медвед» rules out a speller that accepts anything.
    void readsTheDictionaryInItsCodePage()
    {
        QFETCH(QByteArray, setLine);
        QFETCH(QByteArray, qtName);
        QTemporaryDir folder;
        writeDictionary(folder.path(), SMALL_DICTIONARY, setLine.constData(), qtName.constData());
        Speller speller({folder.path()});
        QVERIFY2(speller.isReady(Alphabet::Russian), qPrintable(speller.unavailableReason(Alphabet::Russian)));
        QVERIFY(speller.knows(n("еж")));
        QVERIFY(!speller.knows(n("медвед")));
        QVERIFY(speller.suggestions(n("медвед")).contains(n("медведь")));
    }

    void withoutTheDictionaryNothingIsReported()
    {
        // A path that is never created. The reason must name it, so that the teacher learns where
        // the dictionary was looked for.
        const QString missing = small_.filePath(QStringLiteral("нет"));
        Speller speller({missing});
        QVERIFY(!speller.isReady(Alphabet::Russian));
        QVERIFY2(speller.unavailableReason(Alphabet::Russian).contains(missing), qPrintable(speller.unavailableReason(Alphabet::Russian)));
        QVERIFY(speller.unavailableReason(Alphabet::Russian).contains(QStringLiteral("hunspell-ru")));
        // The same word is a typo with the small dictionary, so the empty answer here comes from
        // the missing dictionary and not from the word.
        QVERIFY(crossword::misspelledAnswers(gridOf({n("медвед")}), speller).isEmpty());
        QVERIFY(crossword::misspelledClueWords(n("1. Медвед"), speller).isEmpty());
    }

    // English answers are judged by the British and the American dictionary
    // together; without either, the note names both and their packages.
    void englishNeedsEitherDictionary()
    {
        QTemporaryDir folder;
        Speller none({folder.path()});
        QVERIFY(!none.isReady(Alphabet::English));
        const QString reason = none.unavailableReason(Alphabet::English);
        QVERIFY2(reason.contains(n("en_GB и en_US")) && reason.contains(n("hunspell-en-gb и hunspell-en-us")),
                 qPrintable(reason));
        // Both files are needed, since a folder counts only when it holds the pair; a copy that
        // failed would show in isReady() below.
        QFile::copy(QStringLiteral("/usr/share/hunspell/en_US.aff"), folder.filePath(QStringLiteral("en_US.aff")));
        QFile::copy(QStringLiteral("/usr/share/hunspell/en_US.dic"), folder.filePath(QStringLiteral("en_US.dic")));
        // A new speller, because `none` has already tried its folder and remembers that nothing
        // opened.
        Speller american({folder.path()});
        QVERIFY(american.isReady(Alphabet::English));
        QVERIFY(american.knows(n("color")));
        // Shows that the American dictionary alone does not accept British spelling; the row with
        // «colour» in namesAndSuggestions_data() passes thanks to en_GB.
        QVERIFY(!american.knows(n("colour")));
    }

    void dictionaryFoldersFollowDicpath()
    {
        const QByteArray before = qgetenv("DICPATH");
        // qgetenv() gives an empty array for an unset variable and for an empty one alike, so this
        // flag is needed to put back the right state.
        const bool wasSet = qEnvironmentVariableIsSet("DICPATH");
        qunsetenv("DICPATH");
        QCOMPARE(crossword::dictionaryFolders(), QStringList{QStringLiteral("/usr/share/hunspell")});
        qputenv("DICPATH", "/a:/b");
        QCOMPARE(crossword::dictionaryFolders(), (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
        if (wasSet)
            qputenv("DICPATH", before);
        else
            qunsetenv("DICPATH");
    }

    void theRussianDictionarySuggestsTheHeadword()
    {
        const auto found = crossword::misspelledAnswer(n("медвед"), *russian_);
        QVERIFY(found);
        QVERIFY2(found->suggestions.contains(n("медведь")), qPrintable(found->suggestions.join(u' ')));
        QVERIFY(found->suggestions.size() <= 3);
    }

    // Debian's dictionaries: names known capitalised, names unknown, and
    // suggestions only when close. An empty suggestion: none offered.
    void namesAndSuggestions_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("typo"); // empty: known
        QTest::addColumn<QString>("suggestion");
        QTest::newRow("a name written capitalised") << n("Пушкин") << QString() << QString();
        QTest::newRow("a name from the grid, in lower case") << n("татьяна") << QString() << QString();
        // Refused suggestions because of its capital, without a search; «болдино» below is
        // searched for and nothing close turns up. Both end in the same text.
        QTest::newRow("an unknown name: no suggestions")
            << n("Онегин") << n("«Онегин» — нет в словаре — если это имя или термин, добавьте его в words.txt") << QString();
        QTest::newRow("no close suggestion: none at all")
            << n("болдино") << n("«болдино» — нет в словаре — если это имя или термин, добавьте его в words.txt") << QString();
        QTest::newRow("a close suggestion") << n("медвед") << n("«медвед» — возможно, опечатка; в словаре есть: ") << n("медведь");
        QTest::newRow("an English word") << n("apple") << QString() << QString();
        QTest::newRow("an English name from the grid") << n("london") << QString() << QString();
        QTest::newRow("an English typo") << n("teecher") << n("«teecher» — возможно, опечатка") << n("teacher");
        QTest::newRow("an English word in capitals") << n("APPLE") << QString() << QString();
        QTest::newRow("British spelling") << n("colour") << QString() << QString();
        QTest::newRow("American spelling") << n("color") << QString() << QString();
        QTest::newRow("British -re") << n("theatre") << QString() << QString();
        QTest::newRow("British -our inside") << n("favourite") << QString() << QString();
        // Other words such as «able» and «ale» are one slip away too and there are three places at
        // most, so the row depends on the doubled letter being put first.
        QTest::newRow("a doubled letter typed once") << n("aple") << n("«aple» — возможно, опечатка") << n("apple");
        QTest::newRow("a British word misspelt") << n("colur") << n("«colur» — возможно, опечатка") << n("colour");
        // Splits after seven letters into «царевна» and «лебедь», both dictionary forms. It passes
        // because the whole also has no suggestions.
        QTest::newRow("a Russian answer joined from two words") << n("царевналебедь") << QString() << QString();
        // Splits after three letters, the shortest part allowed.
        QTest::newRow("an English answer joined from two words") << n("icecream") << QString() << QString();
        // «лебеть» is no dictionary form, so the split fails. Mending the slip gives
        // «царевналебедь», which the dictionary does not hold either, hence no suggestions.
        QTest::newRow("a joined answer with a slip in a part")
            << n("царевналебеть") << n("«царевналебеть» — нет в словаре") << QString();
        // Two rules keep this a typo: «вед» is a form of «веды» and no headword, and the whole
        // word has a suggestion, which outweighs any split.
        QTest::newRow("a slip that splits into a word and a form: «мед», «вед»")
            << n("медвед") << n("«медвед» — возможно, опечатка") << n("медведь");
    }
    // The `typo` column is the beginning of the text, not all of it, so rows with suggestions need
    // not fix which others come along or in what order.
    void namesAndSuggestions()
    {
        QFETCH(QString, answer);
        QFETCH(QString, typo);
        QFETCH(QString, suggestion);
        const auto found = crossword::misspelledAnswer(answer, *russian_);
        QCOMPARE(found.has_value(), !typo.isEmpty());
        if (!found)
            return;
        QVERIFY2(found->text().startsWith(typo), qPrintable(found->text()));
        // Compared both ways: a row without a suggestion fails when any is offered, not only when
        // a wrong one is.
        QCOMPARE(found->suggestions.isEmpty(), suggestion.isEmpty());
        if (!suggestion.isEmpty())
            QVERIFY2(found->suggestions.contains(suggestion), qPrintable(found->suggestions.join(u' ')));
    }

    // A list's answer is looked up by the words it was written as.
    void listedWordsByTheirParts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("typos");
        QTest::newRow("a hyphenated name") << n("Царевна-Лебедь — Героиня сказки") << QStringList();
        // The part comes back capitalised as written, since a capitalised word is reported as a
        // name; the known «Царевна» is left out.
        QTest::newRow("a typo in one part") << n("Царевна-Лебеть — Героиня сказки") << QStringList{n("Лебеть")};
        QTest::newRow("two words") << n("белый гриб — Боровик") << QStringList();
    }
    void listedWordsByTheirParts()
    {
        QFETCH(QString, line);
        const crossword::WordList list = crossword::parseWordList(line.toUtf8());
        // Also guards front() below, which must not be called on an empty list.
        QCOMPARE(list.words.size(), 1);
        QTEST(words(crossword::misspelledListedWord(list.words.front(), *russian_)), "typos");
    }

    // `russian_` is given no own words, so a sample added to the examples must do with words the
    // installed dictionary knows, names included.
    void samplesHaveNoPossibleTypo()
    {
        const QDir examples(QStringLiteral(EXAMPLES_FOLDER));
        const auto names = crossword::readCatalogue(examples.filePath(QLatin1String(crossword::CATALOGUE_FILE_NAME)));
        QVERIFY(names);
        // With an empty catalogue the loop would check nothing and the test would pass.
        QVERIFY(!names.value().isEmpty());
        for (const QString &name : names.value()) {
            const auto read = crossword::readCrossword(examples.filePath(crossword::crosswordPath(name)));
            QVERIFY2(read, qPrintable(name));
            QCOMPARE(words(crossword::misspelledAnswers(read.value().cells, *russian_)), QStringList());
            QCOMPARE(words(crossword::misspelledClueWords(read.value().clueText, *russian_)), QStringList());
        }
    }

    void clueWords_data()
    {
        QTest::addColumn<QString>("clues");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<int>>("lines");
        // «Кто-то» is looked up whole, as the hyphen has a letter on either side.
        QTest::newRow("right text") << n("По горизонтали:\r\n1. Домашний зверь, ловит мышей.\r\n2. Кто-то в берёзовой роще.\r\n")
                                    << QStringList() << QList<int>();
        QTest::newRow("typos with their lines, each once")
            << n("По вертикали:\r\n1. Живёт в берлоге медвед.\r\n2. Не медвед, а заиц\r\n")
            << QStringList{n("медвед"), n("заиц")} << QList<int>{2, 3};
        QTest::newRow("е for ё, capitals at a sentence's start and whole words in capitals")
            << n("1. Елка зеленая. ЁЛКА.\r\n") << QStringList() << QList<int>();
        // «HTML» is left out as Latin. «й» would be too short anyway, but «го» has two letters and
        // is kept out by the figure and hyphen before it.
        QTest::newRow("Latin words, figures and their endings are not looked up")
            << n("1. Язык HTML, 5-й класс, 2-го урока\r\n") << QStringList() << QList<int>();
        QTest::newRow("a lone LF ends a line too") << n("\n\nзаиц") << QStringList{n("заиц")} << QList<int>{3};
    }

    // A capitalised word inside a sentence is a name, whatever it looks like.
    void clueWordSuggestions_data()
    {
        QTest::addColumn<QString>("clues");
        QTest::addColumn<QString>("suggestion"); // empty: none offered
        QTest::newRow("a name inside a sentence") << n("1. Сказка о царе Салтане.") << QString();
        // The opening quote is passed over when looking back, and the «а» of «Сказка» ends no
        // sentence, so the word is still a name.
        QTest::newRow("a name in quotes inside a sentence") << n("1. Сказка «Салтане».") << QString();
        // The full stop after the clue's number counts as a sentence's end, so the capital does
        // not make the word a name.
        QTest::newRow("a slip at a sentence's start") << n("1. Медвед спит.") << n("Медведь");
        QTest::newRow("a slip after a clue's number and a sentence") << n("1. Спит. Медвед зимой.") << n("Медведь");
        QTest::newRow("a slip in lower case") << n("1. Спит медвед.") << n("медведь");
    }

    void clueWordSuggestions()
    {
        QFETCH(QString, clues);
        QFETCH(QString, suggestion);
        const auto typos = crossword::misspelledClueWords(clues, *russian_);
        // Each row has exactly one unknown word; more would make it unclear which of them typos[0]
        // is.
        QCOMPARE(typos.size(), 1);
        // The suggestion is compared without regard to case, so the rows do not fix whether a
        // capitalised word gets capitalised suggestions.
        if (suggestion.isEmpty())
            QVERIFY2(typos[0].suggestions.isEmpty(), qPrintable(typos[0].suggestions.join(u' ')));
        else
            QVERIFY2(typos[0].suggestions.contains(suggestion, Qt::CaseInsensitive), qPrintable(typos[0].suggestions.join(u' ')));
    }

    void clueWords()
    {
        QFETCH(QString, clues);
        QFETCH(QStringList, words);
        QFETCH(QList<int>, lines);
        const auto typos = crossword::misspelledClueWords(clues, *russian_);
        // The fetched column `words` hides the function of that name, so the function is called
        // through the global scope.
        QCOMPARE(::words(typos), words);
        QList<int> found;
        for (const PossibleTypo &typo : typos)
            found.append(typo.clueLine);
        QCOMPARE(found, lines);
    }
};

QTEST_GUILESS_MAIN(SpellingTest)
#include "tst_spelling.moc"
