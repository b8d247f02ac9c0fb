// The label look draws the numbers it lays out once with the pixels the style
// gives the same text, in any font, enabled or not, and leaves other text to the style.

#include "boxlook.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <QWidget>

namespace {

const QRect BOX(3, 2, 14, 9);

// The box as the look paints it, and as the style draws a label's text uncut.
std::pair<QImage, QImage> drawnBothWays(const QFont &font, const QString &text, QPalette::ColorGroup group)
{
    QWidget grid;
    QPalette palette = grid.palette();
    palette.setCurrentColorGroup(group);
    const gridwidgets::LabelLook look(font, Qt::AlignLeft | Qt::AlignTop, false,
                                      gridwidgets::LabelLook::Edge::LeavesUncut);
    QImage byLook(48, 24, QImage::Format_RGB32);
    byLook.fill(Qt::white);
    QImage byStyle = byLook;
    {
        QPainter painter(&byLook);
        look.paint(painter, grid, BOX, text, palette);
        // Twice, so that the second comes from what the first laid out.
        look.paint(painter, grid, BOX.translated(24, 0), text, palette);
    }
    {
        QPainter painter(&byStyle);
        painter.setFont(font);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight | Qt::TextDontClip;
        for (const QRect &box : {BOX, BOX.translated(24, 0)}) {
            grid.style()->drawItemText(&painter, box, flags, palette, group != QPalette::Disabled, text,
                                       QPalette::WindowText);
        }
    }
    return {byLook, byStyle};
}

} // namespace

class LabelLookTest : public QObject {
    Q_OBJECT

private slots:
    void numbersAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("group");
        const auto active = int(QPalette::Active);
        QTest::newRow("one digit") << QString() << 8.0 << "7" << active;
        QTest::newRow("two digits") << QString() << 8.0 << "15" << active;
        QTest::newRow("three digits, one repeated") << QString() << 8.0 << "111" << active;
        QTest::newRow("the last of 460") << QString() << 8.0 << "460" << active;
        QTest::newRow("another family") << "Liberation Sans" << 8.0 << "408" << active;
        QTest::newRow("a larger size") << "DejaVu Sans" << 12.0 << "219" << active;
        QTest::newRow("a fractional size") << "Liberation Serif" << 7.5 << "36" << active;
        QTest::newRow("disabled") << QString() << 8.0 << "12" << int(QPalette::Disabled);
        QTest::newRow("not only digits") << QString() << 8.0 << "1а" << active;
        QTest::newRow("a letter") << QString() << 8.0 << "Ж" << active;
    }
    void numbersAsTheStyleDrawsThem()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(QString, text);
        QFETCH(int, group);
        QFont font;
        if (!family.isEmpty())
            font.setFamily(family);
        font.setPointSizeF(points);
        const auto [byLook, byStyle] = drawnBothWays(font, text, QPalette::ColorGroup(group));
        QImage blank(byLook.size(), byLook.format());
        blank.fill(Qt::white);
        QVERIFY(byLook != blank);
        QCOMPARE(byLook, byStyle);
    }
};

QTEST_MAIN(LabelLookTest)
#include "tst_labellook.moc"
