#include "messenger.h"

#include <QMessageBox>
#include <QPushButton>

namespace gridplay {

void MessageBoxMessenger::showError(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QStringLiteral("кроссворд"), text);
}

// Continuing is the default and what Escape or closing the box does: nothing is
// lost unless the pupil asks for it.
bool MessageBoxMessenger::askToContinue(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("кроссворд"),
                    QStringLiteral("Продолжить с того места, где вы остановились?"), QMessageBox::NoButton, parent);
    QPushButton *continuing = box.addButton(QStringLiteral("Продолжить"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Начать заново"), QMessageBox::DestructiveRole);
    box.setDefaultButton(continuing);
    box.setEscapeButton(continuing);
    box.exec();
    return box.clickedButton() == continuing;
}

} // namespace gridplay
