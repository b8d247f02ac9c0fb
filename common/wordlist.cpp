/*
 * Turns the bytes of a hand-made text into accepted words and refused lines. The text is decoded
 * and cut at line feeds; each line is split at its separator, its answer folded, and a chain of
 * checks run that stops at the first reason. Folding must come before the checks, because both the
 * letter test and the search for duplicates work on the folded answer. A faulty line never stops
 * the reading: it is recorded with its number and the next one is taken.
 */
#include "wordlist.h"

#include "catalogue.h"
#include "grid.h"
#include "pickeralphabet.h"
#include "textfile.h"
#include "windows1251.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace crossword {

namespace {

const QByteArray UTF8_BYTE_ORDER_MARK("\xEF\xBB\xBF");
// The longer side of the grid, so an answer passes if it fits in at least one direction.
inline constexpr int LONGEST_ANSWER = std::max(GRID_ROWS, GRID_COLUMNS);

QString decodedText(const QByteArray &bytes)
{
    if (detectEncoding(bytes) == TextEncoding::Windows1251)
        return windows1251::decode(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const bool hasMark = bytes.startsWith(UTF8_BYTE_ORDER_MARK);
    return decoder(hasMark ? bytes.sliced(UTF8_BYTE_ORDER_MARK.size()) : bytes);
}

struct Split {
    QString answer;
    QString clue;
};

// At the first separator of the line, whichever it is.
std::optional<Split> splitAtSeparator(const QString &line)
{
    static const QStringList separators{QStringLiteral(" — "), QStringLiteral(" – "), QStringLiteral(" - "),
                                        QStringLiteral("\t"), QStringLiteral(":")};
    qsizetype first = -1;
    qsizetype length = 0;
    for (const QString &separator : separators) {
        const qsizetype at = line.indexOf(separator);
        // The earliest position wins, not the order of the list. In «кот: зверь - хищник» the dash
        // is found first, at 10, then the colon at 3 replaces it, so the clue is «зверь - хищник».
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            length = separator.size();
        }
    }
    if (first < 0)
        return std::nullopt;
    return Split{line.left(first).trimmed(), line.sliced(first + length).trimmed()};
}

QString whyNotALetter(QChar c)
{
    if (c.isSpace())
        return QStringLiteral("в ответе пробел: ответ — одно слово");
    // A hyphen gets this far only without blanks around it, as in «кто-то»; with blanks it would
    // have been a separator.
    if (c == QLatin1Char('-') || c.category() == QChar::Punctuation_Dash)
        return QStringLiteral("в ответе дефис: ответ пишется одним словом без дефиса");
    if (c.isDigit())
        return QStringLiteral("в ответе цифра «%1»: ответ — только русские буквы").arg(c);
    // Must stand before the general letter test, which is true for Latin letters too and would
    // hide this more exact reason.
    if (c.isLetter() && c.script() == QChar::Script_Latin)
        return QStringLiteral("в ответе латинская буква «%1»: ответ — только русские буквы").arg(c);
    if (c.isLetter())
        return QStringLiteral("в ответе буква «%1», которой нет на кнопках выбора букв").arg(c);
    return QStringLiteral("в ответе знак «%1»: ответ — только русские буквы").arg(c);
}

// Why `answer` (folded) cannot be a word of the grid, or an empty string.
QString answerProblem(const QString &answer)
{
    if (answer.isEmpty())
        return QStringLiteral("перед разделителем нет ответа");
    for (QChar c : answer) {
        if (!isPickerLetter(QStringView(&c, 1)))
            return whyNotALetter(c);
    }
    // Length is judged after the letters, so the answer «5» is reported as a digit and not as too
    // short.
    if (answer.size() < 2)
        return QStringLiteral("ответ «%1» короче двух букв").arg(answer);
    if (answer.size() > LONGEST_ANSWER)
        return QStringLiteral("ответ «%1» длиннее сетки: букв в нём — %2, а клеток в столбце — %3")
            .arg(answer)
            .arg(answer.size())
            .arg(LONGEST_ANSWER);
    return {};
}

QString clueProblem(const QString &clue)
{
    if (clue.isEmpty())
        return QStringLiteral("после разделителя нет вопроса");
    if (const std::optional<qsizetype> at = windows1251::firstUnencodable(clue))
        return QStringLiteral("в вопросе знак «%1», которого нет в кодировке Windows-1251").arg(clue.mid(*at, 1));
    return {};
}

} // namespace

QString RefusedLine::message() const
{
    return QStringLiteral("строка %1: %2").arg(line).arg(reason);
}

QString foldAnswer(const QString &written)
{
    QString folded = written.toLower();
    // Lower case comes first, so this one replacement also covers «Ё»: «Ёлка» becomes «елка».
    folded.replace(QChar(u'ё'), QChar(u'е'));
    return folded;
}

WordList parseWordList(const QByteArray &bytes)
{
    WordList list;
    QHash<QString, int> firstLine;
    const QStringList lines = decodedText(bytes).split(QLatin1Char('\n'));
    for (qsizetype at = 0; at < lines.size(); ++at) {
        // Skipped lines are counted too, so the number agrees with what a text editor shows.
        const int number = static_cast<int>(at + 1);
        QString line = lines[at];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // The split takes the untrimmed line, because a dash separator includes its blanks. « -
        // вопрос» is thus refused for its missing answer; trimmed, it would seem to have no
        // separator.
        const std::optional<Split> split = splitAtSeparator(line);
        if (!split) {
            list.refused.append({number, QStringLiteral("нет разделителя между ответом и вопросом: « — », табуляции или двоеточия")});
            continue;
        }
        const QString answer = foldAnswer(split->answer);
        QString reason = answerProblem(answer);
        if (reason.isEmpty() && firstLine.contains(answer))
            reason = QStringLiteral("ответ «%1» уже есть в строке %2").arg(answer).arg(firstLine.value(answer));
        // The clue is judged only when the answer has passed, so a line is refused with one
        // reason.
        if (reason.isEmpty())
            reason = clueProblem(split->clue);
        if (!reason.isEmpty()) {
            list.refused.append({number, reason});
            continue;
        }
        // Only accepted answers are entered: after a line refused for lack of a clue, the same
        // answer may still be given further down.
        firstLine.insert(answer, number);
        list.words.append({answer, split->clue, number});
    }
    return list;
}

Result<WordList> readWordList(const QString &path)
{
    // A word list is written as list.txt is, and bounded the same.
    Result<QByteArray> bytes = loadFile(path, CATALOGUE_MAX_BYTES);
    // Only a file that cannot be loaded is an error here; refused lines travel inside the returned
    // list.
    if (!bytes)
        return bytes.error();
    return parseWordList(bytes.value());
}

} // namespace crossword
