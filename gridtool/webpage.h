#pragma once
// The web pages gridtool writes, filled from the templates in web/: a crossword
// to solve in a browser, whole in one file, and the list of a catalogue's pages.

#include "crossword/crossword.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace gridtool {

// How the page tells of the solving: to no one, or also to a learning platform's
// SCORM 1.2 run-time when it finds one.
enum class PageReport { None, Scorm };

// «Проверить слово» and «Открыть букву» offered, or not (for a test).
enum class PageHints { On, Off };

// One self-contained page in UTF-8: style, script and the crossword inline,
// nothing fetched from anywhere.
QByteArray puzzlePage(const crossword::Crossword &crossword, const QString &title, PageReport report = PageReport::None,
                      PageHints hints = PageHints::On);

struct PageLink {
    QString name; // as the catalogue lists it
    QString file; // the page's file name beside the list
};

// The catalogue's list: a link to each page, in the order given.
QByteArray cataloguePage(const QString &title, const QList<PageLink> &links);

} // namespace gridtool
