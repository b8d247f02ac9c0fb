/*
 * Puts the editor's questions to the user in modal Qt dialogs and hands the answer back as a
 * value, keeping nothing between calls. A dialog built here lives on the stack, owns its widgets
 * and runs in exec(), so the method returns only once the user has answered. Turning a question
 * down gives Cancel, false, an empty string or an empty optional, which callers have to test for.
 * Questions with one yes share askYesOrCancel; those with more answers build their own box. Acting
 * on the answer, such as writing a file or creating a folder, is left to the caller.
 */
#include "editordialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace gridmake {

namespace {

// The bare star also matches names without an ending, which a pattern such as *.ipuz would hide.
const QString ALL_FILES = QStringLiteral("Все файлы (*)");

// A question whose yes is the editor's own word, such as "Записать", and whose
// no is "Отмена", the default the Escape key gives.
bool askYesOrCancel(QWidget *parent, const QString &text, const QString &yes)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::NoButton, parent);
    QPushButton *accept = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    // Enter gives the default button, so a hasty Enter refuses, just as Escape does; the yes has
    // to be chosen on purpose.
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
    // Three outcomes are needed: save and close, close without saving, or do not close at all.
    QMessageBox box(QMessageBox::Question, QString(),
                    QStringLiteral("Кроссворд изменён после последней записи. Записать его в файл «%1»?").arg(fileName),
                    QMessageBox::NoButton, parent);
    // The editor's own word for saving, as on its button "записать".
    QPushButton *save = box.addButton(QStringLiteral("Записать"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("Не записывать"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    // Here Enter saves, unlike in askYesOrCancel, because saving is the answer that loses no work.
    // Escape or closing the box counts as the cancel button.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return CloseAnswer::Save;
    if (box.clickedButton() == discard)
        return CloseAnswer::Discard;
    // Whatever is not one of the two explicit answers ends here, so the editor's changes are not
    // given up by accident.
    return CloseAnswer::Cancel;
}

EditorDialogs::SaveAnswer MessageBoxDialogs::askSaveDespiteProblems(QWidget *parent, const QString &problems,
                                                                     bool unknownWords)
{
    // Without unknown words there is nothing to add to the user's list, so the plain two-button
    // question is enough and its yes means Save.
    if (!unknownWords)
        return askYesOrCancel(parent, problems, QStringLiteral("Записать")) ? SaveAnswer::Save : SaveAnswer::Cancel;
    QMessageBox box(QMessageBox::Question, QString(), problems, QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QStringLiteral("Записать"), QMessageBox::AcceptRole);
    // This button has the same AcceptRole as the one before it, so the role cannot tell the
    // answers apart; the clicked button is compared by pointer below.
    QPushButton *addWords = box.addButton(QStringLiteral("Добавить в мои слова"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    // Enter cancels here, since the text lists problems that saving would ignore.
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
    // Starts in the process's current folder; cancelling gives an empty string.
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть кроссворд"), QDir::currentPath(), ALL_FILES);
}

QString MessageBoxDialogs::askSavePath(QWidget *parent)
{
    // A dialog object is used rather than the static getSaveFileName, because the suffix has to
    // change whenever the user picks another file type. In save mode Qt itself asks before an
    // existing file is chosen.
    QFileDialog dialog(parent, QStringLiteral("Записать кроссворд как"), QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Pairs of the filter shown and the suffix it adds. The first has none, so a plain crossword's
    // name stays as typed.
    const QList<std::pair<QString, QString>> types{{QStringLiteral("Кроссворд (*)"), QString()},
                                                    {QStringLiteral("Файл ipuz (*.ipuz)"), QStringLiteral("ipuz")},
                                                    {QStringLiteral("Веб-страница (*.html)"), QStringLiteral("html")},
                                                    {QStringLiteral("Лист для печати (*.pdf)"), QStringLiteral("pdf")}};
    // Built in the same order as `types`: the position of a filter here is used to look up its
    // suffix there.
    QStringList filters;
    for (const auto &type : types)
        filters << type.first;
    dialog.setNameFilters(filters);
    // Picking the ipuz type gives index 1 and the suffix "ipuz", so a typed "test" becomes
    // "test.ipuz"; a name that already has a suffix keeps it. A filter that is not found gives
    // index -1, for which value() returns an empty pair and so no suffix. Before any choice the
    // suffix is empty, which agrees with the first type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(types.value(filters.indexOf(filter)).second);
    });
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString MessageBoxDialogs::askCatalogueFolder(QWidget *parent, const QString &start)
{
    // An empty `start` falls back to the current folder; cancelling returns an empty string.
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Каталог кроссвордов (папка со списком list.txt)"),
                                             start.isEmpty() ? QDir::currentPath() : start);
}

// One dialog for both, so that the next crossword to the same class is Ctrl+Shift+P,
// its name and Enter: the catalogue stays filled in, the keys go to the name.
std::optional<PublishTarget> MessageBoxDialogs::askPublishTarget(QWidget *parent, const PublishTarget &offered)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PublishDialog"));
    dialog.setWindowTitle(QStringLiteral("Опубликовать в каталог"));
    auto *catalogue = new QLineEdit(offered.catalogue, &dialog);
    catalogue->setObjectName(QStringLiteral("catalogueField"));
    catalogue->setPlaceholderText(QStringLiteral("например, 5б или /srv/кроссворды/5б"));
    // The example text is measured in the field's own font so that it is readable in full; the 24
    // pixels are added because the field's frame and margins are not part of that width.
    catalogue->setMinimumWidth(catalogue->fontMetrics().horizontalAdvance(catalogue->placeholderText()) + 24);
    auto *browse = new QPushButton(QStringLiteral("Выбрать…"), &dialog);
    // Buttons in a dialog are auto-default: with focus on this one, Enter would open the folder
    // chooser. Switched off, Enter goes to the publish button from here too.
    browse->setAutoDefault(false);
    auto *name = new QLineEdit(offered.name, &dialog);
    name->setObjectName(QStringLiteral("nameField"));
    auto *record = new QCheckBox(QStringLiteral("Записывать результаты учеников"), &dialog);
    record->setObjectName(QStringLiteral("recordResults"));
    record->setChecked(offered.recordResults);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *publish = buttons->addButton(QStringLiteral("Опубликовать"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    publish->setDefault(true);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(catalogue, 1);
    folderRow->addWidget(browse);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Каталог класса:"), folderRow);
    form->addRow(QStringLiteral("Имя кроссворда в списке:"), name);
    form->addRow(QString(), record);
    // The hint follows the rule of cataloguePlace: a bare name lands in the home folder when there
    // is no earlier catalogue, and beside the earlier one otherwise.
    auto *about = new QLabel(offered.catalogue.isEmpty()
                                 ? QStringLiteral("Нового каталога ещё нет? Напишите его имя: он будет создан в домашней "
                                                  "папке. Или полный путь к общей папке класса.")
                                 : QStringLiteral("Нового каталога ещё нет? Напишите его имя: он будет создан рядом с прежним."),
                             &dialog);
    about->setWordWrap(true);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(about);
    layout->addWidget(buttons);

    // Blanks alone do not count as text. A disabled default button does not react to Enter either,
    // so the dialog cannot be accepted with an empty field.
    const auto enablePublish = [&] {
        publish->setEnabled(!catalogue->text().trimmed().isEmpty() && !name->text().trimmed().isEmpty());
    };
    QObject::connect(catalogue, &QLineEdit::textChanged, &dialog, enablePublish);
    QObject::connect(name, &QLineEdit::textChanged, &dialog, enablePublish);
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&] {
        const QString chosen = QFileDialog::getExistingDirectory(&dialog, QStringLiteral("Каталог кроссвордов"),
                                                                 catalogue->text().isEmpty() ? QDir::homePath() : catalogue->text());
        // Cancelling the chooser leaves the typed text alone. Setting the text emits textChanged,
        // which brings the publish button up to date.
        if (!chosen.isEmpty())
            catalogue->setText(QDir::toNativeSeparators(chosen));
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The signals report later changes only, so the state for the offered texts is set once by
    // hand.
    enablePublish();
    // The first time the catalogue has to be typed; afterwards only the name is likely to change.
    // The text is selected so that typing replaces what was offered.
    QLineEdit *first = offered.catalogue.isEmpty() ? catalogue : name;
    first->setFocus();
    first->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Both texts are non-blank here, because accepting needs the enabled publish button. The
    // catalogue is returned as typed apart from outer blanks, not resolved to a full path.
    return PublishTarget{catalogue->text().trimmed(), name->text().trimmed(), record->isChecked()};
}

bool MessageBoxDialogs::askCreateCatalogue(QWidget *parent, const QString &folder)
{
    // The folder is shown in full, so that a mistyped name is noticed before anything is created.
    return askYesOrCancel(parent,
                          QStringLiteral("Каталога «%1» ещё нет. Создать его (список list.txt и папку Crs) и "
                                         "опубликовать кроссворд туда?")
                              .arg(QDir::toNativeSeparators(folder)),
                          QStringLiteral("Создать"));
}

bool MessageBoxDialogs::askReplacePublished(QWidget *parent, const QString &question)
{
    // The caller supplies the whole question; only the wording of the yes is fixed here.
    return askYesOrCancel(parent, question, QStringLiteral("Заменить"));
}

// Returns the new settings when accepted. Otherwise the settings are empty, and the flag tells a
// wish for another catalogue (true) from a plain cancel (false).
ClassSettingsAnswer MessageBoxDialogs::askClassSettings(QWidget *parent, const QString &folder,
                                                       const classresults::ClassSettings &now)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ClassSettingsDialog"));
    dialog.setWindowTitle(QStringLiteral("Настройки класса: %1").arg(QDir(folder).dirName()));
    auto *about = new QLabel(QStringLiteral("Каталог: %1").arg(QDir::toNativeSeparators(folder)), &dialog);
    // A label guesses from its content whether it holds rich text; plain text shows a folder name
    // containing markup characters exactly as it is.
    about->setTextFormat(Qt::PlainText);
    about->setWordWrap(true);
    auto *results = new QCheckBox(QStringLiteral("Записывать результаты учеников"), &dialog);
    results->setObjectName(QStringLiteral("results"));
    auto *askName = new QCheckBox(QStringLiteral("Спрашивать имя ученика (класс работает под одним входом)"), &dialog);
    askName->setObjectName(QStringLiteral("askName"));
    auto *hints = new QCheckBox(QStringLiteral("Подсказки: проверить слово (F3) и открыть букву (F4)"), &dialog);
    hints->setObjectName(QStringLiteral("hints"));
    results->setChecked(now.results);
    askName->setChecked(now.askName);
    hints->setChecked(now.hints);
    // The name is asked for the results only.
    askName->setEnabled(now.results);
    // The boxes got their values before this connection, so the signal did not set the starting
    // state and the line above does. Switching results off also clears the name box; switching
    // them on again enables it but does not restore its tick.
    QObject::connect(results, &QCheckBox::toggled, askName, [askName](bool on) {
        askName->setEnabled(on);
        if (!on)
            askName->setChecked(false);
    });
    auto *kept = new QLabel(QStringLiteral("Если выключить запись, записанное сохранится в папке results-ГГГГ-ММ-ДД."), &dialog);
    kept->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("Сохранить"), QDialogButtonBox::AcceptRole)->setDefault(true);
    // A button with ActionRole neither accepts nor rejects the dialog by itself, so its click is
    // handled separately.
    QPushButton *other = buttons->addButton(QStringLiteral("Другой каталог…"), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    bool otherCatalogue = false;
    QObject::connect(other, &QPushButton::clicked, &dialog, [&] {
        // The flag is set before reject(), and it is all that distinguishes this way out from the
        // cancel button, as both end with the same dialog result.
        otherCatalogue = true;
        dialog.reject();
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    // The widgets appear in the order of this list. Its element type is spelled out because the
    // pointers are of different classes, from which no common type would be deduced.
    for (QWidget *widget : std::initializer_list<QWidget *>{about, results, askName, hints, kept, buttons})
        layout->addWidget(widget);
    if (dialog.exec() != QDialog::Accepted)
        return {std::nullopt, otherCatalogue};
    // The values are matched by position: results, name, hints. Reordering the fields of
    // ClassSettings would mix them up without an error, as all are bool.
    return {classresults::ClassSettings{results->isChecked(), askName->isChecked(), hints->isChecked()}, false};
}

QString MessageBoxDialogs::askSpreadsheetPath(QWidget *parent, const QString &offered)
{
    // `offered` is where the dialog starts. A name typed without an ending gets one from the
    // default suffix below, "march" becoming "march.xlsx"; cancelling returns an empty string.
    QFileDialog dialog(parent, QStringLiteral("Сохранить для Excel"), offered, QStringLiteral("Таблица Excel (*.xlsx)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace gridmake
