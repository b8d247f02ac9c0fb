#include "editormodel.h"

#include "crosswordfile.h"

namespace gridmake {

using crossword::CellIndex;
using crossword::CellTable;
using crossword::CELL_COUNT;

bool hiddenByPreview(const QString &letter)
{
    return letter.isEmpty() || letter == QLatin1String(" ");
}

QString withCrLf(const QString &paneText)
{
    QString text = paneText;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void EditorModel::setLetter(CellIndex i, const QString &text)
{
    content_.cells(i, CellTable::LETTER) = text;
}

void EditorModel::setNumber(CellIndex i, const QString &text)
{
    content_.cells(i, CellTable::NUMBER) = text;
}

const QString &EditorModel::letter(CellIndex i) const
{
    return content_.cells(i, CellTable::LETTER);
}

const QString &EditorModel::number(CellIndex i) const
{
    return content_.cells(i, CellTable::NUMBER);
}

void EditorModel::setClueText(const QString &paneText)
{
    content_.clueText = withCrLf(paneText);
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
    crossword::Crossword cleaned = content_;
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
    if (auto error = crossword::writeCrossword(path, cleaned))
        return error;
    content_ = cleaned;
    saved_ = std::move(cleaned);
    return std::nullopt;
}

bool EditorModel::isModified() const
{
    return crossword() != saved_;
}

} // namespace gridmake
