#include "form3.h"

#include "appearance.h"
#include "catalogue.h"
#include "chosencrossword.h"
#include "crosswordfile.h"
#include "enterkey.h"
#include "form1.h"
#include "messenger.h"
#include "resultsrecorder.h"
#include "resultsreport.h"
#include "twips.h"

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

// The entries of Combo1. A combo box looks an entry up by its text whenever typing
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

} // namespace

Form3::Form3(Messenger &messenger, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      messenger_(messenger),
      Label2(new QLabel(QStringLiteral("выбери и нажми [дальше]"), this)),
      Command1(new QPushButton(QStringLiteral("дальше"), this)),
      Combo1(new QComboBox(this))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("кроссворд"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(crossword::twipsToPixels(4260), crossword::twipsToPixels(2595));

    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsToPixelRect(120, 360, 3975, 375));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFont(pointFont(MS_SANS_SERIF, 12));

    // Created before Combo1 so that the tab order is Command1, Combo1; the button
    // starts disabled, so the focus opens in the combo box.
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsToPixelRect(2640, 1800, 1445, 492));
    Command1->setFont(pointFont(MS_SANS_SERIF, 9.75));
    Command1->setEnabled(false);

    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twipsToPixelRect(120, 840, 3975, 420));
    Combo1->setFont(pointFont(MS_SANS_SERIF, 12));
    Combo1->setEditable(true);
    // Typed text must neither add, complete nor select an entry.
    Combo1->setModel(new CatalogueModel(Combo1));
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);

    connect(Combo1, &QComboBox::activated, this, &Form3::selectCrossword);
    connect(Command1, &QPushButton::clicked, this, &Form3::openPuzzle);
    pressButtonsOnEnter(this);
    Combo1->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);
    centreOnScreen(this);
}

std::optional<crossword::FileError> Form3::readCatalogue()
{
    crossword::Result<QStringList> names = crossword::readCatalogue(QLatin1String(crossword::CATALOGUE_FILE_NAME));
    if (!names)
        return names.error();
    Combo1->addItems(names.value());
    Combo1->setCurrentIndex(-1);
    results_ = classresults::findResultsFolder(QStringLiteral("."));
    if (results_ && results_->asksName)
        askName();
    return std::nullopt;
}

// Beside "дальше", where the chooser has room; last in the tab order.
void Form3::askName()
{
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsToPixelRect(120, 1836, 2400, 420));
    Text1->setFont(pointFont(MS_SANS_SERIF, 12));
    Text1->setPlaceholderText(QStringLiteral("твоё имя"));
    Text1->setAccessibleName(QStringLiteral("Имя ученика"));
    connect(Text1, &QLineEdit::textChanged, this, &Form3::enableNext);
    Text1->installEventFilter(this);
}

void Form3::setPupilName(const QString &name)
{
    if (Text1)
        Text1->setText(name);
}

// Enter in the list or the name field, with a crossword chosen, is «дальше».
bool Form3::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !isEnterKey(*static_cast<QKeyEvent *>(event)) || !Command1->isEnabled())
        return QWidget::eventFilter(watched, event);
    Command1->click();
    return true;
}

void Form3::selectCrossword(int index)
{
    chosenCrossword = Combo1->itemText(index);
    selected_ = true;
    enableNext();
}

void Form3::enableNext()
{
    Command1->setEnabled(selected_ && (!Text1 || !Text1->text().simplified().isEmpty()));
}

// A name that cannot be opened is refused here, and a crossword that cannot be
// read keeps the chooser open, so that the student can pick another one.
void Form3::openPuzzle()
{
    if (!crossword::isPlainFileName(chosenCrossword)) {
        messenger_.showError(this, notPlainName(chosenCrossword).message());
        return;
    }
    auto *puzzle = new Form1;
    if (auto error = puzzle->load()) {
        delete puzzle;
        messenger_.showError(this, error->message());
        return;
    }
    const QString typedName = Text1 ? Text1->text().simplified() : QString();
    if (results_)
        puzzle->recordResults({results_->path, chosenCrossword, Text1 ? typedName : classresults::loginName(),
                               classresults::computerName()});
    puzzle->setHintsAllowed(crossword::hintsAllowed(QStringLiteral(".")));
    puzzle->keepProgress(ProgressFile(defaultProgressFolder(), QDir::currentPath(), chosenCrossword,
                                      classresults::pupilKey(typedName), puzzle->cellTable()),
                         [this] { return messenger_.askToContinue(this); });
    Messenger &messenger = messenger_;
    connect(puzzle, &Form1::anotherCrosswordAsked, puzzle, [puzzle, &messenger, typedName] {
        if (openChooser(messenger, typedName))
            puzzle->close();
    });
    // Shown before the chooser closes, so that the program always has a window.
    puzzle->show();
    close();
}

bool openChooser(Messenger &messenger, const QString &pupilName)
{
    auto *chooser = new Form3(messenger);
    if (auto error = chooser->readCatalogue()) {
        delete chooser;
        messenger.showError(nullptr, error->message());
        return false;
    }
    chooser->setPupilName(pupilName);
    chooser->show();
    // The chooser still opens, but with nothing to pick the student is told why.
    if (chooser->findChild<QComboBox *>(QStringLiteral("Combo1"))->count() == 0)
        messenger.showError(chooser, QStringLiteral("В файле «%1» нет ни одного кроссворда, выбрать нечего. "
                                                    "Попроси учителя добавить в него имена кроссвордов.")
                                         .arg(QLatin1String(crossword::CATALOGUE_FILE_NAME)));
    return true;
}

} // namespace gridplay
