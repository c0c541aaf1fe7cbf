#include <vornproto/framework/core/files.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

namespace vorn {
namespace {

namespace fs = std::filesystem;

fs::path toPath(const String& path) { return StringHelper::wideToUtf8(path); }
String toText(const fs::path& path) { return StringHelper::utf8ToWide(path.native()); }

fs::path getExecutable() {
    constexpr std::string_view kLink = "/proc/self/exe";
    constexpr std::string_view kMark = " (deleted)"; // added to the path once the file has been removed or replaced
    std::error_code ignored;
    std::string path = fs::read_symlink(kLink, ignored);
    if (path.ends_with(kMark) && !fs::equivalent(path, kLink, ignored)) path.resize(path.size() - kMark.size());
    return path;
}

} // namespace

bool readFile(const String& path, std::string& contents) {
    const auto closeFile = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(closeFile)> file(
        std::fopen(StringHelper::wideToUtf8(path).c_str(), "re"));
    if (!file) return false;
    contents.clear();
    char block[4096];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) contents.append(block, size);
    return !std::ferror(file.get());
}

String getAppPath() { return toText(getExecutable().remove_filename()); }

String getAppName() { return toText(getExecutable().filename()); }

String getSystemTempFolder() {
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    return error ? L"/tmp" : toText(folder);
}

bool setCurrentFolder(const String& folder) { return ::chdir(toPath(folder).c_str()) == 0; }

bool createFolders(const String& folder) {
    std::error_code error;
    fs::create_directories(toPath(folder), error);
    if (error) errno = error.value();
    return !error;
}

bool TempFile::create(const String& folder) {
    remove();
    std::error_code error;
    const fs::path absolute = fs::absolute(toPath(folder), error);
    if (error) {
        errno = error.value();
        return false;
    }
    constexpr std::string_view kSuffix = ".tmp";
    m_path = (absolute / "XXXXXX").native() + std::string(kSuffix);
    m_descriptor = ::mkostemps(m_path.data(), kSuffix.size(), O_CLOEXEC);
    return isOpen();
}

void TempFile::remove() {
    if (!isOpen()) return;
    ::close(std::exchange(m_descriptor, -1));
    if (::unlink(m_path.c_str()) != 0) ::unlink(m_path.c_str()); // a busy file may be free a moment later
}

} // namespace vorn
