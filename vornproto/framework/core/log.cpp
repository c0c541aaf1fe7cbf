#include <vornproto/framework/core/log.h>

#include <vornproto/framework/core/log_plugins.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

namespace vorn {
namespace {

// Built when this library loads, and so before any global of a program that uses it.
std::mutex g_mutex;
std::vector<const Log::Listener::Callback*> g_listeners;
std::atomic<std::uint64_t> g_whistles{0};

// After the listeners, which the plug-ins leave when they are destroyed.
std::mutex g_pluginMutex;
std::optional<ConsoleLog> g_consoleLog;
std::optional<FileLog> g_fileLog;

template <class Plugin> bool switchOn(std::optional<Plugin>& plugin) {
    const std::lock_guard lock(g_pluginMutex);
    if (!plugin) plugin.emplace();
    return true;
}

thread_local bool t_delivering = false;

struct Delivering {
    Delivering() { t_delivering = true; }
    ~Delivering() { t_delivering = false; }
};

} // namespace

Log::Listener::Listener(Callback callback) : m_callback(std::move(callback)) {
    const std::lock_guard lock(g_mutex);
    g_listeners.push_back(&m_callback);
}

Log::Listener::~Listener() {
    const std::lock_guard lock(g_mutex);
    std::erase(g_listeners, &m_callback);
}

void Log::write(Level level, const wchar_t* format, std::initializer_list<FormatArg> arguments) {
    if (t_delivering) return;
    const Delivering delivering;
    const std::lock_guard lock(g_mutex);
    if (g_listeners.empty()) return;
    const String line = formatText(format, arguments);
    for (const auto* listener : g_listeners) (*listener)(level, line);
}

bool Log::loadPlugin(const String& fileName) {
    if (fileName == L"vorn_ConsoleLog.dll") return switchOn(g_consoleLog);
    if (fileName == L"vorn_FileLog.dll") return switchOn(g_fileLog);
    return false;
}

bool Log::setparam(const String& parameter) {
    constexpr std::wstring_view kFolder = L"FileLog@path=";
    const std::wstring_view text = parameter.view();
    const std::lock_guard lock(g_pluginMutex);
    return g_fileLog && text.starts_with(kFolder) && g_fileLog->setFolder(text.substr(kFolder.size()));
}

void Log::whistle(bool ok) {
    if (!ok) ++g_whistles;
}

std::uint64_t Log::getWhistleCount() { return g_whistles; }

String getLastErrorString() { return StringHelper::utf8ToWide(std::system_category().message(errno)); }

} // namespace vorn
