#include <vornproto/records/number_text.h>

#include <vornproto/records/rule_support.h>

namespace vornproto {
namespace {

bool TakeNumber(std::wstring_view& text, int& number) {
    text.remove_prefix(std::min(text.find_first_not_of(L" \t\n\v\f\r"), text.size()));
    const bool isNegative = text.starts_with(L'-');
    if (isNegative || text.starts_with(L'+')) text.remove_prefix(1);

    const std::wstring_view digits = text.substr(0, text.find_first_not_of(L"0123456789"));
    if (digits.empty()) return false;
    std::int64_t magnitude = 0;
    for (const wchar_t digit : digits) magnitude = std::min(magnitude * 10 + (digit - L'0'), -Wide(INT_MIN));
    number = Saturate(isNegative ? -magnitude : magnitude);
    text.remove_prefix(digits.size());
    return true;
}

bool TakeLiteral(std::wstring_view& text, std::wstring_view literal) {
    if (!text.starts_with(literal)) return false;
    text.remove_prefix(literal.size());
    return true;
}

} // namespace

bool TakeNumbers(std::wstring_view& text, std::wstring_view format, std::initializer_list<int*> targets) {
    constexpr std::wstring_view kConversion = L"%d";
    for (int* target : targets) {
        const std::wstring_view literal = format.substr(0, format.find(kConversion));
        if (!TakeLiteral(text, literal) || !TakeNumber(text, *target)) return false;
        format.remove_prefix(literal.size() + kConversion.size());
    }
    return TakeLiteral(text, format);
}

} // namespace vornproto
