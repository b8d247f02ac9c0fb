#pragma once
// A broken promise of a reader, found while fuzzing: say which, then stop so that
// libFuzzer saves the input that showed it.

#include <cstdio>
#include <cstdlib>

namespace crossword::fuzz {

inline void require(bool holds, const char *promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

} // namespace crossword::fuzz
