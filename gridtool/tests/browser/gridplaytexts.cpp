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

using namespace gridplay;

int main()
{
    QJsonObject failure;
    QJsonObject log;
    for (int errors : {1, 3, 17, 460}) {
        failure.insert(QString::number(errors), failureMessage(static_cast<std::int16_t>(errors)));
        log.insert(QString::number(errors), logLine(errors, static_cast<std::int16_t>(errors)));
    }
    QJsonObject font;
    for (double size : {12.0, 14.0, 16.0, 18.0, 22.0, 14.25, 14.5, 12.5, 15.75, 11.0})
        font.insert(QString::number(size), nextClueFontSize(static_cast<float>(size)));
    QJsonArray captions;
    QJsonArray pickerNames;
    for (int k = 1; k <= PICKER_BUTTON_COUNT; ++k) {
        captions.append(pickerButtonCaption(k, crossword::Alphabet::Russian));
        pickerNames.append(pickerButtonAccessibleName(k, crossword::Alphabet::Russian));
    }
    QJsonArray cellNames;
    for (const auto &[cell, number, entry] :
         {std::tuple{0, "", ""}, std::tuple{42, "12", "а"}, std::tuple{459, "7", ""}, std::tuple{21, "", "я"}}) {
        cellNames.append(QJsonArray{cell, QString::fromUtf8(number), QString::fromUtf8(entry),
                                    cellAccessibleName(static_cast<crossword::CellIndex>(cell),
                                                       QString::fromUtf8(number), QString::fromUtf8(entry))});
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
        {QStringLiteral("cellNames"), cellNames},
        {QStringLiteral("cluesFont"), CLUES_PRESENTATION.fontSize},
        {QStringLiteral("resultFont"), RESULT_PRESENTATION.fontSize},
        {QStringLiteral("latinKeys"), LATIN_KEYS.toString()},
        {QStringLiteral("russianKeys"), RUSSIAN_KEYS.toString()},
        {QStringLiteral("layoutNotes"), QJsonArray{otherLayoutNote(QStringLiteral("v"), QStringLiteral("м")),
                                                   otherLayoutNote(QStringLiteral("м"), QStringLiteral("v"))}},
    };
    const QByteArray json = QJsonDocument(texts).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    return 0;
}
