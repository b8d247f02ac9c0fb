#pragma once
// «Другой каталог…»: a folder dialog that accepts only a catalogue, a folder
// holding "list.txt"; any other folder is named with what is wrong with it, and
// the dialog stays open for another choice.

#include <QFileDialog>

namespace gridplay {

class Messenger;

class CatalogueDialog : public QFileDialog {
    Q_OBJECT

public:
    // Starts in `start`, where the catalogues of a school stand side by side.
    CatalogueDialog(const QString &start, Messenger &messenger, QWidget *parent);

    void accept() override;

private:
    Messenger &messenger_;
};

} // namespace gridplay
