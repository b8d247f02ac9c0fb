#pragma once
// Grabs of the grid windows compared with the grabs kept in reference/, pixel for
// pixel. With GRID_PIXELS_CAPTURE set to a folder, a test writes its grabs there
// instead, which is how the references were made: from the windows as they were
// when each cell still had widgets of its own.

#include "crossword/grid.h"
#include "crossword/twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace pixels {

// Where a cell's boxes stand, in window pixels, for a window whose first cell is
// at (60, 80) twips and whose columns are `columnPitch` apart.
struct CellBoxes {
    QRect letter;
    QRect number;
};

inline CellBoxes cellBoxes(int cell, float columnPitch, QSizeF letterTwips, QSizeF numberTwips)
{
    crossword::CellPosition at{60, 80};
    for (int i = 1; i <= cell; ++i)
        at = crossword::placeCell(at, static_cast<crossword::CellIndex>(i), columnPitch);
    return {crossword::twipsToPixelRect(at.left, at.top, float(letterTwips.width()), float(letterTwips.height())),
            crossword::twipsToPixelRect(at.left, at.top, float(numberTwips.width()), float(numberTwips.height()))};
}

// A click of the left button at a point of the window, found by Qt as a user's would be.
inline void clickAt(QWidget *window, QPoint at)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

// A family as the window names it, and the font it makes of it.
struct NamedFont {
    QString named;
    QFont font;
};

// The families the window's fonts are drawn in: the references hold only where they match.
inline QString fontsInUse(const QList<NamedFont> &fonts)
{
    QStringList families;
    for (const NamedFont &font : fonts)
        families << font.named + QStringLiteral(" -> ") + QFontInfo(font.font).family();
    return families.join(u'\n') + u'\n';
}

inline QString referenceFolder() { return QStringLiteral(GRID_PIXELS_REFERENCE); }

// Without the fonts the references were drawn with, no comparison can hold.
inline bool sameFonts(const QString &window, const QString &fonts)
{
    const QString fileName = QStringLiteral("fonts-%1.txt").arg(window);
    const QString capture = qEnvironmentVariable("GRID_PIXELS_CAPTURE");
    if (!capture.isEmpty()) {
        QFile file(QDir(capture).filePath(fileName));
        return file.open(QIODevice::WriteOnly) && file.write(fonts.toUtf8()) >= 0;
    }
    QFile file(QDir(referenceFolder()).filePath(fileName));
    return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()) == fonts;
}

// The grab of `window` without a focused control, so that no caret blinks in it.
inline QImage grabWithoutFocus(QWidget *window)
{
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    QApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Empty when equal; otherwise how many pixels differ and where, with both
// pictures left in the temporary folder.
inline QString differences(const QImage &actual, const QString &name)
{
    const QImage expected = QImage(QDir(referenceFolder()).filePath(name + QStringLiteral(".png")))
                                .convertToFormat(QImage::Format_RGB32);
    if (expected.isNull())
        return QStringLiteral("no reference %1.png").arg(name);
    if (expected.size() != actual.size())
        return QStringLiteral("size %1x%2, reference %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    int count = 0;
    QRect where;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (count == 0)
        return {};
    const QString saved = QDir::temp().filePath(QStringLiteral("gridpixels-%1.png").arg(name));
    actual.save(saved);
    return QStringLiteral("%1 pixels differ within (%2, %3) %4x%5; grab saved as %6")
        .arg(count).arg(where.x()).arg(where.y()).arg(where.width()).arg(where.height()).arg(saved);
}

// Compares the grab with its reference, or writes it when capturing.
inline void compareWithReference(QWidget *window, const QString &name)
{
    const QImage actual = grabWithoutFocus(window);
    const QString capture = qEnvironmentVariable("GRID_PIXELS_CAPTURE");
    if (!capture.isEmpty()) {
        QVERIFY(actual.save(QDir(capture).filePath(name + QStringLiteral(".png"))));
        return;
    }
    const QString found = differences(actual, name);
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

} // namespace pixels
