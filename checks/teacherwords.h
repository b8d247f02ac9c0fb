#pragma once
// The teacher's own word list "words.txt" beside "list.txt": names and terms of a
// subject the dictionary lacks, never to be reported as typos. One word a line
// (words on one line apart from each other count too), made by hand, so read as
// UTF-8 or Windows-1251 by the same rule as the catalogue.

#include "files/result.h"
#include "speller.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace crossword {

inline constexpr char TEACHER_WORDS_FILE_NAME[] = "words.txt";

QStringList parseTeacherWords(const QByteArray &bytes);

// The words of `text` as the file holds them: apart by blanks and line ends.
QStringList teacherWordsIn(const QString &text);

// The words of the file at `path`; none, and no error, when there is no such file.
Result<QStringList> readTeacherWords(const QString &path);

struct AddedTeacherWords {
    QStringList words; // as written, in the order given
    bool nowUtf8 = false; // the file was in Windows-1251, which lacks a letter of them
};

// Adds the words of `given` (teacherWordsIn each) not yet in
// `catalogueFolder`/words.txt (in any case, «е» standing for «ё») at its end, one
// a line, in the file's own encoding; a missing file is made in UTF-8, and one in
// Windows-1251 is rewritten whole in UTF-8 when a word has a letter it lacks.
// What was added, or the file's fault (a missing folder among them).
Result<AddedTeacherWords> appendTeacherWords(const QString &catalogueFolder, const QStringList &given);

// Gives `speller` the words of `catalogueFolder`/words.txt, in place of any list
// before; the file's fault when it is there but cannot be read (the speller then
// keeps no own words).
std::optional<FileError> addTeacherWords(Speller &speller, const QString &catalogueFolder);

} // namespace crossword
