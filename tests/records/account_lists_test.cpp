/*
 * Tests the lists an account keeps: bag slots, gift boxes, missions, and the texts from which
 * missions, training and music are loaded. Most cases fill an AccountData by hand, call one
 * operation and compare the whole list, so that a change to a neighbouring entry is noticed too.
 * Texts are loaded over existing records, because what survives a load is part of the rules.
 */
#include <tests/records/clock.h>
#include <tests/records/filled.h>
#include <tests/support/log_capture.h>
#include <vornproto/records/account_data.h>

#include <gtest/gtest.h>

using namespace test;

namespace {

FGameItem Item(int id, int count, int stackMax = 10) {
    FGameItem item;
    std::tie(item.m_iItemID, item.m_iCount, item.m_iStackMax) = std::tie(id, count, stackMax);
    return item;
}

/// The slots' counts, each with a star if it is new.
std::string Show(const std::vector<FGameItem>& slots) {
    std::string text;
    for (const FGameItem& slot : slots)
        text += (text.empty() ? "" : " ") + std::to_string(slot.m_iCount) + (slot.m_bNew ? "*" : "");
    return text;
}

TEST(Bag, AddingTopsUpStacksAndThenOpensSlots) {
    // Each case starts with 8, 1 and 9 items, of which the first and last stack hold item 5 and
    // have room for 2 and 1. Adding 16 uses those 3 and leaves 13, which open slots of 10 and 3;
    // with a capacity of 4 the final 3 find no place. Then AddItem returns false, yet what did fit
    // stays. The star goes to the last slot filled, and only if everything fitted.
    const struct {
        int capacity;
        FGameItem item;
        bool fits;
        const char* after;
    } cases[] = {
        {0, Item(5, 2), true, "10* 1 9"},        {5, Item(5, 3), true, "10 1 10*"},
        {5, Item(5, 16), true, "10 1 10 10 3*"}, {4, Item(5, 16), false, "10 1 10 10"},
        {5, Item(5, 2, 0), true, "10* 1 9"},     {5, Item(5, 4, 0), false, "10 1 10"},
        {5, Item(0, 1), false, "8 1 9"},
    };
    for (const auto& [capacity, item, fits, after] : cases) {
        AccountData a;
        a.m_iBagCapacity = capacity;
        a.m_Items = {Item(5, 8), Item(6, 1), Item(5, 9)};
        EXPECT_EQ(a.AddItem(item), fits) << after;
        EXPECT_EQ(Show(a.m_Items), after);
    }
}

TEST(Bag, ExtremeCountsDoNotOverflow) {
    AccountData a;
    // The first stack is over its maximum and takes nothing. The second has more room than an int
    // can express and takes all: INT_MIN + INT_MAX = -1.
    a.m_Items = {Item(5, INT_MAX, INT_MIN), Item(5, INT_MIN, INT_MAX), Item(5, 2, 2), Item(6, -9)};
    EXPECT_TRUE(a.AddItem(Item(5, INT_MAX)));
    EXPECT_EQ(Show(a.m_Items), "2147483647 -1* 2 -9");
    // 2147483647 - 1 + 2 is one above INT_MAX, so the sum is held there.
    EXPECT_EQ(a.GetItemNum(5), INT_MAX);
}

TEST(Bag, UsingRemovesEmptySlotsAndOnlyItemsNeedALevel) {
    AccountData a;
    a.m_Items = {Item(5, 0), Item(6, 1), Item(7, 3)};
    a.m_Items[2].m_iNeedLevel = 2;
    a.m_GiftBoxes = a.m_Items;
    for (const int outside : {-1, 3}) {
        EXPECT_FALSE(a.UseItem(outside) || a.UseGiftBox(outside));
        a.DelItem(outside);
        a.DelGiftBox(outside);
    }
    // The first round meets a count of 0, which is removed without being used. The second uses up
    // item 6. The third reaches item 7, which as an item needs level 2 but as a gift box opens at
    // once, going from 3 to 2.
    for (const auto& [item, box] : {std::pair(false, false), {true, true}, {false, true}}) {
        EXPECT_EQ(a.UseItem(0), item);
        EXPECT_EQ(a.UseGiftBox(0), box);
    }
    EXPECT_EQ(Show(a.m_Items) + ", " + Show(a.m_GiftBoxes), "3, 2");
    a.m_iLevel = 2;
    EXPECT_TRUE(a.UseItem(0));
}

TEST(Bag, TrainingPowerLastsUntilItsItemExpires) {
    const auto secondsLeft = [](const vorn::String& expiry) {
        AccountData a;
        // The time comes from the first 407 slot; neither the 406 slot nor the later 407 without
        // an expiry changes it.
        a.m_Items = {Item(406, 1), Item(407, 1), Item(407, 1)};
        a.m_Items[1].m_ExpireTime = expiry;
        return a.GetTrainPowerTime().getTotalSeconds();
    };
    EXPECT_EQ(WithTimeIn(90, secondsLeft), 90);
    // A time that has passed is returned as negative, not as zero.
    EXPECT_EQ(WithTimeIn(-90, secondsLeft), -90);
    EXPECT_EQ(AccountData().GetTrainPowerTime(), vorn::TimeSpan(0));
}

TEST(Bag, NewFlagsAreClearedOnlyOnItemsMissionsAndTraining) {
    auto a = Filled<AccountData>(1);
    a.ClearNewFlag();
    const auto isNew = [](const auto& games) { return games.begin()->second.m_bNew; };
    EXPECT_FALSE(a.m_Items[0].m_bNew || a.m_Missions[0].m_bNew || isNew(a.m_TrainingMap));
    EXPECT_TRUE(a.m_GiftBoxes[0].m_bNew && isNew(a.m_MusicMap) && isNew(a.m_BrainMap) && isNew(a.m_KinectMap));
}

TEST(Missions, AreFoundByAnIdAboveZero) {
    AccountData a;
    a.m_Missions.resize(3);
    a.m_Missions[1].m_iGameID = a.m_Missions[2].m_iGameID = 4;
    // Two missions share id 4, and the first one wins.
    EXPECT_EQ(a.GetMission(4), &a.m_Missions[1]);
    EXPECT_EQ(a.GetMission(0), nullptr);
    EXPECT_EQ(a.GetMission(2), nullptr);
}

TEST(TextLists, MissionsAreSavedOnlyInFivesAndReadUpToTheFirstFlaw) {
    using Missions = std::vector<std::pair<int, int>>;
    const vorn::String five = L"3|1|_7|0|_12|2|_20|0|_41|1|_";
    const Missions all{{3, 1}, {7, 0}, {12, 2}, {20, 0}, {41, 1}};
    // Each text is loaded over the five missions. An empty text keeps them, any other listed here
    // replaces them, and a sixth entry is ignored. In 4|1_8|1|_ the bar after the first state is
    // missing, so reading stops after mission 4; in 4|1|_8 the missing state counts as 0.
    const std::pair<vorn::String, Missions> cases[] = {
        {L"", all},
        {five + L"42|1|_", all},
        {L"5|2|_4|1|_", {{4, 1}}},
        {L"4|1|_8", {{4, 1}, {8, 0}}},
        {L"4|1_8|1|_", {{4, 1}}},
        {L"x", {}},
    };
    for (const auto& [text, expected] : cases) {
        AccountData a;
        a.LoadMissionFromString(five);
        a.LoadMissionFromString(text);
        Missions loaded;
        for (const FGameMission& mission : a.m_Missions) loaded.emplace_back(mission.m_iGameID, mission.m_iState);
        EXPECT_EQ(loaded, expected);
        // Anything but a full set of five is saved as an empty text.
        EXPECT_EQ(a.SaveStringFromMission(), expected == all ? five : L"");
    }
}

TEST(TextLists, TrainingAndMusicAreMergedItemByItem) {
    AccountData a;
    a.m_TrainingMap[9].m_iGameID = 9;
    a.m_TrainingMap[5].m_iGameID = 5;
    a.m_TrainingMap[4].m_iTotalCalorie = 300;
    // Game 4 is replaced whole, which also clears its 300 calories, and its flag 2 is saved as 1.
    // The items x and 100 are skipped, 99999999999 is held at INT_MAX, and in 6|x|1 the flaw
    // leaves both fields 0. The final 7|2|0, which no underscore ends, adds nothing.
    a.LoadTrainingFromString(L"_4|3|2_x_100|1|1_2|99999999999|0_6|x|1_7|2|0");
    EXPECT_EQ(a.SaveStringFromTraining(), L"2|2147483647|0_4|3|1_6|0|0_9|0|0_");
    // Games 2, 4, 5, 6 and 9; game 5 is in the map although the saved text omits it. The size is
    // checked before the next line, as operator[] would insert a missing key.
    EXPECT_EQ(a.m_TrainingMap.size(), 5u);
    EXPECT_EQ(a.m_TrainingMap[4].m_iTotalCalorie, 0);

    a.m_MusicMap[7].m_iGameID = 7;
    a.LoadMusicFromString(L"999|1|1|1|1_1000|1|2|3|-4_");
    // Game 7 stays in the map but is not saved, and 999 is not taken in at all. Negative plays are
    // kept.
    EXPECT_EQ(a.SaveStringFromMusic(), L"1000|1|2|3|-4_");
    EXPECT_EQ(a.m_MusicMap.size(), 2u);
    EXPECT_EQ(a.m_MusicMap[1000].m_iPlaysLeftByIndex, (std::array{1, 2, 3, -4}));
}

} // namespace
