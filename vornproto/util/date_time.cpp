#include <vornproto/util/date_time.h>

#include <vornproto/wire/cmd_packager.h>
#include <vornproto/wire/data_packager.h>

namespace {

vorn::String DateText(int year, int month, int day) { return vorn::String().format(L"%d-%02d-%02d", year, month, day); }

vorn::String TimeText(int hour, int minute, int second) {
    return vorn::String().format(L"%02d:%02d:%02d", hour, minute, second);
}

int InRangeOrLowest(int value, int lowest, int highest) { return value >= lowest && value <= highest ? value : lowest; }

/// Days since a fixed day long ago, in the Gregorian calendar.
std::int64_t DayNumber(const vorn::LocalTime& date) {
    // With years that begin in March the leap day comes last, and every five months hold 153 days.
    const std::int64_t year = date.year - (date.month < 3);
    const int month = (date.month + 9) % 12;
    return year * 365 + year / 4 - year / 100 + year / 400 + (month * 153 + 2) / 5 + date.day;
}

template <class Packer> bool ReadAsText(Packer& packer, CCustomBaseTime& value) {
    vorn::String text;
    if (!packer.Read(text)) return false;
    value.ConvertFromString(text.getBuffer());
    return true;
}

} // namespace

bool CCustomBaseTime::Write(CCmdPackager* packer) const { return packer->Write(ConvertToString()); }
bool CCustomBaseTime::Write(CDataPackager* packer) const { return packer->Write(ConvertToString()); }
bool CCustomBaseTime::Read(CCmdPackager* packer) { return ReadAsText(*packer, *this); }
bool CCustomBaseTime::Read(CDataPackager* packer) { return ReadAsText(*packer, *this); }

CCustomDate::CCustomDate(vorn::Time time) {
    const vorn::LocalTime local = time.getLocalTime();
    CCustomDate::ConvertFromString(DateText(local.year, local.month, local.day).getBuffer());
}

CCustomDate::CCustomDate(int year, int month, int day) {
    year = InRangeOrLowest(year, 2000, 2999);
    month = InRangeOrLowest(month, 1, 12);
    day = InRangeOrLowest(day, 1, vorn::getDaysInMonth(year, month));
    CCustomDate::ConvertFromString(DateText(year, month, day).getBuffer());
}

bool CCustomDate::ConvertFromString(const wchar_t* text) {
    return m_Time.convertFromString(vorn::String().format(L"%s 12:00:00", text).getBuffer());
}

vorn::String CCustomDate::ConvertToString() const {
    const vorn::LocalTime local = m_Time.getLocalTime();
    return DateText(local.year, local.month, local.day);
}

int CCustomDate::operator-(const CCustomDate& other) const {
    return static_cast<int>(DayNumber(m_Time.getLocalTime()) - DayNumber(other.m_Time.getLocalTime()));
}

CCustomTime::CCustomTime(int hour, int minute, int second) {
    const vorn::String text =
        TimeText(InRangeOrLowest(hour, 0, 23), InRangeOrLowest(minute, 0, 59), InRangeOrLowest(second, 0, 59));
    CCustomTime::ConvertFromString(text.getBuffer());
}

bool CCustomTime::ConvertFromString(const wchar_t* text) {
    return m_Time.convertFromString(vorn::String().format(L"2000-1-1 %s", text).getBuffer());
}

vorn::String CCustomTime::ConvertToString() const {
    const vorn::LocalTime local = m_Time.getLocalTime();
    return TimeText(local.hour, local.minute, local.second);
}

int CCustomTime::GetTotalSecond() const {
    const vorn::LocalTime local = m_Time.getLocalTime();
    return local.hour * 3600 + local.minute * 60 + local.second;
}

CCustomDateTime::CCustomDateTime(int year, int month, int day, int hour, int minute, int second)
    : CCustomDateTime(CCustomDate(year, month, day), CCustomTime(hour, minute, second)) {}

CCustomDateTime::CCustomDateTime(CCustomDate date, CCustomTime time) {
    m_Time.convertFromString((date.ConvertToString() + L" " + time.ConvertToString()).getBuffer());
}
