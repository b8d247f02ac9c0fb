// Many short pieces of a text replaced in one pass.

#include "text/textreplace.h"

#include <QTest>

using crossword::replacedInOnePass;

class TextReplaceTest : public QObject {
    Q_OBJECT

private slots:
    // Line ends as the editor and ipuz turn them: CR LF, a lone LF, a lone CR.
    void lineEndsAndMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("replaced");
        QTest::newRow("nothing to replace") << QStringLiteral("кот") << QStringLiteral("кот");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("CR LF is one place, not a CR and an LF") << QStringLiteral("а\r\nб\nв\rг")
                                                                << QStringLiteral("а<br/>б<br/>в\rг");
        QTest::newRow("at both ends, side by side") << QStringLiteral("<\r\n\r\n<") << QStringLiteral("&lt;<br/><br/>&lt;");
        QTest::newRow("a replacement is not looked at again") << QStringLiteral("&lt;") << QStringLiteral("&amp;lt;");
    }
    void lineEndsAndMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QString, replaced);
        QCOMPARE(replacedInOnePass(text, {{u"\r\n", u"<br/>"}, {u"\n", u"<br/>"}, {u"<", u"&lt;"}, {u"&", u"&amp;"}}),
                 replaced);
    }
};

QTEST_APPLESS_MAIN(TextReplaceTest)
#include "tst_textreplace.moc"
