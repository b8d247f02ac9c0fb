#pragma once
// A crossword as a SCORM 1.2 package, the kind of file a learning platform
// (Moodle and most others) imports: a zip of the web page, which reports its
// status and score to the platform, and imsmanifest.xml, naming that page as the
// package's one SCO. Nothing in it is fetched from the network.

#include "crossword/crossword.h"
#include "webpage.h"

#include <QByteArray>
#include <QString>

namespace gridtool {

// The page's file name inside the package.
inline constexpr char SCORM_PAGE[] = "index.html";

// imsmanifest.xml: one organisation with one item, titled `title`, whose
// resource is the page.
QByteArray scormManifest(const crossword::Crossword &crossword, const QString &title);

// The zip: imsmanifest.xml and the page.
QByteArray scormPackage(const crossword::Crossword &crossword, const QString &title, PageHints hints = PageHints::On);

} // namespace gridtool
