#include "text/textreplace.h"

#include <cstring>

namespace crossword {

namespace {

// The first replacement whose `from` stands at `i`, or none.
const Replacement *replacementAt(QStringView text, qsizetype i, std::initializer_list<Replacement> replacements)
{
    const QChar c = text[i];
    for (const Replacement &replacement : replacements) {
        if (c == replacement.from.front() && text.sliced(i).startsWith(replacement.from))
            return &replacement;
    }
    return nullptr;
}

void copy(QChar *&out, QStringView piece)
{
    if (piece.isEmpty())
        return; // its data may be null, which memcpy must not be given
    std::memcpy(out, piece.data(), static_cast<size_t>(piece.size()) * sizeof(QChar));
    out += piece.size();
}

} // namespace

// Two passes over the text, the first to size the result: growing it as the
// pieces come would copy a text of many replacements several times over.
QString replacedInOnePass(QStringView text, std::initializer_list<Replacement> replacements)
{
    qsizetype size = text.size();
    for (qsizetype i = 0; i < text.size();) {
        const Replacement *found = replacementAt(text, i, replacements);
        if (!found) {
            ++i;
            continue;
        }
        size += found->to.size() - found->from.size();
        i += found->from.size();
    }
    QString replaced(size, Qt::Uninitialized);
    QChar *out = replaced.data();
    qsizetype kept = 0; // where the text not yet copied starts
    for (qsizetype i = 0; i < text.size();) {
        const Replacement *found = replacementAt(text, i, replacements);
        if (!found) {
            ++i;
            continue;
        }
        copy(out, text.sliced(kept, i - kept));
        copy(out, found->to);
        i += found->from.size();
        kept = i;
    }
    copy(out, text.sliced(kept));
    return replaced;
}

} // namespace crossword
