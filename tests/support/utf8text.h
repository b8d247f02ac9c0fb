#pragma once
// Text written in the tests as UTF-8 literals: the core is built without casts
// from bytes to text, so the tests name the encoding too, in one short call.

#include <QString>

inline QString n(const char *text)
{
    return QString::fromUtf8(text);
}
