#include "panetext.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace gridwidgets {

namespace {

bool endsLineBreak(const QString &text, qsizetype i)
{
    const QChar c = text[i];
    return c == u'\n' || (c == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'));
}

// Cutting at `at` would part a CR from its LF or a high surrogate from its low one.
bool partsPair(const QString &text, qsizetype at)
{
    const QChar before = text[at - 1];
    const QChar after = text[at];
    return (before == u'\r' && after == u'\n') || (before.isHighSurrogate() && after.isLowSurrogate());
}

} // namespace

qsizetype partEnd(const QString &text, qsizetype from, qsizetype maxCharacters, qsizetype maxLines)
{
    const qsizetype limit = std::min(text.size(), from + maxCharacters);
    qsizetype lastBreakEnd = from;
    qsizetype lines = 0;
    for (qsizetype i = from; i < limit; ++i) {
        if (endsLineBreak(text, i)) {
            lastBreakEnd = i + 1;
            if (++lines == maxLines)
                return lastBreakEnd;
        }
    }
    if (limit == text.size())
        return limit;
    if (lastBreakEnd > from)
        return lastBreakEnd;
    return partsPair(text, limit) ? limit - 1 : limit;
}

PaneText::PaneText(QPlainTextEdit *pane) : QObject(pane), pane_(pane)
{
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &PaneText::appendPart);
}

void PaneText::show(const QString &text)
{
    timer_.stop();
    text_.clear();
    if (text.size() <= FIRST_PART_CHARACTERS) {
        pane_->setPlainText(text);
        return;
    }
    shown_ = partEnd(text, 0, FIRST_PART_CHARACTERS, PART_LINES);
    pane_->setPlainText(text.first(shown_));
    text_ = text;
    timer_.start();
}

// Appended through a cursor of its own, so the pane's cursor, selection and scroll
// position stay where they are; with no undo history, as setPlainText keeps none.
void PaneText::appendPart()
{
    const qsizetype end = partEnd(text_, shown_, PART_CHARACTERS, PART_LINES);
    QTextDocument *document = pane_->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text_.sliced(shown_, end - shown_));
    document->setUndoRedoEnabled(undo);
    shown_ = end;
    emit partShown(shown_, text_.size());
    if (shown_ == text_.size()) {
        timer_.stop();
        text_.clear();
    }
}

} // namespace gridwidgets
