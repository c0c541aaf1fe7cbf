#pragma once

#include <vornproto/framework/core/text.h>

#include <cstdint>
#include <functional>

namespace vorn {

/// The process's log, for any thread. Lines go to the listeners that exist, and nowhere when there is none.
class Log {
public:
    /// `Engine` marks the lines of `Halvern::appLog`.
    enum class Level { Message, Warning, Error, Engine };

    /// Hears every line for as long as it exists, one line at a time, on the thread that logs it. What its callback
    /// logs in turn is dropped; the callback must not make or destroy a listener.
    class Listener {
    public:
        using Callback = std::function<void(Level, const String& line)>;

        explicit Listener(Callback callback);
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;
        ~Listener();

    private:
        Callback m_callback;
    };

    // Each takes a format of `formatText`.
    template <class... Args> static void message(const wchar_t* format, const Args&... arguments) {
        write(Level::Message, format, {FormatArg(arguments)...});
    }
    template <class... Args> static void warning(const wchar_t* format, const Args&... arguments) {
        write(Level::Warning, format, {FormatArg(arguments)...});
    }
    template <class... Args> static void error(const wchar_t* format, const Args&... arguments) {
        write(Level::Error, format, {FormatArg(arguments)...});
    }
    static void write(Level level, const wchar_t* format, std::initializer_list<FormatArg> arguments);

    /// Switches on the built-in plug-in "vorn_ConsoleLog.dll" or "vorn_FileLog.dll" for the rest of the process's
    /// life; a second time changes nothing. False for any other name. Not for a listener's callback.
    static bool loadPlugin(const String& fileName);
    /// Hands a parameter to the plug-ins, and tells whether one took it. The file log takes "FileLog@path=" followed
    /// by the folder that it is to create and write in. Not for a listener's callback.
    static bool setparam(const String& parameter);

    /// Counts a failure unless `ok`: one place for a breakpoint, and one figure for a host to watch.
    static void whistle(bool ok);
    static std::uint64_t getWhistleCount();
};

/// The system's text for the calling thread's last failed system call.
String getLastErrorString();

} // namespace vorn

namespace Halvern {

/// The game engine's log, which reaches the same listeners under a level of its own.
template <class... Args> void appLog(const wchar_t* format, const Args&... arguments) {
    vorn::Log::write(vorn::Log::Level::Engine, format, {vorn::FormatArg(arguments)...});
}

} // namespace Halvern
