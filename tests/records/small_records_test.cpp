/*
 * Tests the small rules of items, shops, prizes, activities, match seasons and home games, plus
 * the list of last servers. Rules that depend on the clock are tried a second either side of their
 * limit, and counters are tried at the ends of the int range. Where a method changes several
 * members at once, the written form of the whole record is compared, so a change to some other
 * written member shows up too.
 */
#include <tests/records/clock.h>
#include <tests/records/filled.h>
#include <tests/support/bytes.h>
#include <tests/support/log_capture.h>
#include <vornproto/records/classes.h>

using namespace test;

namespace {

TEST(Item, IsValidUntilTheSecondItExpires) {
    const auto isValid = [](const vorn::String& expiry, int id = 7, int count = 1) {
        FGameItem item;
        item.m_iItemID = id;
        item.m_iCount = count;
        item.m_ExpireTime = expiry;
        return item.IsValid();
    };
    // No expiry text means the item does not expire, while a text that is no date makes it
    // invalid.
    EXPECT_TRUE(isValid(L""));
    EXPECT_FALSE(isValid(L"", 0, 1));
    EXPECT_FALSE(isValid(L"", 7, 0));
    EXPECT_FALSE(isValid(L"no date"));
    EXPECT_TRUE(WithTimeIn(1, isValid));
    EXPECT_FALSE(WithTimeIn(0, isValid));
}

TEST(Shop, PositionsOutsideAListGiveNull) {
    auto shop = Filled<FGameShop>(2);
    // With the two lists of different lengths, position 1 is valid for items only, so a getter
    // that checked the wrong list would be caught.
    shop.m_ShopPays.pop_back();
    EXPECT_EQ(shop.GetShopItem(1), &shop.m_ShopItems[1]);
    EXPECT_EQ(shop.GetShopPay(0), &shop.m_ShopPays[0]);
    EXPECT_EQ(shop.GetShopPay(1), nullptr);
    EXPECT_EQ(shop.GetShopItem(-1), nullptr);
}

// A negative count in either stock means the prize has stock and SubtractSku changes nothing.
// Otherwise one is taken from the first stock, or from the second once the first is 0. INT_MAX
// beside 1 must work too, so the two cannot simply be added up as int.
TEST(Prize, DrawsOnTheFirstStockAndThenTheSecond) {
    const struct {
        std::pair<int, int> before, after;
        bool hadStock;
    } cases[] = {
        {{2, 3}, {1, 3}, true},   {{0, 3}, {0, 2}, true},   {{0, 0}, {0, 0}, false},
        {{-1, 1}, {-1, 1}, true}, {{1, -1}, {1, -1}, true}, {{INT_MAX, 1}, {INT_MAX - 1, 1}, true},
    };
    for (const auto& [before, after, hadStock] : cases) {
        FBigTableItem prize;
        std::tie(prize.m_iSku1, prize.m_iSku2) = before;
        EXPECT_EQ(prize.IsHaveSku(), hadStock);
        prize.SubtractSku();
        EXPECT_EQ(std::pair(prize.m_iSku1, prize.m_iSku2), after);
    }
}

// The text holds m_iCount, m_bToday and m_iMissDays. Reading stops at the first mismatch, and the
// members not reached keep their values: "9 |0|1" sets only the count, because a space stands
// before the bar. Numbers out of range stop at the int limits, and 256 makes the flag true.
TEST(Activity, TheTextIsReadAsFarAsItMatches) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"7|0|2", L"7|0|2"},           {L"", L"4|1|6"},
        {L"x|0|1", L"4|1|6"},           {L"9", L"9|1|6"},
        {L"9 |0|1", L"9|1|6"},          {L"9|-|1", L"9|1|6"},
        {L" +09|\t256|-3x", L"9|1|-3"}, {L"99999999999999999999999|0|-2147483649", L"2147483647|0|-2147483648"},
    };
    for (const auto& [text, expected] : cases) {
        FGameActivityChristmas activity;
        std::tie(activity.m_iCount, activity.m_bToday, activity.m_iMissDays) = std::tuple(4, true, 6);
        activity.FromString(text);
        EXPECT_EQ(activity.ToString(), expected);
    }
}

TEST(Activity, RunsFromItsFirstSecondToItsLast) {
    const auto state = [](const vorn::String& start, const vorn::String& end, int type = 1) {
        FGameActivityChristmas activity;
        std::tie(activity.m_StartTime, activity.m_EndTime, activity.m_iActivityType) = std::tie(start, end, type);
        // The flag starts out true, so CheckEnable must clear it itself when the activity does not
        // run.
        activity.m_bEnable = true;
        activity.m_iState = 0;
        const bool runs = activity.CheckEnable();
        EXPECT_EQ(activity.m_bEnable, runs);
        EXPECT_EQ(activity.m_iState == 2, runs);
        return activity.m_iState;
    };
    // With start and end at the same second, state 2 at that second proves that both ends are
    // included.
    const auto onlyThen = [&](const vorn::String& moment) { return state(moment, moment); };
    EXPECT_EQ(WithTimeIn(1, onlyThen), 1);
    EXPECT_EQ(WithTimeIn(0, onlyThen), 2);
    EXPECT_EQ(WithTimeIn(-1, onlyThen), 3);
    EXPECT_EQ(state(L"", L"9999-1-1 00:00:00"), 2);
    EXPECT_EQ(state(L"", L"9999-1-1 00:00:00", 0), 0);
}

