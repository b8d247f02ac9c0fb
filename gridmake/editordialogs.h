#pragma once
// How the editor window tells and asks the user. The window calls only this
// interface, so a test can answer in place of a person.

#include "classsettings.h"

#include <QString>

#include <optional>

class QWidget;

namespace gridmake {

// Where to publish: the catalogue as typed (a path, or a bare name such as «5б»)
// and the crossword's name in its list; whether the class's results are to be
// recorded from now on (ticked, it turns recording on; unticked, it changes nothing).
struct PublishTarget {
    QString catalogue;
    QString name;
    bool recordResults = false;
};

// The answer of «Настройки класса…»: the settings to save, or another catalogue
// to show, or neither when the teacher cancelled.
struct ClassSettingsAnswer {
    std::optional<classresults::ClassSettings> save;
    bool otherCatalogue = false;
};

class EditorDialogs {
public:
    enum class CloseAnswer { Save, Discard, Cancel };
    // AddWordsAndSave: the unknown answers go into words.txt, then the save.
    enum class SaveAnswer { Save, AddWordsAndSave, Cancel };

    virtual ~EditorDialogs() = default;

    // A fault the user must know of, such as a save that failed.
    virtual void showError(QWidget *parent, const QString &message) = 0;
    // Something to read that asks nothing: what a layout left out, the keys.
    virtual void showNote(QWidget *parent, const QString &text) = 0;

    // Closing, logging out, opening or starting anew with unsaved changes: save
    // them into the file named `fileName`, drop them, or stay.
    virtual CloseAnswer askSaveBeforeClose(QWidget *parent, const QString &fileName) = 0;
    // Whether to save although the checks found `problems`; "Добавить в мои слова"
    // is offered when `unknownWords` were among them.
    virtual SaveAnswer askSaveDespiteProblems(QWidget *parent, const QString &problems, bool unknownWords) = 0;
    // True to put a laid-out word list in place of the letters in the grid.
    virtual bool askReplaceGrid(QWidget *parent) = 0;

    // A file to open, or to save under; empty when the user cancelled.
    virtual QString askOpenPath(QWidget *parent) = 0;
    // Offers our file, ipuz, the web page and the worksheet: a name without an
    // ending gets the one of the type chosen.
    virtual QString askSavePath(QWidget *parent) = 0;

    // Publishing and the class's results: the catalogue folder, starting at
    // `start`; the catalogue and name to publish under, `offered` first; whether
    // to create the catalogue `folder`, which is not there yet; whether to replace
    // a crossword already published (`question` says which); a spreadsheet file
    // to write; the class settings of `folder`, `now` first. Empty, nothing or
    // false when the user cancelled.
    virtual QString askCatalogueFolder(QWidget *parent, const QString &start) = 0;
    virtual std::optional<PublishTarget> askPublishTarget(QWidget *parent, const PublishTarget &offered) = 0;
    virtual bool askCreateCatalogue(QWidget *parent, const QString &folder) = 0;
    virtual bool askReplacePublished(QWidget *parent, const QString &question) = 0;
    virtual QString askSpreadsheetPath(QWidget *parent, const QString &offered) = 0;
    virtual ClassSettingsAnswer askClassSettings(QWidget *parent, const QString &folder,
                                                 const classresults::ClassSettings &now) = 0;
};

// The real message boxes and file dialogs, in Russian; the file dialogs start in
// the current folder and show every file, since crossword files have no extension.
class MessageBoxDialogs : public EditorDialogs {
public:
    void showError(QWidget *parent, const QString &message) override;
    void showNote(QWidget *parent, const QString &text) override;
    CloseAnswer askSaveBeforeClose(QWidget *parent, const QString &fileName) override;
    SaveAnswer askSaveDespiteProblems(QWidget *parent, const QString &problems, bool unknownWords) override;
    bool askReplaceGrid(QWidget *parent) override;
    QString askOpenPath(QWidget *parent) override;
    QString askSavePath(QWidget *parent) override;
    QString askCatalogueFolder(QWidget *parent, const QString &start) override;
    std::optional<PublishTarget> askPublishTarget(QWidget *parent, const PublishTarget &offered) override;
    bool askCreateCatalogue(QWidget *parent, const QString &folder) override;
    bool askReplacePublished(QWidget *parent, const QString &question) override;
    QString askSpreadsheetPath(QWidget *parent, const QString &offered) override;
    ClassSettingsAnswer askClassSettings(QWidget *parent, const QString &folder,
                                         const classresults::ClassSettings &now) override;
};

} // namespace gridmake
