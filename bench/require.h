#pragma once

#include <cstdio>
#include <cstdlib>

/// Ends the program unless the step worked, so that no figure is ever that of a failure.
inline void Require(bool worked, const char* step) {
    if (worked) return;
    std::fprintf(stderr, "failed: %s\n", step);
    std::exit(EXIT_FAILURE);
}
