#include "panelayout.h"

#include "listreport.h"
#include "shortlist.h"
#include "wordlist.h"

namespace gridmake {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QStringList notesOf(const crossword::WordList &list, const crossword::Layout &layout)
{
    QStringList notes;
    for (const crossword::ListLineNote &note : crossword::listLineNotes(list, layout))
        notes << note.text;
    return notes;
}

} // namespace

PaneLayout layOutPane(const QString &paneText, const crossword::LayoutSettings &settings)
{
    const crossword::WordList list = crossword::parseWordList(paneText.toUtf8());
    if (list.words.isEmpty()) {
        QStringList report{QStringLiteral("В поле вопросов нет ни одного слова: нужна строка на слово, «ответ — вопрос».")};
        if (!list.refused.isEmpty())
            report << shortList(notesOf(list, {}));
        return {std::nullopt, report.join(u'\n')};
    }
    const crossword::Layout layout = crossword::layOut(list.words, settings);
    crossword::Crossword laidOut = layout.crossword;
    const QStringList notIn = crossword::linesNotInCrossword(list, layout);
    if (!notIn.isEmpty())
        laidOut.clueText += CRLF + crossword::notInCrosswordHeading() + CRLF + notIn.join(CRLF) + CRLF;
    const QStringList notes = notesOf(list, layout);
    if (notes.isEmpty())
        return {laidOut, QString()};
    QStringList report;
    if (!notIn.isEmpty())
        report << QStringLiteral("Строки, которые не вошли в кроссворд, остались в поле вопросов под заголовком «%1»; "
                                 "их можно исправить и составить кроссворд снова.")
                      .arg(crossword::notInCrosswordHeading())
               << QString();
    report << shortList(notes);
    return {laidOut, report.join(u'\n')};
}

} // namespace gridmake
