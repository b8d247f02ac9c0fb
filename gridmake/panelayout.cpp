#include "panelayout.h"

#include "shortlist.h"
#include "wordlist.h"

#include <exception>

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
    crossword::Layout layout;
    try {
        layout = crossword::layOut(list.words, settings);
    } catch (const std::exception &fault) {
        // Out of memory or threads: the pane and the grid stay as they are.
        report.prepend(QStringLiteral("Кроссворд не составлен: не хватило памяти или потоков (%1).")
                           .arg(QString::fromLocal8Bit(fault.what())));
        return {std::nullopt, report.join(u'\n')};
    }
    if (!layout.leftOut.isEmpty()) {
        QStringList leftOut;
        for (const crossword::LeftOutWord &left : layout.leftOut)
            leftOut << QStringLiteral("«%1» (строка %2): %3")
                           .arg(left.word.answer)
                           .arg(left.word.line)
                           .arg(crossword::reasonText(left.reason));
        if (!report.isEmpty())
            report << QString();
        report << QStringLiteral("Не вошли в кроссворд:") << shortList(leftOut);
    }
    if (layout.cut) {
        if (!report.isEmpty())
            report << QString();
        report << QStringLiteral("Поиск раскладки прерван по времени: показана лучшая из найденных.");
    }
    if (layout.placed.isEmpty())
        return {std::nullopt, report.join(u'\n')};
    return {layout.crossword, report.join(u'\n')};
}

} // namespace gridmake
