#include "teacherwords.h"

#include "catalogue.h"
#include "textfile.h"
#include "windows1251.h"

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
    Result<QByteArray> bytes = loadFile(path);
    if (!bytes)
        return bytes.error();
    return parseTeacherWords(bytes.value());
}

} // namespace crossword
