#pragma once
// The teacher's own word list "words.txt" beside "list.txt": names and terms of a
// subject the dictionary lacks, never to be reported as typos. One word a line
// (words on one line apart from each other count too), made by hand, so read as
// UTF-8 or Windows-1251 by the same rule as the catalogue.

#include "result.h"
#include "speller.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace crossword {

inline constexpr char TEACHER_WORDS_FILE_NAME[] = "words.txt";

QStringList parseTeacherWords(const QByteArray &bytes);

// The words of the file at `path`; none, and no error, when there is no such file.
Result<QStringList> readTeacherWords(const QString &path);

// Gives `speller` the words of `catalogueFolder`/words.txt, in place of any list
// before; the file's fault when it is there but cannot be read (the speller then
// keeps no own words).
std::optional<FileError> addTeacherWords(Speller &speller, const QString &catalogueFolder);

} // namespace crossword
