#pragma once

#include <cstddef>
#include <string_view>

/// UTF-16 over a `wchar_t` of either width.
namespace vorn::utf16 {

inline constexpr char32_t kReplacement = 0xFFFD;
inline constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr bool isSurrogate(char32_t c) { return (c & ~char32_t{0x7FF}) == 0xD800; }
constexpr bool isPair(char32_t high, char32_t low) { return high >> 10 == 0x36 && low >> 10 == 0x37; }
constexpr char32_t join(char32_t high, char32_t low) { return 0x10000 + ((high & 0x3FF) << 10 | (low & 0x3FF)); }

/// Calls `emit` with the one or two units of a code point. A value beyond Unicode becomes U+FFFD.
template <class Emit> constexpr void split(char32_t c, Emit emit) {
    if (c > kLastCodePoint) c = kReplacement;
    if (c <= 0xFFFF) return emit(static_cast<char16_t>(c));
    emit(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
    emit(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

template <class Emit> constexpr void forEachUnit(std::wstring_view text, Emit emit) {
    for (const wchar_t c : text) split(static_cast<char32_t>(c), emit);
}

constexpr std::size_t countUnits(std::wstring_view text) {
    std::size_t count = 0;
    forEachUnit(text, [&](char16_t) { ++count; });
    return count;
}

/// Three-way comparison unit by unit, which is how a program with a 16-bit `wchar_t` orders texts.
int compare(std::wstring_view left, std::wstring_view right);

} // namespace vorn::utf16
