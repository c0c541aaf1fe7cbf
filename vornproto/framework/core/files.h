#pragma once

#include <vornproto/framework/core/text.h>

#include <string>

// Paths are wide texts, and reach the system as UTF-8 in any locale. After a failure `getLastErrorString` says why.

namespace vorn {

inline constexpr wchar_t kPathSeparator = L'/';

/// Replaces `contents` with the whole file.
bool readFile(const String& path, std::string& contents);

/// The folder of the program's executable, ending in a separator. Empty when the system does not tell.
String getAppPath();
/// The file name of the program's executable, without its folder.
String getAppName();
/// The folder that the system offers for temporary files.
String getSystemTempFolder();

bool setCurrentFolder(const String& folder);
/// Creates the folder and its missing parents. True when it exists afterwards.
bool createFolders(const String& folder);

/// An empty file under a name that no other had. It stays open until it is removed.
class TempFile {
public:
    TempFile() = default;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() { remove(); }

    /// Removes the present file, if any, and makes one in the folder.
    bool create(const String& folder);
    /// Closes and deletes the file, wherever the current folder has moved since.
    void remove();
    bool isOpen() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
    std::string m_path;
};

} // namespace vorn
