#pragma once

#include <vornproto/wire/fields.h>

/// The home-game part of an account.
struct AccountHomeData {
    bool m_bFlag1 = false;
    int m_iValue1 = 0, m_iValue2 = 0, m_iValue3 = 0, m_iValue4 = 0;
    int m_iRushLife = 0, m_iRushLifeMax = 3;
    int m_iRushUnlockCount = 0; ///< bought since the daily reset
    bool m_bJumpOff = false;
    int m_iJumpOffCount = 0; ///< bought since the daily reset
    vorn::String m_Str1;

    VORNPROTO_RECORD(m_bFlag1, m_iValue1, m_iValue2, m_iValue3, m_iValue4, m_iRushLife, m_iRushUnlockCount,
                     m_iJumpOffCount, m_bJumpOff, m_Str1, m_iRushLifeMax)

    /// The daily reset: full lives (5 unless `vip` is 0, else 3) and the lowest prices.
    void ResetHomData(int vip);
    /// Raises the maximum to 5, and gives five lives up to it.
    void OnGetVIP();
    /// Lowers the maximum to 3, and the lives to it.
    void OnLostVIP();
    /// Never leaves fewer than 0. A negative amount adds lives, even beyond the maximum.
    void CostRushLife(int amount);
    int GetTotalRushLife() const { return m_iRushLife; }
    bool GetIsJumpOff() const { return m_bJumpOff; }

    // The price of the next one, which doubles after two purchases and again after six.
    int GetHomeJumpOffCostDiamond() const;
    int GetHomeRushUnlockPrice() const;
};
