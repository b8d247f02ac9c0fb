#pragma once
// What the commands print: UTF-8 on stdout for results, stderr for faults, so that
// stderr stays empty on success.

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace gridtool {

void write(std::FILE *stream, const QByteArray &bytes);
void print(const QString &text);    // a line on stdout
void complain(const QString &text); // a line on stderr
QString shown(const QString &path); // a path as the user's system writes it

} // namespace gridtool
