// The window's scale: how far a layout shrinks to fit a screen or grows with its
// text, and how a control's rectangle is scaled so that neighbours stay neighbours.

#include "windowscale.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

using gridwidgets::fittingScale;
using gridwidgets::scaledRect;

namespace {

// A part that remembers the scale it was last told; it starts out at 1.
class ToldScale : public gridwidgets::Scalable {
public:
    void setScale(qreal geometry, qreal fonts) override
    {
        this->geometry = geometry;
        this->fonts = fonts;
    }
    qreal geometry = 1;
    qreal fonts = 1;
};

} // namespace

class WindowScaleTest : public QObject {
    Q_OBJECT

private slots:
    void fitting_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<qreal>("wanted");
        QTest::addColumn<qreal>("scale");
        // The puzzle window's client area, 1016 x 741, under a title bar of 30.
        QTest::newRow("fits a desktop at its own size") << QSize(1920, 1200) << 1.0 << 1.0;
        QTest::newRow("never larger than wanted") << QSize(3840, 2160) << 1.0 << 1.0;
        QTest::newRow("200 % on 1920 x 1080 shrinks to the height") << QSize(960, 540) << 1.0 << 0.68;
        QTest::newRow("150 % on 1366 x 768") << QSize(911, 512) << 1.0 << 0.65;
        QTest::newRow("narrower than the window shrinks to the width") << QSize(800, 2000) << 1.0 << 0.78;
        QTest::newRow("text twice as large on 1920 x 1080 grows as far as fits") << QSize(1920, 1080) << 2.0 << 1.41;
        QTest::newRow("text twice as large on 3840 x 2160 doubles") << QSize(3840, 2160) << 2.0 << 2.0;
        QTest::newRow("a screen smaller than the title bar still draws it") << QSize(10, 10) << 1.0 << 0.01;
    }
    void fitting()
    {
        QFETCH(QSize, available);
        QFETCH(qreal, wanted);
        QFETCH(qreal, scale);
        QCOMPARE(fittingScale({1016, 741}, {0, 30}, available, wanted), scale);
    }

    void scaledRects_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRect>("scaled");
        QTest::newRow("1 leaves it as it is") << QRect(4, 5, 29, 31) << 1.0 << QRect(4, 5, 29, 31);
        QTest::newRow("2 doubles every edge") << QRect(3, 4, 5, 6) << 2.0 << QRect(6, 8, 10, 12);
        QTest::newRow("edges rounded, not the size") << QRect(30, 0, 29, 31) << 0.7 << QRect(21, 0, 20, 22);
        QTest::newRow("halves rounded away from zero") << QRect(10, 10, 10, 10) << 0.55 << QRect(6, 6, 5, 5);
    }
    void scaledRects()
    {
        QFETCH(QRect, rect);
        QFETCH(qreal, scale);
        QTEST(scaledRect(rect, scale), "scaled");
    }

    // Boxes side by side keep their shared edge, and boxes apart never overlap.
    void neighboursStayNeighbours_data()
    {
        QTest::addColumn<qreal>("scale");
        for (qreal scale : {0.55, 0.68, 0.7, 1.41, 1.5})
            QTest::newRow(qPrintable(QString::number(scale))) << scale;
    }
    void neighboursStayNeighbours()
    {
        QFETCH(qreal, scale);
        for (int left = 0; left < 200; ++left) {
            const QRect first = scaledRect({left, 0, 29, 31}, scale);
            QCOMPARE(scaledRect({left + 29, 0, 29, 31}, scale).left(), first.right() + 1);
            QVERIFY(scaledRect({left + 30, 0, 29, 31}, scale).left() >= first.right() + 1);
        }
    }

    // Fitted once or again, large or as designed, with the control and the part
    // set before the fits or after them: each ends at the last fit's scale.
    void placesAndFontsAtTheLastScale_data()
    {
        QTest::addColumn<QList<bool>>("fits"); // large or not, in turn
        QTest::addColumn<bool>("setAfter");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("as designed") << QList<bool>{false} << false << 1.0;
        QTest::newRow("as designed twice") << QList<bool>{false, false} << false << 1.0;
        QTest::newRow("large") << QList<bool>{true} << false << 2.0;
        QTest::newRow("large twice") << QList<bool>{true, true} << false << 2.0;
        QTest::newRow("large, then as designed") << QList<bool>{true, false} << false << 1.0;
        QTest::newRow("as designed, then large") << QList<bool>{false, true} << false << 2.0;
        QTest::newRow("set after a large fit") << QList<bool>{true} << true << 2.0;
        QTest::newRow("set after large and back") << QList<bool>{true, false} << true << 1.0;
    }
    void placesAndFontsAtTheLastScale()
    {
        QFETCH(QList<bool>, fits);
        QFETCH(bool, setAfter);
        QFETCH(qreal, scale);
        // Small enough for the test's screen to take twice over.
        QWidget window;
        gridwidgets::WindowScale windowScale(&window, {100, 100}, gridwidgets::WindowScale::Frame::Resizable);
        QWidget control(&window);
        ToldScale part;
        QFont font = window.font();
        font.setPointSizeF(10);
        const auto set = [&] {
            windowScale.place(&control, {10, 20, 30, 40});
            windowScale.setFont(&control, font);
            windowScale.add(&part);
        };
        if (!setAfter)
            set();
        for (bool large : fits)
            windowScale.fitScreen(large);
        if (setAfter)
            set();
        QCOMPARE(window.size(), QSize(100, 100) * scale);
        QCOMPARE(control.geometry(), scaledRect({10, 20, 30, 40}, scale));
        QCOMPARE(control.font().pointSizeF(), 10 * scale);
        QCOMPARE(part.geometry, scale);
        QCOMPARE(part.fonts, scale);
    }

    // The screen of this test (framed-screen.json) is lower than the window and
    // frames it: fitted first with a guessed title bar, the window is fitted again
    // to its real frame, as high as the screen takes.
    void fittedAgainToItsRealFrame()
    {
        QWidget window;
        gridwidgets::WindowScale scale(&window, {1016, 741}, gridwidgets::WindowScale::Frame::Resizable);
        scale.fitScreen();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        QVERIFY(window.frameGeometry().size() != window.size());
        QVERIFY(available.contains(window.frameGeometry()));
        QCOMPARE_GE(window.frameGeometry().height(), available.height() - 741 / 100);
    }
};

QTEST_MAIN(WindowScaleTest)
#include "tst_windowscale.moc"
