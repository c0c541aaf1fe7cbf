#include <vornproto/net/address_filter.h>

#include <algorithm>
#include <optional>

namespace vornproto {
namespace {

constexpr std::string_view kSpace = " \t\v\f\r";

/// Takes the text before the first of the delimiters off the front, and that delimiter with it.
std::string_view TakeUntil(std::string_view& text, std::string_view delimiters) {
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::string_view TakeWord(std::string_view& line) {
    line.remove_prefix(std::min(line.find_first_not_of(kSpace), line.size()));
    return TakeUntil(line, kSpace);
}

bool TakeMark(std::string_view& word, char mark) {
    if (!word.starts_with(mark)) return false;
    word.remove_prefix(1);
    return true;
}

bool TakeOctet(std::string_view& word, unsigned char& octet) {
    const bool negative = TakeMark(word, '-');
    if (!negative) TakeMark(word, '+');
    const std::string_view digits = word.substr(0, word.find_first_not_of("0123456789"));
    word.remove_prefix(digits.size());
    unsigned number = 0; // wrapping keeps the low eight bits right
    for (const char digit : digits) number = number * 10 + static_cast<unsigned>(digit - '0');
    octet = static_cast<unsigned char>(negative ? 0 - number : number);
    return !digits.empty();
}

std::optional<vorn::IpAddress> ParseAddress(std::string_view word) {
    vorn::IpAddress address{};
    for (std::size_t i = 0; i < address.size(); ++i)
        if ((i > 0 && !TakeMark(word, '.')) || !TakeOctet(word, address[i])) return std::nullopt;
    return address;
}

} // namespace

std::vector<std::pair<vorn::IpAddress, vorn::IpAddress>> ParseAddressRanges(std::string_view text) {
    std::vector<std::pair<vorn::IpAddress, vorn::IpAddress>> ranges;
    while (!text.empty()) {
        std::string_view line = TakeUntil(text, "\n");
        const auto first = ParseAddress(TakeWord(line));
        const auto last = ParseAddress(TakeWord(line));
        if (first && last) ranges.emplace_back(*first, *last);
    }
    return ranges;
}

} // namespace vornproto
