#include "editorwindow.h"

#include "boxcharacters.h"
#include "boxvalidator.h"
#include "catalogue/catalogue.h"
#include "catalogueplace.h"
#include "classsettings.h"
#include "crossword/cellplace.h"
#include "crossword/crosswordfile.h"
#include "crosswordtitle.h"
#include "editorpaper.h"
#include "foreignsave.h"
#include "giveaway.h"
#include "grideditor.h"
#include "installedfamily.h"
#include "ipuzexport.h"
#include "numbering.h"
#include "panetext.h"
#include "panelayout.h"
#include "publish.h"
#include "resultswindow.h"
#include "savecheck.h"
#include "teacherwords.h"
#include "text/textreplace.h"
#include "crossword/twips.h"
#include "crossword/windowlayout.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QProgressDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace gridmake {

namespace {

using crossword::CellIndex;
using crossword::CELL_COUNT;
using crossword::twipsToPixelRect;
using gridwidgets::Box;
using gridwidgets::BoxAt;

// Where the editor remembers the catalogue last published to.
QSettings editorSettings()
{
    return QSettings(QStringLiteral("crossword-kit"), QStringLiteral("gridmake"));
}
const QString CATALOGUE_KEY = QStringLiteral("catalogue/folder");

// The layout, in twips.
constexpr float CLUE_HEIGHT = 10455;
constexpr float BUTTON_TOP = 10650;
constexpr float BACK_LEFT = crossword::CLUE_PANE_LEFT, SHOW_LEFT = 10800, SAVE_LEFT = 14010;

// Two digits are as wide as the number box: the negative margins cancel the line
// edit's own inner padding so that they show whole instead of scrolling.
const QMargins NUMBER_MARGINS(-2, 0, -2, 0);

const QColor GREY(128, 128, 128);
const QColor BLUE(0, 0, 255);

// The boxes of cell i, by their element names.
BoxAt letterAt(CellIndex i) { return {i, Box::Letter}; }
BoxAt numberAt(CellIndex i) { return {i, Box::Number}; }

QFont boxFont(const char *family, qreal points, bool bold)
{
    QFont font{gridwidgets::installedFamily(QLatin1String(family))};
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPushButton *newButton(QWidget *form, gridwidgets::WindowScale &scale, const char *name, const QString &caption,
                       float left)
{
    auto *button = new QPushButton(caption, form);
    button->setObjectName(QLatin1String(name));
    scale.place(button, twipsToPixelRect(left, BUTTON_TOP, crossword::BUTTON_WIDTH, crossword::BUTTON_HEIGHT));
    return button;
}

gridwidgets::LineEditLook letterLook()
{
    return {boxFont("Courier New", 20.25, true), Qt::AlignRight | Qt::AlignVCenter, {}};
}

gridwidgets::LineEditLook numberLook()
{
    return {boxFont("Times New Roman", 8.25, false), Qt::AlignLeft, NUMBER_MARGINS};
}

// The stops of the Tab key in their order: the first cell's boxes, the buttons and
// the pane as designed, then the boxes of every other cell, number box first.
constexpr int DESIGNED_STOPS = 6;
constexpr int STOP_COUNT = 2 * CELL_COUNT + 4;

BoxAt boxOfStop(int stop)
{
    if (stop < 2)
        return stop == 0 ? numberAt(0) : letterAt(0);
    const int n = stop - DESIGNED_STOPS;
    const auto cell = static_cast<CellIndex>(1 + n / 2);
    return n % 2 == 0 ? numberAt(cell) : letterAt(cell);
}

int stopOfBox(BoxAt at)
{
    if (at.cell == 0)
        return at.box == Box::Number ? 0 : 1;
    return DESIGNED_STOPS + 2 * (at.cell - 1) + (at.box == Box::Letter ? 1 : 0);
}

std::optional<crossword::Arrow> arrowOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return crossword::Arrow::Left;
    case Qt::Key_Right: return crossword::Arrow::Right;
    case Qt::Key_Up: return crossword::Arrow::Up;
    case Qt::Key_Down: return crossword::Arrow::Down;
    default: return std::nullopt;
    }
}

// A character typed as such: no command key held, nothing the box would not show.
bool isTypedCharacter(const QKeyEvent &key)
{
    const QString text = key.text();
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !text.isEmpty()
           && text.at(0).isPrint() && !text.at(0).isMark();
}

