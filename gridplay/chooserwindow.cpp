#include "chooserwindow.h"

#include "appearance.h"
#include "cataloguedialog.h"
#include "catalogue/catalogue.h"
#include "chosencrossword.h"
#include "crossword/crosswordfile.h"
#include "enterkey.h"
#include "largecontrast.h"
#include "puzzlewindow.h"
#include "messenger.h"
#include "resultsrecorder.h"
#include "resultsreport.h"
#include "startcatalogue.h"
#include "crossword/twips.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

using crossword::twipsToPixelRect;

namespace gridplay {

namespace {

const QString MS_SANS_SERIF = QStringLiteral("MS Sans Serif");

// The entries of crosswordList. A combo box looks an entry up by its text whenever typing
// in it ends (Enter, leaving the box) and selects what it finds; only a choice
// from the list may count, so typed text finds nothing here.
class CatalogueModel final : public QStringListModel {
public:
    using QStringListModel::QStringListModel;
    QModelIndexList match(const QModelIndex &, int, const QVariant &, int, Qt::MatchFlags) const override
    {
        return {};
    }
};

crossword::FileError notPlainName(const QString &name)
{
    return {crossword::FileError::Operation::Read, crossword::FileError::Kind::NotPlainName,
            crossword::crosswordPath(name), crossword::plainNameProblem(name)};
}

// Two windows on one pupil's progress would each save over the other's letters.
QString openElsewhereMessage(const QString &crossword, const QString &pupil)
{
    const QString whose = pupil.isEmpty() ? QString() : QStringLiteral(" под именем «%1»").arg(pupil);
    return QStringLiteral("Кроссворд «%1»%2 уже открыт в другом окне. Продолжай в нём: "
                          "если решать в двух окнах сразу, буквы одного из них пропадут.")
        .arg(crossword, whose);
}

} // namespace

ChooserWindow::ChooserWindow(Messenger &messenger, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      messenger_(messenger),
      scale_(this, crossword::twipsToPixelRect(0, 0, 4260, 2595).size(), gridwidgets::WindowScale::Frame::Fixed),
      promptLabel(new QLabel(QStringLiteral("выбери и нажми [дальше]"), this)),
      nextButton(new QPushButton(QStringLiteral("дальше"), this)),
      crosswordList(new QComboBox(this))
{
    setObjectName(QStringLiteral("ChooserWindow"));
    setWindowTitle(QStringLiteral("кроссворд"));
    setAttribute(Qt::WA_DeleteOnClose);

    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    scale_.place(promptLabel, twipsToPixelRect(120, 360, 3975, 375));
    promptLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scale_.setFont(promptLabel, pointFont(MS_SANS_SERIF, 12));

    // Created before crosswordList so that the tab order is nextButton, crosswordList; the button
    // starts disabled, so the focus opens in the combo box.
    nextButton->setObjectName(QStringLiteral("nextButton"));
    scale_.place(nextButton, twipsToPixelRect(2640, 1800, 1445, 492));
    scale_.setFont(nextButton, pointFont(MS_SANS_SERIF, 9.75));
    nextButton->setEnabled(false);

    crosswordList->setObjectName(QStringLiteral("crosswordList"));
    scale_.place(crosswordList, twipsToPixelRect(120, 840, 3975, 420));
    scale_.setFont(crosswordList, pointFont(MS_SANS_SERIF, 12));
    // Typed text must neither add, complete nor select an entry. The model comes
    // first, so that the completer the line edit is given (and loses) is made on it
    // once rather than made on another and moved.
    crosswordList->setModel(new CatalogueModel(crosswordList));
    crosswordList->setEditable(true);
    crosswordList->setInsertPolicy(QComboBox::NoInsert);
    crosswordList->setCompleter(nullptr);
    // The prompt names the list to a screen reader, as a label of it; its text
    // has no mnemonic, so nothing shows.
    promptLabel->setBuddy(crosswordList);
    crosswordList->lineEdit()->setAccessibleName(promptLabel->text());

    connect(crosswordList, &QComboBox::activated, this, &ChooserWindow::selectCrossword);
    connect(nextButton, &QPushButton::clicked, this, &ChooserWindow::openPuzzle);
    pressButtonsOnEnter(this);
    crosswordList->installEventFilter(this);
    crosswordList->lineEdit()->installEventFilter(this);

    auto *otherCatalogue = new QAction(QStringLiteral("Другой каталог…"), this);
    otherCatalogue->setObjectName(QStringLiteral("otherCatalogue"));
    otherCatalogue->setShortcuts(QKeySequence::Open);
    otherCatalogue->setShortcutContext(Qt::WindowShortcut);
    addAction(otherCatalogue);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(otherCatalogue, &QAction::triggered, this, &ChooserWindow::chooseOtherCatalogue);
    scale_.fitScreen(largeAndContrastChosen());
}

std::optional<crossword::FileError> ChooserWindow::readCatalogue()
{
    crossword::Result<QStringList> names = crossword::readCatalogue(QLatin1String(crossword::CATALOGUE_FILE_NAME));
    if (!names)
        return names.error();
    // The names in one call: the model resets once, where adding them inserted a row each.
    static_cast<QStringListModel *>(crosswordList->model())->setStringList(names.value());
    crosswordList->setCurrentIndex(-1);
    // So that a teacher walking round sees the class; a folder without a name is the root.
    const QString catalogue = QDir::current().dirName();
    setWindowTitle(catalogue.isEmpty() ? QStringLiteral("кроссворд") : QStringLiteral("кроссворд — %1").arg(catalogue));
    results_ = classresults::findResultsFolder(QStringLiteral("."));
    if (results_ && results_->asksName)
        askName();
    return std::nullopt;
}

// Beside "дальше", where the chooser has room; last in the tab order.
void ChooserWindow::askName()
{
    nameField = new QLineEdit(this);
    nameField->setObjectName(QStringLiteral("nameField"));
    scale_.place(nameField, twipsToPixelRect(120, 1836, 2400, 420));
    scale_.setFont(nameField, pointFont(MS_SANS_SERIF, 12));
    nameField->setPlaceholderText(QStringLiteral("твоё имя"));
    nameField->setAccessibleName(QStringLiteral("Имя ученика"));
    connect(nameField, &QLineEdit::textChanged, this, &ChooserWindow::enableNext);
    nameField->installEventFilter(this);
}

// Opens beside the catalogue listed, where a school's other catalogues stand.
void ChooserWindow::chooseOtherCatalogue()
{
    QDir start = QDir::current();
    start.cdUp();
    auto *dialog = new CatalogueDialog(start.path(), messenger_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &ChooserWindow::openOtherCatalogue);
    dialog->open();
}

// A new chooser lists the folder; when its list cannot be read, this one stays on its own.
void ChooserWindow::openOtherCatalogue(const QString &folder)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    if (!openChooser(messenger_, nameField ? nameField->text() : QString())) {
        QDir::setCurrent(previous);
        return;
    }
    rememberCatalogue(folder);
    close();
}

void ChooserWindow::setPupilName(const QString &name)
{
    if (nameField)
        nameField->setText(name);
}

// Enter in the list or the name field, with a crossword chosen, is «дальше».
bool ChooserWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !isEnterKey(*static_cast<QKeyEvent *>(event)) || !nextButton->isEnabled())
        return QWidget::eventFilter(watched, event);
    nextButton->click();
    return true;
}

