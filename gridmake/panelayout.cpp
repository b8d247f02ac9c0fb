#include "panelayout.h"

#include "listreport.h"
#include "shortlist.h"
#include "wordlist.h"

#include <exception>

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
    crossword::Layout layout;
    try {
        layout = crossword::layOut(list.words, settings);
    } catch (const std::exception &fault) {
        // Out of memory or threads: the pane and the grid stay as they are.
        return {std::nullopt, QStringLiteral("Кроссворд не составлен: не хватило памяти или потоков (%1).")
                                  .arg(QString::fromLocal8Bit(fault.what()))};
    }
    const QStringList notes = notesOf(list, layout);
    QStringList report;
    if (layout.placed.isEmpty()) {
        report << QStringLiteral("Ни одно слово не вошло в кроссворд.") << shortList(notes);
        return {std::nullopt, report.join(u'\n')};
    }
    crossword::Crossword laidOut = layout.crossword;
    const QStringList notIn = crossword::linesNotInCrossword(list, layout);
    if (!notIn.isEmpty()) {
        laidOut.clueText += CRLF + crossword::notInCrosswordHeading() + CRLF + notIn.join(CRLF) + CRLF;
        report << QStringLiteral("Строки, которые не вошли в кроссворд, остались в поле вопросов под заголовком «%1»; "
                                 "их можно исправить и составить кроссворд снова.")
                      .arg(crossword::notInCrosswordHeading())
               << QString();
    }
    if (!notes.isEmpty())
        report << shortList(notes);
    if (layout.cut) {
        if (!report.isEmpty())
            report << QString();
        report << QStringLiteral("Поиск раскладки прерван по времени: показана лучшая из найденных.");
    }
    return {laidOut, report.join(u'\n')};
}

} // namespace gridmake
