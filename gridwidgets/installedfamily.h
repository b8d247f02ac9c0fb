#pragma once
// The families the windows name are those of the machine they were designed on
// ("MS Sans Serif", "Times New Roman", "Courier New") and Qt's generic "Sans Serif".
// Where one is not installed, Qt asks fontconfig for a sorted list of fallbacks on
// each first use of it, for every script and style; naming the installed family
// that stands in for it spares that, and draws the same glyphs.

#include <QFont>
#include <QString>

#include <functional>

namespace gridwidgets {

// `named` when `installed` says it is there; else the first installed of its metric
// twins (Liberation Sans, Serif and Mono, DejaVu Sans for Qt's "Sans Serif", which
// fontconfig gives it here); else `named`, left to fontconfig.
QString installedFamily(const QString &named, const std::function<bool(const QString &)> &installed);

// The same, for the families of Qt's font database that write Cyrillic, once a run
// for each name. Needs the application object.
QString installedFamily(const QString &named);

// `font` with its family named by installedFamily.
QFont installedFont(QFont font);

// Gives the application's font, Qt's default unless set, its installed family.
void installApplicationFont();

} // namespace gridwidgets
