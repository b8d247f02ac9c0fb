#pragma once
// Replacing many short pieces of a long text: Qt 6.4's QString::replace moves the
// rest of the text once per 1024 places when the new piece has another length,
// so a clue text of megabytes of "<" or of line ends took minutes. This builds
// the new text in one pass instead.

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace crossword {

struct Replacement {
    QStringView from; // not empty
    QStringView to;
};

// `text` with every `from` replaced by its `to`, left to right: at each place the
// first replacement whose `from` stands there is made, and what it replaced is
// not looked at again (so list "\r\n" before "\n"). Time linear in the text.
QString replacedInOnePass(QStringView text, std::initializer_list<Replacement> replacements);

} // namespace crossword
