/*
 * Stores wide text and converts it to and from UTF-8. Assigning and appending write through
 * `overwrite`, which sets size and terminator, while `reallocate` swaps the block beneath.
 * Conversions do not fail on bad input: lone surrogates and malformed sequences each become a
 * replacement character.
 */
#include <vornproto/framework/core/text.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cwchar>
#include <stdexcept>

namespace vorn {
namespace {

std::u16string toUnits(std::wstring_view text) {
    std::u16string units;
    utf16::forEachUnit(text, [&](char16_t unit) { units += unit; });
    return units;
}

void appendUtf8(std::string& text, char32_t c) {
    const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC has two following bytes and becomes 0xE2, 0x82, 0xAC.
    text += static_cast<char>(kLead[following] | c >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
}

/// Takes one character, or one malformed sequence, off the front of a text that is not empty.
char32_t takeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // The leading ones count the whole sequence: 0xE2 has three, so two bytes follow. A stray 0x80
    // gives 0 and 0xF8 gives 4; both are refused with just that byte consumed.
    const int following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3) return utf16::kReplacement;
    char32_t c = lead & 0x3Fu >> following;
    for (int i = 0; i < following; ++i, text.remove_prefix(1)) {
        // The offending byte stays in the text and starts the next character: 0xE2, 0x41 gives a
        // replacement and then "A".
        if (text.empty() || (text[0] & 0xC0) != 0x80) return utf16::kReplacement;
        c = c << 6 | (text[0] & 0x3F);
    }
    // Refuses overlong forms: 0xC0, 0x80 decodes to 0, which is below the 0x80 that two bytes must
    // reach.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool valid = c >= kSmallest[following] && c <= utf16::kLastCodePoint && !utf16::isSurrogate(c);
    return valid ? c : utf16::kReplacement;
}

} // namespace

int utf16::compare(std::wstring_view left, std::wstring_view right) {
    const auto [l, r] = std::mismatch(left.begin(), left.end(), right.begin(), right.end());
    if (l == left.end() || r == right.end()) return (l != left.end()) - (r != right.end());
    const auto a = static_cast<char32_t>(*l), b = static_cast<char32_t>(*r);
    // Beyond 0xFFFF the numeric order differs from that of the units: U+10000 begins with 0xD800
    // and so sorts before U+E000.
    if (a <= 0xFFFF && b <= 0xFFFF) return a < b ? -1 : 1;
    return toUnits({l, left.end()}).compare(toUnits({r, right.end()}));
}

void String::assign(std::wstring_view text) {
    overwrite(text.size(), [&](wchar_t* characters) { return text.copy(characters, text.size()); });
}

void String::reallocate(std::size_t capacity, std::size_t keep) {
    if (capacity >= UINT_MAX) throw std::length_error("vorn::String");
    auto* block = new wchar_t[capacity + 1];
    // The old characters are copied out first, since `m_heap` shares its memory with `m_inline`.
    // `isOnHeap` depends on `m_capacity`, which therefore changes last.
    std::copy_n(getBuffer(), keep, block);
    if (isOnHeap()) delete[] m_heap;
    m_heap = block;
    m_capacity = static_cast<unsigned>(capacity);
}

String& String::operator+=(const String& tail) {
    const std::size_t size = std::size_t{m_size} + tail.m_size;
    if (size > m_capacity) reallocate(std::max(size, std::size_t{m_size} * 2), m_size);
    // The tail is viewed only after any reallocation, so appending a text to itself works.
    overwrite(size, [&](wchar_t* characters) { return m_size + tail.view().copy(characters + m_size, tail.m_size); });
    return *this;
}

std::string StringHelper::wideToUtf8(const String& text) {
    const std::u16string units = toUnits(text.view());
    std::string utf8;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // At the last unit, `units[i + 1]` is the string's terminating zero, which forms no pair.
        if (utf16::isPair(c, units[i + 1])) c = utf16::join(c, units[++i]);
        appendUtf8(utf8, utf16::isSurrogate(c) ? utf16::kReplacement : c);
    }
    return utf8;
}

String StringHelper::utf8ToWide(std::string_view text) {
    std::wstring wide;
    while (!text.empty()) {
        const char32_t c = takeUtf8(text);
        if constexpr (WCHAR_MAX > 0xFFFF)
            wide += static_cast<wchar_t>(c);
        else
            utf16::split(c, [&](char16_t unit) { wide += static_cast<wchar_t>(unit); });
    }
    return wide;
}

} // namespace vorn
