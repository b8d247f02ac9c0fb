/*
 * Gathers what became of a list's lines from two sources, the parsed list and its layout, and puts
 * the result back in the order of the teacher's lines. Both collecting functions append source by
 * source and then share one sort by line number. Neither the list nor the layout is changed.
 */
#include "layout/listreport.h"

#include <algorithm>

namespace crossword {

namespace {

template<typename Item>
void sortByLine(QList<Item> &items)
{
    // Stability matters when a line has two notes: a word whose hyphen was dropped and which was
    // also left out keeps its folding note before the warning.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.line < b.line; });
}

} // namespace

QList<ListLineNote> listLineNotes(const WordList &list, const Layout &layout)
{
    QList<ListLineNote> notes;
    for (const RefusedLine &refused : list.refused)
        notes.append({refused.line, refused.message(), true});
    for (const ListedWord &word : list.words) {
        if (const QString note = word.foldingNote(); !note.isEmpty())
            notes.append({word.line, note, false});
    }
    for (const LeftOutWord &left : layout.leftOut)
        notes.append({left.word.line,
                      QStringLiteral("строка %1: «%2» не вошло в кроссворд: %3")
                          .arg(left.word.line)
                          .arg(left.word.answer, reasonText(left.reason)),
                      true});
    sortByLine(notes);
    return notes;
}

QString piecesNote(const Layout &layout)
{
    if (layout.pieces < 2)
        return {};
    // "из N частей", N in the genitive.
    static const QStringList genitive{QStringLiteral("двух"), QStringLiteral("трёх"), QStringLiteral("четырёх"),
                                      QStringLiteral("пяти"), QStringLiteral("шести"), QStringLiteral("семи"),
                                      QStringLiteral("восьми"), QStringLiteral("девяти")};
    // The spelled forms start at two: 2 pieces take index 0, «двух», 9 take index 7, «девяти», and
    // 10 fall past the end and are written as digits.
    const QString count = layout.pieces - 2 < genitive.size() ? genitive[layout.pieces - 2] : QString::number(layout.pieces);
    return QStringLiteral("Все слова в одну группу не сложились: кроссворд из %1 частей, стоящих порознь.").arg(count);
}

QString notInCrosswordHeading()
{
    return QStringLiteral("Не вошли в кроссворд:");
}

QStringList linesNotInCrossword(const WordList &list, const Layout &layout)
{
    struct Line {
        int line;
        QString text;
    };
    QList<Line> lines;
    for (const RefusedLine &refused : list.refused)
        lines.append({refused.line, refused.text});
    for (const LeftOutWord &left : layout.leftOut)
        lines.append({left.word.line, left.word.text});
    sortByLine(lines);
    QStringList texts;
    for (const Line &line : lines)
        texts.append(line.text);
    return texts;
}

} // namespace crossword
