/*
 * Moves one byte position forward through the held bytes, cutting out a field or a line at a time
 * and decoding just that slice. Delimiters are sought in the raw bytes, which works for both
 * encodings because comma, quote, blank, CR and LF are single bytes there, never part of a longer
 * UTF-8 character. Fields and lines share the position, so each call starts where the last one
 * stopped.
 */
#include "files/sequentialreader.h"

#include "text/windows1251.h"

namespace crossword {

SequentialReader::SequentialReader(QByteArray bytes, TextEncoding encoding)
    : bytes_(std::move(bytes)), encoding_(encoding)
{
}

QString SequentialReader::decode(qsizetype from, qsizetype to) const
{
    const QByteArrayView slice(bytes_.constData() + from, to - from);
    if (encoding_ == TextEncoding::Utf8)
        return QString::fromUtf8(slice);
    return windows1251::decode(slice);
}

// Position of the next comma or LF at or after `from`, or the file's size.
qsizetype SequentialReader::nextDelimiter(qsizetype from) const
{
    const qsizetype size = bytes_.size();
    const char *data = bytes_.constData();
    while (from < size && data[from] != ',' && data[from] != '\n')
        ++from;
    return from;
}

void SequentialReader::skipPastDelimiter(qsizetype delimiter)
{
    // With no delimiter left the position stops at the size, never past it.
    position_ = delimiter < bytes_.size() ? delimiter + 1 : bytes_.size();
}

Field SequentialReader::readQuoted()
{
    const qsizetype start = position_ + 1;
    const qsizetype close = bytes_.indexOf('"', start);
    if (close < 0) {
        position_ = bytes_.size();
        return {decode(start, bytes_.size()), true};
    }
    Field field{decode(start, close), true};
    // In "a"x,b the closing quote is at 2 and the comma at 4, so x is dropped and reading resumes
    // at 5.
    skipPastDelimiter(nextDelimiter(close + 1));
    return field;
}

Field SequentialReader::readUnquoted()
{
    const qsizetype delimiter = nextDelimiter(position_);
    qsizetype end = delimiter;
    const bool atLineEnd = delimiter < bytes_.size() && bytes_[delimiter] == '\n';
    if (atLineEnd && end > position_ && bytes_[end - 1] == '\r')
        --end;
    // Comes after the CR is cut, so that blanks before CR LF go too.
    while (end > position_ && bytes_[end - 1] == ' ')
        --end;
    Field field{decode(position_, end), false};
    skipPastDelimiter(delimiter);
    return field;
}

std::optional<Field> SequentialReader::readFieldWithQuoting()
{
    if (atEndOfFile())
        return std::nullopt;
    // Blanks alone before the end of the file still give an empty field, not nothing.
    while (position_ < bytes_.size() && bytes_[position_] == ' ')
        ++position_;
    if (position_ < bytes_.size() && bytes_[position_] == '"')
        return readQuoted();
    return readUnquoted();
}

std::optional<QString> SequentialReader::readField()
{
    if (auto field = readFieldWithQuoting())
        return std::move(field->text);
    return std::nullopt;
}

QString SequentialReader::readLine()
{
    // A CR is cut only together with its LF, and trailing blanks stay, unlike in a field.
    qsizetype end = bytes_.indexOf('\n', position_);
    const qsizetype next = end < 0 ? bytes_.size() : end + 1;
    if (end < 0)
        end = bytes_.size();
    else if (end > position_ && bytes_[end - 1] == '\r')
        --end;
    QString line = decode(std::min(position_, end), end);
    position_ = next;
    return line;
}

} // namespace crossword
