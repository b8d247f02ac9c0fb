/*
 * A folder dialog that checks the selection when it is confirmed and reports a problem instead of
 * closing.
 */
#include "cataloguedialog.h"

#include "messenger.h"
#include "startcatalogue.h"

namespace gridplay {

CatalogueDialog::CatalogueDialog(const QString &start, Messenger &messenger, QWidget *parent)
    : QFileDialog(parent, QStringLiteral("Другой каталог (папка со списком list.txt)"), start), messenger_(messenger)
{
    setObjectName(QStringLiteral("CatalogueDialog"));
    // The desktop's own dialog would accept any folder without asking this one.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ShowDirsOnly);
    setFileMode(QFileDialog::Directory);
    setAcceptMode(QFileDialog::AcceptOpen);
}

void CatalogueDialog::accept()
{
    // With nothing selected this is an empty string, which still goes through the check.
    const QString folder = selectedFiles().value(0);
    if (const QString problem = cannotOpenCatalogue(folder); !problem.isEmpty()) {
        messenger_.showError(this, problem);
        return;
    }
    // Reached only without a problem; the base class then closes the dialog and emits
    // fileSelected.
    QFileDialog::accept();
}

} // namespace gridplay
