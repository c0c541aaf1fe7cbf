#pragma once

#include <vornproto/framework/core/text.h>

namespace vorn {

/// The process's arguments as one line, quoted so that `CVORNUtility::parse_cmdline` splits them back exactly. Two
/// things have no form there: bytes that are not UTF-8 become U+FFFD, and the program's name loses its double quotes.
String getCommandLine();

} // namespace vorn
