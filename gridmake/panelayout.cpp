#include "panelayout.h"

#include "shortlist.h"
#include "wordlist.h"

namespace gridmake {

PaneLayout layOutPane(const QString &paneText, const crossword::LayoutSettings &settings)
{
    const crossword::WordList list = crossword::parseWordList(paneText.toUtf8());
    QStringList refused;
    for (const crossword::RefusedLine &line : list.refused)
        refused << line.message();
    QStringList report;
    if (!refused.isEmpty())
        report << QStringLiteral("Не взяты строки списка:") << shortList(refused);
    if (list.words.isEmpty()) {
        report.prepend(QStringLiteral("В поле вопросов нет ни одного слова: нужна строка на слово, "
                                      "«ответ — вопрос»."));
        return {std::nullopt, report.join(u'\n')};
    }
    const crossword::Layout layout = crossword::layOut(list.words, settings);
    if (!layout.leftOut.isEmpty()) {
        QStringList leftOut;
        for (const crossword::ListedWord &word : layout.leftOut)
            leftOut << QStringLiteral("«%1» (строка %2)").arg(word.answer).arg(word.line);
        if (!report.isEmpty())
            report << QString();
        report << QStringLiteral("Не поместились в сетку:") << shortList(leftOut);
    }
    return {layout.crossword, report.join(u'\n')};
}

} // namespace gridmake
