/*
 * Checks the conversion between local time text and seconds since 1970, and the 64-bit arithmetic
 * of times and spans. The first test sets a zone with summer time, since its expected seconds hold
 * only there. Accepted texts are parsed and printed back; refused ones must leave the value
 * untouched.
 */
#include <vornproto/framework/core/time.h>

#include <tests/support/host_state.h>
#include <tests/support/log_capture.h>

#include <gtest/gtest.h>

namespace {

TEST(Time, ParsesAndPrintsLocalTime) {
    const test::TimeZone zone(test::TimeZone::kWithSummerTime);
    // The zone is an hour ahead of UTC in winter and two in summer: midnight of 2013-1-1 is
    // 1356998400 - 3600. On 2024-3-31 the clock skips from 2:00 to 3:00, so 2:30 is read by the
    // winter offset and prints as 3:30. As -1 is a valid time, only the returned bool tells of
    // failure.
    const struct {
        const wchar_t* text;
        std::int64_t seconds;
        const wchar_t* printed;
        int weekday;
    } cases[] = {
        {L"2013-1-1 00:00:00", 1356994800, L"2013-01-01 00:00:00", 2},
        {L"2000-01-01 04:00:00.000", 946695600, L"2000-01-01 04:00:00", 6},
        {L"2024-2-29 23:59:59.999", 1709247599, L"2024-02-29 23:59:59", 4},
        {L"2024-7-7 1:2:3", 1720306923, L"2024-07-07 01:02:03", 0},
        // A time that comes twice is the first, after a time in summer as after one in winter.
        {L"2024-10-27 2:30:00", 1729989000, L"2024-10-27 02:30:00", 0},
        {L"2024-10-27 3:00:00", 1729994400, L"2024-10-27 03:00:00", 0},
        {L"2024-10-27 2:30:00", 1729989000, L"2024-10-27 02:30:00", 0},
        {L"2024-3-31 2:30:00", 1711848600, L"2024-03-31 03:30:00", 0},
        {L"1970-1-1 00:59:59", -1, L"1970-01-01 00:59:59", 4},
        {L"2999-12-31 12:00:00", 32503633200, L"2999-12-31 12:00:00", 2},
    };
    for (const auto& c : cases) {
        vorn::Time time;
        EXPECT_TRUE(time.convertFromString(c.text)) << c.text;
        EXPECT_EQ(time.getSeconds(), c.seconds) << c.text;
        EXPECT_EQ(time.convertToString(), c.printed);
        // The fraction is dropped on reading, so even .999 prints as .000.
        EXPECT_EQ(time.convertToString(true), vorn::String(c.printed) + L".000");
        EXPECT_EQ(time.getLocalTime().weekday, c.weekday) << c.text;
    }
}

TEST(Time, RefusesOtherTextsAndKeepsItsValue) {
    const wchar_t* const texts[] = {
        nullptr,
        L"",
        L"2024-1-1",
        L"12:00:00",
        L"2024/1/1 0:0:0",
        L"2024-1-1 0:0",
        L"2024-1-1 0:0:0x",
        L"2024-1-1 0:0:0.",
        L"-1-1-1 0:0:0",
        L"99999999999-1-1 0:0:0",
        L"2024-0-1 0:0:0",
        L"2024-13-1 0:0:0",
        L"2024-1-0 0:0:0",
        L"2024-4-31 0:0:0",
        L"2023-2-29 0:0:0",
        L"2100-2-29 0:0:0",
        L"2024-1-1 24:0:0",
        L"2024-1-1 0:60:0",
        L"2024-1-1 0:0:60",
    };
    for (const wchar_t* text : texts) {
        vorn::Time time(42);
        EXPECT_FALSE(time.convertFromString(text)) << text;
        EXPECT_EQ(time.getSeconds(), 42) << text;
    }
}

TEST(Time, CountsInSixtyFourBits) {
    // 100000 days are 8640000000 s, and 3600 + 60 - 1 make the other 3659; 32 bits cannot hold the
    // sum.
    const vorn::TimeSpan span(100'000, 1, 1, -1);
    EXPECT_EQ(span.getTotalSeconds(), 8'640'003'659);
    EXPECT_EQ((vorn::Time(5) - span) - vorn::Time(5), vorn::TimeSpan(-8'640'003'659));
    EXPECT_EQ(vorn::Time(INT64_MAX).getLocalTime().month, 0);
}

} // namespace
