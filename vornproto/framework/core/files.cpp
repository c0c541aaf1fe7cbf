#include <vornproto/framework/core/files.h>

#include <cstdio>
#include <memory>

namespace vorn {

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

} // namespace vorn
