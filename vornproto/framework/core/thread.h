#pragma once

#include <cstdint>

namespace vorn {

struct Thread {
    using Id = std::uintptr_t;

    /// Never 0, and unlike that of any other running thread.
    static Id getCurrentThreadId();
};

} // namespace vorn
