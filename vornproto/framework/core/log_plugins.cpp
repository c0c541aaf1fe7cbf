#include <vornproto/framework/core/log_plugins.h>

#include <vornproto/framework/core/console.h>
#include <vornproto/framework/core/files.h>
#include <vornproto/framework/core/time.h>

#include <filesystem>
#include <utility>

namespace vorn {
namespace {

using Level = Log::Level;

String decorate(Time now, Level level, const String& line) {
    const wchar_t* mark = level == Level::Error ? L"[error] " : level == Level::Warning ? L"[warning] " : L"";
    return String().format(L"%s %s%s\n", now.convertToString(), mark, line);
}

void print(Level level, const String& line) {
    if (level == Level::Engine) return;
    const bool coloured = level != Level::Message;
    Console::finishLine();
    if (coloured) Console::setTextAttribute(level == Level::Error ? Console::kRed : Console::kYellow);
    Console::output(L"%s", decorate(time(), level, line));
    if (coloured) Console::setTextAttribute(Console::kNormal);
}

} // namespace

ConsoleLog::ConsoleLog() : m_listener(print) {}

FileLog::FileLog() : m_listener([this](Level level, const String& line) { write(level, line); }) {}

bool FileLog::setFolder(const String& folder) {
    if (!createFolders(folder)) return false;
    // Tomorrow's file belongs there too, wherever the current folder is by then.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(StringHelper::wideToUtf8(folder), error);
    if (error) return false;
    const std::lock_guard lock(m_mutex);
    m_folder = StringHelper::utf8ToWide((absolute / "").native());
    return true;
}

void FileLog::write(Level level, const String& line) {
    const std::lock_guard lock(m_mutex);
    if (m_folder.isEmpty()) return;
    const Time now = time();
    const LocalTime day = now.getLocalTime();
    const bool isEngine = level == Level::Engine;
    const String path =
        String().format(L"%s%d-%02d-%02d%s.log", m_folder, day.year, day.month, day.day, isEngine ? L".engine" : L"");
    (isEngine ? m_engine : m_ordinary).append(path, decorate(now, level, line));
}

void FileLog::Appender::append(const String& path, const String& text) {
    if (!m_file || path != m_path) {
        close();
        m_path = path;
        m_file = std::fopen(StringHelper::wideToUtf8(path).c_str(), "ae");
        if (!m_file) return;
    }
    const std::string bytes = StringHelper::wideToUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), m_file);
    std::fflush(m_file);
}

void FileLog::Appender::close() {
    if (m_file) std::fclose(std::exchange(m_file, nullptr));
}

} // namespace vorn
