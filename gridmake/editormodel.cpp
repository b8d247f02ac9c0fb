/*
 * Keeps the editor's content as a series of whole-crossword snapshots: each edit copies the
 * current one, alters the copy and records it, so earlier steps stay intact. Every snapshot
 * carries a document number, which indexes two parallel lists holding that document's path and its
 * content as last read or saved. Undoing past an open therefore brings back the earlier path and
 * saved content with no extra work. The hidden cells are outside the history, so undo and redo
 * leave them alone.
 */
#include "editormodel.h"

#include "crossword/crosswordfile.h"
#include "ipuzimport.h"
#include "text/textreplace.h"

#include <QFileInfo>

namespace gridmake {

using crossword::CellIndex;
using crossword::CellTable;
using crossword::CELL_COUNT;

bool hiddenByPreview(const QString &letter)
{
    return letter.isEmpty() || letter == QLatin1String(" ");
}

// CR LF is replaced by itself so that text already converted comes out the same, and converting
// twice does no harm.
QString withCrLf(const QString &paneText)
{
    // A CR before any line end is part of it, as when each is made an LF first.
    return crossword::replacedInOnePass(paneText, {{u"\r\n", u"\r\n"},
                                                   {u"\r\u2029", u"\r\n"},
                                                   {u"\r\u2028", u"\r\n"},
                                                   {u"\r", u"\r\n"},
                                                   {u"\n", u"\r\n"},
                                                   {u"\u2029", u"\r\n"},
                                                   {u"\u2028", u"\r\n"}});
}

// Keeps the current document number, so an edit stays with the file it was made in; an empty run
// makes the change a step of its own.
void EditorModel::change(const crossword::Crossword &content, const QString &run)
{
    history_.record({content, history_.current().document}, run);
}

void EditorModel::startDocument(const crossword::Crossword &content, const QString &path,
                                const crossword::Crossword &saved)
{
    // Both lists grow together before the index is taken: the starting document is 0, so the first
    // open gets 1. Entries are never removed, because older undo steps still refer to them. The
    // new number also makes the state differ from the current one, so even opening identical
    // content is a step.
    documentPaths_.append(path);
    documentsSaved_.append(saved);
    history_.record({content, static_cast<int>(documentPaths_.size() - 1)});
    hidden_.reset();
}

void EditorModel::setLetter(CellIndex i, const QString &text)
{
    crossword::Crossword content = this->content();
    content.cells(i, CellTable::LETTER) = text;
    // The run names both the box kind and the cell: "letter 12" and "number 12" are separate undo
    // steps.
    change(content, QStringLiteral("letter %1").arg(i));
}

void EditorModel::setNumber(CellIndex i, const QString &text)
{
    crossword::Crossword content = this->content();
    content.cells(i, CellTable::NUMBER) = text;
    change(content, QStringLiteral("number %1").arg(i));
}

const QString &EditorModel::letter(CellIndex i) const
{
    return content().cells(i, CellTable::LETTER);
}

const QString &EditorModel::number(CellIndex i) const
{
    return content().cells(i, CellTable::NUMBER);
}

void EditorModel::setClueText(const QString &paneText)
{
    crossword::Crossword content = this->content();
    content.clueText = withCrLf(paneText);
    change(content, QStringLiteral("pane"));
}

void EditorModel::setContent(const crossword::Crossword &content)
{
    change(content, {});
}

QString EditorModel::savePath() const
{
    return openPath().isEmpty() ? QString::fromLatin1(crossword::EDITOR_FILE_NAME) : openPath();
}

bool isIpuzPath(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("ipuz"), Qt::CaseInsensitive) == 0;
}

std::optional<crossword::FileError> EditorModel::open(const QString &path)
{
    if (isIpuzPath(path))
        return import(path);
    auto read = crossword::readCrossword(path);
    if (!read)
        return read.error();
    // Every line read ends with CR LF, the last one too; that one the save adds.
    crossword::Crossword content = read.value();
    // Only one line end goes, so blank lines at the end of the clues survive: two closing CR LF
    // pairs leave one.
    if (content.clueText.endsWith(QLatin1String("\r\n")))
        content.clueText.chop(2);
    startDocument(content, path, content);
    return std::nullopt;
}

// A file of another program is never written over: the grid it gave is a new
// one, unsaved, with no file open.
std::optional<crossword::FileError> EditorModel::import(const QString &path)
{
    auto read = crossword::readIpuz(path, QFileInfo(path).completeBaseName());
    if (!read)
        return read.error();
    // The empty saved content makes an imported grid count as modified unless it is itself empty.
    startDocument(read.value(), {}, {});
    return std::nullopt;
}

void EditorModel::clear(const QString &path)
{
    startDocument({}, path, {});
}

void EditorModel::undo()
{
    history_.undo();
}

void EditorModel::redo()
{
    history_.redo();
}

void EditorModel::preview()
{
    for (CellIndex i = 0; i < CELL_COUNT; ++i) {
        if (hiddenByPreview(letter(i)))
            hidden_.set(i);
    }
}

void EditorModel::showAll()
{
    hidden_.reset();
}

bool EditorModel::isHidden(CellIndex i) const
{
    return hidden_.test(i);
}

crossword::Crossword EditorModel::crossword() const
{
    crossword::Crossword cleaned = content();
    for (CellIndex i = 0; i < CELL_COUNT; ++i) {
        QString &letter = cleaned.cells(i, CellTable::LETTER);
        letter = crossword::cleanedLetter(letter);
        QString &number = cleaned.cells(i, CellTable::NUMBER);
        number = crossword::cleanedNumber(number);
    }
    return cleaned;
}

std::optional<crossword::FileError> EditorModel::save(const QString &path)
{
    crossword::Crossword cleaned = crossword();
    // Writing comes before any change to the model, so a failure returns with the boxes, history
    // and saved content untouched.
    if (auto error = crossword::writeCrossword(path, cleaned))
        return error;
    // The clean-up shows in the boxes, but is no step of its own to undo.
    history_.replaceCurrent({cleaned, history_.current().document});
    // Undoing to a step before the save is compared with this content, so the document can show as
    // modified again.
    documentsSaved_[history_.current().document] = cleaned;
    return std::nullopt;
}

std::optional<crossword::FileError> EditorModel::saveAs(const QString &path)
{
    if (auto error = save(path))
        return error;
    documentPaths_[history_.current().document] = path;
    return std::nullopt;
}

bool EditorModel::isModified() const
{
    // The cleaned content is compared, not the typed one, so a blank typed into an empty box is no
    // change.
    return crossword() != documentsSaved_[history_.current().document];
}

} // namespace gridmake
