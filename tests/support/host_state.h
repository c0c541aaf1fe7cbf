#pragma once

#include <vornproto/framework/core/text.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// For tests that touch what a whole process shares, and must leave it as they found it.

namespace test {

/// Runs part of a test in a copy of this process, which then exits normally. A failure there fails the test.
void InChildProcess(const std::function<void()>& body);

/// What the body writes to the standard output, when that is no terminal.
std::string OutputOf(const std::function<void()>& body);
/// The same on a terminal. The output must be short.
std::string TerminalOutputOf(const std::function<void()>& body);

/// Puts the process in a time zone for a scope.
class TimeZone {
public:
    /// UTC+1, and UTC+2 from the last Sunday of March to the last of October.
    static constexpr const char* kWithSummerTime = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit TimeZone(const char* rule);
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone();

private:
    std::optional<std::string> m_Previous;
};

/// A new folder, removed with all that it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(m_Path); }

    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

inline vorn::String Wide(const std::filesystem::path& path) { return vorn::StringHelper::utf8ToWide(path.native()); }
/// The names in a folder, sorted.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

} // namespace test
