#pragma once

#include <vornproto/framework/core/log.h>

#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vorn {

inline void PrintTo(const String& text, std::ostream* out) { *out << '"' << StringHelper::wideToUtf8(text) << '"'; }

} // namespace vorn

namespace test {

using Lines = std::vector<std::string>;

/// Collects, in UTF-8, what any thread logs while it exists. The engine log is left out.
class LogCapture {
public:
    /// The lines since the last call.
    Lines Take() {
        const std::lock_guard lock(m_Mutex);
        return std::exchange(m_Lines, {});
    }
    /// The whistles since the last call.
    std::uint64_t TakeWhistles() {
        const std::uint64_t now = vorn::Log::getWhistleCount();
        return now - std::exchange(m_Whistles, now);
    }

private:
    std::mutex m_Mutex;
    Lines m_Lines;
    std::uint64_t m_Whistles = vorn::Log::getWhistleCount();
    vorn::Log::Listener m_Listener{[this](vorn::Log::Level level, const vorn::String& line) {
        const std::lock_guard lock(m_Mutex);
        if (level != vorn::Log::Level::Engine) m_Lines.push_back(vorn::StringHelper::wideToUtf8(line));
    }};
};

} // namespace test
