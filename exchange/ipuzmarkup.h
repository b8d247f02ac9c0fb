#pragma once
// The text of an ipuz field: a little HTML, so that "<", ">" and "&" stand
// escaped, a line break is "<br/>" and a clue may carry <i>, <b> and the like.

#include <QString>

namespace crossword {

// `text` with its line ends (CR LF or LF) as "<br/>" and its markup characters escaped.
QString toIpuzMarkup(QStringView text);

// The plain text of an ipuz field: "<br>" in any spelling and LF become CR LF,
// other tags are dropped, character references are decoded. Taken by value: a
// long text without markup comes back without a copy of it, or with one.
QString fromIpuzMarkup(QString markup);

} // namespace crossword
