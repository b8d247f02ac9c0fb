#include "teacherwords.h"

#include "catalogue.h"
#include "windows1251.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace crossword {

QStringList parseTeacherWords(const QByteArray &bytes)
{
    QString text;
    if (detectEncoding(bytes) == TextEncoding::Utf8)
        text = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)(bytes); // drops a byte-order mark
    else
        text = windows1251::decode(bytes);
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

std::optional<FileError> addTeacherWords(Speller &speller, const QString &catalogueFolder)
{
    const auto words = readTeacherWords(QDir(catalogueFolder).filePath(QLatin1String(TEACHER_WORDS_FILE_NAME)));
    speller.setOwnWords(words ? words.value() : QStringList());
    if (!words)
        return words.error();
    return std::nullopt;
}

} // namespace crossword
