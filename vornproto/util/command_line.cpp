#include <vornproto/util/utility.h>

#include <algorithm>
#include <climits>
#include <new>
#include <vector>

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
bool EndsArgument(wchar_t c, bool quoted) { return c == L'\0' || (!quoted && IsBlank(c)); }

// Both move `next` past one argument and hand its characters to `put`.

template <class Put> void TakeProgramName(const wchar_t*& next, Put put) {
    for (bool quoted = false; !EndsArgument(*next, quoted); ++next) {
        if (*next == L'"')
            quoted = !quoted;
        else
            put(*next);
    }
}

template <class Put> void TakeArgument(const wchar_t*& next, Put put) {
    for (bool quoted = false;; ++next) {
        std::size_t backslashes = 0;
        for (; *next == L'\\'; ++next) ++backslashes;
        const bool isQuote = *next == L'"';
        for (std::size_t n = isQuote ? backslashes / 2 : backslashes; n > 0; --n) put(L'\\');

        if (EndsArgument(*next, quoted)) return;
        if (!isQuote || backslashes % 2 == 1) {
            put(*next);
        } else {
            if (quoted && next[1] == L'"') put(*++next); // a doubled quote stands for one, and still ends the quoting
            quoted = !quoted;
        }
    }
}

/// What follows "-name=" in the argument; null when it is not that parameter.
const wchar_t* MatchParameter(const wchar_t* argument, std::wstring_view name) {
    const wchar_t* next = CVORNUtility::SkipSpace(argument);
    if (*next != L'-' || !std::wstring_view(next + 1).starts_with(name)) return nullptr;
    next = CVORNUtility::SkipSpace(next + 1 + name.size());
    return *next == L'=' ? next + 1 : nullptr;
}

} // namespace

void CVORNUtility::parse_cmdline(const wchar_t* line, wchar_t** table, wchar_t* store, int* argumentCount,
                                 int* characterCount) {
    int arguments = 0, characters = 0;
    const auto put = [&](wchar_t c) {
        if (store) store[characters] = c;
        ++characters;
    };
    const wchar_t* next = line ? line : L"";
    do {
        if (table) table[arguments] = store ? store + characters : nullptr;
        if (arguments++ == 0)
            TakeProgramName(next, put);
        else
            TakeArgument(next, put);
        put(L'\0');
        while (IsBlank(*next)) ++next;
    } while (*next != L'\0');

    if (table) table[arguments] = nullptr;
    *argumentCount = arguments + 1;
    *characterCount = characters;
}

const wchar_t* CVORNUtility::SkipSpace(const wchar_t* text) {
    while (text && (*text == L' ' || (*text >= L'\t' && *text <= L'\r'))) ++text;
    return text;
}

vorn::String CVORNUtility::ParseParameterStr(const wchar_t* line, const wchar_t* name, const wchar_t* defaultValue) {
    int arguments = 0, characters = 0;
    parse_cmdline(line, nullptr, nullptr, &arguments, &characters);
    try {
        std::vector<wchar_t*> table(static_cast<std::size_t>(arguments));
        std::vector<wchar_t> store(static_cast<std::size_t>(characters));
        parse_cmdline(line, table.data(), store.data(), &arguments, &characters);
        for (wchar_t** argument = table.data(); *argument; ++argument)
            if (const wchar_t* value = MatchParameter(*argument, name ? name : L"")) return value;
    } catch (const std::bad_alloc&) {
        // A line too long to split counts as one without the parameter.
    }
    return defaultValue;
}

int CVORNUtility::ParseParameterInt(const wchar_t* line, const wchar_t* name, int defaultValue) {
    const vorn::String value = ParseParameterStr(line, name, L"");
    if (value.isEmpty()) return defaultValue;
    const wchar_t* next = SkipSpace(value.getBuffer());
    const int sign = *next == L'-' ? -1 : 1;
    if (*next == L'-' || *next == L'+') ++next;
    long long number = 0;
    for (; *next >= L'0' && *next <= L'9'; ++next)
        number = std::clamp<long long>(number * 10 + sign * static_cast<int>(*next - L'0'), INT_MIN, INT_MAX);
    return static_cast<int>(number);
}
