/*
 * Converts between seconds since 1970 and local calendar text, and reads a coarse clock for ticks.
 * `parse` accepts or refuses a whole text before `convertFromString` changes `m_seconds`. The
 * fields are first counted as if they were UTC, then shifted by the local offset, which is looked
 * up on both sides of the moment.
 */
#include <vornproto/framework/core/time.h>

#include <chrono>
#include <ctime>
#include <optional>

namespace vorn {
namespace {

// A cursor over a terminated text. A failed `mark` does not move it, which lets `parse` treat the
// fraction as optional, and neither method steps past the terminator.
class Scanner {
public:
    explicit Scanner(const wchar_t* text) : m_next(text) {}

    bool number(int& value, int mostDigits) {
        const wchar_t* first = m_next;
        for (value = 0; m_next - first < mostDigits && *m_next >= L'0' && *m_next <= L'9'; ++m_next)
            value = value * 10 + (*m_next - L'0');
        return m_next != first;
    }
    bool mark(wchar_t expected) {
        if (*m_next != expected) return false;
        ++m_next;
        return true;
    }
    bool atEnd() const { return *m_next == L'\0'; }

private:
    const wchar_t* m_next;
};

std::optional<LocalTime> parse(const wchar_t* text) {
    Scanner in(text);
    LocalTime t;
    int milliseconds = 0;
    const bool wellFormed = in.number(t.year, 4) && in.mark(L'-') && in.number(t.month, 2) && in.mark(L'-') &&
                            in.number(t.day, 2) && in.mark(L' ') && in.number(t.hour, 2) && in.mark(L':') &&
                            in.number(t.minute, 2) && in.mark(L':') && in.number(t.second, 2) &&
                            (!in.mark(L'.') || in.number(milliseconds, 3)) && in.atEnd();
    // The month is checked before `getDaysInMonth` is asked about it. 2013-2-29 fails here, as
    // that February has 28 days.
    const bool exists = wellFormed && t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                        t.day <= getDaysInMonth(t.year, t.month) && t.hour < 24 && t.minute < 60 && t.second < 60;
    return exists ? std::optional(t) : std::nullopt;
}

constexpr std::time_t kDay = 24 * 60 * 60;

/// How many seconds local time is ahead of UTC.
long offsetAt(std::time_t moment) {
    std::tm fields{};
    return localtime_r(&moment, &fields) ? fields.tm_gmtoff : 0;
}

} // namespace

bool Time::convertFromString(const wchar_t* text) {
    const std::optional<LocalTime> local = text ? parse(text) : std::nullopt;
    if (!local) return false;
    std::tm fields{};
    fields.tm_year = local->year - 1900;
    fields.tm_mon = local->month - 1;
    fields.tm_mday = local->day;
    fields.tm_hour = local->hour;
    fields.tm_min = local->minute;
    fields.tm_sec = local->second;
    // Not by mktime, whose choice around a change of the clocks depends on what it was asked before.
    const std::time_t asUtc = timegm(&fields);
    // `localtime_r` is not required to read the time zone setting itself.
    tzset();
    const long before = offsetAt(asUtc - kDay), after = offsetAt(asUtc + kDay);
    // The later offset counts only if it holds at the moment it yields and the earlier one does
    // not. With a change from +1 to +2 hours at 02:00, 03:30 takes +2. The skipped 02:30 fits
    // neither and keeps +1, which makes it 01:30 UTC, shown as 03:30. A repeated time fits both
    // and also keeps the earlier offset.
    const bool isPastChange = before != after && offsetAt(asUtc - before) != before && offsetAt(asUtc - after) == after;
    m_seconds = asUtc - (isPastChange ? after : before);
    return true;
}

String Time::convertToString(bool withMilliseconds) const {
    const LocalTime t = getLocalTime();
    // The value holds whole seconds, so the milliseconds are a fixed text.
    return String().format(L"%d-%02d-%02d %02d:%02d:%02d%s", t.year, t.month, t.day, t.hour, t.minute, t.second,
                           withMilliseconds ? L".000" : L"");
}

LocalTime Time::getLocalTime() const {
    constexpr std::int64_t kRange = std::int64_t{1} << 55; // keeps the year within an int
    const auto seconds = static_cast<std::time_t>(m_seconds);
    std::tm t{};
    if (m_seconds < -kRange || m_seconds > kRange || !localtime_r(&seconds, &t)) return {};
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

int getDaysInMonth(int year, int month) {
    // Leap years are included: February 2012 gives 29.
    const auto last = std::chrono::year(year) / month / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

Time time() { return Time(std::time(nullptr)); }

std::uint32_t getTimeTick() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    // The unsigned product may wrap, about every 49.7 days, so only differences between two
    // readings have a meaning.
    return static_cast<std::uint32_t>(now.tv_sec) * 1000 + static_cast<std::uint32_t>(now.tv_nsec / 1'000'000);
}

} // namespace vorn