void ChooserWindow::selectCrossword(int index)
{
    chosenCrossword = crosswordList->itemText(index);
    selected_ = true;
    enableNext();
}

void ChooserWindow::enableNext()
{
    nextButton->setEnabled(selected_ && (!nameField || !nameField->text().simplified().isEmpty()));
}

// A name that cannot be opened is refused here, and a crossword that cannot be
// read keeps the chooser open, so that the student can pick another one.
void ChooserWindow::openPuzzle()
{
    if (!crossword::isPlainFileName(chosenCrossword)) {
        messenger_.showError(this, notPlainName(chosenCrossword).message());
        return;
    }
    auto *puzzle = new PuzzleWindow;
    if (auto error = puzzle->load()) {
        delete puzzle;
        messenger_.showError(this, error->message());
        return;
    }
    if (!puzzle->hasLetterCell()) {
        delete puzzle;
        messenger_.showError(this, QStringLiteral("В кроссворде «%1» нет ни одной буквы: разгадывать нечего. "
                                                  "Выбери другой или попроси учителя его исправить.")
                                       .arg(chosenCrossword));
        return;
    }
    const QString typedName = nameField ? nameField->text().simplified() : QString();
    if (results_)
        puzzle->recordResults({results_->path, chosenCrossword, nameField ? typedName : classresults::loginName(),
                               classresults::computerName()});
    const bool hints = crossword::hintsAllowed(QStringLiteral("."));
    puzzle->setHintsAllowed(hints);
    if (!puzzle->keepProgress(ProgressFile(defaultProgressFolder(), QDir::currentPath(), chosenCrossword,
                                           classresults::pupilKey(typedName), puzzle->cellTable(),
                                           hints ? HintsMode::Allowed : HintsMode::Off),
                              [this] { return messenger_.askToContinue(this); })) {
        delete puzzle;
        messenger_.showError(this, openElsewhereMessage(chosenCrossword, nameField ? typedName : QString()));
        return;
    }
    Messenger &messenger = messenger_;
    connect(puzzle, &PuzzleWindow::anotherCrosswordAsked, puzzle, [puzzle, &messenger, typedName] {
        if (openChooser(messenger, typedName))
            puzzle->close();
    });
    // Shown before the chooser closes, so that the program always has a window.
    puzzle->show();
    close();
}

bool openChooser(Messenger &messenger, const QString &pupilName)
{
    auto *chooser = new ChooserWindow(messenger);
    if (auto error = chooser->readCatalogue()) {
        delete chooser;
        messenger.showError(nullptr, error->message());
        return false;
    }
    chooser->setPupilName(pupilName);
    chooser->show();
    // The chooser still opens, but with nothing to pick the student is told why.
    if (chooser->findChild<QComboBox *>(QStringLiteral("crosswordList"))->count() == 0)
        messenger.showError(chooser, QStringLiteral("В файле «%1» нет ни одного кроссворда, выбрать нечего. "
                                                    "Попроси учителя добавить в него имена кроссвордов.")
                                         .arg(QLatin1String(crossword::CATALOGUE_FILE_NAME)));
    return true;
}

} // namespace gridplay
