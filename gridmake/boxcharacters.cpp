/*
 * Cuts an edit so that a box keeps to its number of characters, a character being a grapheme as
 * QTextBoundaryFinder sees it. fitToBox compares the text before and after to find the stretch the
 * edit put in, widens it to whole characters and cuts only there. Positions and lengths are in
 * UTF-16 units; only the limit and the counts are in characters.
 */
#include "boxcharacters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace gridmake {

namespace {

// The length of the first `count` characters of `text`, in UTF-16 units.
qsizetype lengthOfCharacters(const QString &text, int count)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype at = 0;
    for (int n = 0; n < count && at < text.size(); ++n)
        at = boundaries.toNextBoundary();
    return std::max<qsizetype>(at, 0);
}

qsizetype boundaryAtOrBefore(const QString &text, qsizetype at)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(at);
    return boundaries.isAtBoundary() ? at : boundaries.toPreviousBoundary();
}

qsizetype boundaryAtOrAfter(const QString &text, qsizetype at)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(at);
    return boundaries.isAtBoundary() ? at : boundaries.toNextBoundary();
}

} // namespace

int characterCount(const QString &text)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // At the end, and at once for an empty text, toNextBoundary gives -1, which ends the count.
    while (boundaries.toNextBoundary() > 0)
        ++count;
    return count;
}

FittedText fitToBox(const QString &before, const QString &after, int limit)
{
    if (characterCount(after) <= limit)
        return {after, int(after.size())};
    // `after` is `before` with one stretch replaced: what they share at each end stays.
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The bounds leave out the prefix, so when `1` becomes `11` nothing is shared twice: prefix 1,
    // suffix 0.
    while (suffix < before.size() - prefix && suffix < after.size() - prefix
           && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    // Never inside a character: the shared ends shrink to whole characters.
    prefix = boundaryAtOrBefore(after, prefix);
    const QString tail = after.mid(std::max(prefix, boundaryAtOrAfter(after, after.size() - suffix)));
    suffix = tail.size();
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    // With limit 2, typing 3 inside `12` gives `132`: prefix `1`, tail `2`, room 0, so the 3 is
    // dropped and the cursor ends at 1.
    const int room = std::max(0, limit - characterCount(after.left(prefix) + tail));
    const QString kept = inserted.left(lengthOfCharacters(inserted, room));
    return {after.left(prefix) + kept + tail, int(prefix + kept.size())};
}

} // namespace gridmake
