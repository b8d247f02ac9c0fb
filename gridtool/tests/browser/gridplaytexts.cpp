// Prints, as one JSON object, what gridplay's puzzle model says and shows for a
// few cases, so that the browser test compares the web page with the solver
// itself rather than with a copy of its texts.

#include "keyboardlayout.h"
#include "puzzleaccessibility.h"
#include "puzzlecluepane.h"
#include "puzzlepicker.h"
#include "puzzletexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <tuple>

using namespace gridplay;

// Stores each answer together with the input that gave it, as the key of an object or as the first
// elements of an array. The reader can so put the same input to the page and compare, without a
// list of cases of its own.
int main()
{
    QJsonObject failure;
    QJsonObject log;
    // Russian has different plural forms after 1, 3 and 17; 460 is the number of cells in a grid,
    // so it is the largest count of wrong cells.
    for (int errors : {1, 3, 17, 460}) {
        failure.insert(QString::number(errors), failureMessage(static_cast<std::int16_t>(errors)));
        log.insert(QString::number(errors), logLine(errors, static_cast<std::int16_t>(errors)));
    }
    QJsonObject font;
    // Whole numbers, halves and quarters are exact in a float, so the cast changes no size. The
    // key is the shortest text of the number: 14.0 becomes "14" and 14.25 stays "14.25".
    for (double size : {12.0, 14.0, 16.0, 18.0, 22.0, 14.25, 14.5, 12.5, 15.75, 11.0})
        font.insert(QString::number(size), nextClueFontSize(static_cast<float>(size)));
    QJsonArray captions;
    QJsonArray pickerNames;
    // Buttons count from 1, so element 0 of both arrays belongs to button 1.
    for (int k = 1; k <= PICKER_BUTTON_COUNT; ++k) {
        captions.append(pickerButtonCaption(k, crossword::Alphabet::Russian));
        pickerNames.append(pickerButtonAccessibleName(k, crossword::Alphabet::Russian));
    }
    // What a screen reader says: plural forms, a missing number or clue, a clue of
    // two lines, a wrong cell, a cell in no word.
    QJsonArray cellSentences;
    // Each row is entry, place, length and wrong; the sentence is added as the fifth element.
    // Place and length 0 stand for the cell in no word.
    for (const auto &[entry, place, length, wrong] :
         {std::tuple{"", 1, 5, false}, std::tuple{"м", 2, 7, false}, std::tuple{"я", 11, 21, true},
          std::tuple{"", 3, 3, true}, std::tuple{"ж", 0, 0, false}}) {
        cellSentences.append(QJsonArray{QString::fromUtf8(entry), place, length, wrong,
                                        cellSentence(QString::fromUtf8(entry), place, length, wrong)});
    }
    QJsonArray wordSentences;
    // The clue of two lines also has blanks at the start of its second line and at its end, so the
    // output shows how wordSentence treats them.
    for (const auto &[number, across, length, clue] :
         {std::tuple{"3", true, 7, "Большой зверь."}, std::tuple{"12", false, 2, "Нота."},
          std::tuple{"", true, 21, ""}, std::tuple{"1", false, 14, "Две\r\n строки "}, std::tuple{"5", true, 1, ""}}) {
        // The one flag gives both the enum for the call and the word "across" or "down" in the
        // output, so the two cannot disagree.
        const auto direction = across ? crossword::Direction::Across : crossword::Direction::Down;
        wordSentences.append(QJsonArray{QString::fromUtf8(number), across ? "across" : "down", length,
                                        QString::fromUtf8(clue),
                                        wordSentence(QString::fromUtf8(number), direction, length, QString::fromUtf8(clue))});
    }
    QJsonArray wordChecks;
    // No place, one place and several, as the sentence has to read well for each.
    for (const QList<int> &places : {QList<int>{}, QList<int>{2}, QList<int>{1, 3, 5}}) {
        QJsonArray numbers;
        for (int place : places)
            numbers.append(place);
        wordChecks.append(QJsonArray{numbers, wordCheckSentence(places)});
    }
    const QJsonObject texts{
        {QStringLiteral("failure"), failure},
        {QStringLiteral("log"), log},
        {QStringLiteral("praise"), praiseMessage()},
        {QStringLiteral("hint"), editingHint()},
        {QStringLiteral("givenNote"), givenCellsNote()},
        {QStringLiteral("font"), font},
        {QStringLiteral("captions"), captions},
        {QStringLiteral("pickerNames"), pickerNames},
        {QStringLiteral("cellSentences"), cellSentences},
        {QStringLiteral("wordSentences"), wordSentences},
        {QStringLiteral("wordChecks"), wordChecks},
        {QStringLiteral("cluesFont"), CLUES_PRESENTATION.fontSize},
        {QStringLiteral("resultFont"), RESULT_PRESENTATION.fontSize},
        {QStringLiteral("latinKeys"), LATIN_KEYS.toString()},
        {QStringLiteral("russianKeys"), RUSSIAN_KEYS.toString()},
        {QStringLiteral("layoutNotes"), QJsonArray{otherLayoutNote(QStringLiteral("v"), QStringLiteral("м")),
                                                   otherLayoutNote(QStringLiteral("м"), QStringLiteral("v"))}},
    };
    // Compact form puts the whole object on one line, in UTF-8.
    const QByteArray json = QJsonDocument(texts).toJson(QJsonDocument::Compact);
    // Writes by byte count, since a Cyrillic letter takes two bytes; no line end is added.
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    return 0;
}
