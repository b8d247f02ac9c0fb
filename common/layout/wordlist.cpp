/*
 * Reads a teacher's list from bytes to words ready for the layout, keeping a reason for each line
 * refused. The bytes are checked for a readable encoding, decoded whole and cut into numbered
 * lines; one pass over these settles the alphabet, and a second judges each answer and clue
 * against it. The checks return a Russian phrase, or an empty string when they find no problem,
 * and the first phrase found is the reason kept. A bad line costs only itself, while a bad
 * encoding fails the whole file.
 */
#include "layout/wordlist.h"

#include "catalogue/catalogue.h"
#include "crossword/grid.h"
#include "crossword/pickeralphabet.h"
#include "files/textfile.h"
#include "text/windows1251.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace crossword {

namespace {

const QByteArray UTF8_BYTE_ORDER_MARK("\xEF\xBB\xBF");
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
    // The dashes count only with blanks on both sides, so the hyphen of «Царевна-Лебедь» stays in
    // the answer; a tab or colon needs none.
    static const QStringList separators{QStringLiteral(" — "), QStringLiteral(" – "), QStringLiteral(" - "),
                                        QStringLiteral("\t"), QStringLiteral(":")};
    qsizetype first = -1;
    qsizetype length = 0;
    for (const QString &separator : separators) {
        const qsizetype at = line.indexOf(separator);
        // The earliest match wins, whatever its place among the separators: in "a: b — c" the
        // colon is at 1 and the dash at 4, so the clue is "b — c".
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            length = separator.size();
        }
    }
    if (first < 0)
        return std::nullopt;
    return Split{line.left(first).trimmed(), line.sliced(first + length).trimmed()};
}

// foldAnswer, writtenParts and foldingNote all rest on this test, so what is dropped, split at and
// reported stays the same. Other characters of Unicode's dash category count as the hyphen does.
bool isDroppedInAnswer(QChar c)
{
    return c.isSpace() || c == QLatin1Char('-') || c.category() == QChar::Punctuation_Dash;
}

// The alphabet every letter of `answer` (folded) belongs to, whatever else it
// holds; none when it mixes them or has none.
std::optional<Alphabet> alphabetOfAnswer(const QString &answer)
{
    std::optional<Alphabet> found;
    for (QChar c : answer) {
        const std::optional<Alphabet> alphabet = alphabetOfLetter(c);
        if (!alphabet)
            continue;
        if (found && *found != *alphabet)
            return std::nullopt;
        found = alphabet;
    }
    return found;
}

QString lettersOf(Alphabet alphabet)
{
    return alphabet == Alphabet::English ? QStringLiteral("латинские буквы") : QStringLiteral("русские буквы");
}

// Called only for a character already found to be no picker letter of `alphabet`, which is why a
// letter with an alphabet is taken for one of the other.
QString whyNotALetter(QChar c, Alphabet alphabet)
{
    const QString only = lettersOf(alphabet);
    if (c.isDigit())
        return QStringLiteral("в ответе цифра «%1»: ответ — только %2").arg(c).arg(only);
    if (const std::optional<Alphabet> other = alphabetOfLetter(c))
        return QStringLiteral("в ответе %1 буква «%2»: ответ — только %3")
            .arg(*other == Alphabet::English ? QStringLiteral("латинская") : QStringLiteral("русская"))
            .arg(c)
            .arg(only);
    if (c.isLetter())
        return QStringLiteral("в ответе буква «%1», которой нет на кнопках выбора букв").arg(c);
    return QStringLiteral("в ответе знак «%1»: ответ — только %2").arg(c).arg(only);
}

// The alphabet of the list and the line of the answer that gave it.
struct ListAlphabet {
    Alphabet alphabet = Alphabet::Russian;
    int line = 0; // 0: no answer gave it
};

// Why `answer` (folded) cannot be a word of the grid, or an empty string.
QString answerProblem(const QString &answer, const ListAlphabet &list)
{
    if (answer.isEmpty())
        return QStringLiteral("перед разделителем нет ответа");
    // An answer that mixes alphabets has none here and falls to the loop below, which names the
    // first character that does not belong. The line quoted is never 0: if this answer has an
    // alphabet, listAlphabet found one on this line or an earlier one.
    if (const std::optional<Alphabet> own = alphabetOfAnswer(answer); own && *own != list.alphabet)
        return QStringLiteral("ответ «%1» написан %2 буквами, а кроссворд %3: так написан первый ответ, в строке %4")
            .arg(answer,
                 *own == Alphabet::English ? QStringLiteral("латинскими") : QStringLiteral("русскими"),
                 list.alphabet == Alphabet::English ? QStringLiteral("английский") : QStringLiteral("русский"))
            .arg(list.line);
    // Letters are judged before length, so "5" is refused as a digit and not as too short.
    for (QChar c : answer) {
        if (!isPickerLetter(QStringView(&c, 1), list.alphabet))
            return whyNotALetter(c, list.alphabet);
    }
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

// A line of the list with its number, split into answer and clue when it has a
// separator.
struct ReadLine {
    int number;
    QString text;
    std::optional<Split> split;
};

QList<ReadLine> readLines(const QString &text)
{
    QList<ReadLine> read;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype at = 0; at < lines.size(); ++at) {
        QString line = lines[at];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Trimmed only to test the line: an indented "#" is skipped too, while `line` keeps its
        // blanks as the teacher wrote them.
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        read.append({static_cast<int>(at + 1), line, splitAtSeparator(line)});
    }
    return read;
}

