#pragma once

#include <initializer_list>
#include <string_view>

// Reading the compact texts in which records keep lists of numbers.

namespace vornproto {

/// Scans as scanf does, for a format of literal characters and one "%d" for each target. It stops at the first
/// mismatch and leaves the later targets as they are. A number beyond `int` is held at the limit.
/// What matched is taken off the front of `text`; the result is true when the whole format did.
bool TakeNumbers(std::wstring_view& text, std::wstring_view format, std::initializer_list<int*> targets);

/// The same, for a caller that wants only the numbers.
inline void ScanNumbers(std::wstring_view text, std::wstring_view format, std::initializer_list<int*> targets) {
    TakeNumbers(text, format, targets);
}

/// Calls `use(item)` for each piece of the text that ends in the terminator. A tail without one is ignored.
template <class Use> void ForEachItem(std::wstring_view text, wchar_t terminator, Use use) {
    for (std::size_t end; (end = text.find(terminator)) != text.npos; text.remove_prefix(end + 1))
        use(text.substr(0, end + 1));
}

} // namespace vornproto