// A day without m_bToday adds a miss, and the count then falls by 2 for one miss and by 3 for two,
// but not below 0. A day with it adds no miss, yet earlier ones still cost: 10|1|1 becomes 8|0|1.
// When the activity is not running, only the flag is cleared.
TEST(Activity, MissedDaysCostMoreAndMore) {
    const struct {
        bool runs;
        const wchar_t *before, *after;
    } cases[] = {
        {true, L"10|0|0", L"8|0|1"},
        {true, L"8|0|1", L"5|0|2"},
        {true, L"5|0|2", L"0|0|3"},
        {true, L"1|0|0", L"0|0|1"},
        {true, L"10|1|0", L"10|0|0"},
        {true, L"10|1|1", L"8|0|1"},
        {false, L"10|1|2", L"10|0|2"},
        {true, L"-2147483648|0|0", L"0|0|1"},
        {true, L"10|0|2147483647", L"0|0|2147483647"},
    };
    for (const auto& [runs, before, after] : cases) {
        FGameActivityChristmas activity;
        activity.m_bEnable = runs;
        activity.FromString(before);
        activity.DailyClear();
        EXPECT_EQ(activity.ToString(), after);
    }
}

// -7 marks an m_iValue21 left alone. Only 2 and 5 replace it, with 5 and 8, three more than
// m_iValue19, which the same reset sets to 0 and which must therefore be read first.
TEST(MatchSeason, TheWeeklyResetCarriesOverOnlySomeValues) {
    for (const auto& [value, carried] : {std::pair(1, -7), {2, 5}, {5, 8}, {6, -7}}) {
        auto season = Filled<AccountMatchData3>(2);
        season.m_iValue19 = value;
        season.m_iValue21 = -7;
        EXPECT_TRUE(season.IsJoinMatch());
        AccountMatchData3 expected = season;
        expected.m_iValue1 = expected.m_iValue8 = expected.m_iValue19 = expected.m_iValue20 = 0;
        expected.m_iValue2 = 15;
        expected.m_iValue21 = carried;

        season.WeekCleanData();
        EXPECT_EQ(Written(season), Written(expected));
        EXPECT_FALSE(season.IsJoinMatch());
    }
}

TEST(MatchSeason, ClearingKeepsOtherScoresAndTheTotalWraps) {
    AccountMatchData3 season;
    season.m_ScoreMap = {{3, INT_MAX}, {5, 2}};
    EXPECT_EQ(season.GetTotalGameScore(), INT_MIN + 1);
    season.m_ScoreMap[3] = 50;
    season.ClearScoreMap();
    // Key 3 keeps its 50. Key 5 goes back to -1 and eight others to 10000, which makes 80000 - 1 +
    // 50.
    EXPECT_EQ(season.GetTotalGameScore(), 79999 + 50);
}

TEST(HomeGame, LivesFollowVip) {
    auto home = Filled<AccountHomeData>();
    const auto lives = [&] { return std::pair(home.GetTotalRushLife(), home.m_iRushLifeMax); };
    home.ResetHomData(1);
    EXPECT_EQ(Written(home), Sequence(true, 2, 0, 4, 0, 5, 0, 0, true, L"", 5));
    home.OnLostVIP();
    EXPECT_EQ(lives(), std::pair(3, 3));
    // Spending 4 of 3 lives ends at 0, and losing VIP again lowers the maximum without refilling.
    // A cost of INT_MIN stops at INT_MAX instead of overflowing.
    home.CostRushLife(4);
    home.OnLostVIP();
    EXPECT_EQ(lives(), std::pair(0, 3));
    home.CostRushLife(INT_MIN);
    EXPECT_EQ(lives(), std::pair(INT_MAX, 3));
    home.OnGetVIP();
    EXPECT_EQ(lives(), std::pair(5, 5));
    home.ResetHomData(0);
    EXPECT_EQ(lives(), std::pair(3, 3));
}

TEST(HomeGame, PricesRiseWithPurchases) {
    for (const auto& [count, jumpOff, unlock] : {std::tuple(1, 50, 10), {2, 100, 20}, {5, 100, 20}, {6, 200, 40}}) {
        AccountHomeData jumped, unlocked;
        // The counters are set in separate records, so a price that read the wrong one would see
        // 0.
        jumped.m_iJumpOffCount = unlocked.m_iRushUnlockCount = count;
        EXPECT_EQ(jumped.GetHomeJumpOffCostDiamond(), jumpOff);
        EXPECT_EQ(unlocked.GetHomeRushUnlockPrice(), unlock);
    }
}

TEST(LastServers, TheNewestThreeAreKept) {
    AccountGlobalData global;
    EXPECT_EQ(global.GetLastServerID(), 0);
    // The second 7 moves to the front instead of appearing twice, 11 then pushes out 5, and 0 and
    // -3 are ignored.
    for (const int id : {5, 7, 9, 7, 11, 0, -3}) global.AddLastServerID(id);
    EXPECT_EQ(global.GetLastServerID(), 11);
    EXPECT_EQ(global.ConvertLastServerListToString(), L"11|7|9|");

    // Reading appends to the list without removing duplicates or holding it to three. An ID counts
    // only if a bar follows it, so the final 6 is left out.
    global.ConvertLastServerListFromString(L"4|x||0|4|6");
    EXPECT_EQ(global.m_LastServerIds, (std::vector{11, 7, 9, 4, 4}));
    // Both copies of 4 give way to one at the front.
    global.AddLastServerID(4);
    EXPECT_EQ(global.m_LastServerIds, (std::vector{4, 11, 7, 9}));
}

} // namespace