// A box's or the pane's own undo and redo would undo past the editor's steps:
// the editor's "Отменить" and "Повторить" stand in their place. The pane names
// its own; a line edit's are told by their words.
void dropOwnUndo(QMenu *menu)
{
    const QStringList own{QCoreApplication::translate("QLineEdit", "&Undo"),
                          QCoreApplication::translate("QLineEdit", "&Redo")};
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-undo") || action->objectName() == QLatin1String("edit-redo")
            || own.contains(action->text().section(u'\t', 0, 0)))
            menu->removeAction(action);
    }
}

} // namespace

EditorWindow::EditorWindow(std::unique_ptr<EditorDialogs> dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogs_(std::move(dialogs)),
      scale_(this, twipsToPixelRect(0, 0, crossword::WINDOW_WIDTH, crossword::WINDOW_HEIGHT).size(),
             gridwidgets::WindowScale::Frame::Resizable),
      flow_([this](CellIndex i) { return !model_.isHidden(i); })
{
    setObjectName(QStringLiteral("EditorWindow"));
    setWindowTitle(QString());
    QPalette back = palette();
    back.setColor(QPalette::Window, GREY);
    setPalette(back);
    setAutoFillBackground(true);

    createGrid();
    createDesignedControls();
    scale_.fitScreen();
    createActions();
    showTitle();
    showUndoState();
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &EditorWindow::commitData);
}

EditorWindow::~EditorWindow() = default;

// The editor comes first in the focus chain, where the first cell's boxes stood,
// and starts on numberAt(0).
void EditorWindow::createGrid()
{
    grid_ = new gridwidgets::CellGrid(crossword::EDITOR_GRID, QAccessible::EditableText,
                                      std::make_unique<gridwidgets::LineEditLook>(letterLook()),
                                      std::make_unique<gridwidgets::LineEditLook>(numberLook()), this);
    QPalette blueText = palette();
    blueText.setColor(QPalette::Text, BLUE);
    for (CellIndex i = 0; i < CELL_COUNT; ++i)
        grid_->setBoxPalette(letterAt(i), blueText);
    editor_ = new gridwidgets::GridEditor(grid_, letterLook(), numberLook(), new BoxValidator(LETTER_BOX_CHARACTERS),
                                          new BoxValidator(NUMBER_BOX_CHARACTERS));
    connect(editor_, &gridwidgets::GridEditor::boxTextChanged, this, &EditorWindow::editBox);
    connect(grid_, &gridwidgets::CellGrid::pressed, this,
            [this](BoxAt at) { editor_->edit(at, Qt::MouseFocusReason); });
    grid_->setAccessibleName(QStringLiteral("Кроссворд"));
    // Each box says which it is and where, as a teacher who cannot see it would ask.
    grid_->setAccessibleNames([](BoxAt at) {
        return (at.box == Box::Letter ? QStringLiteral("Буква, ") : QStringLiteral("Номер, ")) + crossword::cellPlace(at.cell);
    });
    // The first key typed is the first cell's letter.
    editor_->edit(letterAt(0), Qt::OtherFocusReason);
    editor_->installEventFilter(this);
    scale_.add(grid_);
    scale_.add(editor_);
}

// Created in their tab order after the boxes of the first cell: the buttons, the pane.
void EditorWindow::createDesignedControls()
{
    backButton = newButton(this, scale_, "backButton", QStringLiteral("назад"), BACK_LEFT);
    showButton = newButton(this, scale_, "showButton", QStringLiteral("показать"), SHOW_LEFT);
    saveButton = newButton(this, scale_, "saveButton", QStringLiteral("записать"), SAVE_LEFT);
    connect(backButton, &QPushButton::clicked, this, &EditorWindow::showAllCells);
    connect(showButton, &QPushButton::clicked, this, &EditorWindow::previewShape);
    connect(saveButton, &QPushButton::clicked, this, &EditorWindow::saveCrossword);

    cluePane = new QPlainTextEdit(this);
    cluePane->setObjectName(QStringLiteral("cluePane"));
    scale_.setFont(cluePane, boxFont("Times New Roman", 12, false));
    cluePane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cluePane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cluePane->setTabChangesFocus(true);
    cluePane->setAccessibleName(QStringLiteral("Вопросы"));
    scale_.place(cluePane,
                 twipsToPixelRect(crossword::CLUE_PANE_LEFT, crossword::CLUE_PANE_TOP, crossword::CLUE_PANE_WIDTH, CLUE_HEIGHT));
    paneText_ = new gridwidgets::PaneText(cluePane);
    // The raw text keeps a no-break space, which toPlainText() would turn into a blank.
    connect(cluePane, &QPlainTextEdit::textChanged, this, [this] {
        if (showingModel_)
            return;
        model_.setClueText(cluePane->document()->toRawText());
        showTitle();
        showUndoState();
    });
    cluePane->installEventFilter(this);
    cluePane->viewport()->installEventFilter(this);
}

