// «Крупно и контрастно» and a high-contrast desktop as the pupil sees them: a
// wrong cell marked by a shape that stands out, not by its yellow alone, and the
// window as large as the screen takes; the choice kept for the next window.

#include "largecontrast.h"
#include "windowtesting.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>

using namespace gridplay;
using namespace gridplay::testing;

namespace {

// «кот» across; the pupil gets its first letter right and its second wrong.
const crossword::Crossword CAT = crosswordOf({QStringLiteral("кот")}, {{1, 1, QStringLiteral("1")}},
                                             QStringLiteral("1. Мурлычет."));
constexpr int RIGHT_CELL = 0;
constexpr int WRONG_CELL = 1;

// The contrast ratio of two colours as the web's guidelines reckon it.
double contrast(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &colour) {
        auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

class LargeContrastTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;
    std::unique_ptr<CrosswordFolder> folder_;
    QPointer<PuzzleWindow> form_;

    void open()
    {
        form_ = openPuzzleWindow(*folder_, CAT);
        QVERIFY(form_);
        QVERIFY(QTest::qWaitForWindowActive(form_));
    }

    void type(const QString &letters) { typeText(gridOf(form_), letters); }
    void check() { QTest::mouseClick(controlOf<QPushButton>(form_, QStringLiteral("checkButton")), Qt::LeftButton); }
    void pressF6() { QTest::keyClick(form_->focusWidget(), Qt::Key_F6); }

    // What the grab shows in the bottom left corner of a cell and in the middle of
    // its left edge, where the mark is not.
    QColor corner(int cell) const
    {
        return paintedAt(form_, gridOf(form_)->boxRect(letterAt(cell)).bottomLeft() + QPoint(1, -1));
    }
    QColor back(int cell) const
    {
        const QRect box = gridOf(form_)->boxRect(letterAt(cell));
        return paintedAt(form_, QPoint(box.left() + 1, box.center().y()));
    }

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit()); }

    void init()
    {
        chooseLargeAndContrast(false);
        qunsetenv("GTK_THEME");
        folder_ = std::make_unique<CrosswordFolder>();
    }

    void cleanup()
    {
        closeAllWindows();
        folder_.reset();
    }

    void wrongCellsAsPainted_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("marked");
        QTest::newRow("the described look: yellow alone") << false << "" << true << false;
        QTest::newRow("«Крупно и контрастно» marks the wrong cell") << true << "" << true << true;
        QTest::newRow("a high-contrast desktop theme marks it") << false << "HighContrast" << true << true;
        QTest::newRow("so does its inverse") << false << "HighContrastInverse" << true << true;
        QTest::newRow("a dark theme asks for nothing") << false << "Adwaita:dark" << true << false;
        QTest::newRow("before a check no cell is wrong") << true << "" << false << false;
    }
    void wrongCellsAsPainted()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, theme);
        QFETCH(bool, checked);
        QFETCH(bool, marked);
        if (!theme.isEmpty())
            qputenv("GTK_THEME", theme.toUtf8());
        open();
        if (chosen)
            pressF6();
        type(QStringLiteral("ка"));
        if (checked)
            check();
        const QColor wrongBack = back(WRONG_CELL);
        QCOMPARE(wrongBack, checked ? QColor(Qt::yellow) : QColor(Qt::white));
        if (marked)
            QVERIFY2(contrast(corner(WRONG_CELL), wrongBack) >= 3 && contrast(corner(WRONG_CELL), Qt::white) >= 3,
                     qPrintable(corner(WRONG_CELL).name()));
        else
            QCOMPARE(corner(WRONG_CELL), wrongBack);
        QCOMPARE(corner(RIGHT_CELL), back(RIGHT_CELL)); // a right cell is never marked
    }

    // «назад» empties the wrong cell, which stays yellow and marked until the next check.
    void theMarkGoesWithTheYellow()
    {
        open();
        pressF6();
        type(QStringLiteral("ка"));
        check();
        QTest::mouseClick(controlOf<QPushButton>(form_, QStringLiteral("backButton")), Qt::LeftButton);
        QCOMPARE(back(WRONG_CELL), QColor(Qt::yellow));
        QCOMPARE(corner(WRONG_CELL), QColor(Qt::black));
        QTest::mouseClick(gridOf(form_), Qt::LeftButton, {},
                          gridOf(form_)->boxRect(letterAt(WRONG_CELL)).center() - gridOf(form_)->pos());
        QTest::mouseClick(controlOf<QPushButton>(form_, QStringLiteral("pickerButton(15)")), Qt::LeftButton); // «о»
        check();
        QCOMPARE(back(WRONG_CELL), QColor(Qt::white));
        QCOMPARE(corner(WRONG_CELL), QColor(Qt::white));
    }

    // Chosen in one window, it holds in the next one, which opens larger than
    // designed but inside the screen; chosen off again, the window is as designed.
    void theChoiceIsKeptAndGrowsTheWindow()
    {
        open();
        const QSize designed = form_->size();
        pressF6();
        QVERIFY(form_->width() > designed.width() && form_->height() > designed.height());
        QVERIFY(form_->screen()->availableGeometry().contains(form_->frameGeometry()));
        closeAllWindows();
        QVERIFY(largeAndContrastChosen());

        open();
        QVERIFY(form_->width() > designed.width());
        auto *action = form_->findChild<QAction *>(QStringLiteral("largeAndContrast"));
        QVERIFY(action && action->isChecked());
        type(QStringLiteral("ка"));
        check();
        QCOMPARE(corner(WRONG_CELL), QColor(Qt::black));
        pressF6();
        QCOMPARE(form_->size(), designed);
        QVERIFY(!largeAndContrastChosen());
    }
};

QTEST_MAIN(LargeContrastTest)
#include "tst_largecontrast.moc"
