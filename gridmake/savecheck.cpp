#include "savecheck.h"

#include "crosswordcheck.h"
#include "shortlist.h"

namespace gridmake {

QStringList problemsBeforeSave(const crossword::Crossword &crossword)
{
    QStringList lines;
    for (const crossword::CrosswordProblem &problem : crossword::checkCrossword(crossword))
        lines << problem.line();
    return lines;
}

QString saveDespiteProblemsQuestion(const QStringList &problems)
{
    return QStringLiteral("Проверка кроссворда нашла то, на чём ученик споткнётся:\n\n%1\n\n"
                          "Записать кроссворд как есть?")
        .arg(shortList(problems));
}

} // namespace gridmake
