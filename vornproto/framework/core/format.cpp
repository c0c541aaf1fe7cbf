#include <vornproto/framework/core/format.h>

#include <vornproto/framework/core/text.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <optional>

namespace vorn {
namespace {

using Kind = FormatArg::Kind;

constexpr int kMaxWidth = 100'000;

bool isOneOf(wchar_t c, std::wstring_view set) { return set.find(c) != std::wstring_view::npos; }

struct Conversion {
    std::string flags;
    int width = 0;
    int precision = -1;
    wchar_t letter = 0;
};

int takeNumber(std::wstring_view& text) {
    int number = 0;
    for (; !text.empty() && text[0] >= L'0' && text[0] <= L'9'; text.remove_prefix(1))
        number = std::min(number * 10 + static_cast<int>(text[0] - L'0'), kMaxWidth + 1);
    return number;
}

/// Takes what follows a percent sign off the front of `text`.
std::optional<Conversion> takeConversion(std::wstring_view& text) {
    Conversion conversion;
    for (; !text.empty() && isOneOf(text[0], L"-+ #0"); text.remove_prefix(1))
        conversion.flags += static_cast<char>(text[0]);
    conversion.width = takeNumber(text);
    if (text.starts_with(L'.')) {
        text.remove_prefix(1);
        conversion.precision = takeNumber(text);
    }
    while (!text.empty() && isOneOf(text[0], L"hlLjzt")) text.remove_prefix(1);
    if (text.empty() || !isOneOf(text[0], L"diuoxXfFeEgGaAcs")) return std::nullopt;
    if (conversion.width > kMaxWidth || conversion.precision > kMaxWidth) return std::nullopt;
    conversion.letter = text[0];
    text.remove_prefix(1);
    return conversion;
}

/// Switches the calling thread, and no other, to the "C" locale for a scope.
class PlainLocale {
public:
    PlainLocale() : m_plain(newlocale(LC_ALL_MASK, "C", nullptr)), m_previous(uselocale(m_plain)) {}
    PlainLocale(const PlainLocale&) = delete;
    PlainLocale& operator=(const PlainLocale&) = delete;
    ~PlainLocale() {
        uselocale(m_previous);
        if (m_plain) freelocale(m_plain);
    }

private:
    locale_t m_plain;
    locale_t m_previous;
};

template <class Number> std::wstring print(const Conversion& conversion, const std::string& type, Number number) {
    const PlainLocale locale;
    const std::string format = '%' + conversion.flags + "*.*" + type;
    const auto printInto = [&](char* text, std::size_t room) {
        return std::max(std::snprintf(text, room, format.c_str(), conversion.width, conversion.precision, number), 0);
    };
    std::string text(static_cast<std::size_t>(printInto(nullptr, 0)), '\0');
    printInto(text.data(), text.size() + 1);
    return {text.begin(), text.end()};
}

std::wstring pad(const Conversion& conversion, std::wstring text) {
    if (conversion.precision >= 0) text.resize(std::min(text.size(), static_cast<std::size_t>(conversion.precision)));
    const auto width = static_cast<std::size_t>(conversion.width);
    const bool leftAligned = conversion.flags.find('-') != std::string::npos;
    if (text.size() < width) text.insert(leftAligned ? text.size() : 0, width - text.size(), L' ');
    return text;
}

std::wstring convert(const Conversion& conversion, const FormatArg& argument) {
    const bool wantsReal = isOneOf(conversion.letter, L"fFeEgGaA");
    const std::string letter(1, static_cast<char>(conversion.letter));
    const auto asSigned = static_cast<long long>(argument.bits);
    const auto asUnsigned = static_cast<unsigned long long>(argument.bits);

    if (argument.kind == Kind::Wide) return pad(conversion, std::wstring(argument.wide));
    if (argument.kind == Kind::Utf8)
        return pad(conversion, std::wstring(StringHelper::utf8ToWide(argument.utf8).view()));
    if (argument.kind == Kind::Real) return print(conversion, wantsReal ? letter : "f", argument.real);
    const bool isSigned = argument.kind == Kind::Signed;
    if (wantsReal)
        return print(conversion, letter, isSigned ? static_cast<double>(asSigned) : static_cast<double>(asUnsigned));
    if (conversion.letter == L'c') return pad(conversion, std::wstring(1, static_cast<wchar_t>(argument.bits)));
    if (isOneOf(conversion.letter, L"uoxX"))
        return print(conversion, "ll" + letter, argument.isLong ? asUnsigned : asUnsigned & 0xFFFFFFFF);
    return isSigned ? print(conversion, "lld", asSigned) : print(conversion, "llu", asUnsigned);
}

} // namespace

std::wstring formatText(std::wstring_view format, std::initializer_list<FormatArg> arguments) {
    std::wstring text;
    const FormatArg* next = arguments.begin();
    for (std::size_t percent; (percent = format.find(L'%')) != std::wstring_view::npos;) {
        text += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        std::wstring_view rest = format;
        if (const auto conversion = takeConversion(rest); conversion && next != arguments.end()) {
            text += convert(*conversion, *next++);
            format = rest;
        } else {
            text += L'%';
            if (format.starts_with(L'%')) format.remove_prefix(1);
        }
    }
    return text += format;
}

} // namespace vorn
