#pragma once

#include <cstddef>
#include <string_view>

namespace vornproto {

/// Room for any float's text; the longest, that of the lowest float, has 47 characters.
inline constexpr std::size_t kMaxFloatText = 48;

/// Writes the value as "%f" does in the "C" locale, without a terminator, and returns the length.
std::size_t FormatFloat(float value, char* text);

/// Reads the text as "%f" does in the "C" locale. A text that does not begin with a number leaves `value` as it is.
void ParseFloat(std::string_view text, float& value);

} // namespace vornproto
