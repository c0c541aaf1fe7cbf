#include <vornproto/framework/core/console.h>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace vorn {
namespace {

std::atomic<bool> g_lineOpen = false;

/// Goes around `stdout`, which takes no bytes once a host has printed wide text to it, but keeps the order with it.
void writeBytes(std::string_view bytes) {
    std::fflush(stdout);
    while (!bytes.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return;
    }
}

} // namespace

void Console::write(const String& text) {
    if (text.isEmpty()) return;
    writeBytes(StringHelper::wideToUtf8(text));
    g_lineOpen = !text.view().ends_with(L'\n');
}

void Console::finishLine() {
    if (g_lineOpen.exchange(false)) writeBytes("\n");
}

void Console::setTextAttribute(int attribute) {
    if (!::isatty(STDOUT_FILENO)) return;
    // A terminal has red and blue the other way round, and a normal colour of its own.
    const int colour = (attribute & 1) << 2 | (attribute & 2) | (attribute & 4) >> 2;
    const int code = attribute == kNormal ? 0 : (attribute & 8 ? 90 : 30) + colour;
    writeBytes(StringHelper::wideToUtf8(String().format(L"\x1b[%dm", code)));
}

} // namespace vorn
