// The web pages' file names: what any server serves as it is, one per name.

#include "pagename.h"

#include <QTest>

// Checks pageFileName over whole lists of names, not single ones, because the result for one name
// depends on the names already given out.
class PageNameTest : public QObject {
    Q_OBJECT

private slots:
    void pageFileName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("files");
        const auto u = [](const char *text) { return QString::fromUtf8(text); };
        // ъ and ь leave nothing behind, while е, ё and э all become "e", so different names can
        // meet in one file name.
        QTest::newRow("every Russian letter")
            << QStringList{u("абвгдеёжзийклмнопрстуфхцчшщъыьэюя")}
            << QStringList{u("abvgdeezhziyklmnoprstufkhtschshshchyeyuya.html")};
        QTest::newRow("capitals, Latin letters and digits")
            << QStringList{u("Школа 5Б Quiz")} << QStringList{u("shkola-5b-quiz.html")};
        QTest::newRow("signs and blanks are one hyphen, none at the ends")
            << QStringList{u("  «Осень» — №2!  ")} << QStringList{u("osen-2.html")};
        QTest::newRow("nothing left") << QStringList{u("«»"), u("ъ")}
                                      << QStringList{u("krossvord.html"), u("krossvord-2.html")};
        QTest::newRow("names that meet") << QStringList{u("Лес"), u("лес"), u("ЛЕС!")}
                                         << QStringList{u("les.html"), u("les-2.html"), u("les-3.html")};
        QTest::newRow("the list's own name and Windows' devices")
            << QStringList{u("index"), u("CON"), u("com1"), u("lpt9")}
            << QStringList{u("index-2.html"), u("con-2.html"), u("com1-2.html"), u("lpt9-2.html")};
        // The cut is at 60 characters, not counting ".html".
        QTest::newRow("a long name") << QStringList{QString(70, QLatin1Char('a'))}
                                     << QStringList{QString(60, QLatin1Char('a')) + u(".html")};
    }
    void pageFileName()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, files);
        // One set serves all calls of a row: pageFileName has to add what it returns, or "лес"
        // after "Лес" would get les.html again. Since index.html is taken from the start, "index"
        // becomes index-2.html.
        QSet<QString> taken{QStringLiteral("index.html")};
        QStringList made;
        for (const QString &name : names)
            made << gridtool::pageFileName(name, taken);
        QCOMPARE(made, files);
    }
};

QTEST_GUILESS_MAIN(PageNameTest)
#include "tst_pagename.moc"
