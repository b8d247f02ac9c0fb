#include "messenger.h"

#include <QMessageBox>

namespace gridplay {

void MessageBoxMessenger::showError(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QStringLiteral("кроссворд"), text);
}

} // namespace gridplay