void EditorWindow::createActions()
{
    actions_ = createEditorActions(this);
    connect(actions_.open, &QAction::triggered, this, &EditorWindow::openChosenFile);
    connect(actions_.save, &QAction::triggered, this, &EditorWindow::saveCrossword);
    connect(actions_.saveAs, &QAction::triggered, this, &EditorWindow::saveCrosswordAs);
    connect(actions_.newGrid, &QAction::triggered, this, &EditorWindow::newGrid);
    connect(actions_.undo, &QAction::triggered, this, &EditorWindow::undo);
    connect(actions_.redo, &QAction::triggered, this, &EditorWindow::redo);
    connect(actions_.number, &QAction::triggered, this, &EditorWindow::numberWords);
    connect(actions_.layOut, &QAction::triggered, this, &EditorWindow::layOutWordList);
    connect(actions_.switchBox, &QAction::triggered, this, &EditorWindow::switchBox);
    connect(actions_.print, &QAction::triggered, this, &EditorWindow::printWorksheet);
    connect(actions_.publish, &QAction::triggered, this, &EditorWindow::publishToCatalogue);
    connect(actions_.classResults, &QAction::triggered, this, &EditorWindow::showClassResults);
    connect(actions_.classSettings, &QAction::triggered, this, &EditorWindow::showClassSettings);
    connect(actions_.help, &QAction::triggered, this, [this] { dialogs_->showNote(this, helpText(actions_)); });
}

// What the user types into letterAt(i) or numberAt(i).
void EditorWindow::editBox(BoxAt at, const QString &text)
{
    if (at.box == Box::Letter)
        model_.setLetter(at.cell, text);
    else
        model_.setNumber(at.cell, text);
    showTitle();
    showUndoState();
}

// Arrows move to the same box of the next shown cell that way; in a letter box a
// typed character takes the place of what was there and typing goes on to the
// next cell, Backspace and Delete empty it. Anything else is the box's own.
bool EditorWindow::typeInFlow(BoxAt at, const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        if (const auto arrow = arrowOf(key.key())) {
            editor_->edit({flow_.arrow(at.cell, *arrow), at.box}, Qt::OtherFocusReason);
            return true;
        }
    }
    if (at.box != Box::Letter)
        return false;
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_Delete) {
        editor_->setText(QString());
        return true;
    }
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_Backspace) {
        if (editor_->text().isEmpty()) {
            const CellIndex back = flow_.backFrom(at.cell);
            if (back == at.cell)
                return true;
            editor_->edit(letterAt(back), Qt::OtherFocusReason);
        }
        editor_->setText(QString());
        return true;
    }
    if (!isTypedCharacter(key))
        return false;
    editor_->setText(fitToBox(QString(), key.text(), LETTER_BOX_CHARACTERS).text);
    editor_->edit(letterAt(flow_.afterTyping(at.cell)), Qt::OtherFocusReason);
    return true;
}

