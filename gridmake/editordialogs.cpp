/*
 * Asks the user through Qt's message boxes, file dialogs and an input dialog, and turns the choice
 * into a plain answer. The calls are modal: they return once the user has closed the box, so a
 * caller can act on the answer at once. Questions with just a yes and a cancel go through
 * askYesOrCancel; those with a third choice build their own box. Leaving a question without
 * choosing counts as cancelling and comes back as Cancel, false or an empty string.
 */
#include "editordialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace gridmake {

namespace {

const QString ALL_FILES = QStringLiteral("Все файлы (*)");

// A question whose yes is the editor's own word, such as "Записать", and whose
// no is "Отмена", the default the Escape key gives.
bool askYesOrCancel(QWidget *parent, const QString &text, const QString &yes)
{
    // NoButton leaves out the standard buttons, so that only the two added below, with the
    // editor's own words, appear.
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::NoButton, parent);
    QPushButton *accept = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // The answer is told by the button's pointer, since exec() gives no standard button value for
    // buttons added with their own text. The box owns both buttons, so they must be compared while
    // it still exists.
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
    // Enter saves and Escape cancels, so dropping the changes takes a deliberate choice of
    // `discard`.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return CloseAnswer::Save;
    if (box.clickedButton() == discard)
        return CloseAnswer::Discard;
    // Whatever is not one of the first two buttons, Escape included, means staying with the
    // changes kept.
    return CloseAnswer::Cancel;
}

EditorDialogs::SaveAnswer MessageBoxDialogs::askSaveDespiteProblems(QWidget *parent, const QString &problems,
                                                                     bool unknownWords)
{
    // Without unknown words there is nothing to add, so two buttons are enough and AddWordsAndSave
    // cannot come back.
    if (!unknownWords)
        return askYesOrCancel(parent, problems, QStringLiteral("Записать")) ? SaveAnswer::Save : SaveAnswer::Cancel;
    QMessageBox box(QMessageBox::Question, QString(), problems, QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QStringLiteral("Записать"), QMessageBox::AcceptRole);
    QPushButton *addWords = box.addButton(QStringLiteral("Добавить в мои слова"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    // Enter cancels here, so saving despite the problems has to be chosen.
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
    QFileDialog dialog(parent, QStringLiteral("Записать кроссворд как"), QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Pairs each filter with the ending it stands for. The first has none and is the one selected
    // at the start, which agrees with the dialog's empty default suffix before filterSelected has
    // fired.
    const QList<std::pair<QString, QString>> types{{QStringLiteral("Кроссворд (*)"), QString()},
                                                    {QStringLiteral("Файл ipuz (*.ipuz)"), QStringLiteral("ipuz")},
                                                    {QStringLiteral("Веб-страница (*.html)"), QStringLiteral("html")},
                                                    {QStringLiteral("Лист для печати (*.pdf)"), QStringLiteral("pdf")}};
    QStringList filters;
    for (const auto &type : types)
        filters << type.first;
    dialog.setNameFilters(filters);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        // `зима` typed under the ipuz filter comes back as `зима.ipuz`. A filter not in the list
        // gives index -1, for which value() returns an empty pair and so no ending. The lambda
        // refers to locals, which live until exec() has returned.
        dialog.setDefaultSuffix(types.value(filters.indexOf(filter)).second);
    });
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString MessageBoxDialogs::askCatalogueFolder(QWidget *parent, const QString &start)
{
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Каталог кроссвордов (папка со списком list.txt)"),
                                             start.isEmpty() ? QDir::currentPath() : start);
}

QString MessageBoxDialogs::askPublishName(QWidget *parent, const QString &offered)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Опубликовать в каталог"));
    dialog.setLabelText(QStringLiteral("Имя кроссворда в списке каталога:"));
    dialog.setTextValue(offered);
    dialog.setOkButtonText(QStringLiteral("Опубликовать"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    // Accepting an empty name gives the same empty string as cancelling, so a caller sees no
    // difference.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

bool MessageBoxDialogs::askReplacePublished(QWidget *parent, const QString &question)
{
    return askYesOrCancel(parent, question, QStringLiteral("Заменить"));
}

QString MessageBoxDialogs::askSpreadsheetPath(QWidget *parent, const QString &offered)
{
    // Built as an object, not through the static getSaveFileName, because the default ending has
    // to be set on the dialog.
    QFileDialog dialog(parent, QStringLiteral("Сохранить для Excel"), offered, QStringLiteral("Таблица Excel (*.xlsx)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace gridmake
