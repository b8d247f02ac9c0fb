#pragma once

#include <QString>

namespace crossword {

// A fault of a file, as a value for the caller to show: which file, what went
// wrong (in Russian, for the user), and a kind for code that must tell them apart.
struct FileError {
    enum class Operation { Read, Write };
    enum class Kind {
        NotFound,      // the file, or the folder it should be in, does not exist
        IsDirectory,   // a folder stands where the file should be
        NotRegular,    // a device, a FIFO or a socket stands where the file should be
        Symlink,       // a save would go through a symbolic link
        TooLarge,      // more bytes than a file of its kind may hold
        NoAccess,      // no right to read it, to write it, or to enter a folder on its path
        BadPath,       // a name too long, a symbolic link loop, a file used as a folder
        EmptyName,     // the path names a folder only: no file name was given
        CannotOpen,    // exists but cannot be opened or created
        Busy,          // another program holds the lock for changing it
        CannotWrite,   // an error while writing or replacing the file
        DiskFull,
        TooShort,      // fewer than the 920 fields of the cell records
        NotACrossword, // a letter longer than one character or a number longer than two
        Unencodable,   // a character Windows-1251 cannot represent
        QuoteInField,  // a double quote inside a letter or number
        NotPlainName,  // a catalogue entry that would lead outside its folder
        NotIpuz,       // an ipuz file that is malformed or holds what the grid cannot
    };

    Operation operation;
    Kind kind;
    QString path;
    QString reason; // a Russian phrase without a final full stop

    // "Не удалось прочитать файл «…»: …." or "Не удалось записать файл «…»: …."
    QString message() const;
};

} // namespace crossword
