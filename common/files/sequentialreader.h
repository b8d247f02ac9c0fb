#pragma once
// Reads the fields and lines of a text file by the rules of the crossword file:
//  - blanks before a field are skipped;
//  - a field that starts with a double quote runs to the next double quote, commas,
//    blanks and line ends included; what stands between the closing quote and the
//    next delimiter is skipped; a quote that never closes takes the rest of the file;
//  - any other field runs to the next comma or line end, its trailing blanks dropped;
//  - a comma or a line end ends a field and is consumed; so does the end of the file;
//  - a line end is CR LF or a lone LF; a lone CR is an ordinary character.
// Every step moves forward only, so reading a whole file takes time linear in its size.

#include "text/textencoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace crossword {

struct Field {
    QString text;
    bool quoted = false;
};

class SequentialReader {
public:
    explicit SequentialReader(QByteArray bytes, TextEncoding encoding = TextEncoding::Windows1251);

    // True exactly when no byte is left to read.
    bool atEndOfFile() const { return position_ >= bytes_.size(); }

    // The next field's text; nothing when no byte is left.
    std::optional<QString> readField();

    // The same, telling whether the field was quoted.
    std::optional<Field> readFieldWithQuoting();

    // The characters up to the next line end, without it; the rest at the end of
    // a file without a final line end; empty when no byte is left.
    QString readLine();

private:
    QString decode(qsizetype from, qsizetype to) const;
    qsizetype nextDelimiter(qsizetype from) const;
    void skipPastDelimiter(qsizetype delimiter);
    Field readQuoted();
    Field readUnquoted();

    QByteArray bytes_;
    TextEncoding encoding_;
    qsizetype position_ = 0;
};

} // namespace crossword
