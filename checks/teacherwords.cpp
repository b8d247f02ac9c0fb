/*
 * Reads and extends the teacher's word file and hands its words to a speller. Reading goes from
 * the file's bytes through a guess of their encoding to a split at blanks. Adding parses the file
 * the same way to learn which words are there, puts the new ones behind the old bytes and saves
 * the whole. Saving does not touch a speller: addTeacherWords has to run again before one filled
 * earlier accepts the new words.
 */
#include "teacherwords.h"

#include "catalogue/catalogue.h"
#include "files/textfile.h"
#include "text/windows1251.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace crossword {

QStringList parseTeacherWords(const QByteArray &bytes)
{
    QString text;
    if (detectEncoding(bytes) == TextEncoding::Utf8)
        text = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)(bytes); // drops a byte-order mark
    else
        text = windows1251::decode(bytes);
    return teacherWordsIn(text);
}

QStringList teacherWordsIn(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

Result<QStringList> readTeacherWords(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QStringList();
    Result<QByteArray> bytes = loadCatalogue(path); // a hand-made text, bounded as list.txt is
    if (!bytes)
        return bytes.error();
    return parseTeacherWords(bytes.value());
}

Result<AddedTeacherWords> appendTeacherWords(const QString &catalogueFolder, const QStringList &given)
{
    const QString path = QDir(catalogueFolder).filePath(QLatin1String(TEACHER_WORDS_FILE_NAME));
    QByteArray bytes;
    // exists() follows a link and is false for a dangling one; the second test sends that to
    // loadCatalogue instead of letting it pass for a missing file.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        Result<QByteArray> read = loadCatalogue(path);
        if (!read)
            return read.error();
        bytes = read.value();
    }
    QSet<QString> present;
    for (const QString &word : parseTeacherWords(bytes))
        present.insert(word.toLower().replace(u'ё', u'е'));
    AddedTeacherWords added;
    for (const QString &word : teacherWordsIn(given.join(u' '))) {
        const QString key = QString(word).toLower().replace(u'ё', u'е');
        if (present.contains(key))
            continue;
        // Keeps repeats within `given` out as well: of «Ёлка елка» only «Ёлка» is added.
        present.insert(key);
        added.words.append(word);
    }
    if (added.words.isEmpty())
        return added;
    const QString lineEnd = bytes.contains("\r\n") || bytes.isEmpty() ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text = added.words.join(lineEnd) + lineEnd;
    // Without the break a file ending in «кот» would run into the first new word, giving «котлес».
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        text.prepend(lineEnd);
    if (bytes.isEmpty() || detectEncoding(bytes) == TextEncoding::Utf8) {
        bytes += text.toUtf8();
    } else if (!windows1251::firstUnencodable(text)) {
        bytes += windows1251::encode(text);
    } else {
        // UTF-8 put behind Windows-1251 bytes would leave one file in two encodings, so the old
        // words are converted too.
        bytes = (windows1251::decode(bytes) + text).toUtf8();
        added.nowUtf8 = true;
    }
    if (std::optional<FileError> fault = saveFileAtomically(path, bytes))
        return *fault;
    return added;
}

std::optional<FileError> addTeacherWords(Speller &speller, const QString &catalogueFolder)
{
    const auto words = readTeacherWords(QDir(catalogueFolder).filePath(QLatin1String(TEACHER_WORDS_FILE_NAME)));
    speller.setOwnWords(words ? words.value() : QStringList());
    if (!words)
        return words.error();
    return std::nullopt;
}

} // namespace crossword
