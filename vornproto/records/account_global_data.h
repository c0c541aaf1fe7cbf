#pragma once

#include <vornproto/wire/fields.h>

/// The part of an account that is the same on every server.
struct AccountGlobalData {
    vorn::String m_Str1, m_Str2, m_Str3, m_Str4, m_Str5, m_Str6, m_Str7;
    std::vector<int> m_LastServerIds; ///< newest first
    bool m_Flag = false;
    int m_iValue1 = 0, m_iValue2 = 0;

    VORNPROTO_RECORD(m_Str1, m_Str2, m_Str3, m_Str4, m_Str5, m_Str6, m_Str7, m_Flag, m_iValue1, m_iValue2,
                     ListWith<kEmptyFirst | kLenient>(m_LastServerIds))

    // Moving copies, so a message that is moved from keeps this record whole, like the others it holds.
    AccountGlobalData() = default;
    AccountGlobalData(const AccountGlobalData&) = default;
    AccountGlobalData& operator=(const AccountGlobalData&) = default;

    /// Restores the defaults of all but `m_iValue2`.
    void Reset();

    /// 0 when there is none.
    int GetLastServerID() const;
    /// Moves or adds the id to the front, and drops the oldest if there are then over three. Ignores an id below 1.
    void AddLastServerID(int id);
    /// Such as "11|7|9|".
    vorn::String ConvertLastServerListToString() const;
    /// Appends every id above 0, duplicates included, however many there are.
    void ConvertLastServerListFromString(vorn::String text);
};
