#pragma once
// Puts a text into a read-only QPlainTextEdit without holding up the window. A text
// of up to FIRST_PART_CHARACTERS is set at once. A longer one shows its first part at
// once and the rest follows from the event loop, one part per turn, so that the
// window paints and answers in between: building a block per line is what makes a
// long text slow. Either way the pane ends up with the blocks setPlainText(text)
// gives, starts at its top, and keeps the scroll position the reader chooses. The
// solver's clue pane and the editor's both fill this way.

#include <QObject>
#include <QString>
#include <QTimer>

class QPlainTextEdit;

namespace gridwidgets {

// Where the part of `text` that begins at `from` ends: after its maxLines-th line
// break, else after its last line break within maxCharacters, else (one line longer
// than that) at maxCharacters, moved back one so as not to part a CR from its LF or
// a surrogate pair; at the end of the text when that comes first. A line break is an
// LF, a CR not followed by an LF, or the LF of a CR LF pair (one break, as the pane
// counts it). maxCharacters >= 2 and maxLines >= 1, so a part is never empty.
qsizetype partEnd(const QString &text, qsizetype from, qsizetype maxCharacters, qsizetype maxLines);

class PaneText : public QObject {
    Q_OBJECT

public:
    // Any clue text the editor is likely to make fits the first part. A part of
    // clue lines takes the pane some 15 ms; the line limit keeps one of blank lines,
    // where the blocks rather than the characters cost, about as short.
    static constexpr qsizetype FIRST_PART_CHARACTERS = 128 * 1024;
    static constexpr qsizetype PART_CHARACTERS = 128 * 1024;
    static constexpr qsizetype PART_LINES = 8192;

    // Becomes a child of `pane`, so it ends with it.
    explicit PaneText(QPlainTextEdit *pane);

    // Replaces the pane's text. The rest of an earlier text still on its way is dropped.
    void show(const QString &text);
    // Parts of the last text shown are still on their way.
    bool filling() const { return timer_.isActive(); }

signals:
    // A part came in: `shown` of the text's `total` characters are in the pane.
    void partShown(qsizetype shown, qsizetype total);

private:
    void appendPart();

    QPlainTextEdit *pane_;
    QString text_; // while filling: the whole text, of which the first shown_ characters are in
    qsizetype shown_ = 0;
    QTimer timer_;
};

} // namespace gridwidgets
