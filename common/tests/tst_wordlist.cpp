#include "windows1251.h"
#include "wordlist.h"

#include <QTest>

using namespace crossword;

namespace {

// "answer|clue|line" for each word, "line: reason" for each refusal.
QStringList described(const WordList &list)
{
    QStringList lines;
    for (const ListedWord &word : list.words)
        lines.append(QString("%1|%2|%3").arg(word.answer, word.clue).arg(word.line));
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
        QTest::newRow("the first separator splits, the clue keeps the rest")
            << "час: Время - деньги: сказано" << QStringList{"час|Время - деньги: сказано|1"};
        QTest::newRow("blanks around answer and clue go")
            << "   кот   —   Мурлычет  \r\n" << QStringList{"кот|Мурлычет|1"};
        QTest::newRow("comments and blank lines are skipped but counted")
            << "# Животные\n\n   \n  # ещё\nкот — Мурлычет" << QStringList{"кот|Мурлычет|5"};
        QTest::newRow("answers folded: capitals, ё")
            << "Ёлка — Зимой в гостях\nЁЖИК — Колючий" << QStringList{"елка|Зимой в гостях|1", "ежик|Колючий|2"};
        QTest::newRow("a Latin letter")
            << "кoт — Мурлычет" << QStringList{"строка 1: в ответе латинская буква «o»"};
        QTest::newRow("a digit") << "кот1 — Мурлычет" << QStringList{"строка 1: в ответе цифра «1»"};
        QTest::newRow("a hyphen") << "иван-чай — Цветок" << QStringList{"строка 1: в ответе дефис"};
        QTest::newRow("a blank inside") << "белый гриб — Боровик" << QStringList{"строка 1: в ответе пробел"};
        QTest::newRow("a sign") << "кот! — Мурлычет" << QStringList{"строка 1: в ответе знак «!»"};
        QTest::newRow("one letter") << "я — Последняя буква" << QStringList{"строка 1: ответ «я» короче двух букв"};
        QTest::newRow("longer than the grid")
            << QString(24, QChar(u'а')) + " — Крик"
            << QStringList{"строка 1: ответ «" + QString(24, QChar(u'а')) + "» длиннее сетки: букв в нём — 24, а клеток в столбце — 23"};
        QTest::newRow("as long as the grid is tall") << QString(23, QChar(u'а')) + " — Крик"
                                                      << QStringList{QString(23, QChar(u'а')) + "|Крик|1"};
        QTest::newRow("given twice, once with ё")
            << "еж — Колючий\nкот — Мурлычет\nЁЖ — Тоже колючий"
            << QStringList{"еж|Колючий|1", "кот|Мурлычет|2", "строка 3: ответ «еж» уже есть в строке 1"};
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
        QCOMPARE(found.size(), expected.size());
        for (qsizetype i = 0; i < found.size(); ++i)
            QVERIFY2(found[i].startsWith(expected[i]), qPrintable(found[i] + " / " + expected[i]));
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = "кот — Мурлычет\r\n";
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("Windows-1251") << windows1251::encode(text);
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(described(parseWordList(bytes)), QStringList{"кот|Мурлычет|1"});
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
