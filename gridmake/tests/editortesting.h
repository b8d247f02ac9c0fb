#pragma once
// What the editor's window tests share: a dialog seam that answers in place of a
// person, and the editor shown with a fresh temporary folder as the current one,
// which is where it saves "crossword".

#include "cellgrid.h"
#include "cellgridaccessible.h"
#include "editorwindow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace gridmake::testing {

inline gridwidgets::CellGrid *gridOf(QWidget *form)
{
    auto *grid = form->findChild<gridwidgets::CellGrid *>();
    if (!grid)
        qFatal("no grid");
    return grid;
}

// The box an element name "letterBox(i)" or "numberBox(i)" names.
inline std::optional<gridwidgets::BoxAt> boxNamed(const QString &name)
{
    static const QRegularExpression element(QStringLiteral("^(letter|number)Box\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = element.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return gridwidgets::BoxAt{static_cast<crossword::CellIndex>(match.captured(2).toInt()),
                              match.captured(1) == QLatin1String("letter") ? gridwidgets::Box::Letter
                                                                      : gridwidgets::Box::Number};
}

// A point of a box that no other box covers: a letter box's bottom right, a number box's middle.
inline QPoint pointIn(QWidget *form, gridwidgets::BoxAt at)
{
    const QRect box = gridOf(form)->boxRect(at);
    return at.box == gridwidgets::Box::Letter ? box.bottomRight() - QPoint(3, 3) : box.center();
}

// Clicks the box as the user would, and gives back the line edit that took the focus.
inline QLineEdit *clickBox(QWidget *form, gridwidgets::BoxAt at)
{
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, pointIn(form, at));
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!edit)
        qFatal("no line edit took the focus");
    return edit;
}

// The text a box shows.
inline QString boxText(QWidget *form, gridwidgets::BoxAt at)
{
    return gridOf(form)->text(at);
}

// Answers each question as set and remembers what it was shown.
struct RecordingDialogs : EditorDialogs {
    QStringList errors;
    QStringList notes;
    QStringList closeQuestions;  // the file name each named
    QStringList problemQuestions; // the problems each listed
    int replaceQuestions = 0;
    CloseAnswer answer = CloseAnswer::Cancel;
    bool saveDespiteProblems = true;
    bool addWords = false;       // "Добавить в мои слова" when it is offered
    QList<bool> wordsOffered;    // for each question
    bool replaceGrid = true;
    QString openPath;
    QString savePath;
    QString catalogueFolder;     // the answer to both folder questions; empty: cancelled
    QStringList catalogueStarts; // the folder each question started in
    QString publishName;         // empty: the name offered
    QStringList offeredNames;
    bool createCatalogue = true; // the answer to «Создать?»
    QStringList createQuestions; // the folder each named
    // The answers to «Настройки класса…» in turn: the settings chosen, none for
    // «Другой каталог…»; past the last, cancelled.
    QList<std::optional<classresults::ClassSettings>> classSettings;
    QStringList settingsFolders;                               // the catalogue each settings question named
    QList<classresults::ClassSettings> settingsShown;          // what each showed first
    QStringList publishedQuestions; // «Заменить?» of each name already published
    bool replacePublished = false;
    QString spreadsheetPath;
    QStringList spreadsheetOffers; // the paths offered, one a question

    void showError(QWidget *, const QString &message) override { errors << message; }
    void showNote(QWidget *, const QString &text) override { notes << text; }
    CloseAnswer askSaveBeforeClose(QWidget *, const QString &fileName) override
    {
        closeQuestions << fileName;
        return answer;
    }
    SaveAnswer askSaveDespiteProblems(QWidget *, const QString &problems, bool unknownWords) override
    {
        problemQuestions << problems;
        wordsOffered << unknownWords;
        if (addWords && unknownWords)
            return SaveAnswer::AddWordsAndSave;
        return saveDespiteProblems ? SaveAnswer::Save : SaveAnswer::Cancel;
    }
    bool askReplaceGrid(QWidget *) override
    {
        ++replaceQuestions;
        return replaceGrid;
    }
    QString askOpenPath(QWidget *) override { return openPath; }
    QString askSavePath(QWidget *) override { return savePath; }
    QString askCatalogueFolder(QWidget *, const QString &start) override
    {
        catalogueStarts << start;
        return catalogueFolder;
    }
    std::optional<PublishTarget> askPublishTarget(QWidget *, const PublishTarget &offered) override
    {
        catalogueStarts << offered.catalogue;
        offeredNames << offered.name;
        if (catalogueFolder.isEmpty())
            return std::nullopt;
        return PublishTarget{catalogueFolder, publishName.isEmpty() ? offered.name : publishName};
    }
    bool askCreateCatalogue(QWidget *, const QString &folder) override
    {
        createQuestions << folder;
        return createCatalogue;
    }
    ClassSettingsAnswer askClassSettings(QWidget *, const QString &folder, const classresults::ClassSettings &now) override
    {
        settingsFolders << folder;
        settingsShown << now;
        if (classSettings.isEmpty())
            return {};
        const std::optional<classresults::ClassSettings> answer = classSettings.takeFirst();
        return {answer, !answer};
    }
    bool askReplacePublished(QWidget *, const QString &question) override
    {
        publishedQuestions << question;
        return replacePublished;
    }
    QString askSpreadsheetPath(QWidget *, const QString &offered) override
    {
        spreadsheetOffers << offered;
        return spreadsheetPath;
    }
};

class EditorInTemporaryFolder {
public:
    EditorInTemporaryFolder() : startFolder_(QDir::currentPath())
    {
        QDir::setCurrent(folder_.path());
        auto dialogs = std::make_unique<RecordingDialogs>();
        dialogs_ = dialogs.get();
        form_ = std::make_unique<EditorWindow>(std::move(dialogs));
        form_->show();
    }
    ~EditorInTemporaryFolder()
    {
        form_.reset();
        QDir::setCurrent(startFolder_);
    }
    EditorInTemporaryFolder(const EditorInTemporaryFolder &) = delete;
    EditorInTemporaryFolder &operator=(const EditorInTemporaryFolder &) = delete;

    bool inFolder() const { return QDir::currentPath() == QDir(folder_.path()).canonicalPath(); }
    EditorWindow *form() const { return form_.get(); }
    RecordingDialogs *dialogs() const { return dialogs_; }

private:
    QString startFolder_;
    QTemporaryDir folder_;
    std::unique_ptr<EditorWindow> form_;
    RecordingDialogs *dialogs_ = nullptr;
};

} // namespace gridmake::testing
