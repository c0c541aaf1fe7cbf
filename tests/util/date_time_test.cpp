/*
 * Tests dates, times and the two combined: numbers out of range, arithmetic, comparison and the
 * text form on both packers. The fixture sets a zone with summer time, where a day may last 23 or
 * 25 hours. Dates must still step by calendar days, while a date with a time measures the seconds
 * that passed.
 */
#include <vornproto/util/date_time.h>

#include <tests/support/bytes.h>
#include <tests/support/host_state.h>
#include <tests/support/log_capture.h>

#include <chrono>

namespace {

using test::operator+;

class DateTime : public testing::Test {
    test::TimeZone m_Zone{test::TimeZone::kWithSummerTime};
};

// A bad number gives way to the lowest one, 2000 for a year, and is not clamped: 31 April becomes
// the 1st. The years 1999 and 3000 are out, 2999 is in. The day is checked against its month and
// year, so 29 February stays in 2024 but not in 2100.
TEST_F(DateTime, ReplacesEachNumberThatIsOutOfRange) {
    const std::pair<vorn::String, const wchar_t*> cases[] = {
        {CCustomDate(2999, 12, 31).ConvertToString(), L"2999-12-31"},
        {CCustomDate(1999, 13, 0).ConvertToString(), L"2000-01-01"},
        {CCustomDate(3000, 0, 31).ConvertToString(), L"2000-01-31"},
        {CCustomDate(2024, 4, 31).ConvertToString(), L"2024-04-01"},
        {CCustomDate(2024, 2, 29).ConvertToString(), L"2024-02-29"},
        {CCustomDate(2100, 2, 29).ConvertToString(), L"2100-02-01"},
        {CCustomTime(23, 59, 59).ConvertToString(), L"23:59:59"},
        {CCustomTime(-1, 5, 60).ConvertToString(), L"00:05:00"},
        {CCustomDateTime(2024, 5, 6, 24, 60, 61).ConvertToString(), L"2024-05-06 00:00:00"},
        {CCustomDateTime(2024, 2, 29, 7, 8, 9).ConvertToString(), L"2024-02-29 07:08:09"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(DateTime, DatesCountCalendarDaysAcrossClockChangesAndCenturies) {
    using namespace std::chrono;
    const CCustomDate start(2024, 1, 1);
    // Steps of 97 days lead from 1999 to beyond 2400, past century years without a leap day. From
    // 21 to 366 the step is 1, which covers both clock changes of 2024.
    for (int n = -9000; n < 140'000; n += n >= 0 && n < 366 ? 1 : 97) {
        const year_month_day expected = sys_days(2024y / 1 / 1) + days(n);
        const CCustomDate date = start + n;
        CCustomDate moved = start;
        moved.AddDay(n);
        ASSERT_EQ(year(date.GetYear()) / date.GetMonth() / date.GetDay(), expected) << n;
        ASSERT_EQ(date.GetWeekDay(), static_cast<int>(weekday(expected).c_encoding())) << n;
        ASSERT_EQ(date - start, n);
        ASSERT_EQ(start - date, -n);
        ASSERT_TRUE(moved == date && moved <= date && moved >= date && date - 1 < moved && moved + 1 > date) << n;
        moved.ReduceDay(n);
        ASSERT_TRUE(moved == start) << n;
    }
}

// Comparison ignores the date that a time carries, subtraction does not. A plain time carries 1
// January 2000, two days before the other.
TEST_F(DateTime, TimesCompareByTheClockButSubtractWithTheirDates) {
    const CCustomTime plain(8, 30, 0);
    CCustomTime later = CCustomDateTime(2000, 1, 3, 8, 30, 0).GetTime();
    EXPECT_EQ(plain.GetTotalSecond(), 30'600);
    EXPECT_TRUE(later == plain);
    EXPECT_EQ(later - plain, 2 * 86'400);
    EXPECT_TRUE(later - 1 < plain && plain + 1 > later);
    // Adding 16 hours passes midnight to 00:30:00, and 61 seconds less is 00:28:59.
    later.AddSecond(16 * 3600);
    later.ReduceSecond(61);
    EXPECT_EQ(std::tuple(later.GetHour(), later.GetMinute(), later.GetSecond()), std::tuple(0, 28, 59));
}

// The clock skips an hour on 31 March 2024, so the same time of day lies 23 hours apart.
TEST_F(DateTime, DateTimesCountRealSecondsAndSplitIntoDateAndTime) {
    const CCustomDateTime before(2024, 3, 30, 23, 4, 5), after(2024, 3, 31, 23, 4, 5);
    const vorn::TimeSpan shortDay(0, 23, 0, 0);
    EXPECT_EQ(after - before, shortDay);
    EXPECT_TRUE(before < after && before + shortDay == after && after - shortDay == before);
    EXPECT_TRUE(CCustomDateTime(after.GetDate(), before.GetTime()) == after);
    EXPECT_EQ((std::array{after.GetYear(), after.GetMonth(), after.GetDay(), after.GetHour(), after.GetMinute(),
                          after.GetSecond(), after.GetWeekDay()}),
              (std::array{2024, 3, 31, 23, 4, 5, 0}));
}

// The packer holds a good text, a text that is no date, and bytes on which the third read fails.
// All three rounds must write the same text, so neither later read may touch the value.
template <class Packer> void ExpectTravelsAsText(CCustomBaseTime&& value, const wchar_t* read, const wchar_t* written) {
    auto packer = test::Holding<Packer>(test::Sequence(read, L"no date") + test::Hex("05 3100"));
    for (const bool succeeds : {true, true, false}) {
        EXPECT_EQ(value.Read(&packer), succeeds) << read;
        EXPECT_EQ(test::Written<Packer>(value), test::Sequence(written)) << read;
    }
    EXPECT_FALSE(value.ConvertFromString(nullptr));
}

TEST_F(DateTime, TravelsAsTextAndReadsATextThatIsNoDateWithoutChanging) {
    ExpectTravelsAsText<CCmdPackager>(CCustomDate(), L"2024-3-5", L"2024-03-05");
    ExpectTravelsAsText<CDataPackager>(CCustomTime(), L"8:30:0", L"08:30:00");
    ExpectTravelsAsText<CCmdPackager>(CCustomDateTime(), L"2013-1-1 00:00:00.000", L"2013-01-01 00:00:00");
    // The base class accepts the text as well, but writes an empty one.
    ExpectTravelsAsText<CDataPackager>(CCustomBaseTime(), L"2013-1-1 00:00:00", L"");
}

} // namespace
