#pragma once

#include <thread>

namespace vorn {

struct Thread {
    using Id = std::thread::id;

    static Id getCurrentThreadId() { return std::this_thread::get_id(); }
};

} // namespace vorn
