#pragma once

#include <tests/support/filler.h>

namespace test {

/// A record with its flags set, all its other members different, and that many entries in each list.
template <class T> T Filled(int entries = 0) {
    T record;
    Filler({.outerCount = entries})(record);
    return record;
}

} // namespace test
