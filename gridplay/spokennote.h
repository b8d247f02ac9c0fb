#pragma once
// A read-only text of no size that holds what a screen reader must read at once
// (a check's result, a word's check, the keys): it takes the focus, which makes
// the reader read it, as Qt has no event that announces a text. The next key
// gives the focus back to where the pupil goes on; it draws nothing.

#include <QLabel>
#include <QPointer>

namespace gridplay {

class SpokenNote : public QLabel {
    Q_OBJECT

public:
    explicit SpokenNote(QWidget *window);

    // Holds `text` and takes the focus; the next key returns it to `back`, and is
    // that widget's own unless it is a button, which it would press unheard.
    void say(const QString &text, QWidget *back);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Tab as well: back where the pupil goes on, not on along the chain.
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *back() const;

    QPointer<QWidget> back_;
};

} // namespace gridplay
