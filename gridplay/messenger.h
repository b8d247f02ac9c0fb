#pragma once
// How the windows tell the student about a fault. The program shows a message
// box; tests put in a messenger that records what it was asked to show.

#include <QString>

class QWidget;

namespace gridplay {

class Messenger {
public:
    virtual ~Messenger() = default;
    // Returns when the student has read the message.
    virtual void showError(QWidget *parent, const QString &text) = 0;
    // «Продолжить с того места, где вы остановились?»: true for «Продолжить».
    virtual bool askToContinue(QWidget *parent) = 0;
};

class MessageBoxMessenger final : public Messenger {
public:
    void showError(QWidget *parent, const QString &text) override;
    bool askToContinue(QWidget *parent) override;
};

} // namespace gridplay
