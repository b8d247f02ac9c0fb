#pragma once
// The name of a pupil's results file on one computer, "<pupil>@<computer>.csv":
// one file each, so that computers sharing a folder never write the same file.

#include <QString>

namespace classresults {

// A name made safe as part of a file name on any system a shared folder may live
// on: no folder separators, no characters Windows refuses, no "@" (it separates the
// two names), no control characters (each becomes "_"); blanks around it dropped;
// a dot or blank at either end becomes "_", so that the file is neither hidden nor
// renamed by Windows; at most MAX_NAME_PART_BYTES bytes of UTF-8, cut between
// characters; "_" when nothing is left.
QString safeNamePart(const QString &name);

inline constexpr int MAX_NAME_PART_BYTES = 120;

QString resultsFileName(const QString &pupil, const QString &computer);

} // namespace classresults