bool EditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool pane = watched == cluePane || watched == cluePane->viewport();
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Left unaccepted, the key goes to the window's actions.
        if (actions_.claims(*static_cast<QKeyEvent *>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // A claimed key whose action is off (nothing to undo) must not reach the
        // box's or the pane's own undo either.
        if (actions_.claims(*static_cast<QKeyEvent *>(event)))
            return true;
        if (watched == editor_ && editor_->editedBox())
            return typeInFlow(*editor_->editedBox(), *static_cast<QKeyEvent *>(event));
        break;
    case QEvent::ContextMenu: {
        const QPoint globalPos = static_cast<QContextMenuEvent *>(event)->globalPos();
        if (watched == editor_) {
            showMenu(editor_->createStandardContextMenu(), globalPos);
            return true;
        }
        if (pane) {
            showMenu(cluePane->createStandardContextMenu(cluePane->viewport()->mapFromGlobal(globalPos)), globalPos);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void EditorWindow::contextMenuEvent(QContextMenuEvent *event)
{
    showMenu(new QMenu(this), event->globalPos());
}

// The menu, with every action after what it held, closes and goes by itself.
void EditorWindow::showMenu(QMenu *menu, QPoint globalPos)
{
    dropOwnUndo(menu);
    menu->addSeparator();
    menu->addActions(actions_.all());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

bool EditorWindow::focusNextPrevChild(bool next)
{
    const std::array<QWidget *, 4> designed{backButton, showButton, saveButton, cluePane};
    int stop = -1;
    if (QWidget *focus = focusWidget(); focus == editor_ && editor_->editedBox())
        stop = stopOfBox(*editor_->editedBox());
    for (int k = 0; k < 4; ++k) {
        if (focusWidget() == designed[k])
            stop = 2 + k;
    }
    if (stop < 0)
        return QWidget::focusNextPrevChild(next);
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    for (int step = 1; step <= STOP_COUNT; ++step) {
        const int candidate = (stop + (next ? step : STOP_COUNT - step)) % STOP_COUNT;
        if (candidate >= 2 && candidate < DESIGNED_STOPS) {
            designed[candidate - 2]->setFocus(reason);
            return true;
        }
        const BoxAt at = boxOfStop(candidate);
        if (grid_->isShown(at)) {
            editor_->edit(at, reason);
            return true;
        }
    }
    return false;
}

void EditorWindow::showAllCells()
{
    model_.showAll();
    showVisibility();
}

void EditorWindow::previewShape()
{
    model_.preview();
    showVisibility();
}

bool EditorWindow::openFile(const QString &path)
{
    if (auto error = model_.open(path)) {
        dialogs_->showError(this, error->message());
        return false;
    }
    unsavedPublishedName_.clear();
    showEverything();
    return true;
}

// The file is chosen first, so that a teacher who cancels the dialog has not
// been asked about saving for nothing.
void EditorWindow::openChosenFile()
{
    const QString path = dialogs_->askOpenPath(this);
    if (path.isEmpty() || !settleUnsavedChanges())
        return;
    openFile(path);
}

bool EditorWindow::openOrStart(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists() || file.isSymLink())
        return openFile(path);
    model_.clear(path);
    unsavedPublishedName_.clear();
    showEverything();
    return true;
}

void EditorWindow::newGrid()
{
    if (!settleUnsavedChanges())
        return;
    model_.clear();
    unsavedPublishedName_.clear();
    showEverything();
}

// Into the open file; with none open, "crossword" in the current folder.
bool EditorWindow::saveCrossword()
{
    return saveTo(model_.savePath(), false);
}

// A name ending in .ipuz, .html or .pdf gets that file; the open file stays open.
bool EditorWindow::saveCrosswordAs()
{
    const QString path = dialogs_->askSavePath(this);
    if (path.isEmpty())
        return false;
    const auto foreign = foreignKindOf(path);
    if (!foreign)
        return saveTo(path, true);
    if (auto error = writeAs(*foreign, path, model_.crossword(), crosswordTitle(publishedName(), path))) {
        dialogs_->showError(this, error->message());
        return false;
    }
    if (const auto note = crossword::clueTextNote(model_.crossword().clueText); note && foreign == ForeignKind::Ipuz)
        dialogs_->showNote(this, *note);
    return true;
}

bool EditorWindow::saveTo(const QString &path, bool makeItOpen)
{
    if (!mayWrite(path))
        return false;
    const QString published = publishedName();
    if (auto error = makeItOpen ? model_.saveAs(path) : model_.save(path)) {
        dialogs_->showError(this, error->message());
        return false;
    }
    // The crossword keeps the name it was published under in the file it now is.
    if (makeItOpen && !published.isEmpty()) {
        QSettings settings = editorSettings();
        rememberPublishedName(settings, path, published);
    }
    showTexts();
    showTitle();
    showUndoState();
    return true;
}

// Saving as typed stays possible: the checks only ask. The teacher's words are
// those beside the file to be written.
bool EditorWindow::mayWrite(const QString &path)
{
    // The dictionary's suggestions take a few hundredths of a second a typo.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString folder = QFileInfo(path).absolutePath();
    const SaveCheck check = problemsBeforeSave(model_.crossword(), speller(), folder);
    QGuiApplication::restoreOverrideCursor();
    if (check.foundNothing())
        return true;
    const EditorDialogs::SaveAnswer answer =
        dialogs_->askSaveDespiteProblems(this, saveDespiteProblemsQuestion(check), !check.unknownWords.isEmpty());
    if (answer != EditorDialogs::SaveAnswer::AddWordsAndSave)
        return answer == EditorDialogs::SaveAnswer::Save;
    const auto added = crossword::appendTeacherWords(folder, check.unknownWords);
    if (!added) {
        dialogs_->showError(this, added.error().message());
        return false;
    }
    if (added.value().nowUtf8) {
        dialogs_->showNote(this, QStringLiteral("Файл words.txt рядом с кроссвордом был в кодировке Windows-1251, "
                                                "в которой нет букв новых слов; теперь он в UTF-8."));
    }
    return true;
}

// Opened at the first save, so that the window does not wait for it at start-up.
crossword::Speller &EditorWindow::speller()
{
    if (!speller_)
        speller_ = std::make_unique<crossword::Speller>();
    return *speller_;
}

void EditorWindow::undo()
{
    model_.undo();
    showEverything();
}

void EditorWindow::redo()
{
    model_.redo();
    showEverything();
}

void EditorWindow::numberWords()
{
    model_.setContent(numbered(model_.content()));
    showEverything();
}

// Each time with another seed, so that laying out again (after an undo) offers
// another arrangement; the first is the one gridtool make gives. The teacher is
// asked only when there is a layout to put in place of a grid not empty.
void EditorWindow::layOutWordList()
{
    crossword::LayoutSettings settings;
    settings.seed = ++layouts_;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const PaneLayout laidOut = layOutPane(model_.content().clueText, model_.crossword().cells, settings);
    QGuiApplication::restoreOverrideCursor();
    const bool gridEmpty = model_.crossword().cells == crossword::CellTable{};
    QString report = laidOut.report;
    if (laidOut.crossword) {
        if (!gridEmpty && !dialogs_->askReplaceGrid(this))
            return;
        model_.showAll();
        model_.setContent(*laidOut.crossword);
        showEverything();
        QStringList given;
        for (const crossword::GivenAway &found : crossword::cluesGivingAnswersAway(*laidOut.crossword, speller()))
            given.append(found.text() + QLatin1Char('.'));
        if (!given.isEmpty())
            report += (report.isEmpty() ? QString() : QStringLiteral("\n\n")) + given.join(u'\n');
    }
    if (!report.isEmpty())
        dialogs_->showNote(this, report);
}

// Between the letter box and the number box of the cell being edited.
void EditorWindow::switchBox()
{
    const std::optional<BoxAt> at = editor_->editedBox();
    if (!at || !grid_->isShown(*at))
        return;
    editor_->edit({at->cell, at->box == Box::Letter ? Box::Number : Box::Letter}, Qt::OtherFocusReason);
}

QString EditorWindow::sheetTitle() const
{
    return crosswordTitle(publishedName(), model_.savePath());
}

// Remembered for the open file; a crossword in no file has it until another is opened or started.
QString EditorWindow::publishedName() const
{
    return model_.openPath().isEmpty() ? unsavedPublishedName_ : publishedNameOf(editorSettings(), model_.openPath());
}

void EditorWindow::printWorksheet()
{
    const auto paper = editorPaper();
    if (const auto *error = std::get_if<crossword::FileError>(&paper)) {
        dialogs_->showError(this, error->message());
        return;
    }
    QDialog *preview = std::get<EditorPaper *>(paper)->worksheetPreview(model_.crossword(), sheetTitle(), this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->open();
}

// What is published is the crossword the window shows, saved or not; the
// editor's own file is left as it is. The catalogue published to is offered
// next time, and its results are the class's.
void EditorWindow::publishToCatalogue()
{
    QSettings settings = editorSettings();
    const QString last = settings.value(CATALOGUE_KEY).toString();
    const std::optional<PublishTarget> target =
        dialogs_->askPublishTarget(this, {QDir::toNativeSeparators(last), sheetTitle(),
                                          !last.isEmpty() && classresults::readClassSettings(last).results});
    if (!target)
        return;
    const QString folder = cataloguePlace(QDir::fromNativeSeparators(target->catalogue), last, QDir::homePath());
    const QString &name = target->name;
    if (folder.isEmpty() || name.isEmpty())
        return;
    // A new class's catalogue is made here, asked once; publishing fills it.
    if (!QFileInfo::exists(folder)) {
        if (!dialogs_->askCreateCatalogue(this, folder))
            return;
        if (!QDir().mkpath(folder)) {
            dialogs_->showError(this, QStringLiteral("Не удалось создать папку «%1».").arg(QDir::toNativeSeparators(folder)));
            return;
        }
    }
    // The words accepted at a save are in words.txt beside the file saved.
    gridtool::PublishRequest request{{}, name, folder, false, model_.crossword(),
                                     QFileInfo(model_.savePath()).absolutePath()};
    gridtool::PublishOutcome outcome = gridtool::publishCrossword(request);
    if (outcome.taken) {
        const QString question = QStringLiteral("Кроссворд «%1» уже есть в каталоге «%2». Заменить?")
                                     .arg(name, QDir::toNativeSeparators(folder));
        if (!dialogs_->askReplacePublished(this, question))
            return;
        request.replace = true;
        outcome = gridtool::publishCrossword(request);
    }
    if (!outcome.published()) {
        dialogs_->showError(this, outcome.refusal);
        return;
    }
    settings.setValue(CATALOGUE_KEY, folder);
    if (target->recordResults && !classresults::readClassSettings(folder).results) {
        if (const auto fault = classresults::changeClassSettings(folder, {true, {}, {}}))
            dialogs_->showError(this, fault->message());
    }
    if (model_.openPath().isEmpty())
        unsavedPublishedName_ = name;
    else
        rememberPublishedName(settings, model_.openPath(), name);
    QStringList lines = gridtool::publishedLines(request, outcome);
    if (classresults::readClassSettings(folder).results)
        lines << QStringLiteral("Результаты учеников записываются: «Результаты класса…» покажет, кто что решил.");
    lines << QString()
          << QStringLiteral("Ученики открывают его в gridplay: в окне выбора «Другой каталог…» (Ctrl+O) и папка «%1»; "
                            "дальше gridplay сам открывает этот каталог.")
                 .arg(QDir::toNativeSeparators(folder));
    dialogs_->showNote(this, lines.join(u'\n'));
}

// The catalogue last published to, or one chosen when there is none.
QString EditorWindow::classCatalogue()
{
    const QString folder = editorSettings().value(CATALOGUE_KEY).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return dialogs_->askCatalogueFolder(this, folder);
}

void EditorWindow::showClassResults()
{
    const QString folder = classCatalogue();
    if (folder.isEmpty())
        return;
    auto *window = new ResultsWindow(folder, *dialogs_, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

// The switches are files of a catalogue: a folder chosen without "list.txt" is
// told and given none of them.
bool EditorWindow::isClassCatalogue(const QString &folder)
{
    const QString problem = crossword::catalogueFolderProblem(folder);
    if (!problem.isEmpty())
        dialogs_->showError(this, QStringLiteral("Папка «%1»: %2.").arg(QDir::toNativeSeparators(folder), problem));
    return problem.isEmpty();
}

// The catalogue last published to first; «Другой каталог…» shows another one's,
// or the same again when the one chosen is no catalogue.
void EditorWindow::showClassSettings()
{
    QString folder = classCatalogue();
    if (folder.isEmpty() || !isClassCatalogue(folder))
        return;
    while (true) {
        const ClassSettingsAnswer answer = dialogs_->askClassSettings(this, folder, classresults::readClassSettings(folder));
        if (answer.otherCatalogue) {
            const QString other = dialogs_->askCatalogueFolder(this, folder);
            if (other.isEmpty())
                return;
            if (isClassCatalogue(other))
                folder = other;
            continue;
        }
        if (!answer.save)
            return;
        const classresults::ClassSettingsChange change{answer.save->results, answer.save->askName, answer.save->hints};
        if (auto error = classresults::changeClassSettings(folder, change))
            dialogs_->showError(this, error->message());
        return;
    }
}

void EditorWindow::showEverything()
{
    showTexts();
    showVisibility();
    showPane();
    showTitle();
    showUndoState();
}

// A long text comes into the pane in parts while the window keeps painting; the
// teacher waits for the whole of it behind a progress dialog, shown once it takes
// half a second, and what they type meanwhile waits too, so that nothing typed
// goes into half a text.
void EditorWindow::waitForPane()
{
    QProgressDialog progress(QStringLiteral("Текст вопросов загружается…"), QString(), 0, 1000, this);
    progress.setWindowTitle(QStringLiteral("Загрузка"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(500);
    connect(paneText_, &gridwidgets::PaneText::partShown, &progress,
            [&progress](qsizetype shown, qsizetype total) { progress.setValue(static_cast<int>(shown * 1000 / total)); });
    while (paneText_->filling())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

// Set only when the model holds other text, so that the pane keeps its cursor
// while the teacher types; a text set from the model is no typing.
void EditorWindow::showPane()
{
    const QString &text = model_.content().clueText;
    if (withCrLf(cluePane->document()->toRawText()) == text)
        return;
    const int cursor = cluePane->textCursor().position();
    showingModel_ = true;
    paneText_->show(crossword::replacedInOnePass(text, {{u"\r\n", u"\n"}}));
    if (paneText_->filling())
        waitForPane();
    showingModel_ = false;
    QTextCursor moved = cluePane->textCursor();
    moved.setPosition(qMin(cursor, cluePane->document()->characterCount() - 1));
    cluePane->setTextCursor(moved);
}

// The open file's name, marked while it has unsaved changes; with no file open
// the title stays empty, as the window has always had it.
// The title stays empty without a file; a screen reader hears the window's name all the same.
void EditorWindow::showTitle()
{
    const QString name = QStringLiteral("Редактор кроссворда");
    if (model_.openPath().isEmpty()) {
        setWindowModified(false);
        setWindowTitle(QString());
        setAccessibleName(name);
        return;
    }
    const QString file = QFileInfo(model_.openPath()).fileName();
    setWindowTitle(file + QLatin1String("[*]"));
    setWindowModified(model_.isModified());
    setAccessibleName(name + QStringLiteral(" — ") + file + (model_.isModified() ? QStringLiteral(" *") : QString()));
}

void EditorWindow::showUndoState()
{
    actions_.undo->setEnabled(model_.canUndo());
    actions_.redo->setEnabled(model_.canRedo());
}

void EditorWindow::showVisibility()
{
    for (CellIndex i = 0; i < CELL_COUNT; ++i) {
        for (BoxAt at : {letterAt(i), numberAt(i)}) {
            grid_->setShown(at, !model_.isHidden(i));
            editor_->boxChanged(at);
        }
    }
}

// Only boxes whose text the model changed are set, so the box being edited keeps
// its cursor unless its own text changed.
void EditorWindow::showTexts()
{
    for (CellIndex i = 0; i < CELL_COUNT; ++i) {
        for (BoxAt at : {letterAt(i), numberAt(i)}) {
            const QString &text = at.box == Box::Letter ? model_.letter(i) : model_.number(i);
            if (grid_->text(at) != text) {
                grid_->setText(at, text);
                editor_->boxChanged(at);
            }
        }
    }
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    event->setAccepted(settleUnsavedChanges());
}

void EditorWindow::commitData(QSessionManager &manager)
{
    // Without the session's leave to ask, nothing is asked and nothing is written.
    if (!model_.isModified() || !manager.allowsInteraction())
        return;
    const bool mayEnd = settleUnsavedChanges();
    manager.release();
    if (!mayEnd)
        manager.cancel();
}

// True when nothing unsaved is left, or the user chose to drop it.
bool EditorWindow::settleUnsavedChanges()
{
    if (!model_.isModified())
        return true;
    switch (dialogs_->askSaveBeforeClose(this, QFileInfo(model_.savePath()).fileName())) {
    case EditorDialogs::CloseAnswer::Save:
        return saveCrossword();
    case EditorDialogs::CloseAnswer::Discard:
        return true;
    case EditorDialogs::CloseAnswer::Cancel:
        return false;
    }
    return false;
}

} // namespace gridmake
