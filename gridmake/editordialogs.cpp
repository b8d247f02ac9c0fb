#include "editordialogs.h"

#include "crosswordfile.h"

#include <QMessageBox>
#include <QPushButton>

namespace gridmake {

void MessageBoxDialogs::showError(QWidget *parent, const QString &message)
{
    QMessageBox::warning(parent, QString(), message);
}

EditorDialogs::CloseAnswer MessageBoxDialogs::askSaveBeforeClose(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QString(),
                    QStringLiteral("Кроссворд изменён после последней записи. Записать его в файл «%1»?")
                        .arg(QLatin1String(crossword::EDITOR_FILE_NAME)),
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

} // namespace gridmake
