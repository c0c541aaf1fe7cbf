#pragma once

#include <vornproto/wire/fields.h>

class CCmdHead;

/// An event, limited in time, in which the player takes part day by day.
struct FGameActivityBase {
    int m_iActivityType = 0;
    int m_iValue1 = 1;
    vorn::String m_Str1, m_StartTime, m_EndTime, m_Str2;
    bool m_bFlag1 = false, m_bFlag2 = false;
    bool m_bEnable = false; ///< it was running at the last `CheckEnable`

    VORNPROTO_VIRTUAL_RECORD(m_iActivityType, m_iValue1, m_Str1, m_StartTime, m_EndTime, m_Str2, m_bFlag1, m_bEnable,
                             m_bFlag2)

    virtual bool DealActivity(CCmdHead* command) = 0;
    /// The player's progress as a compact text.
    virtual vorn::String ToString() = 0;
    virtual void FromString(const vorn::String& text) = 0;
    /// Sets `m_bEnable` by the current time, and returns it.
    virtual bool CheckEnable() = 0;
    /// To be called at each change of day.
    virtual void DailyClear() = 0;
};

/// The Christmas activity, whose count raises the energy maximum and falls when the player misses days.
struct FGameActivityChristmas : FGameActivityBase {
    /// The values of `m_iState`.
    static constexpr int kNotStarted = 1, kRunning = 2, kOver = 3;

    int m_iCount = 0;
    int m_iMissDays = 0;
    bool m_bToday = false; ///< the player took part today
    int m_iState = kNotStarted;

    VORNPROTO_DERIVED_RECORD(FGameActivityBase, m_iCount, m_iMissDays, m_bToday, m_iState)

    FGameActivityChristmas() { m_iActivityType = 1; }

    /// Handles no command: always false.
    bool DealActivity(CCmdHead* command) override;
    /// "count|today|missed days", such as "7|1|2".
    vorn::String ToString() override;
    /// Stops where the text stops matching, and leaves the later members as they are.
    void FromString(const vorn::String& text) override;
    /// Also sets `m_iState`. Start and end count as inside. With a type of 0 or below it never runs, and keeps its
    /// state.
    bool CheckEnable() override;
    /// While it runs, counts a day without the player and then takes the penalty for all days missed so far: 2 of the
    /// count for one, 3 for two, everything for more. The penalty recurs every day until the host lowers `m_iMissDays`.
    void DailyClear() override;
};
