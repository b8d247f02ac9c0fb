/*
 * Tests how cataloguePlace() turns typed text into a full catalogue path, given the last catalogue
 * and the home folder. Each data row holds the typed text, the last catalogue and the expected
 * place, and the test function runs once a row with a fixed home folder. No row needs a real file
 * or folder, since paths are only compared as text.
 */
#include "catalogueplace.h"

#include <QTest>

using gridmake::cataloguePlace;

class CataloguePlaceTest : public QObject {
    Q_OBJECT

private slots:
    void typedCataloguesArePlaced_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("place");
        const QString home = QStringLiteral("/home/anna");
        QTest::newRow("a name, the first time: in the home folder") << "5б" << "" << "/home/anna/5б";
        QTest::newRow("a name beside the last catalogue") << "5б" << "/srv/классы/5а" << "/srv/классы/5б";
        QTest::newRow("the last catalogue's own name") << "5а" << "/srv/классы/5а" << "/srv/классы/5а";
        // The slash must go before the parent is taken: otherwise the new catalogue would land
        // inside the last one, as /srv/классы/5а/5б.
        QTest::newRow("a last catalogue ending in a slash") << "5б" << "/srv/классы/5а/" << "/srv/классы/5б";
        QTest::newRow("a relative path beside the last") << "литература/5б" << "/srv/5а" << "/srv/литература/5б";
        QTest::newRow("an absolute path as written") << "/srv/общая/5б" << "/srv/5а" << "/srv/общая/5б";
        QTest::newRow("the home folder's sign") << "~/Документы/5б" << "/srv/5а" << "/home/anna/Документы/5б";
        QTest::newRow("blanks around are no part of it") << "  5б " << "" << "/home/anna/5б";
        QTest::newRow("dots are resolved") << "../5б" << "/srv/классы/5а" << "/srv/5б";
        // Blank input gives an empty path, even though there is a last catalogue to start from.
        QTest::newRow("nothing typed") << "   " << "/srv/5а" << "";
    }
    void typedCataloguesArePlaced()
    {
        QFETCH(QString, typed);
        QFETCH(QString, last);
        QTEST(cataloguePlace(typed, last, QStringLiteral("/home/anna")), "place");
    }
};

QTEST_APPLESS_MAIN(CataloguePlaceTest)
#include "tst_catalogueplace.moc"
