#pragma once

#include <vornproto/framework/core/text.h>

#include <compare>
#include <cstdint>

namespace vorn {

/// A signed number of seconds.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t seconds) : m_seconds(seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : m_seconds(((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds) {}

    constexpr std::int64_t getTotalSeconds() const { return m_seconds; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_seconds = 0;
};

/// A moment as the local calendar and clock show it.
struct LocalTime {
    int year = 0;
    int month = 0; ///< 1 to 12
    int day = 0;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0; ///< 0 for Sunday to 6 for Saturday
};

/// The value of a default `Time`.
constexpr std::int64_t getTimeBias() { return 0; }

/// A moment, in seconds since 1970 began in UTC. Its texts and calendar fields are in local time.
class Time {
public:
    constexpr Time() = default;
    constexpr explicit Time(std::int64_t seconds) : m_seconds(seconds) {}

    /// Parses "2013-1-1 00:00:00", with or without leading zeroes and milliseconds (".000", which are dropped).
    /// Any other text, or a day or time that the calendar lacks, gives false and leaves the value as it was.
    /// A time that a change of the clocks repeats or skips is read by the clock before the change.
    bool convertFromString(const wchar_t* text);
    /// "2013-01-01 00:00:00", followed by ".000" if asked.
    String convertToString(bool withMilliseconds = false) const;
    /// All zero for a moment beyond the calendar's range.
    LocalTime getLocalTime() const;
    constexpr std::int64_t getSeconds() const { return m_seconds; }

    constexpr Time& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr Time& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr Time operator+(TimeSpan span) const { return Time(m_seconds + span.getTotalSeconds()); }
    constexpr Time operator-(TimeSpan span) const { return Time(m_seconds - span.getTotalSeconds()); }
    constexpr TimeSpan operator-(Time other) const { return TimeSpan(m_seconds - other.m_seconds); }
    constexpr auto operator<=>(const Time&) const = default;

private:
    std::int64_t m_seconds = getTimeBias();
};

/// The length of a month (1 to 12) in the Gregorian calendar.
int getDaysInMonth(int year, int month);

/// Now.
Time time();

/// A steady millisecond counter that wraps at 32 bits. It is cheap to read and advances in steps of a few.
std::uint32_t getTimeTick();

} // namespace vorn
