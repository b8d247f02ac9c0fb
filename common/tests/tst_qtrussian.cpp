// Qt's own words and its system locale made Russian. The system locale goes
// through Qt's private QSystemLocale, which any Qt release may change: this test
// is where such a change shows, naming the file to mend.

#include "text/qtrussian.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

class QtRussianTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(crossword::installQtRussian(*QCoreApplication::instance())); }

    void systemLocaleIsRussian_data()
    {
        QTest::addColumn<double>("number");
        QTest::newRow("a size in kilobytes") << 2.9;
        QTest::newRow("thousands") << 1234567.5;
    }

    void systemLocaleIsRussian()
    {
        QFETCH(double, number);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        QVERIFY2(QLocale::system().language() == QLocale::Russian
                     && QLocale::system().toString(number) == russian.toString(number),
                 qPrintable(QStringLiteral("Qt %1 no longer takes the system locale that common/text/qtrussian.cpp "
                                           "installs through Qt's private QSystemLocale: the file dialog would show "
                                           "sizes and dates in %2. Mend qtrussian.cpp for this Qt.")
                                .arg(QString::fromLatin1(qVersion()), QLocale::system().name())));
    }

    void translatorsAnswerInRussian()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("ОК"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    }
};

QTEST_GUILESS_MAIN(QtRussianTest)
#include "tst_qtrussian.moc"
