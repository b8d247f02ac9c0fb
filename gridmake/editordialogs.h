#pragma once
// How the editor window tells and asks the user. The window calls only this
// interface, so a test can answer in place of a person.

#include <QString>

class QWidget;

namespace gridmake {

class EditorDialogs {
public:
    enum class CloseAnswer { Save, Discard, Cancel };

    virtual ~EditorDialogs() = default;

    // A fault the user must know of, such as a save that failed.
    virtual void showError(QWidget *parent, const QString &message) = 0;

    // Closing or logging out with unsaved changes: save them, drop them, or stay.
    virtual CloseAnswer askSaveBeforeClose(QWidget *parent) = 0;
};

// The real message boxes, in Russian.
class MessageBoxDialogs : public EditorDialogs {
public:
    void showError(QWidget *parent, const QString &message) override;
    CloseAnswer askSaveBeforeClose(QWidget *parent) override;
};

} // namespace gridmake
