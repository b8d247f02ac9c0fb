#pragma once
// What the editor's window tests share: a dialog seam that answers in place of a
// person, and the editor shown with a fresh temporary folder as the current one,
// which is where it saves "crossword".

#include "form1.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace gridmake::testing {

// Answers the close question with `answer` and remembers what it was shown.
struct RecordingDialogs : EditorDialogs {
    QStringList errors;
    int closeQuestions = 0;
    CloseAnswer answer = CloseAnswer::Cancel;

    void showError(QWidget *, const QString &message) override { errors << message; }
    CloseAnswer askSaveBeforeClose(QWidget *) override
    {
        ++closeQuestions;
        return answer;
    }
};

class EditorInTemporaryFolder {
public:
    EditorInTemporaryFolder() : startFolder_(QDir::currentPath())
    {
        QDir::setCurrent(folder_.path());
        auto dialogs = std::make_unique<RecordingDialogs>();
        dialogs_ = dialogs.get();
        form_ = std::make_unique<Form1>(std::move(dialogs));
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
    Form1 *form() const { return form_.get(); }
    RecordingDialogs *dialogs() const { return dialogs_; }

private:
    QString startFolder_;
    QTemporaryDir folder_;
    std::unique_ptr<Form1> form_;
    RecordingDialogs *dialogs_ = nullptr;
};

} // namespace gridmake::testing