ListAlphabet listAlphabet(const QList<ReadLine> &lines)
{
    for (const ReadLine &line : lines) {
        if (!line.split)
            continue;
        // An answer that will itself be refused can still set the alphabet: "cat5" on the first
        // line makes the list English, though its digit rules it out. An answer of mixed letters
        // is passed over.
        if (const std::optional<Alphabet> alphabet = alphabetOfAnswer(foldAnswer(line.split->answer)))
            return {*alphabet, line.number};
    }
    return {};
}

// Whether some lines of `bytes` are UTF-8 holding letters beyond ASCII while
// others are no UTF-8 at all: a Windows-1251 line of Russian is never valid UTF-8.
bool hasLinesInBothEncodings(const QByteArray &bytes)
{
    bool utf8 = false;
    bool other = false;
    for (const QByteArray &line : bytes.split('\n')) {
        // An ASCII line reads the same in both encodings and tells nothing.
        if (std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            continue;
        // Stateless, so that a sequence broken off at the end of the line is an error at once and
        // not held over for more input.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder does its work only when the result is turned into a QString, so this must
        // come before hasError.
        [[maybe_unused]] const QString text = decoder(line);
        (decoder.hasError() ? other : utf8) = true;
    }
    return utf8 && other;
}

// Why the bytes are in no encoding a list is read in; empty when they are.
QString encodingProblem(const QByteArray &bytes)
{
    // UTF-16 without a mark is known by its zero bytes: a line feed there is 0A 00 or 00 0A.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0'))
        return QStringLiteral("список записан не в известной кодировке (похоже на UTF-16): "
                              "сохраните его в UTF-8 или Windows-1251");
    if (hasLinesInBothEncodings(bytes))
        return QStringLiteral("список записан не в известной кодировке: одни строки в UTF-8, другие в Windows-1251; "
                              "сохраните его целиком в UTF-8 или Windows-1251");
    return {};
}

} // namespace

QStringList ListedWord::writtenParts() const
{
    QStringList parts;
    QString part;
    for (QChar c : written) {
        if (isDroppedInAnswer(c)) {
            if (!part.isEmpty())
                parts.append(part);
            part.clear();
        } else {
            part.append(c);
        }
    }
    if (!part.isEmpty())
        parts.append(part);
    return parts;
}

QString ListedWord::foldingNote() const
{
    // `written` comes with its ends trimmed, so a blank found here stands inside the answer.
    // Changes of case and of «ё» get no note.
    const bool hyphen = std::any_of(written.begin(), written.end(), [](QChar c) { return isDroppedInAnswer(c) && !c.isSpace(); });
    const bool blank = std::any_of(written.begin(), written.end(), [](QChar c) { return c.isSpace(); });
    if (!hyphen && !blank)
        return {};
    const QString dropped = hyphen && blank ? QStringLiteral("дефис и пробел убраны")
                            : hyphen        ? QStringLiteral("дефис убран")
                                            : QStringLiteral("пробел убран");
    return QStringLiteral("строка %1: «%2» вписан в сетку как «%3»: %4, как принято в кроссвордах")
        .arg(line)
        .arg(written, answer, dropped);
}

QString RefusedLine::message() const
{
    // The number goes in first: put in after the reason, it would also replace a "%1" quoted there
    // from the teacher's line.
    return QStringLiteral("строка %1: %2").arg(line).arg(reason);
}

QString foldAnswer(const QString &written)
{
    QString folded = written.toLower();
    // After toLower, so that «Ё» is caught as well: «Ёлка» becomes «ёлка», then «елка».
    folded.replace(QChar(u'ё'), QChar(u'е'));
    folded.removeIf(isDroppedInAnswer);
    return folded;
}

WordList parseWordList(const QByteArray &bytes)
{
    WordList list;
    const QList<ReadLine> lines = readLines(decodedText(bytes));
    const ListAlphabet alphabet = listAlphabet(lines);
    list.alphabet = alphabet.alphabet;
    QHash<QString, int> firstLine;
    for (const ReadLine &line : lines) {
        if (!line.split) {
            list.refused.append({line.number, QStringLiteral("нет разделителя между ответом и вопросом: « — », табуляции или двоеточия"), line.text});
            continue;
        }
        const QString answer = foldAnswer(line.split->answer);
        QString reason = answerProblem(answer, alphabet);
        if (reason.isEmpty() && firstLine.contains(answer))
            reason = QStringLiteral("ответ «%1» уже есть в строке %2").arg(answer).arg(firstLine.value(answer));
        if (reason.isEmpty())
            reason = clueProblem(line.split->clue);
        if (!reason.isEmpty()) {
            list.refused.append({line.number, reason, line.text});
            continue;
        }
        firstLine.insert(answer, line.number);
        list.words.append({answer, line.split->clue, line.number, line.split->answer, line.text});
    }
    return list;
}

Result<WordList> readWordList(const QString &path)
{
    // A word list is written as list.txt is, and bounded the same.
    Result<QByteArray> bytes = loadFile(path, CATALOGUE_MAX_BYTES);
    if (!bytes)
        return bytes.error();
    // Must come before parseWordList, which decodes all the bytes in one encoding and reports no
    // encoding problem itself.
    if (const QString problem = encodingProblem(bytes.value()); !problem.isEmpty())
        return FileError{FileError::Operation::Read, FileError::Kind::CannotOpen, path, problem};
    return parseWordList(bytes.value());
}

} // namespace crossword
