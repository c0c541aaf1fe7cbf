#pragma once

#include <vornproto/framework/net/address.h>

#include <string_view>
#include <utility>
#include <vector>

namespace vornproto {

/// The first and last address of each range in the text of a filter file.
///
/// A line gives a range when its first two words each begin with four numbers separated by dots; each number is taken
/// modulo 256. That leaves out blank lines and comments, which begin with '#'.
std::vector<std::pair<vorn::IpAddress, vorn::IpAddress>> ParseAddressRanges(std::string_view text);

} // namespace vornproto
