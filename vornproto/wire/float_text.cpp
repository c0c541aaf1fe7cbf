#include <vornproto/wire/float_text.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vornproto {
namespace {

constexpr int kDecimals = 6;
constexpr std::uint32_t kScale = 1'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Reads what `FormatFloat` writes for ordinary values: up to seven digits, the point and six decimals.
///
/// The millionths are exact in a double, so their quotient is off by at most half a double's last place. A multiple
/// of 10^-6 of this size is either exactly halfway between two floats or much further from halfway than that, so
/// rounding the quotient once more gives the nearest float.
bool ParseOrdinary(std::string_view text, float& magnitude) {
    if (text.size() < 2 + kDecimals || text.size() > 8 + kDecimals) return false;
    const std::size_t point = text.size() - 1 - kDecimals;
    if (text[point] != '.') return false;
    std::int64_t millionths = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == point) continue;
        if (!IsDigit(text[i])) return false;
        millionths = millionths * 10 + (text[i] - '0');
    }
    magnitude = static_cast<float>(static_cast<double>(millionths) / kScale);
    return true;
}

/// Whether a number that no float can hold is too large rather than too small.
bool IsTooLarge(std::string_view number, std::chars_format format) {
    double wide = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), wide, format).ec == std::errc()) return wide > 1;
    // At most 255 digits do not leave a double's range by much, so the exponent's sign tells.
    return number.find('-') == std::string_view::npos;
}

bool ParseAny(std::string_view text, float& magnitude) {
    auto format = std::chars_format::general;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        format = std::chars_format::hex;
        if (text.find_first_of("0123456789abcdefABCDEF.") != 0) return false;
    }
    if (text.starts_with('-')) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, format);
    if (error == std::errc::result_out_of_range)
        magnitude = IsTooLarge({text.data(), end}, format) ? std::numeric_limits<float>::infinity() : 0.0f;
    return error != std::errc::invalid_argument;
}

} // namespace

std::size_t FormatFloat(float value, char* text) {
    char* const end = text + kMaxFloatText;
    if (!(std::fabs(value) < 4e9f))
        return static_cast<std::size_t>(std::to_chars(text, end, value, std::chars_format::fixed, kDecimals).ptr -
                                        text);

    // A float times 10^6 is exact in a double, so rounding that product to even gives printf's six decimals.
    const auto millionths = static_cast<std::uint64_t>(std::llrint(std::fabs(double{value}) * kScale));
    char* next = text;
    if (std::signbit(value)) *next++ = '-';
    next = std::to_chars(next, end, static_cast<std::uint32_t>(millionths / kScale)).ptr;
    // The leading 1 keeps the fraction's zeroes, and then gives way to the point.
    char* const last = std::to_chars(next, end, kScale + static_cast<std::uint32_t>(millionths % kScale)).ptr;
    *next = '.';
    return static_cast<std::size_t>(last - text);
}

void ParseFloat(std::string_view text, float& value) {
    while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r'))) text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    float magnitude = 0;
    if (ParseOrdinary(text, magnitude) || ParseAny(text, magnitude)) value = negative ? -magnitude : magnitude;
}

} // namespace vornproto
