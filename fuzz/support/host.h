#pragma once

// What the fuzzers of a transport do as its host: they install a few commands, note what reaches the callbacks, and
// tick the system until the transport has done what they wait for.

#include <fuzz/support/input.h>
#include <vornproto/commands/account/login.h>
#include <vornproto/commands/account/server_info.h>
#include <vornproto/commands/account/server_list.h>
#include <vornproto/framework/core/log.h>
#include <vornproto/framework/core/system.h>
#include <vornproto/wire/analyser.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

/// What a host heard, in order: the log's lines, the transport's events, and each command that reached a callback,
/// as the stream frame that it writes again, in hex.
using Heard = std::vector<std::string>;
inline Heard g_heard;

inline void Note(std::string what) { g_heard.push_back(std::move(what)); }

inline const vorn::Log::Listener g_logListener([](vorn::Log::Level, const vorn::String& line) {
    Note("log: " + vorn::StringHelper::wideToUtf8(line));
});

inline void NoteCommand(CCmdHead* command, unsigned long, unsigned long) {
    CCmdPackager packager;
    vorn::MemoryStream frame;
    Check(command->Write(&packager) && packager.Send(frame), "a command that was read can be written");
    std::string line = "command:";
    for (const unsigned char byte : frame.view())
        line += {' ', "0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    Note(std::move(line));
}

/// Shows the first difference when the host did not hear what it expected.
inline void CheckHeard(const Heard& heard, const Heard& expected, const char* promise) {
    if (heard == expected) return;
    const auto [wrong, missed] = std::mismatch(heard.begin(), heard.end(), expected.begin(), expected.end());
    std::fprintf(stderr, "after %td lines alike, heard \"%s\" where \"%s\" was expected\n", wrong - heard.begin(),
                 wrong == heard.end() ? "nothing" : wrong->c_str(),
                 missed == expected.end() ? "nothing" : missed->c_str());
    Check(false, promise);
}

/// A plain one, one with texts, and one with a list.
inline void InstallCommands(CCmdAnalyser& analyser) {
    analyser.Install(CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_Process, NoteCommand);
    analyser.Install(CCmdLogin::kID, CCmdLogin::CCmdLogin_Process, NoteCommand);
    analyser.Install(CCmdServerListReply::kID, CCmdServerListReply::CCmdServerListReply_Process, NoteCommand);
}

/// What `step` makes the host hear.
template <class Step> Heard Hear(Step step) {
    g_heard.clear();
    step();
    return std::exchange(g_heard, {});
}

/// Ticks the system until the condition holds, which on loopback takes far less than a second.
template <class Condition> void TickUntil(vorn::System& system, Condition condition, const char* promise) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        Check(std::chrono::steady_clock::now() < deadline, promise);
        system.tick();
    }
}

} // namespace fuzz
