#pragma once

#include <vornproto/framework/core/text.h>

#include <string>

// Paths are wide texts, and reach the system as UTF-8 in any locale. After a failure `getLastErrorString` says why.

namespace vorn {

/// Replaces `contents` with the whole file.
bool readFile(const String& path, std::string& contents);

} // namespace vorn
