/*
 * Checks how a ranking entry is read from bytes, how two entries compare and what an exchange
 * moves. Entries are built by hand or parsed from a literal payload. After an exchange they are
 * compared by the bytes they write, so no field has to be named.
 */
#include <tests/support/reading.h>
#include <vornproto/messages/packs/match_ranking.h>

using namespace test;

namespace {

GameMatchSortInfo Entry(int rank, int score, const wchar_t* dateTime) {
    GameMatchSortInfo entry;
    entry.m_Rank = rank;
    entry.m_Score = score;
    entry.m_DateTime = dateTime;
    return entry;
}

TEST(MatchRanking, EntryTravelsOutOfMemberOrder) {
    const auto entry = Parsed<GameMatchSortInfo>(Sequence(2, 3, 4, L"1", L"2", L"3", L"4", 7, 1, 5, 6, 8));
    EXPECT_EQ(Sequence(entry.m_Value1, entry.m_Rank, entry.m_Score, entry.m_Value4, entry.m_Value5, entry.m_Value6,
                       entry.m_Value7, entry.m_Value8, entry.m_DateTime),
              Sequence(1, 2, 3, 4, 5, 6, 7, 8, L"4"));
}

TEST(MatchRanking, TheLowerScoreRanksFirstAndThenTheEarlierTime) {
    // As texts these two would sort the other way.
    const wchar_t *early = L"2013-1-2 00:00:00", *late = L"2013-1-10 00:00:00";
    // Listed from first place to last, so an entry must be greater than the later ones only, and
    // neither greater nor less than itself. INT_MIN and INT_MAX catch a comparison by subtraction,
    // which would overflow.
    const GameMatchSortInfo ranking[] = {Entry(0, INT_MIN, late), Entry(0, -1, late), Entry(0, 5, early),
                                         Entry(0, 5, late), Entry(0, INT_MAX, early)};
    for (std::size_t i = 0; i < std::size(ranking); ++i) {
        for (std::size_t j = 0; j < std::size(ranking); ++j) {
            EXPECT_EQ(ranking[i] > ranking[j], i < j) << i << " > " << j;
            EXPECT_EQ(ranking[i]<ranking[j], i> j) << i << " < " << j;
        }
    }
}

TEST(MatchRanking, ExchangeLeavesEachSlotItsRank) {
    GameMatchSortInfo a = Entry(1, 10, L"a"), b = Entry(2, 20, L"b");
    // The ranks 1 and 2 stay put while score and time swap.
    GameMatchSortInfo::Exchange(a, b);
    GameMatchSortInfo::Exchange(a, a);
    EXPECT_EQ(Written(a), Written(Entry(1, 20, L"b")));
    EXPECT_EQ(Written(b), Written(Entry(2, 10, L"a")));
}

} // namespace
