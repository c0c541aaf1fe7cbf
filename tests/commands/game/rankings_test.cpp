#include <tests/support/payloads.h>
#include <vornproto/commands/game/rankings.h>

using namespace test;

namespace {

/// Each entry ranks before those that follow it, and before no other.
template <class Entry> void ExpectStrictOrder(const std::vector<Entry>& ranking) {
    for (std::size_t a = 0; a < ranking.size(); ++a)
        for (std::size_t b = 0; b < ranking.size(); ++b) EXPECT_EQ(ranking[a] > ranking[b], a < b) << a << " > " << b;
}

// As texts these two would sort the other way.
constexpr const wchar_t* kEarly = L"2013-1-9 00:00:00";
constexpr const wchar_t* kLate = L"2013-1-10 00:00:00";

TEST(RankingOrder, GoesByHigherKeysAndThenByTheEarlierTime) {
    const auto entry = [](int key1, int key2, int key3, const wchar_t* dateTime) {
        return AccountSortInfo{0, 0, key1, key2, key3, 0, L"", L"", dateTime};
    };
    ExpectStrictOrder<AccountSortInfo>({entry(INT_MAX, 0, 0, kLate), entry(9, 99, 0, kLate), entry(9, 5, 99, kLate),
                                        entry(9, 5, 5, L"no date"), entry(9, 5, 5, kEarly), entry(9, 5, 5, kLate),
                                        entry(-1, 99, 99, kEarly)});
}

TEST(RankingOrder, GoesByTheHigherKinectScoreAndThenByTheEarlierTime) {
    const auto entry = [](int score, const wchar_t* dateTime) {
        return GameKinectSortInfo{0, 0, score, 0, 0, L"", L"", L"", dateTime};
    };
    ExpectStrictOrder<GameKinectSortInfo>({entry(6, kLate), entry(5, kEarly), entry(5, kLate), entry(-1, kEarly)});
}

TEST(RankingEntry, ExchangeLeavesEachSlotItsRank) {
    GameMusicSortInfo a{10, 1, 11, L"a", L"A"}, b{20, 2, 21, L"b", L"B"};
    GameMusicSortInfo::Exchange(a, b);
    GameMusicSortInfo::Exchange(a, a);
    EXPECT_EQ(Written(a), Written(GameMusicSortInfo{20, 1, 21, L"b", L"B"}));
    EXPECT_EQ(Written(b), Written(GameMusicSortInfo{10, 2, 11, L"a", L"A"}));
}

TEST(RankingReply, KeepsItsListUntilTheCountIsAcceptedAndThenOnlyWholeEntries) {
    CCmdReplySortRush reply;
    const ByteVector entry = Written(reply.m_Entry), array(101 * 4);
    const ByteVector beforeCount = Sequence(0, 0, 0, 0, 0, 0.0f) + entry + Sequence(L"");
    reply.m_List1.resize(5);

    // The array's bytes do not vouch for the count.
    EXPECT_FALSE(ReadPayload(reply, beforeCount + Sequence(100) + array + entry));
    EXPECT_EQ(reply.m_List1.size(), 5u);

    EXPECT_FALSE(ReadPayload(reply, beforeCount + Sequence(3) + array + entry + entry + Sequence(0)));
    EXPECT_EQ(reply.m_List1.size(), 2u);
}

TEST(RankingReply, ClaimsLittleMemoryForAFalseCount) {
    constexpr int kLeft = 100'000;
    CCmdReplySortKinect reply;
    const ByteVector payload =
        Sequence(0, 0, 0, 0, 0) + Written(reply.m_Entry) + Sequence(L"", kLeft) + ByteVector(kLeft);
    EXPECT_FALSE(ReadPayload(reply, payload));
    EXPECT_LE(reply.m_List1.capacity() * sizeof(GameKinectSortInfo), 100 * payload.size());
}

} // namespace
