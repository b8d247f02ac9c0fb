/*
 * Builds a page's file name by spelling each character in ASCII, trimming the joined stem and then
 * numbering it until it is free. The only state kept between calls is the caller's set of names,
 * so the first of two equal stems gets the plain name and the next gets "-2". One set must
 * therefore serve all pages of a folder.
 */
#include "pagename.h"

#include <QHash>

namespace gridtool {

namespace {

// Limits the stem before any number and ".html" are added, so a finished name can be a little
// longer.
constexpr qsizetype LONGEST_STEM = 60;

QString transliterated(QChar letter)
{
    // Built once, on the first call. Letters and spellings are paired by position, so the two
    // lists must keep the same length and order.
    static const QHash<QChar, QString> latin = [] {
        const QString russian = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
        const char *const spelled[] = {"a",  "b",  "v", "g",  "d",    "e", "e",  "zh", "z",  "i", "y",
                                       "k",  "l",  "m", "n",  "o",    "p", "r",  "s",  "t",  "u", "f",
                                       "kh", "ts", "ch", "sh", "shch", "",  "y",  "",   "e",  "yu", "ya"};
        QHash<QChar, QString> table;
        for (qsizetype k = 0; k < russian.size(); ++k)
            table.insert(russian.at(k), QString::fromLatin1(spelled[k]));
        return table;
    }();
    const QChar lower = letter.toLower();
    if ((lower >= QLatin1Char('a') && lower <= QLatin1Char('z')) || (lower >= QLatin1Char('0') && lower <= QLatin1Char('9')))
        return lower;
    // The hard and soft signs are in the table with an empty spelling and vanish, unlike unknown
    // characters, which become a hyphen: "объект" gives "obekt".
    return latin.value(lower, QStringLiteral("-"));
}

bool reserved(const QString &stem)
{
    static const QSet<QString> names = [] {
        QSet<QString> set{QStringLiteral("index"), QStringLiteral("con"), QStringLiteral("prn"),
                          QStringLiteral("aux"), QStringLiteral("nul")};
        for (int n = 0; n <= 9; ++n) {
            set.insert(QStringLiteral("com%1").arg(n));
            set.insert(QStringLiteral("lpt%1").arg(n));
        }
        return set;
    }();
    return names.contains(stem);
}

} // namespace

QString pageFileName(const QString &name, QSet<QString> &taken)
{
    QString stem;
    for (const QChar character : name) {
        const QString part = transliterated(character);
        // Skips a hyphen at the start or after another one, so "Урок — 5" gives "urok-5".
        if (part == QStringLiteral("-") && (stem.isEmpty() || stem.endsWith(QLatin1Char('-'))))
            continue;
        stem += part;
    }
    // Cut first, trim second: the cut itself may leave a hyphen at the end.
    stem = stem.left(LONGEST_STEM);
    while (stem.endsWith(QLatin1Char('-')))
        stem.chop(1);
    if (stem.isEmpty())
        stem = QStringLiteral("krossvord");
    QString file = stem + QStringLiteral(".html");
    // chopped(5) takes off ".html" to test the bare stem, so "con" becomes "con-2.html". Each
    // retry starts from the stem, not from the last attempt.
    for (int n = 2; reserved(file.chopped(5)) || taken.contains(file); ++n)
        file = stem + QStringLiteral("-%1.html").arg(n);
    taken.insert(file);
    return file;
}

} // namespace gridtool
