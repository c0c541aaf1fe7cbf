#pragma once

#include <vornproto/framework/core/log.h>

#include <cstdio>
#include <mutex>

// The log's built-in plug-ins. Each writes while it exists, in UTF-8, lines such as
// "2024-05-06 07:08:09 [error] The text". Hosts switch them on through `DllModule`.

namespace vorn {

/// Prints the log, warnings and errors in colour. It leaves out the engine's lines, which repeat ordinary ones.
class ConsoleLog {
public:
    ConsoleLog();

private:
    Log::Listener m_listener;
};

/// Appends the log to a file for each day, "2024-05-06.log", and the engine's lines to "2024-05-06.engine.log".
/// A line has left the process when its call returns.
class FileLog {
public:
    FileLog();

    /// Creates the folder and writes there from now on. When it cannot, the log stays where it was; at first that is
    /// nowhere.
    bool setFolder(const String& folder);

private:
    /// Keeps the last file that it wrote to open.
    class Appender {
    public:
        Appender() = default;
        Appender(const Appender&) = delete;
        Appender& operator=(const Appender&) = delete;
        ~Appender() { close(); }

        void append(const String& path, const String& text);

    private:
        void close();

        String m_path;
        std::FILE* m_file = nullptr;
    };

    void write(Log::Level level, const String& line);

    std::mutex m_mutex;
    String m_folder;
    Appender m_ordinary;
    Appender m_engine;
    Log::Listener m_listener; ///< last, so that no line finds the rest unbuilt or gone
};

} // namespace vorn
