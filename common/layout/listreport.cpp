#include "layout/listreport.h"

#include <algorithm>

namespace crossword {

namespace {

template<typename Item>
void sortByLine(QList<Item> &items)
{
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
