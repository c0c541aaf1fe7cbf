#pragma once

#include <vornproto/records/game.h>

/// The account's record of the match season.
struct AccountMatchData3 {
    int m_iValue1 = 0, m_iValue2 = 15, m_iValue3 = 0, m_iValue4 = 5, m_iValue5 = 0, m_iValue6 = 5;
    int m_iValue7 = 0, m_iValue8 = 0, m_iValue9 = -1;
    vorn::String m_Str1;
    FGameMatch m_Match;
    int m_iValue10 = 0;
    bool m_bFlag1 = false, m_bFlag2 = true;
    int m_iValue11 = -1, m_iValue12 = 0, m_iValue13 = 0, m_iValue14 = 0;
    vorn::String m_Str2, m_Str3;
    int m_iValue15 = 0, m_iValue16 = 0;
    std::array<int, 6> m_iValueList{-1, -1, -1, -1, -1, -1};
    bool m_bFlag3 = false;
    int m_iValue17 = 0;
    bool m_bLocal = false; ///< neither carried nor assigned
    int m_iValue18 = 0, m_iValue19 = 0, m_iValue20 = 0, m_iValue21 = 0, m_iValue22 = 0, m_iValue23 = 0;
    bool m_bFlag4 = false;
    int m_iValue24 = 0, m_iValue25 = 0, m_iValue26 = 0, m_iValue27 = 0, m_iValue28 = 0, m_iValue29 = 0;
    vorn::String m_Str4, m_Str5, m_Str6, m_Str7;
    std::map<int, int> m_ScoreMap;

    VORNPROTO_RECORD(m_iValue1, m_iValue2, m_iValue3, m_bFlag4, m_iValue4, m_iValue5, m_iValue6, m_iValue7, m_iValue8,
                     m_Str1, m_Match, m_iValue19, m_iValue20, m_iValue18, m_iValue10, m_bFlag1, m_bFlag2, m_iValue11,
                     m_iValue12, m_iValue13, m_iValue14, m_Str2, m_iValue15, m_iValue16, m_iValue9, m_Str3, m_iValue21,
                     m_iValueList, m_bFlag3, m_iValue17, m_iValue24, m_iValue25, m_iValue26, m_iValue27, m_iValue28,
                     m_iValue29, m_Str4, m_Str5, m_Str6, m_Str7, m_iValue22, m_iValue23, MapWith<kLenient>(m_ScoreMap))

    AccountMatchData3() { ClearScoreMap(); }
    AccountMatchData3(const AccountMatchData3&) = default;
    /// Leaves `m_bLocal` as it is.
    AccountMatchData3& operator=(const AccountMatchData3& other) &;

    /// The weekly reset.
    void WeekCleanData();
    bool IsJoinMatch() const { return m_iValue19 > 0 && m_iValue20 > 0; }
    /// Gives nine scores their starting values, and leaves any others.
    void ClearScoreMap();
    /// The sum of the scores, which wraps at 32 bits.
    int GetTotalGameScore() const;

private:
    /// The compiler's assignment, which the public one builds on so that no member can be forgotten.
    AccountMatchData3& operator=(const AccountMatchData3&) && = default;
};
