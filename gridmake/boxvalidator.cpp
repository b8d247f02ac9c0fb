/*
 * Cuts an edit with fitToBox against the text it last accepted, moving the cursor only when
 * something was cut.
 */
#include "boxvalidator.h"

#include "boxcharacters.h"

namespace gridmake {

QValidator::State BoxValidator::validate(QString &input, int &cursor) const
{
    const FittedText fitted = fitToBox(accepted_, input, characters_);
    if (fitted.text != input) {
        input = fitted.text;
        cursor = fitted.cursor;
    }
    accepted_ = input;
    return Acceptable;
}

} // namespace gridmake
