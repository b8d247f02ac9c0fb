// Which family a window's font is drawn in, for the families the windows name,
// on machines with and without them.

#include "installedfamily.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

// Checks the choice of a font family in two ways. One pair of slots hands the lookup a list of
// installed families, so its result doesn't depend on the machine's fonts. The other asks Qt's own
// font database and then checks what Qt draws with. Qt Test calls a test slot once for each row
// that the function of the same name ending in _data has added.
class InstalledFamilyTest : public QObject {
    Q_OBJECT

private slots:
    void resolved_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("expected");
        const QStringList liberation{QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
                                     QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans")};
        // Holds the twins as well as the named families, so the rows using it show that an
        // installed name wins over its twins.
        const QStringList windows = liberation
                                    + QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Times New Roman"),
                                                  QStringLiteral("Courier New")};
        QTest::newRow("MS Sans Serif, not installed") << "MS Sans Serif" << liberation << "Liberation Sans";
        // The first twin is missing here, so the lookup must go on to the second.
        QTest::newRow("MS Sans Serif without Liberation Sans")
            << "MS Sans Serif" << QStringList{QStringLiteral("DejaVu Sans")} << "DejaVu Sans";
        QTest::newRow("Times New Roman, not installed") << "Times New Roman" << liberation << "Liberation Serif";
        QTest::newRow("Courier New, not installed") << "Courier New" << liberation << "Liberation Mono";
        QTest::newRow("Qt's Sans Serif") << "Sans Serif" << liberation << "DejaVu Sans";
        QTest::newRow("MS Sans Serif, installed") << "MS Sans Serif" << windows << "MS Sans Serif";
        QTest::newRow("Times New Roman, installed") << "Times New Roman" << windows << "Times New Roman";
        QTest::newRow("Courier New, installed") << "Courier New" << windows << "Courier New";
        // The list lacks "courier new" in any case, so only a table comparison that ignores case
        // can reach Liberation Mono.
        QTest::newRow("named in other letters") << "courier new" << liberation << "Liberation Mono";
        // DejaVu Sans is installed but is no twin of Times New Roman, so the name comes back
        // unchanged.
        QTest::newRow("no twin installed") << "Times New Roman" << QStringList{QStringLiteral("DejaVu Sans")}
                                           << "Times New Roman";
        QTest::newRow("a family without twins") << "Verdana" << liberation << "Verdana";
    }

    void resolved()
    {
        QFETCH(QString, named);
        QFETCH(QStringList, installed);
        QFETCH(QString, expected);
        // Ignores case as the lookup against Qt's database does.
        QCOMPARE(gridwidgets::installedFamily(
                     named, [&](const QString &family) { return installed.contains(family, Qt::CaseInsensitive); }),
                 expected);
    }

    // With the fonts the build installs, every name comes to a family Qt finds in its
    // database and draws in as it is.
    void drawnAsNamed_data()
    {
        QTest::addColumn<QString>("named");
        for (const char *named : {"MS Sans Serif", "Times New Roman", "Courier New", "Sans Serif"})
            QTest::newRow(named) << QString::fromLatin1(named);
    }

    void drawnAsNamed()
    {
        QFETCH(QString, named);
        const QString family = gridwidgets::installedFamily(named);
        QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family));
        // QFontInfo reports the family really used, so a substituted font would show up as a
        // different name.
        QCOMPARE(QFontInfo(QFont(family)).family(), family);
    }
};

// Creates the application object before the slots run; the font database needs it.
QTEST_MAIN(InstalledFamilyTest)
#include "tst_installedfamily.moc"
