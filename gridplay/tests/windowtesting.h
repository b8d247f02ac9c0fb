#pragma once
// What the window tests share: a throw-away current folder with a catalogue
// "list.txt" and crosswords in "Crs" (written with the project's own writer), a
// messenger that records, typing of Russian text, and finding the windows.

#include "cellgrid.h"
#include "cellgridaccessible.h"
#include "chosencrossword.h"
#include "crossword/crossword.h"
#include "crossword/crosswordfile.h"
#include "puzzlewindow.h"
#include "gridfixture.h"
#include "messenger.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>


namespace gridplay::testing {

// Makes a temporary folder the current one for its lifetime, and another the
// user's data folder, where the pupil's progress is kept.
class CrosswordFolder {
public:
    CrosswordFolder() : previous_(QDir::currentPath()), previousData_(qgetenv("XDG_DATA_HOME"))
    {
        QDir(dir_.path()).mkdir(QLatin1String(crossword::CROSSWORD_FOLDER));
        QDir::setCurrent(dir_.path());
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }
    ~CrosswordFolder()
    {
        QDir::setCurrent(previous_);
        qputenv("XDG_DATA_HOME", previousData_);
    }
    CrosswordFolder(const CrosswordFolder &) = delete;
    CrosswordFolder &operator=(const CrosswordFolder &) = delete;

    QString dataFolder() const { return data_.path(); }

    void writeCatalogue(const QByteArray &bytes) const { writeBytes(QStringLiteral("list.txt"), bytes); }

    void writeCatalogue(const QStringList &names) const
    {
        writeCatalogue(names.join(QStringLiteral("\r\n")).append(QStringLiteral("\r\n")).toUtf8());
    }

    // `path` relative to the folder; "Crs/name" for a catalogue entry.
    void writeCrossword(const QString &path, const crossword::Crossword &crossword) const
    {
        QVERIFY(!crossword::writeCrossword(dir_.filePath(path), crossword));
    }

    void writeBytes(const QString &path, const QByteArray &bytes) const
    {
        QFile file(dir_.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QString previous_;
    QByteArray previousData_;
    QTemporaryDir dir_;
    QTemporaryDir data_;
};

// Remembers the messages instead of showing them.
class RecordingMessenger final : public Messenger {
public:
    void showError(QWidget *, const QString &text) override { messages << text; }
    bool askToContinue(QWidget *) override
    {
        ++questions;
        return continueSaved;
    }
    QStringList messages;
    int questions = 0;         // «Продолжить с того места…?» asked
    bool continueSaved = true; // the answer given

};

// Types `text` into `widget` as a keyboard with a Russian layout would: the key
// code of each character is its upper case.
inline void typeText(QWidget *widget, const QString &text)
{
    for (QChar character : text) {
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(character), Qt::NoModifier);
    }
}

// The boxes of cell i by the names they had as labels: its letter and its number.
// The puzzle window of `crossword`, written to Crs/кроссворд in `folder` and
// chosen as the chooser hands it over, then shown; null when it cannot be read.
inline PuzzleWindow *openPuzzleWindow(CrosswordFolder &folder, const crossword::Crossword &crossword)
{
    folder.writeCrossword(QStringLiteral("Crs/кроссворд"), crossword);
    chosenCrossword = QStringLiteral("кроссворд");
    auto *form = new PuzzleWindow;
    if (form->load()) {
        delete form;
        return nullptr;
    }
    form->show();
    form->activateWindow();
    return form;
}

// The control of `window` named `name`; a test without it cannot go on.
template <typename Widget = QWidget>
Widget *controlOf(QWidget *window, const QString &name)
{
    Widget *widget = window->findChild<Widget *>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

inline gridwidgets::BoxAt letterAt(int i) { return {static_cast<crossword::CellIndex>(i), gridwidgets::Box::Letter}; }
inline gridwidgets::BoxAt numberAt(int i) { return {static_cast<crossword::CellIndex>(i), gridwidgets::Box::Number}; }

inline gridwidgets::CellGrid *gridOf(QWidget *window)
{
    auto *grid = window->findChild<gridwidgets::CellGrid *>();
    if (!grid)
        qFatal("no grid in %s", qPrintable(window->objectName()));
    return grid;
}

// The colour a grab of the window shows at `at`.
inline QColor paintedAt(QWidget *window, QPoint at)
{
    return window->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

// The back colour of cell i's letter box as painted: its bottom left corner,
// below the number and left of the letter.
inline QColor letterBackColour(QWidget *window, int i)
{
    return paintedAt(window, gridOf(window)->boxRect(letterAt(i)).bottomLeft() + QPoint(2, -2));
}

// What an assistive tool reads as the name of a box.
inline QString accessibleNameOf(QWidget *window, gridwidgets::BoxAt at)
{
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(gridOf(window));
    QAccessibleInterface *box = grid ? grid->child(gridwidgets::accessibleIndexOf(*gridOf(window), at)) : nullptr;
    return box ? box->text(QAccessible::Name) : QStringLiteral("<no accessible box>");
}

// The shown top-level window of that objectName, or nullptr.
template <typename Window = QWidget>
Window *shownWindow(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return qobject_cast<Window *>(widget);
    }
    return nullptr;
}

// Closes and deletes every window the test left, so that the next starts afresh.
inline void closeAllWindows()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget())
            windows << widget;
    }
    qDeleteAll(windows);
}

} // namespace gridplay::testing
