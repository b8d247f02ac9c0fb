#pragma once
// Qt's own words (standard buttons such as «ОК», the dialogs' texts) in Russian,
// as the rest of the interface, whatever language the system is set to.

class QCoreApplication;

namespace crossword {

// Makes Russian the locale of Qt's own texts (numbers, sizes, dates, as the file
// dialog shows them) whatever the environment says, and installs Qt's Russian
// translation into the application; false when Qt's translations are not
// installed (Debian: qt6-translations-l10n), and Qt then keeps its English words.
bool installQtRussian(QCoreApplication &application);

} // namespace crossword
