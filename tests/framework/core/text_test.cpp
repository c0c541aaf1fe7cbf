/*
 * Checks strings, printf-like formatting and the log against literal results. The conversion and
 * format tests run tables in which a row pins down one rule. The log test writes from two threads
 * to two listeners, so it must join the second thread before it reads what was captured.
 */
#include <tests/support/log_capture.h>

#include <gtest/gtest.h>

#include <thread>

using vorn::String;
using vorn::StringHelper;

namespace {

TEST(Text, KeepsItsValueThroughGrowthAliasingAndMoves) {
    String text = L"体感";
    std::wstring expected = L"体感";
    for (int i = 0; i < 6; ++i) {
        // The argument is the string's own buffer, which growth may replace in mid-append. Two
        // units doubled six times make 128.
        text += text;
        expected += expected;
        ASSERT_EQ(text.getBuffer(), expected);
    }
    const String moved = std::move(text);
    // The source of a move is expected to keep its value.
    EXPECT_EQ(text, moved);
    text = L"short";
    EXPECT_EQ(text.format(L"%s %s", text, text).view(), L"short short");
    EXPECT_TRUE(String(static_cast<const wchar_t*>(nullptr)).isEmpty());
}

TEST(Text, IsCountedAndOrderedByUtf16Units) {
    const String face = L"a\U0001F600";
    EXPECT_EQ(face.getLength(), 3u);
    EXPECT_LT(face, String(L"a\uFF01")) << "a pair begins with D83D";
    EXPECT_GT(face, String(L"a\uD7FF"));
    EXPECT_EQ(face, String(L"a\xD83D\xDE00"));
    EXPECT_LT(String(L"ab"), String(L"abc"));
}

TEST(Text, ConvertsToAndFromUtf8) {
    EXPECT_EQ(StringHelper::wideToUtf8(L"aé张\U0001F600"), "aé张\U0001F600");
    EXPECT_EQ(StringHelper::utf8ToWide("aé张\U0001F600"), L"aé张\U0001F600");
    EXPECT_EQ(StringHelper::wideToUtf8(L"\xD800x"), "\uFFFDx");
    for (const char* malformed : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE5\xBC", "\x80", "\xFF"})
        EXPECT_EQ(StringHelper::utf8ToWide(malformed + std::string("x")), L"\uFFFDx");
}

TEST(Format, TakesEachArgumentByItsOwnType) {
    // The argument's type decides, whatever the letter says: %s prints 5. In the last row %n and
    // the oversized width stay as text and use up no argument, so the first %d gets the 1 and the
    // second, left without one, stays too.
    const std::pair<String, const wchar_t*> cases[] = {
        {String().format(L"%s|%s|%-4s|%3.1s", L"宽", "窄", String(L"ab"), L"xy"), L"宽|窄|ab  |  x"},
        {String().format(L"0x%04x %x %u %02d %ld", 0x13, -1, 7u, 5, -1LL << 40),
         L"0x0013 ffffffff 7 05 -1099511627776"},
        {String().format(L"%.2f %+08.1f %g %c 100%%", 5.0f, 2.25, 1e20, L'张'), L"5.00 +00002.2 1e+20 张 100%"},
        {String().format(L"%s %d %.1f", 5, L"text", 3), L"5 text 3.0"},
        {String().format(L"%n %999999999f %d %d %", 1), L"%n %999999999f 1 %d %"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Log, ReachesListenersFromAnyThreadAndDropsWhatTheyLog) {
    test::LogCapture log;
    const vorn::Log::Listener echo([](vorn::Log::Level, const String&) { vorn::Log::error(L"again"); });
    const auto logMany = [] {
        for (int i = 0; i < 100; ++i) vorn::Log::warning(L"%s", L"行");
    };
    std::thread other(logMany);
    logMany();
    other.join();
    // Two threads of 100 lines give 200; an echo that got through would add to them.
    EXPECT_EQ(log.Take(), test::Lines(200, "行"));
}

} // namespace
