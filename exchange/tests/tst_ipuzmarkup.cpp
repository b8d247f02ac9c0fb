// The little HTML of ipuz text fields.

#include "ipuzmarkup.h"

#include <QTest>

using namespace crossword;

// Each test runs once per row of the function named like it with _data added; a QFETCH must use
// the name and type of a column added there.
class IpuzMarkupTest : public QObject {
    Q_OBJECT

private slots:
    void fromMarkup_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Кот") << QStringLiteral("Кот");
        // Tag case and a blank before the slash don't matter, and a bare line feed counts as a
        // break too: each becomes CR LF.
        QTest::newRow("line breaks in every spelling")
            << QStringLiteral("а<br>б<BR/>в<br />г\nд") << QStringLiteral("а\r\nб\r\nв\r\nг\r\nд");
        QTest::newRow("styling tags dropped")
            << QStringLiteral("<i>Кот</i> и <b class=\"x\">пёс</b>") << QStringLiteral("Кот и пёс");
        // Decimal 1082 is hex 43A, "к", and hex 43E is "о"; &nbsp; must give U+00A0, not a plain
        // blank.
        QTest::newRow("references") << QStringLiteral("a &lt;b&gt; &amp; &quot;c&quot; &#1082;&#x43E;&nbsp;т")
                                    << QStringLiteral("a <b> & \"c\" ко\u00A0т");
        QTest::newRow("an unknown or broken reference stays")
            << QStringLiteral("&nope; &#0; & x") << QStringLiteral("&nope; &#0; & x");
        QTest::newRow("a lone less-than sign stays") << QStringLiteral("1 < 2") << QStringLiteral("1 < 2");
    }

    void fromMarkup()
    {
        QFETCH(QString, markup);
        QFETCH(QString, text);
        QCOMPARE(fromIpuzMarkup(markup), text);
    }

    void textSurvivesTheRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup characters") << QStringLiteral("<b>a & b</b> \"в\" 'г'");
        // Unless the ampersand itself is escaped, this text would come back as "& к".
        QTest::newRow("a written reference") << QStringLiteral("&amp; &#1082;");
        QTest::newRow("lines") << QStringLiteral("первая\r\nвторая\r\n\r\nчетвёртая");
    }

    void textSurvivesTheRoundTrip()
    {
        QFETCH(QString, text);
        const QString markup = toIpuzMarkup(text);
        // The comparison below can't catch a raw line feed, since fromIpuzMarkup turns that into
        // CR LF as well.
        QVERIFY(!markup.contains(QLatin1Char('\n')));
        QCOMPARE(fromIpuzMarkup(markup), text);
    }
};

QTEST_APPLESS_MAIN(IpuzMarkupTest)
#include "tst_ipuzmarkup.moc"
