#include "editordialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace gridmake {

namespace {

const QString ALL_FILES = QStringLiteral("Все файлы (*)");

// A question whose yes is the editor's own word, such as "Записать", and whose
// no is "Отмена", the default the Escape key gives.
bool askYesOrCancel(QWidget *parent, const QString &text, const QString &yes)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::NoButton, parent);
    QPushButton *accept = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == accept;
}

} // namespace

void MessageBoxDialogs::showError(QWidget *parent, const QString &message)
{
    QMessageBox::warning(parent, QString(), message);
}

void MessageBoxDialogs::showNote(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QString(), text);
}

EditorDialogs::CloseAnswer MessageBoxDialogs::askSaveBeforeClose(QWidget *parent, const QString &fileName)
{
    QMessageBox box(QMessageBox::Question, QString(),
                    QStringLiteral("Кроссворд изменён после последней записи. Записать его в файл «%1»?").arg(fileName),
                    QMessageBox::NoButton, parent);
    // The editor's own word for saving, as on its button "записать".
    QPushButton *save = box.addButton(QStringLiteral("Записать"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("Не записывать"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return CloseAnswer::Save;
    if (box.clickedButton() == discard)
        return CloseAnswer::Discard;
    return CloseAnswer::Cancel;
}

EditorDialogs::SaveAnswer MessageBoxDialogs::askSaveDespiteProblems(QWidget *parent, const QString &problems,
                                                                     bool unknownWords)
{
    if (!unknownWords)
        return askYesOrCancel(parent, problems, QStringLiteral("Записать")) ? SaveAnswer::Save : SaveAnswer::Cancel;
    QMessageBox box(QMessageBox::Question, QString(), problems, QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QStringLiteral("Записать"), QMessageBox::AcceptRole);
    QPushButton *addWords = box.addButton(QStringLiteral("Добавить в мои слова"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == addWords)
        return SaveAnswer::AddWordsAndSave;
    return SaveAnswer::Cancel;
}

bool MessageBoxDialogs::askReplaceGrid(QWidget *parent)
{
    return askYesOrCancel(parent, QStringLiteral("В сетке уже есть буквы. Заменить их кроссвордом из списка слов?"),
                          QStringLiteral("Заменить"));
}

QString MessageBoxDialogs::askOpenPath(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть кроссворд"), QDir::currentPath(), ALL_FILES);
}

QString MessageBoxDialogs::askSavePath(QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Записать кроссворд как"), QDir::currentPath(),
                                        ALL_FILES);
}

} // namespace gridmake
