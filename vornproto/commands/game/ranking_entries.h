#pragma once

#include <vornproto/records/ranking_rules.h>
#include <vornproto/wire/fields.h>

// The entries of the rankings. `Exchange` swaps two of them, but leaves each slot its own `m_Rank`.

/// An entry of the account ranking.
struct AccountSortInfo {
    int m_Value1 = 0, m_Rank = 0, m_Key1 = 0, m_Key2 = 0, m_Key3 = 0, m_Value6 = 0;
    vorn::String m_Text1, m_Text2;
    vorn::String m_DateTime; ///< as "2013-1-1 00:00:00"; any other form counts as 1970, and so wins ties

    VORNPROTO_RECORD(m_Text1, m_Value1, m_Rank, m_Key1, m_Key2, m_Key3, m_Text2, m_Value6, m_DateTime)

    static void Exchange(AccountSortInfo& a, AccountSortInfo& b) { vornproto::ExchangeEntries(a, b); }
    /// Whether this entry ranks before the other: by higher keys, taken in order, and then by the earlier date-time.
    bool operator>(const AccountSortInfo& other) const;
};

/// An entry of the brain ranking.
struct GameBrainSortInfo {
    int m_Value1 = 0, m_Rank = 0, m_Value3 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_RECORD(m_Rank, m_Value1, m_Value3, m_Text1, m_Text2, m_Text3)

    static void Exchange(GameBrainSortInfo& a, GameBrainSortInfo& b) { vornproto::ExchangeEntries(a, b); }
};

/// An entry of the calorie or the Mubo-calorie ranking.
struct GameCalorieSortInfo {
    int m_Value1 = 0, m_Rank = 0, m_Value3 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_RECORD(m_Rank, m_Value1, m_Value3, m_Text1, m_Text2)

    static void Exchange(GameCalorieSortInfo& a, GameCalorieSortInfo& b) { vornproto::ExchangeEntries(a, b); }
};

/// An entry of the Kinect ranking.
struct GameKinectSortInfo {
    int m_Value1 = 0, m_Rank = 0, m_Score = 0, m_Value4 = 0, m_Value5 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;
    vorn::String m_DateTime; ///< as "2013-1-1 00:00:00"; any other form counts as 1970, and so wins ties

    VORNPROTO_RECORD(m_Rank, m_Score, m_Value4, m_Text1, m_Text2, m_Value5, m_Value1, m_DateTime, m_Text3)

    static void Exchange(GameKinectSortInfo& a, GameKinectSortInfo& b) { vornproto::ExchangeEntries(a, b); }
    /// Whether this entry ranks before the other: by the higher score, and then by the earlier date-time.
    bool operator>(const GameKinectSortInfo& other) const;
};

/// An entry of the music ranking.
struct GameMusicSortInfo {
    int m_Value1 = 0, m_Rank = 0, m_Value3 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_RECORD(m_Rank, m_Value1, m_Value3, m_Text1, m_Text2)

    static void Exchange(GameMusicSortInfo& a, GameMusicSortInfo& b) { vornproto::ExchangeEntries(a, b); }
};

/// An entry of the rush ranking.
struct GameRushSortInfo {
    int m_Value1 = 0, m_Rank = 0, m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_RECORD(m_Rank, m_Value1, m_Value3, m_Value4, m_Text2, m_Text3, m_Text1)

    static void Exchange(GameRushSortInfo& a, GameRushSortInfo& b) { vornproto::ExchangeEntries(a, b); }
};
