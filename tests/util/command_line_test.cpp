/*
 * Tests how a command line is split into arguments and how a named value is found in it. Lines
 * written by hand fix the quoting rules; the line that a real child reports must then split back
 * into the arguments it was started with.
 */
#include <vornproto/util/utility.h>

#include <tests/support/host_state.h>
#include <tests/support/log_capture.h>
#include <tests/support/process.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

using Arguments = std::vector<std::string>;

/// Splits into a table and a store of exactly the sizes that a first call asks for.
Arguments Split(const std::string& text) {
    const vorn::String line = vorn::StringHelper::utf8ToWide(text);
    int entries = 0, characters = 0;
    CVORNUtility::parse_cmdline(line.getBuffer(), nullptr, nullptr, &entries, &characters);
    // Neither the filler nor the table's first pointers are null, so the checks below prove that
    // the second call filled both to the last place.
    std::vector<wchar_t> store(characters, L'?');
    std::vector<wchar_t*> table(entries, store.data());
    CVORNUtility::parse_cmdline(line.getBuffer(), table.data(), store.data(), &entries, &characters);
    EXPECT_EQ(table.back(), nullptr);
    EXPECT_EQ(store.back(), L'\0');
    Arguments arguments;
    for (int i = 0; i < entries - 1; ++i) arguments.push_back(vorn::StringHelper::wideToUtf8(table[i]));
    return arguments;
}

// Before a quote, two backslashes give one and three give one with a plain quote; in the program's
// name a backslash does not protect the quote. A doubled quote within quotes gives one and ends
// them.
TEST(CommandLine, SplitsAtBlanksOutsideQuotes) {
    const std::pair<std::string, Arguments> cases[] = {
        {"", {""}},
        {" a", {"", "a"}},
        {"p \t a\tb\nc  ", {"p", "a", "b\nc"}},
        {R"("C:\my dir\"p.exe a)", {R"(C:\my dir\p.exe)", "a"}},
        {R"(p -name="a b" "" "open end)", {"p", "-name=a b", "", "open end"}},
        {R"(p a\\\"b a\\"b c" \\d\)", {"p", R"(a\"b)", R"(a\b c)", R"(\\d\)"}},
        {R"(p "a""b c")", {"p", R"(a"b)", "c"}},
    };
    for (const auto& [line, arguments] : cases) EXPECT_EQ(Split(line), arguments) << line;
}

TEST(CommandLine, OfAProcessSplitsBackIntoItsArguments) {
    const test::ScratchFolder scratch;
    std::filesystem::create_symlink(COMMAND_LINE_HOST, scratch / "my program\\");
    Arguments arguments{scratch / "my program\\", "-name=大厅\t一", ""};
    // Each text shorter than four grows into four longer ones, which gives 1 + 4 + 16 + 64 + 256 =
    // 341 texts.
    for (std::size_t i = 2; arguments[i].size() < 4; ++i) // every text of up to four awkward characters
        for (const char c : {'a', ' ', '"', '\\'}) arguments.push_back(arguments[i] + c);
    arguments.emplace_back();

    test::Process host(arguments);
    ASSERT_EQ(host.Wait(), 0);
    EXPECT_EQ(Split(host.Output()), arguments);
}

// For `port`, 8000 wins: `-portx`, `-port` without a value and `-Port` do not match, and the 4
// comes later.
TEST(CommandLine, GivesTheFirstValueOfExactlyThatName) {
    const wchar_t* line = LR"(-own=0 -portx=1 -port port=2 -Port=3 -port=8000 -port=4 " -name = a=b " -level= -)";
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"own", L"0"}, {L"port", L"8000"}, {L"po", L"none"}, {L"name", L" a=b "}, {L"level", L""},
    };
    for (const auto& [name, value] : cases) EXPECT_EQ(CVORNUtility::ParseParameterStr(line, name, L"none"), value);
    EXPECT_EQ(CVORNUtility::SkipSpace(nullptr), nullptr);
    EXPECT_STREQ(CVORNUtility::SkipSpace(L" \t\n\v\f\r\u3000"), L"\u3000");
}

// A missing name or an empty value gives the default 7, but a value without a number gives 0.
// Numbers beyond the range of int stop at its limits.
TEST(CommandLine, ReadsTheNumberThatAValueBeginsWith) {
    const std::pair<const wchar_t*, int> cases[] = {
        {L"p", 7},
        {L"p -n=", 7},
        {L"p -n=abc", 0},
        {L"p -n=012abc", 12},
        {L"p \"-n= +5\"", 5},
        {L"p -n=-15", -15},
        {L"p -n=2147483648", INT_MAX},
        {L"p -n=-99999999999999999999999", INT_MIN},
    };
    for (const auto& [line, number] : cases) EXPECT_EQ(CVORNUtility::ParseParameterInt(line, L"n", 7), number) << line;
}

} // namespace
