#pragma once

#include <vornproto/framework/core/log.h>

#include <stdexcept>

namespace vorn {

/// What the framework throws. Its text is UTF-8.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Logs the text as an error.
    void report() const { Log::error(L"%s", what()); }
};

} // namespace vorn
