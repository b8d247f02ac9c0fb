/*
 * Gathers the output in memory as Windows-1251 bytes, with all caller text going through one
 * checked encoding step.
 */
#include "files/sequentialwriter.h"

#include "text/windows1251.h"

#include <stdexcept>

namespace crossword {

static constexpr char lineEnd[] = "\r\n";

void SequentialWriter::append(QStringView text)
{
    // The whole text is checked before any byte of it is added.
    if (windows1251::firstUnencodable(text))
        throw std::invalid_argument("text holds a character that Windows-1251 cannot represent");
    bytes_ += windows1251::encode(text);
}

void SequentialWriter::writeRecord(const QStringList &fields)
{
    // An empty list gives a bare line end.
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (k > 0)
            bytes_ += ',';
        bytes_ += '"';
        append(fields[k]);
        bytes_ += '"';
    }
    bytes_ += lineEnd;
}

void SequentialWriter::printLine(QStringView text)
{
    append(text);
    bytes_ += lineEnd;
}

} // namespace crossword
