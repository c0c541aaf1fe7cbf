#include <vornproto/framework/core/process.h>

#include <vornproto/framework/core/files.h>

#include <sstream>

namespace vorn {
namespace {

std::string quoteProgram(std::string name) {
    std::erase(name, '"');
    return name.find_first_of(" \t") == std::string::npos ? name : '"' + name + '"';
}

std::string quoteArgument(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
    // Backslashes are doubled only where a quote follows them, the closing one included.
    std::string quoted(1, '"');
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '"') quoted.append(backslashes + 1, '\\');
        quoted += c;
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    return quoted.append(backslashes, '\\') + '"';
}

} // namespace

String getCommandLine() {
    std::string block;
    if (!readFile(L"/proc/self/cmdline", block)) return {};
    std::istringstream arguments(block);
    std::string argument;
    std::getline(arguments, argument, '\0');
    std::string line = quoteProgram(argument);
    while (std::getline(arguments, argument, '\0')) line += ' ' + quoteArgument(argument);
    return StringHelper::utf8ToWide(line);
}

} // namespace vorn
