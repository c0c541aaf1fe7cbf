#pragma once

#include <vornproto/framework/core/time.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace test {

/// Holds the process in UTC, where no change of the clocks makes a text name two moments.
class InUtc {
public:
    InUtc() {
        if (const char* zone = std::getenv("TZ")) m_Previous = zone;
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    ~InUtc() {
        m_Previous ? setenv("TZ", m_Previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_Previous;
};

/// What `rule(text)` gives for the text of a moment that many seconds from now. A run during which the clock moved on
/// is repeated, so the distance is exact.
template <class Rule> auto WithTimeIn(int seconds, Rule rule) {
    const InUtc zone;
    for (;;) {
        const vorn::Time now = vorn::time();
        auto result = rule((now + vorn::TimeSpan(seconds)).convertToString());
        if (vorn::time() == now) return result;
    }
}

} // namespace test
