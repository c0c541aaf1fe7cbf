#pragma once

#include <vornproto/framework/core/time.h>

#include <compare>

class CCmdPackager;
class CDataPackager;

/// A moment in local time that travels as its text.
///
/// The derived classes' constructors from numbers replace each that is out of range by its lowest value; years run
/// from 2000 to 2999. Weekdays count from 0 for Sunday.
class CCustomBaseTime {
public:
    CCustomBaseTime() = default;

    /// A text that does not parse gives false and leaves the value as it was.
    virtual bool ConvertFromString(const wchar_t* /*text*/) { return false; }
    virtual vorn::String ConvertToString() const { return {}; }

    bool Write(CCmdPackager* packer) const;
    bool Write(CDataPackager* packer) const;
    // Both succeed on any text that can be read, even one that does not parse.
    bool Read(CCmdPackager* packer);
    bool Read(CDataPackager* packer);

protected:
    explicit CCustomBaseTime(vorn::Time time) : m_Time(time) {}

    vorn::Time m_Time;
};

/// A day of the calendar, "2024-03-05". It is held as its noon, which no clock change moves to another day.
class CCustomDate : public CCustomBaseTime {
public:
    CCustomDate() = default;
    CCustomDate(vorn::Time time);
    CCustomDate(int year, int month, int day);
    static CCustomDate GetCurrentDate() { return vorn::time(); }

    bool ConvertFromString(const wchar_t* text) override;
    vorn::String ConvertToString() const override;

    int GetYear() const { return m_Time.getLocalTime().year; }
    int GetMonth() const { return m_Time.getLocalTime().month; }
    int GetDay() const { return m_Time.getLocalTime().day; }
    int GetWeekDay() const { return m_Time.getLocalTime().weekday; }

    bool operator==(const CCustomDate& other) const { return *this - other == 0; }
    std::weak_ordering operator<=>(const CCustomDate& other) const { return *this - other <=> 0; }

    /// Days of the calendar, however long the clock made them.
    int operator-(const CCustomDate& other) const;
    CCustomDate operator+(int days) const { return m_Time + Days(days); }
    CCustomDate operator-(int days) const { return m_Time - Days(days); }
    void AddDay(int days) { m_Time += Days(days); }
    void ReduceDay(int days) { m_Time -= Days(days); }

private:
    static vorn::TimeSpan Days(int days) { return {days, 0, 0, 0}; }
};

/// A time of day, "08:30:00". One made from a text or numbers lies on 1 January 2000; one made from a moment keeps
/// that moment's date, which comparisons ignore and the difference of two times does not.
class CCustomTime : public CCustomBaseTime {
public:
    CCustomTime() = default;
    CCustomTime(vorn::Time time) : CCustomBaseTime(time) {}
    CCustomTime(int hour, int minute, int second);
    /// Now.
    static CCustomTime GetTickCount() { return vorn::time(); }

    bool ConvertFromString(const wchar_t* text) override;
    vorn::String ConvertToString() const override;

    int GetHour() const { return m_Time.getLocalTime().hour; }
    int GetMinute() const { return m_Time.getLocalTime().minute; }
    int GetSecond() const { return m_Time.getLocalTime().second; }
    /// The clock's reading in seconds.
    int GetTotalSecond() const;

    bool operator==(const CCustomTime& other) const { return GetTotalSecond() == other.GetTotalSecond(); }
    std::weak_ordering operator<=>(const CCustomTime& other) const {
        return GetTotalSecond() <=> other.GetTotalSecond();
    }

    /// Seconds, cut to 32 bits.
    int operator-(const CCustomTime& other) const {
        return static_cast<int>((m_Time - other.m_Time).getTotalSeconds());
    }
    CCustomTime operator+(int seconds) const { return m_Time + vorn::TimeSpan(seconds); }
    CCustomTime operator-(int seconds) const { return m_Time - vorn::TimeSpan(seconds); }
    void AddSecond(int seconds) { m_Time += vorn::TimeSpan(seconds); }
    void ReduceSecond(int seconds) { m_Time -= vorn::TimeSpan(seconds); }
};

/// A date with a time, "2024-03-05 08:30:00".
class CCustomDateTime : public CCustomBaseTime {
public:
    CCustomDateTime() = default;
    CCustomDateTime(vorn::Time time) : CCustomBaseTime(time) {}
    CCustomDateTime(int year, int month, int day, int hour, int minute, int second);
    CCustomDateTime(CCustomDate date, CCustomTime time);
    static CCustomDateTime GetCurrentDateTime() { return vorn::time(); }

    bool ConvertFromString(const wchar_t* text) override { return m_Time.convertFromString(text); }
    vorn::String ConvertToString() const override { return m_Time.convertToString(false); }

    CCustomDate GetDate() const { return m_Time; }
    CCustomTime GetTime() const { return m_Time; }
    int GetYear() const { return m_Time.getLocalTime().year; }
    int GetMonth() const { return m_Time.getLocalTime().month; }
    int GetDay() const { return m_Time.getLocalTime().day; }
    int GetHour() const { return m_Time.getLocalTime().hour; }
    int GetMinute() const { return m_Time.getLocalTime().minute; }
    int GetSecond() const { return m_Time.getLocalTime().second; }
    int GetWeekDay() const { return m_Time.getLocalTime().weekday; }

    bool operator==(const CCustomDateTime& other) const { return m_Time == other.m_Time; }
    std::strong_ordering operator<=>(const CCustomDateTime& other) const { return m_Time <=> other.m_Time; }

    vorn::TimeSpan operator-(const CCustomDateTime& other) const { return m_Time - other.m_Time; }
    CCustomDateTime operator+(vorn::TimeSpan span) const { return m_Time + span; }
    CCustomDateTime operator-(vorn::TimeSpan span) const { return m_Time - span; }
};
