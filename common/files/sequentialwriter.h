#pragma once
// Writes text files the way the crossword file is laid out: quoted records and
// plain lines, each ended by CR LF, in Windows-1251.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace crossword {

class SequentialWriter {
public:
    // Each field as a double quote, its text, a double quote; commas between
    // fields; CR LF after the last. Nothing is escaped.
    void writeRecord(const QStringList &fields);

    // The text unchanged, then CR LF.
    void printLine(QStringView text);

    // The text must be representable in Windows-1251: callers check it first
    // (windows1251::firstUnencodable), so that nothing is silently replaced.
    // Violating that throws std::invalid_argument.
    const QByteArray &bytes() const { return bytes_; }

private:
    void append(QStringView text);
    QByteArray bytes_;
};

} // namespace crossword
