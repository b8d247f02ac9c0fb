#pragma once
// Which catalogue gridplay opens: the folder named on its command line; else the
// current folder when it holds "list.txt"; else the one this user last chose with
// «Другой каталог…»; else the school's, `catalogue=PATH` in
// crossword-kit/gridplay.conf of the system's settings (XDG_CONFIG_DIRS, /etc/xdg);
// else the sample catalogue installed with the program.

#include <QString>

namespace gridplay {

// The places a start without a folder tries, in order.
struct CatalogueCandidates {
    QString current;
    QString remembered;
    QString school;
    QString sample;
};

// The first candidate that is a catalogue; the current folder when none is, so
// that the chooser says what is missing there.
QString firstCatalogue(const CatalogueCandidates &candidates);

// The candidates of this user and this installation.
CatalogueCandidates catalogueCandidates();

// Why `folder` cannot be opened as a catalogue, a Russian sentence naming it;
// empty when it can.
QString cannotOpenCatalogue(const QString &folder);

// The catalogue a start opens next, chosen with «Другой каталог…».
void rememberCatalogue(const QString &folder);

} // namespace gridplay
