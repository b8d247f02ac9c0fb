/*
 * Feeds small word lists to the parser, as bytes or through a file, and compares the words kept,
 * the notes on folded answers and the refusals with expected text. The tests of lines and of
 * encodings flatten the parsed list with one helper, so a single table row checks answer, clue,
 * line number and reasons together. The tests of the reader write their bytes to a temporary
 * folder first, because an unknown encoding comes back from it as the error of a Result.
 */
#include "text/windows1251.h"
#include "layout/wordlist.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace crossword;

namespace {

// "answer|clue|line" for each word (then its folding note, if any), "line: reason"
// for each refusal.
QStringList described(const WordList &list)
{
    QStringList lines;
    for (const ListedWord &word : list.words) {
        lines.append(QString("%1|%2|%3").arg(word.answer, word.clue).arg(word.line));
        if (!word.foldingNote().isEmpty())
            lines.append(word.foldingNote());
    }
    for (const RefusedLine &refused : list.refused)
        lines.append(refused.message());
    return lines;
}

} // namespace

class WordListTest : public QObject {
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // each refusal by its start

        QTest::newRow("every separator")
            << "кот — Мурлычет\nоса – Жалит\nсом - Усатая рыба\nлес\tМного деревьев\nдом: Где живут"
            << QStringList{"кот|Мурлычет|1", "оса|Жалит|2", "сом|Усатая рыба|3", "лес|Много деревьев|4", "дом|Где живут|5"};
        // The colon after «час» comes before the hyphen with blanks, so it splits, and the later
        // hyphen and colon stay in the clue.
        QTest::newRow("the first separator splits, the clue keeps the rest")
            << "час: Время - деньги: сказано" << QStringList{"час|Время - деньги: сказано|1"};
        QTest::newRow("blanks around answer and clue go")
            << "   кот   —   Мурлычет  \r\n" << QStringList{"кот|Мурлычет|1"};
        // «кот» is on the fifth line: two comments, an empty line and one of blanks come before
        // it.
        QTest::newRow("comments and blank lines are skipped but counted")
            << "# Животные\n\n   \n  # ещё\nкот — Мурлычет" << QStringList{"кот|Мурлычет|5"};
        QTest::newRow("answers folded: capitals, ё")
            << "Ёлка — Зимой в гостях\nЁЖИК — Колючий" << QStringList{"елка|Зимой в гостях|1", "ежик|Колючий|2"};
        // The «o» here is the Latin letter that looks like the Russian one. No answer in one
        // alphabet settles the matter, and the refusal still takes the list as Russian.
        QTest::newRow("a Latin letter")
            << "кoт — Мурлычет"
            << QStringList{"строка 1: в ответе латинская буква «o»: ответ — только русские буквы"};
        QTest::newRow("a digit") << "кот1 — Мурлычет" << QStringList{"строка 1: в ответе цифра «1»"};
        QTest::newRow("a hyphen is dropped, and said so")
            << "Царевна-Лебедь — Героиня сказки"
            << QStringList{"царевналебедь|Героиня сказки|1",
                           "строка 1: «Царевна-Лебедь» вписан в сетку как «царевналебедь»: дефис убран"};
        QTest::newRow("a blank inside is dropped")
            << "белый гриб — Боровик"
            << QStringList{"белыйгриб|Боровик|1", "строка 1: «белый гриб» вписан в сетку как «белыйгриб»: пробел убран"};
        // Only the blanks tell this hyphen from the one in «Царевна-Лебедь»: with them it splits
        // the line, without them it belongs to the answer and is dropped.
        QTest::newRow("a hyphen with blanks is the separator") << "иван - чай" << QStringList{"иван|чай|1"};
        QTest::newRow("an English list")
            << "cat — Says miaow\nApple — A fruit\nice-cream — Cold"
            << QStringList{"cat|Says miaow|1", "apple|A fruit|2", "icecream|Cold|3", "строка 3: «ice-cream»"};
        QTest::newRow("the first answer's alphabet wins: Russian")
            << "кот — Мурлычет\ncat — Кошка\nдом — Где живут"
            << QStringList{"кот|Мурлычет|1", "дом|Где живут|3",
                           "строка 2: ответ «cat» написан латинскими буквами, а кроссворд русский: так написан первый "
                           "ответ, в строке 1"};
        QTest::newRow("the first answer's alphabet wins: English")
            << "# words\ncat — A pet\nкот — Кошка"
            << QStringList{"cat|A pet|2",
                           "строка 3: ответ «кот» написан русскими буквами, а кроссворд английский: так написан первый "
                           "ответ, в строке 2"};
        QTest::newRow("a refused first line sets the alphabet all the same")
            << "кот1 — Мурлычет\ndog — A pet"
            << QStringList{"строка 1: в ответе цифра «1»: ответ — только русские буквы",
                           "строка 2: ответ «dog» написан латинскими буквами"};
        QTest::newRow("the first answer in one alphabet sets it")
            << "1 — Один\nкoт — Мурлычет\ndog — A pet"
            << QStringList{"dog|A pet|3", "строка 1: в ответе цифра", "строка 2: в ответе русская буква «к»"};
        QTest::newRow("a Cyrillic look-alike in an English answer")
            << "cat — A pet\ndоg — Barks"
            << QStringList{"cat|A pet|1", "строка 2: в ответе русская буква «о»: ответ — только латинские буквы"};
        QTest::newRow("a sign") << "кот! — Мурлычет" << QStringList{"строка 1: в ответе знак «!»"};
        QTest::newRow("one letter") << "я — Последняя буква" << QStringList{"строка 1: ответ «я» короче двух букв"};
        // Length is counted in letters against the 23 cells of a column: 24 is one too many, and
        // the 23 of the next row just fit.
        QTest::newRow("longer than the grid")
            << QString(24, QChar(u'а')) + " — Крик"
            << QStringList{"строка 1: ответ «" + QString(24, QChar(u'а')) + "» длиннее сетки: букв в нём — 24, а клеток в столбце — 23"};
        QTest::newRow("as long as the grid is tall") << QString(23, QChar(u'а')) + " — Крик"
                                                      << QStringList{QString(23, QChar(u'а')) + "|Крик|1"};
        QTest::newRow("given twice, once with ё")
            << "еж — Колючий\nкот — Мурлычет\nЁЖ — Тоже колючий"
            << QStringList{"еж|Колючий|1", "кот|Мурлычет|2", "строка 3: ответ «еж» уже есть в строке 1"};
        // A dash without blanks around it is no separator, so «кот—Мурлычет» is refused just like
        // the line that has none.
        QTest::newRow("no separator") << "кот Мурлычет\nкот—Мурлычет"
                                      << QStringList{"строка 1: нет разделителя", "строка 2: нет разделителя"};
        QTest::newRow("no answer") << " — Мурлычет" << QStringList{"строка 1: перед разделителем нет ответа"};
        QTest::newRow("no clue") << "кот —  " << QStringList{"строка 1: после разделителя нет вопроса"};
        QTest::newRow("a clue the crossword file cannot hold")
            << "кот — Мурлычет ☺" << QStringList{"строка 1: в вопросе знак «☺»"};
    }
    void lines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const QStringList found = described(parseWordList(text.toUtf8()));
        // QCOMPARE leaves the function when the counts differ, so the loop below can index both
        // lists up to the same end.
        QCOMPARE(found.size(), expected.size());
        for (qsizetype i = 0; i < found.size(); ++i)
            QVERIFY2(found[i].startsWith(expected[i]), qPrintable(found[i] + " / " + expected[i]));
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = "кот — Мурлычет\r\n";
        QTest::newRow("UTF-8") << text.toUtf8();
        // The mark must not reach the answer, where it would stand before «кот» as a character of
        // its own.
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        // «кот» becomes EA EE F2, which is not valid UTF-8: after EA a byte from 80 to BF would
        // have to follow.
        QTest::newRow("Windows-1251") << windows1251::encode(text);
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(described(parseWordList(bytes)), QStringList{"кот|Мурлычет|1"});
    }

    // Read as Windows-1251, such bytes would give lines of signs and no separator.
    void unknownEncodingsAreSaid_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QString text = "кот — Мурлычет\r\nдом — Где живут\r\n";
        // size() counts UTF-16 units of two bytes each, hence the doubling. FF FE is the
        // little-endian mark, which fits the order utf16() gives on a little-endian machine.
        QTest::newRow("UTF-16 with its mark")
            << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)
            << "похоже на UTF-16";
        // The last line is valid UTF-8 and the two before it are not, so reading the whole in
        // either encoding would spoil a part of it.
        QTest::newRow("UTF-8 lines among Windows-1251 ones")
            << windows1251::encode(text) + QString("лес — Много деревьев\r\n").toUtf8()
            << "одни строки в UTF-8, другие в Windows-1251";
    }
    void unknownEncodingsAreSaid()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QFile file(folder.filePath("слова.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out what QFile still buffers; before that the reader could find the file
        // empty.
        file.close();
        const Result<WordList> read = readWordList(file.fileName());
        QVERIFY(!read.ok());
        QVERIFY2(read.error().message().contains(reason), qPrintable(read.error().message()));
        QVERIFY(read.error().message().contains("не в известной кодировке"));
    }

    // Windows-1251 whose bytes hold a UTF-8 pair here and there («Р» and «»» make «л»)
    // is no mixed list.
    void windows1251WithUtf8LookingPairsIsRead()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath("слова.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // «Р» and «»» give the bytes D0 BB, «С» and «»» give D1 BB, both well-formed UTF-8 pairs,
        // and every line holds at least one. The remaining Cyrillic bytes keep the lines from
        // being valid UTF-8 as a whole.
        file.write(windows1251::encode(QString("комар — «КОМАР»\r\nлес — «ЛЕС»\r\nветер — «ВЕТЕР», «ТИГР» и «ПАРУС»\r\n")));
        file.close();
        const Result<WordList> read = readWordList(file.fileName());
        // The error is asked for only when reading failed, since QVERIFY2 can evaluate its message
        // on success too.
        QVERIFY2(read.ok(), read.ok() ? "" : qPrintable(read.error().message()));
        QCOMPARE(read.value().words.size(), 3);
    }

    void writtenPartsAreTheWordsBetweenHyphensAndBlanks()
    {
        const WordList list = parseWordList(QString("Царевна-Лебедь — Героиня\nРостов-на-Дону — Город\nкот — Зверь").toUtf8());
        QCOMPARE(list.words.size(), 3);
        // The parts keep the capitals as written, although the answer itself is folded to
        // «царевналебедь».
        QCOMPARE(list.words[0].writtenParts(), QStringList({"Царевна", "Лебедь"}));
        QCOMPARE(list.words[1].writtenParts(), QStringList({"Ростов", "на", "Дону"}));
        QCOMPARE(list.words[2].writtenParts(), QStringList({"кот"}));
    }

    void missingFileIsAnError()
    {
        const Result<WordList> read = readWordList("/nonexistent/слова.txt");
        QVERIFY(!read.ok());
        QCOMPARE(read.error().kind, FileError::Kind::NotFound);
    }
};

QTEST_APPLESS_MAIN(WordListTest)
#include "tst_wordlist.moc"
