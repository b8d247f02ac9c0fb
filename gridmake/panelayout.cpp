/*
 * Turns the text of the clue pane into a laid-out crossword and a report. The text is first
 * brought into word list form by paneAsWordList(), then parsed, laid out, and the lines left over
 * are appended to the new clue text under their own heading. A later call recognises that heading
 * and reads the lines below it as words again, so the pane can go through the cycle repeatedly.
 * Failures come back as a report without a crossword.
 */
#include "panelayout.h"

#include "crossword/cluelist.h"
#include "layout/listreport.h"
#include "shortlist.h"
#include "layout/wordlist.h"
#include "crossword/wordruns.h"

#include <algorithm>
#include <optional>

#include <exception>

namespace gridmake {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// An empty layout may be passed when nothing has been laid out yet, as for a list without words.
QStringList notesOf(const crossword::WordList &list, const crossword::Layout &layout)
{
    QStringList notes;
    for (const crossword::ListLineNote &note : crossword::listLineNotes(list, layout))
        notes << note.text;
    return notes;
}

// Blanks around the heading and its letter case do not count, so a heading retyped by hand is
// still found.
bool isLine(const QString &line, const QString &heading)
{
    return line.trimmed().compare(heading, Qt::CaseInsensitive) == 0;
}

// Each line in its place, so that the list's line numbers are the pane's: a clue
// of the grid's word as "answer — clue", the lines below «Не вошли в кроссворд:» as
// they are, every other line blank.
QString paneAsWordList(const QString &paneText, const crossword::CellTable &cells)
{
    // Without words in the grid, or with a pane that is no clue list, the text is taken to be a
    // word list already and passes through untouched.
    const QList<crossword::WordRun> runs = crossword::findWordRuns(cells);
    if (runs.isEmpty() || !crossword::parseClueList(paneText))
        return paneText;
    // Line ends are made uniform first, so that no carriage return stays on a line. The split
    // keeps empty lines, which the line numbers depend on.
    QStringList lines = QString(paneText).replace(CRLF, QStringLiteral("\n")).split(u'\n');
    // Empty until a heading is met, so a numbered line above the first heading matches no word and
    // is blanked.
    std::optional<crossword::Direction> section;
    bool notIn = false;
    for (QString &line : lines) {
        if (notIn)
            continue;
        // Read before the line is overwritten below; the heading tests need the original text too.
        const std::optional<crossword::ClueLine> clue = crossword::readClueLine(line);
        if (isLine(line, crossword::acrossHeading()) || isLine(line, crossword::acrossHeading(crossword::Alphabet::English)))
            section = crossword::Direction::Across;
        else if (isLine(line, crossword::downHeading()) || isLine(line, crossword::downHeading(crossword::Alphabet::English)))
            section = crossword::Direction::Down;
        else if (isLine(line, crossword::notInCrosswordHeading()))
            notIn = true;
        // Number and direction must both match, since 3 across and 3 down are different words.
        // Under the across heading, "3. Capital of France" becomes "PARIS — Capital of France"
        // when the grid's word 3 across is PARIS.
        const auto run = std::find_if(runs.begin(), runs.end(), [&](const crossword::WordRun &run) {
            return clue && section && run.direction == *section && run.number == clue->number;
        });
        // The heading of the left-out lines is blanked here as well; notIn spares only the lines
        // after it.
        line = run == runs.end() ? QString() : run->word + QStringLiteral(" — ") + clue->text;
    }
    return lines.join(u'\n');
}

} // namespace

PaneLayout layOutPane(const QString &paneText, const crossword::CellTable &cells,
                      const crossword::LayoutSettings &settings)
{
    // Line numbers in the notes come from this parse, which is why the text given to it has as
    // many lines as the pane.
    const crossword::WordList list = crossword::parseWordList(paneAsWordList(paneText, cells).toUtf8());
    if (list.words.isEmpty()) {
        QStringList report{QStringLiteral("В поле вопросов нет ни одного слова: нужна строка на слово, «ответ — вопрос».")};
        if (!list.refused.isEmpty())
            report << shortList(notesOf(list, {}));
        return {std::nullopt, report.join(u'\n')};
    }
    // Declared outside the try block because the rest of the method reads it.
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
    // A copy, since layout is still asked for its left-out lines and pieces below.
    crossword::Crossword laidOut = layout.crossword;
    // The lines go below the finished clue list, after the heading that paneAsWordList() looks for
    // on the next run.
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
    // A blank line parts this note from what precedes it, and is left out when it would open the
    // report.
    if (const QString pieces = crossword::piecesNote(layout); !pieces.isEmpty()) {
        if (!report.isEmpty())
            report << QString();
        report << pieces;
    }
    // A search that was cut short still has placed words here, so its crossword is returned and
    // the report only adds the remark.
    if (layout.cut) {
        if (!report.isEmpty())
            report << QString();
        report << QStringLiteral("Поиск раскладки прерван по времени: показана лучшая из найденных.");
    }
    return {laidOut, report.join(u'\n')};
}

} // namespace gridmake
