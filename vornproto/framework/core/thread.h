#pragma once

#include <cstdint>

namespace vorn {

struct Thread {
    using Id = std::uintptr_t;

    /// Never 0, and unlike that of any other thread of the process, also one that has ended.
    static Id getCurrentThreadId();
};

} // namespace vorn
