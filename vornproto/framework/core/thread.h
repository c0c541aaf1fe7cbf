#pragma once

#include <cstdint>

namespace vorn {

struct Thread {
    using Id = std::uintptr_t;

    /// Never 0, and unlike that of any other thread, also one that has ended, for as long as the library is loaded.
    static Id getCurrentThreadId();
};

} // namespace vorn
