#pragma once
// Keeps a box of the editor to its number of whole characters as the user types,
// pastes, drops or composes into it: what does not fit is cut off, never half a
// character.

#include <QValidator>

namespace gridmake {

class BoxValidator final : public QValidator {
public:
    explicit BoxValidator(int characters) : characters_(characters) {}

    State validate(QString &input, int &cursor) const override;

private:
    int characters_;
    mutable QString accepted_; // the box's text before the edit being validated
};

} // namespace gridmake
