// The names of the results files.

#include "resultfilename.h"

#include <QTest>

// Checks how a pupil's and a computer's name become the name of a results file. Table rows pair a
// raw name with the part safeNamePart must return, and the method run on them also holds each part
// to the byte limit. The last test covers resultsFileName, which joins two such parts.
class ResultFileNameTest : public QObject {
    Q_OBJECT

private slots:
    void namesAreMadeSafe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("part");
        QTest::newRow("a login name stays") << QStringLiteral("ivanov") << QStringLiteral("ivanov");
        QTest::newRow("Russian letters and inner blanks stay") << QStringLiteral("Петров Ваня") << QStringLiteral("Петров Ваня");
        QTest::newRow("blanks around are dropped") << QStringLiteral("  Оля \t") << QStringLiteral("Оля");
        // Only the leading dot is replaced; the second is inside the name and stays.
        QTest::newRow("folder separators") << QStringLiteral("../a/b\\c") << QStringLiteral("_._a_b_c");
        QTest::newRow("characters Windows refuses") << QStringLiteral("a:b*c?d\"e<f>g|h") << QStringLiteral("a_b_c_d_e_f_g_h");
        QTest::newRow("the separator of the two names") << QStringLiteral("me@home") << QStringLiteral("me_home");
        QTest::newRow("control characters") << QStringLiteral("a\nb\x01") << QStringLiteral("a_b_");
        QTest::newRow("a leading dot would hide the file") << QStringLiteral(".profile") << QStringLiteral("_profile");
        QTest::newRow("a trailing dot Windows drops") << QStringLiteral("Маша.") << QStringLiteral("Маша_");
        // The first dot is replaced as leading, the second as trailing.
        QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("__");
        QTest::newRow("empty") << QString() << QStringLiteral("_");
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("_");
        QTest::newRow("long Russian name cut at 60 letters") << QString(100, QChar(0x0436)) << QString(60, QChar(0x0436));
        // The letter and 29 pairs take 59 UTF-16 units. A 30th pair would fill units 60 and 61, so
        // a cut at 60 would split it.
        QTest::newRow("never half a surrogate pair")
            << QString::fromUtf8("a").append(QString::fromUtf8("\xF0\x9F\x98\x80").repeated(40))
            << QString::fromUtf8("a").append(QString::fromUtf8("\xF0\x9F\x98\x80").repeated(29));
    }
    void namesAreMadeSafe()
    {
        QFETCH(QString, name);
        QFETCH(QString, part);
        QCOMPARE(classresults::safeNamePart(name), part);
        // The limit is in bytes, not letters: 60 Russian letters already take 120 bytes in UTF-8.
        QVERIFY(part.toUtf8().size() <= classresults::MAX_NAME_PART_BYTES);
    }

    void fileNameJoinsPupilAndComputer()
    {
        QCOMPARE(classresults::resultsFileName(QStringLiteral("Петров"), QStringLiteral("pc-12")),
                 QStringLiteral("Петров@pc-12.csv"));
        // Each name is cleaned before joining, so the only "@" left is the separator.
        QCOMPARE(classresults::resultsFileName(QStringLiteral("a@b"), QStringLiteral("c/d")), QStringLiteral("a_b@c_d.csv"));
    }
};

QTEST_APPLESS_MAIN(ResultFileNameTest)
#include "tst_resultfilename.moc"
