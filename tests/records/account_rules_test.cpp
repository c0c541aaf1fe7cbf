/*
 * Tests the arithmetic of an account's allowances: how energy, rush lives and plays are spent,
 * added, capped, unlocked and reset. Most tests start from Player, whose differing maxima show
 * which limit was applied, and read the result through Allowances, which puts eight counters in
 * one row so that a wrongly touched one stands out. Rules that depend on the clock are run through
 * WithTimeIn, which keeps the distance to the present exact.
 */
#include <tests/records/clock.h>
#include <vornproto/records/account_data.h>

#include <gtest/gtest.h>

using namespace test;
using Ints = std::vector<int>;

namespace {

constexpr int kDay = 86400;

/// Has game 7 of each kind, no plays left, and a different maximum for everything.
AccountData Player() {
    AccountData a;
    std::tie(a.m_iEnergyMax, a.m_iRushLifeMax) = std::tuple(100, 2);
    std::tie(a.m_iTrainingPlaysMax, a.m_iBrainPlaysMax, a.m_iMusicPlaysMax) = std::tuple(3, 4, 5);
    a.m_TrainingMap[7].m_iGameID = a.m_BrainMap[7].m_iGameID = a.m_MusicMap[7].m_iGameID = 7;
    return a;
}

/// Energy, rush lives, and the plays of training, brain and the four music counters.
Ints Allowances(const AccountData& a) {
    // `at` throws if game 7 is gone, so the callers also notice a reset that drops the record.
    const auto& [m0, m1, m2, m3] = a.m_MusicMap.at(7).m_iPlaysLeftByIndex;
    return {a.GetEnergy(),
            a.GetRushLife(),
            a.m_TrainingMap.at(7).m_iPlaysLeft,
            a.m_BrainMap.at(7).m_iPlaysLeft,
            m0,
            m1,
            m2,
            m3};
}

TEST(AccountEnergy, TheBonusIsSpentFirst) {
    // A cost of 5 takes the bonus of 3 and then 2 of the own 10, leaving 8. A cost above the total
    // ends at 0, a negative cost changes nothing, and a negative stock counts as 0, even at
    // INT_MIN.
    const struct {
        int own, bonus, cost, ownLeft, bonusLeft;
    } cases[] = {
        {10, 3, 2, 10, 1},    {10, 3, 5, 8, 0}, {10, 3, 20, 0, 0}, {10, 3, -1, 10, 3}, {10, INT_MIN, INT_MAX, 0, 0},
        {INT_MIN, 0, 1, 0, 0}};
    for (const auto& [own, bonus, cost, ownLeft, bonusLeft] : cases) {
        AccountData energy, lives;
        energy.m_iEnergy = lives.m_iRushLife = own;
        energy.m_BigTable.m_iBonusEnergy = lives.m_BigTable.m_iBonusRushLife = bonus;
        energy.CostEnergy(cost);
        lives.CostRushLife(cost);
        EXPECT_EQ((Ints{energy.GetEnergy(), energy.GetTotalEnergyNow()}), (Ints{ownLeft, ownLeft + bonusLeft}));
        EXPECT_EQ((Ints{lives.GetRushLife(), lives.GetTotalRushLife()}), (Ints{ownLeft, ownLeft + bonusLeft}));
    }
}

TEST(AccountEnergy, AdditionsStopAtTheMaximum) {
    AccountData a = Player();
    a.m_Activity.m_iCount = 4;
    a.m_Activity.m_bEnable = true;
    // While the activity is enabled its count of 4 raises the energy limit by 10 each, from 100 to
    // 140; rush lives keep their limit of 2. Negative amounts are ignored.
    for (const auto& [amount, energy, lives] : {std::tuple(1, 1, 1), {-1, 1, 1}, {INT_MAX, 140, 2}}) {
        a.AddEnergy(amount);
        a.AddRushLife(amount);
        EXPECT_EQ((Ints{a.GetEnergy(), a.GetRushLife()}), (Ints{energy, lives}));
    }
    a.m_Activity.m_bEnable = false;
    // Adding nothing still applies the limit, which is 100 again now that the activity is off, so
    // 140 drops to 100.
    a.AddEnergy(0);
    EXPECT_EQ(a.GetEnergy(), 100);
}

TEST(AccountEnergy, TheUnlockPriceRisesToFifty) {
    AccountData a;
    // The price is 5 * (count + 1), at most 50: a count of 3 gives 20 and 9 gives 50. INT_MAX must
    // not overflow on the way.
    for (const auto& [count, price] : {std::pair(0, 5), {3, 20}, {9, 50}, {10, 50}, {INT_MAX, 50}}) {
        a.m_iRushUnlockCount = count;
        EXPECT_EQ(a.GetRushUnlockPrice(), price);
    }
}

TEST(AccountEnergy, TheCountdownStaysWithinItsPeriod) {
    const auto countdown = [](const vorn::String& start) {
        AccountData a;
        a.m_EnergyTime = start;
        // A value no case expects, so a RecountEnergyTime that left the field alone would be
        // noticed.
        a.m_fEnergyCountdown = -1;
        a.RecountEnergyTime();
        return a.m_fEnergyCountdown;
    };
    // 400 seconds of the day have passed: 86400 - 400 = 86000. A start in the future gives a full
    // day, and one more than a day ago gives 0.
    EXPECT_EQ(WithTimeIn(-400, countdown), 86000);
    EXPECT_EQ(WithTimeIn(400, countdown), kDay);
    EXPECT_EQ(WithTimeIn(-kDay - 1, countdown), 0);
    EXPECT_EQ(countdown(L""), 0);
}

TEST(AccountRules, SumsAreHeldAtTheLimit) {
    AccountData a = Player();
    a.m_Activity.m_bEnable = true;
    a.m_Activity.m_iCount = a.m_iEnergy = a.m_iRushLife = a.m_iExtraCalorie = INT_MAX;
    a.m_BigTable.m_iBonusEnergy = a.m_BigTable.m_iBonusRushLife = a.m_TrainingMap[7].m_iTotalCalorie = 1;
    // Type 10 adds one rush life, here on top of INT_MAX.
    a.UnLock(10, 0, 0);
    EXPECT_EQ((Ints{a.GetTotalEnergyMax(), a.GetTotalEnergyNow(), a.GetTotalRushLife(), a.GetAllTotalCalorie()}),
              Ints(4, INT_MAX));
}

TEST(AccountVip, TheLimitsFollowTheEndTime) {
    const auto limits = [](const vorn::String& end) {
        AccountData a = Player();
        a.m_iVip = a.m_iVipDaysLeft = 4;
        a.m_VipEndTime = end;
        a.CheckVIP();
        // CheckVIP by itself refills nothing; the allowances come from OnGetVIP. The parentheses
        // in Ints(8, 0) make eight zeros, where braces would make the two numbers 8 and 0.
        EXPECT_EQ(Allowances(a), Ints(8, 0));
        a.OnGetVIP();
        return std::tuple(a.m_iVip, a.m_iVipDaysLeft, Allowances(a));
    };
    // The plays become 6 or 100, whatever maxima Player has set.
    const Ints plain{100, 2, 6, 6, 6, 6, 6, 6}, vip{1000, 3, 100, 100, 100, 100, 100, 100};
    // Only whole days count, so one second short of two days leaves 1. VIP still holds with one
    // second left and ends when none is left.
    EXPECT_EQ(WithTimeIn(2 * kDay - 1, limits), std::tuple(4, 1, vip));
    EXPECT_EQ(WithTimeIn(1, limits), std::tuple(4, 0, vip));
    EXPECT_EQ(WithTimeIn(0, limits), std::tuple(0, 0, plain));
    EXPECT_EQ(limits(L""), std::tuple(0, 0, plain));
}

TEST(AccountVip, CheckMaxDataOnlyLowers) {
    AccountData a = Player();
    a.m_iEnergy = a.m_iRushLife = a.m_TrainingMap[7].m_iPlaysLeft = a.m_BrainMap[7].m_iPlaysLeft = 500;
    a.m_MusicMap[7].m_iPlaysLeftByIndex = {500, 1, 0, 500};
    a.CheckMaxData();
    // Values already below their maximum, such as the music counters 1 and 0, are not raised.
    EXPECT_EQ(Allowances(a), (Ints{100, 2, 3, 4, 5, 1, 0, 5}));
}

TEST(AccountDay, UnlockRefillsOneGame) {
    // Types 1, 12 and 11 refill the plays of training, brain and one music counter, while type 10
    // adds a rush life. An unknown type or game and a music index outside 0 to 3 change nothing.
    const struct {
        int type, id, index;
        Ints after;
    } cases[] = {
        {1, 7, 0, {0, 0, 3, 0, 0, 0, 0, 0}},
        {12, 7, 0, {0, 0, 0, 4, 0, 0, 0, 0}},
        {11, 7, 3, {0, 0, 0, 0, 0, 0, 0, 5}},
        {10, 0, 0, {0, 1, 0, 0, 0, 0, 0, 0}},
        {11, 7, 4, Ints(8)},
        {11, 7, -1, Ints(8)},
        {1, 8, 0, Ints(8)},
        {2, 7, 0, Ints(8)},
    };
    for (const auto& [type, id, index, after] : cases) {
        AccountData a = Player();
        // The rush life from type 10 comes even with a maximum of 0, so it is an addition and not
        // a refill.
        a.m_iRushLifeMax = 0;
        a.UnLock(type, id, index);
        EXPECT_EQ(Allowances(a), after) << type << ' ' << id << ' ' << index;
        // An unknown id such as 8 must not create a record.
        EXPECT_EQ(a.m_TrainingMap.size(), 1u);
    }
}

TEST(AccountDay, TheResetsRefillEachKind) {
    AccountData a = Player();
    // The reference is read again after the resets, so they have to change the record in place; a
    // rebuilt map would leave it dangling.
    FGameTraining& training = a.m_TrainingMap[7];
    training.m_fBest = 9;
    training.m_bUnlockToday = true;
    a.m_iRushUnlockCount = 3;
    a.ResetTrainingMap();
    a.ResetBrainMap();
    a.ResetMusicMap();
    a.ResetRushMap();
    EXPECT_EQ(Allowances(a), (Ints{0, 2, 3, 4, 5, 5, 5, 5}));
    EXPECT_EQ(training.m_fBest, -1);
    EXPECT_FALSE(training.IsUnlock());
    // A price of 5 means that the unlock count is back at 0.
    EXPECT_EQ(a.GetRushUnlockPrice(), 5);
}

TEST(AccountDay, AMissedActivityDayLowersTheEnergy) {
    AccountData a = Player();
    a.m_Activity.m_iCount = 10;
    a.m_iEnergy = 200;
    FGameActivityChristmas current;
    current.m_bEnable = current.m_bFlag2 = true;
    current.m_iState = 2;
    a.ResetActivityMap(current);
    // The missed day takes 20 of the 200, and the flag and state come from `current`.
    EXPECT_EQ(a.GetEnergy(), 180);
    EXPECT_EQ(std::pair(a.m_Activity.m_bFlag2, a.m_Activity.m_iState), std::pair(true, 2));
}

TEST(AccountDay, ANewWeekClearsOnlyTheGamesWeekCalories) {
    AccountData a;
    std::tie(a.m_iExtraCalorie, a.m_iExtraWeekCalorie) = std::tuple(500, 5);
    for (const int id : {1, 2}) {
        a.m_TrainingMap[id].m_iTotalCalorie = 100 * id;
        a.m_TrainingMap[id].m_iWeekCalorie = id;
    }
    // 5 extra + 1 + 2 = 8. After the reset only the extra 5 remain, while the total stays 500 +
    // 100 + 200 = 800.
    EXPECT_EQ(a.GetAllWeekCalorie(), 8);
    a.ResetCalorie();
    EXPECT_EQ((Ints{a.GetAllTotalCalorie(), a.GetAllWeekCalorie()}), (Ints{800, 5}));
}

} // namespace
