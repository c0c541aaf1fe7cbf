/*
 * Resets and totals the match record, and copies it without touching `m_bLocal`.
 */
#include <vornproto/records/account_match_data.h>

AccountMatchData3& AccountMatchData3::operator=(const AccountMatchData3& other) & {
    const bool kept = m_bLocal;
    // The cast selects the private assignment, which copies all members; without it this operator
    // would call itself endlessly.
    std::move(*this) = other;
    m_bLocal = kept;
    return *this;
}

void AccountMatchData3::WeekCleanData() {
    // Must run before `m_iValue19` is cleared: 2 to 5 become 5 to 8, and other values leave
    // `m_iValue21` alone.
    if (m_iValue19 >= 2 && m_iValue19 <= 5) m_iValue21 = m_iValue19 + 3;
    m_iValue1 = m_iValue8 = m_iValue19 = m_iValue20 = 0;
    m_iValue2 = 15;
}

void AccountMatchData3::ClearScoreMap() {
    m_ScoreMap[5] = -1;
    for (const int key : {2, 6, 7, 8, 9, 10, 11, 13}) m_ScoreMap[key] = 10'000;
}

int AccountMatchData3::GetTotalGameScore() const {
    // Unsigned, because signed overflow would be undefined.
    std::uint32_t total = 0;
    for (const auto& [key, score] : m_ScoreMap) total += static_cast<std::uint32_t>(score);
    return static_cast<int>(total);
}
