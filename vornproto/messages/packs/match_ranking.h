#pragma once

#include <vornproto/records/ranking_rules.h>
#include <vornproto/wire/fields.h>

/// One entry of the match ranking. The lower score ranks first, and of equal scores the earlier date-time.
struct GameMatchSortInfo {
    int m_Value1 = 0, m_Rank = 0, m_Score = 0, m_Value4 = 0, m_Value5 = 0, m_Value6 = 0, m_Value7 = 0, m_Value8 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;
    vorn::String m_DateTime; ///< as "2013-1-1 00:00:00"; any other form counts as 1970, and so wins ties

    /// Swaps all but the ranks.
    static void Exchange(GameMatchSortInfo& a, GameMatchSortInfo& b) { vornproto::ExchangeEntries(a, b); }
    /// Whether this entry ranks before the other.
    bool operator>(const GameMatchSortInfo& other) const {
        return vornproto::RanksBefore(*this, other, other.m_Score <=> m_Score);
    }
    bool operator<(const GameMatchSortInfo& other) const { return other > *this; }

    VORNPROTO_RECORD(m_Rank, m_Score, m_Value4, m_Text1, m_Text2, m_Text3, m_DateTime, m_Value7, m_Value1, m_Value5,
                     m_Value6, m_Value8)
};
