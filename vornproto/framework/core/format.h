#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace vorn {

/// One argument of a wide format. It carries its own type, so no format can make it be read as another.
struct FormatArg {
    enum class Kind { Signed, Unsigned, Real, Wide, Utf8 };

    template <std::integral T>
    FormatArg(T value)
        : kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), bits(static_cast<std::uint64_t>(value)),
          isLong(sizeof(T) > sizeof(std::uint32_t)) {}
    FormatArg(double value) : kind(Kind::Real), real(value) {}
    FormatArg(std::wstring_view text) : kind(Kind::Wide), wide(text) {}
    FormatArg(const std::wstring& text) : FormatArg(std::wstring_view(text)) {}
    FormatArg(const wchar_t* text) : FormatArg(std::wstring_view(text ? text : L"(null)")) {}
    FormatArg(std::string_view text) : kind(Kind::Utf8), utf8(text) {}
    FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
    FormatArg(const char* text) : FormatArg(std::string_view(text ? text : "(null)")) {}

    Kind kind;
    std::uint64_t bits = 0;
    bool isLong = false;
    double real = 0;
    std::wstring_view wide;
    std::string_view utf8;
};

/// Formats as printf does in the "C" locale, with these differences: `%s` takes a wide or a UTF-8 text, length
/// modifiers are ignored, and a conversion that is unknown, lacks its argument, or is wider than 100,000 characters
/// is copied as it stands.
std::wstring formatText(std::wstring_view format, std::initializer_list<FormatArg> arguments);

} // namespace vorn
