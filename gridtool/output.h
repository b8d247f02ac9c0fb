#pragma once
// What the commands print: UTF-8 on stdout for results, stderr for faults, so that
// stderr stays empty on success. Texts reach the terminal with their control
// characters as codes (controlcodes.h), so that an escape in a clue or a name
// cannot act on it; only bytes of a format (JSON, CSV) go out as they are.

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace gridtool {

void write(std::FILE *stream, const QByteArray &bytes);
void printText(const QString &text); // lines on stdout, as they are ended
void print(const QString &text);    // a line on stdout
void complain(const QString &text); // a line on stderr
QString shown(const QString &path); // a path as the user's system writes it

} // namespace gridtool
