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

// The pupil's own file when the usual name is taken by something gridplay did not
// make for them (a link, a folder, another login's file) is alternative 2, 3 ...:
// "<pupil>@<computer>@<n>.csv", which no pupil's or computer's name can spell.
QString resultsFileName(const QString &pupil, const QString &computer, int alternative = 1);

} // namespace classresults
