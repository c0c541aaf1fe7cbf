#pragma once

#include <mutex>

namespace vorn {

using Mutex = std::mutex;

} // namespace vorn
