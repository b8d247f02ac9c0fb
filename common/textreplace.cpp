/*
 * Swaps several patterns in one scan from left to right. At each position the first match in list
 * order wins, and inserted text is never scanned again, so «a» to «b» and «b» to «a» can be
 * swapped together.
 */
#include "textreplace.h"

namespace crossword {

QString replacedInOnePass(QStringView text, std::initializer_list<Replacement> replacements)
{
    QString replaced;
    replaced.reserve(text.size());
    qsizetype kept = 0; // where the text not yet copied starts
    for (qsizetype i = 0; i < text.size();) {
        const Replacement *found = nullptr;
        for (const Replacement &replacement : replacements) {
            // front() needs a non-empty `from`.
            if (text[i] == replacement.from.front() && text.sliced(i).startsWith(replacement.from)) {
                found = &replacement;
                break;
            }
        }
        if (!found) {
            ++i;
            continue;
        }
        replaced += text.sliced(kept, i - kept);
        replaced += found->to;
        i += found->from.size();
        kept = i;
    }
    replaced += text.sliced(kept);
    return replaced;
}

} // namespace crossword
