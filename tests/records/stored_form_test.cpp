/*
 * Compares the bytes that records write with sequences spelled out by hand, and checks what
 * reading does to a record that already holds data. Filled records show the order of the members,
 * and newly built ones show the default values. The helpers build up the parts that several forms
 * share, and the tests join them with +, which adds nothing in between. The last tests feed in
 * counts that are negative, too large or cut off, and look at which entries remain.
 */
#include <tests/records/filled.h>
#include <tests/support/bytes.h>
#include <vornproto/records/classes.h>

// These forms are the players' stored data. Each order is stated here a second time, and must never change.

using namespace test;

namespace {

/// Numbers and texts all differ in a filled record. Flags cannot, so each in turn is the only one set.
template <class T, class Expected> void ExpectForm(Expected expected, std::initializer_list<bool T::*> flags = {}) {
    T record = Filled<T>();
    EXPECT_EQ(Written<CDataPackager>(record), expected(record));
    // With all flags set, two swapped ones would give the same bytes. With one set at a time, they
    // give 1 0 instead of 0 1. The expected form is computed anew because the record has changed.
    for (const auto chosen : flags) {
        for (const auto flag : flags) record.*flag = flag == chosen;
        EXPECT_EQ(Written<CDataPackager>(record), expected(record));
    }
}

// Bytes left over count as a failure, since Read alone may succeed without using them all. The
// record keeps whatever was read before a failure, and some tests look at that.
template <class T> bool Load(T& record, const ByteVector& bytes) {
    CDataPackager packer = Holding<CDataPackager>(bytes);
    return record.Read(&packer) && packer.GetBytesLeft() == 0;
}

// A fixed array is written without a count, as its length is part of the type.
template <std::size_t N> ByteVector Each(const std::array<int, N>& values) {
    return std::apply([](auto... value) { return Sequence(value...); }, values);
}

ByteVector Zeroes(std::size_t count) { return ByteVector(count); }

// The kinds of game write this part first and then add their own members, so a change here moves
// the bytes of all of them. Note that m_fResultMax comes before m_fResultMin.
ByteVector CommonPart(const FGameObject& g) {
    return Sequence(g.m_iGameType, g.m_iGameID, g.m_iPlaysLeft, g.m_iValue1, g.m_iValue2, g.m_iOrder) +
           Sequence(g.m_Str1, g.m_Str2, g.m_Str3, g.m_Str4, g.m_Str5, g.m_Str6, g.m_GoalFormat, g.m_ScoreFormat) +
           Sequence(g.m_fResult, g.m_fScore, g.m_fBest) +
           Sequence(g.m_bUnlockToday, g.m_bUnlock, g.m_bNew, g.m_bFlag1, g.m_bFlag2) +
           Sequence(g.m_iValue3, g.m_fResultMax, g.m_fResultMin, g.m_iTotalCalorie, g.m_iWeekCalorie);
}

// After the type come five ints, of which m_iValue1 and m_iOrder are 1. Eight zero bytes are the
// eight empty texts, one length byte each. Result and best start at -1 and the score at 0. Then 5
// + 4 bytes cover the flags and m_iValue3, and the last 8 the two calorie counts. The two float
// forms begin with their length: 09 before nine bytes, 08 before eight.
ByteVector NewCommonPart(int type) {
    const ByteVector minusOne = Hex("09 2d312e303030303030"), zero = Hex("08 302e303030303030");
    return Sequence(type) + Hex("00000000 00000000 00000001 00000000 00000001") + Zeroes(8) + minusOne + zero +
           minusOne + Zeroes(5 + 4) + zero + zero + Zeroes(8);
}

/// An account up to its first list.
ByteVector AccountHead(const AccountData& a, int firstPeriod) {
    // The energy period is in the form twice. Writing puts m_iEnergyPeriod in both places, but
    // reading keeps only the second, so the first is a parameter that a test can set to something
    // else.
    return Sequence(a.m_iValue1, a.m_Str1, a.m_Str2, a.m_Str3, a.m_EnergyTime, a.m_Str4, a.m_Str5) +
           Sequence(a.m_iValue13, a.m_iValue14, a.m_iValue15, a.m_iLevel) +
           Sequence(a.m_iValue2, a.m_iValue3, a.m_iValue4, a.m_iValue5, a.m_iValue6) +
           Sequence(a.m_iEnergy, a.m_iEnergyMax, firstPeriod, a.m_iEnergyPeriod, a.m_iValue18) +
           Sequence(a.m_fEnergyCountdown, a.m_fValue1, a.m_iValue7, a.m_iNewbieFlags, a.m_iMusicNewbieFlags) +
           Sequence(a.m_iBagCapacity, a.m_iValue8, a.m_iVip, a.m_iVipDaysLeft, a.m_iValue17, a.m_VipEndTime) +
           Sequence(a.m_iValue9, a.m_iRushLife, a.m_Str7, a.m_iValue10, a.m_iRushUnlockCount, a.m_iValue11) +
           Sequence(a.m_iValue16, a.m_Str6, a.m_iRushLifeMax) +
           Sequence(a.m_iTrainingPlaysMax, a.m_iBrainPlaysMax, a.m_iMusicPlaysMax) +
           Sequence(a.m_iExtraCalorie, a.m_iExtraWeekCalorie, a.m_iValue12) + Written(a.m_Activity);
}

TEST(StoredForm, Games) {
    using G = FGameObject;
    // The five shared flags are told apart here once, so the other kinds list only flags of their
    // own, and only where they have several.
    ExpectForm<G>(CommonPart, {&G::m_bFlag1, &G::m_bFlag2, &G::m_bUnlockToday, &G::m_bUnlock, &G::m_bNew});
    ExpectForm<FGameTraining>([](auto& g) { return CommonPart(g) + Sequence(g.m_iValue4); });
    ExpectForm<FGameMission>(
        [](auto& g) { return CommonPart(g) + Sequence(g.m_fGolden, g.m_fSilver, g.m_fCopper, g.m_iState); });
    ExpectForm<FGameMatch>(
        [](auto& g) { return CommonPart(g) + Sequence(g.m_fGoal, g.m_bFlag3, g.m_iValue4, g.m_cValue1); });
    ExpectForm<FGameRush>(
        [](auto& g) {
            // The member numbers do not follow the wire order: m_iValue8 comes before m_iValue7,
            // and m_Str8 before m_Str7.
            return CommonPart(g) + Sequence(g.m_fGoal, g.m_iValue4, g.m_iValue5, g.m_Str8) +
                   Sequence(g.m_bFlag3, g.m_bFlag4, g.m_bFlag5, g.m_iValue6, g.m_iValue8, g.m_iValue7, g.m_Str7);
        },
        {&FGameRush::m_bFlag3, &FGameRush::m_bFlag4, &FGameRush::m_bFlag5});
    ExpectForm<FGameMusic>([](auto& g) {
        return CommonPart(g) + Sequence(g.m_iValue4, g.m_iValue5) + Each(g.m_iPlaysLeftByIndex) + Each(g.m_iValues1) +
               Each(g.m_iValues2) + Sequence(g.m_fValue1, g.m_fValue2);
    });
    ExpectForm<FGameBrain>([](auto& g) { return CommonPart(g) + Sequence(g.m_Str7, g.m_bFlag3); });
}

// Zeroes stands for runs of members that start at zero, false or empty. The 6 bytes of a match are
// a flag, an int and a one-byte value; the 44 of music are m_iValue5 and ten array elements.
// Kinect and newbie games add nothing to the common part.
TEST(StoredForm, NewGames) {
    EXPECT_EQ(Written(FGameObject()), NewCommonPart(0));
    EXPECT_EQ(Written(FGameTraining()), NewCommonPart(1) + Sequence(1));
    EXPECT_EQ(Written(FGameMission()), NewCommonPart(2) + Sequence(0.f, 0.f, 0.f, 0));
    EXPECT_EQ(Written(FGameMatch()), NewCommonPart(3) + Sequence(0.f) + Zeroes(6));
    EXPECT_EQ(Written(FGameRush()), NewCommonPart(10) + Sequence(0.f) + Zeroes(24) + Sequence(L"sport"));
    EXPECT_EQ(Written(FGameMusic()), NewCommonPart(11) + Sequence(-1) + Zeroes(44) + Sequence(0.f, 0.f));
    EXPECT_EQ(Written(FGameBrain()), NewCommonPart(12) + Hex("00 01"));
    EXPECT_EQ(Written(FGameKinect()), NewCommonPart(14));
    EXPECT_EQ(Written(FGameNewbie()), NewCommonPart(15));
}

TEST(StoredForm, OtherNewRecords) {
    EXPECT_EQ(Written(FGameItem()), Zeroes(35));
    EXPECT_EQ(Written(FGameActivityChristmas()), Sequence(1, 1) + Zeroes(16) + Sequence(1));
    EXPECT_EQ(Written(AccountHomeData()), Zeroes(31) + Sequence(3));
    EXPECT_EQ(Written(MemberData()), Zeroes(175));
    EXPECT_EQ(Written(HomeData()), Hex("ffffffff ffffffff 00 ffffffff 00 ffffffff 00 00000000"));
    // The final zeros are six empty lists at 4 bytes each, 100 ints of m_ValueMap, the count of
    // the brain games, and the big table with seven ints and two counts.
    EXPECT_EQ(Written(AccountData()), Zeroes(22) + Sequence(1) + Zeroes(28) + Sequence(86400, 86400, 0, 0.f, 0.f) +
                                          Zeroes(87) + Written(FGameActivityChristmas()) + Zeroes(24 + 400 + 4 + 36));
    // The score map ends the form as a count of 9 followed by pairs of key and score.
    EXPECT_EQ(Written(AccountMatchData3()), Sequence(0, 15, 0, false, 5, 0, 5, 0, 0, L"") + Written(FGameMatch()) +
                                                Zeroes(17) + Sequence(true, -1) + Zeroes(21) +
                                                Sequence(-1, L"", 0, -1, -1, -1, -1, -1, -1) + Zeroes(41) +
                                                Sequence(9, 2, 10000, 5, -1, 6, 10000, 7, 10000, 8, 10000, 9, 10000, 10,
                                                         10000, 11, 10000, 13, 10000));
}

TEST(StoredForm, ItemsPrizesAndActivity) {
    ExpectForm<FGameItem>([](auto& i) {
        return Sequence(i.m_iItemID, i.m_iCount, i.m_iValue1, i.m_iNeedLevel, i.m_iStackMax) +
               Sequence(i.m_Str1, i.m_Str2, i.m_Str3, i.m_Str4, i.m_Str5) +
               Sequence(i.m_iValue3, i.m_ExpireTime, i.m_bNew, i.m_iValue2);
    });
    ExpectForm<FBigTableItem>([](auto& i) {
        return Sequence(i.m_iItemID, i.m_iValue1, i.m_iValue2, i.m_iValue3, i.m_iSku1, i.m_iSku2, i.m_iValue4) +
               Sequence(i.m_Str1, i.m_Str2);
    });
    const auto t = Filled<AccountBigTableData>(1);
    // An entry of the map is written without its key, so it has the same form as an entry of the
    // list.
    EXPECT_EQ(Written(t), Sequence(t.m_iValue1, t.m_iValue2, t.m_iValue3, t.m_iValue4, t.m_iValue5) +
                              Sequence(t.m_iBonusEnergy, t.m_iBonusRushLife, 1) + Written(t.m_ItemMap.begin()->second) +
                              Sequence(1) + Written(t.m_ItemList[0]));
    using A = FGameActivityChristmas;
    ExpectForm<A>(
        [](auto& a) {
            return Sequence(a.m_iActivityType, a.m_iValue1, a.m_Str1, a.m_StartTime, a.m_EndTime, a.m_Str2) +
                   Sequence(a.m_bFlag1, a.m_bEnable, a.m_bFlag2, a.m_iCount, a.m_iMissDays, a.m_bToday, a.m_iState);
        },
        {&A::m_bFlag1, &A::m_bFlag2, &A::m_bEnable, &A::m_bToday});
}

TEST(StoredForm, CompanionsOfTheAccount) {
    using M = AccountMatchData3;
    // m_bLocal is among the flags but not in the expected bytes, so the test passes only if it is
    // never written. The 0 at the end is the count of the empty score map.
    ExpectForm<M>(
        [](auto& m) {
            return Sequence(m.m_iValue1, m.m_iValue2, m.m_iValue3, m.m_bFlag4, m.m_iValue4, m.m_iValue5) +
                   Sequence(m.m_iValue6, m.m_iValue7, m.m_iValue8, m.m_Str1) + Written(m.m_Match) +
                   Sequence(m.m_iValue19, m.m_iValue20, m.m_iValue18, m.m_iValue10, m.m_bFlag1, m.m_bFlag2) +
                   Sequence(m.m_iValue11, m.m_iValue12, m.m_iValue13, m.m_iValue14, m.m_Str2) +
                   Sequence(m.m_iValue15, m.m_iValue16, m.m_iValue9, m.m_Str3, m.m_iValue21) + Each(m.m_iValueList) +
                   Sequence(m.m_bFlag3, m.m_iValue17, m.m_iValue24, m.m_iValue25, m.m_iValue26, m.m_iValue27) +
                   Sequence(m.m_iValue28, m.m_iValue29, m.m_Str4, m.m_Str5, m.m_Str6, m.m_Str7) +
                   Sequence(m.m_iValue22, m.m_iValue23, 0);
        },
        {&M::m_bFlag1, &M::m_bFlag2, &M::m_bFlag3, &M::m_bFlag4, &M::m_bLocal});
    ExpectForm<AccountHomeData>(
        [](auto& h) {
            return Sequence(h.m_bFlag1, h.m_iValue1, h.m_iValue2, h.m_iValue3, h.m_iValue4, h.m_iRushLife) +
                   Sequence(h.m_iRushUnlockCount, h.m_iJumpOffCount, h.m_bJumpOff, h.m_Str1, h.m_iRushLifeMax);
        },
        {&AccountHomeData::m_bFlag1, &AccountHomeData::m_bJumpOff});
    ExpectForm<AccountGlobalData>([](auto& g) {
        return Sequence(g.m_Str1, g.m_Str2, g.m_Str3, g.m_Str4, g.m_Str5, g.m_Str6, g.m_Str7) +
               Sequence(g.m_Flag, g.m_iValue1, g.m_iValue2, 0);
    });
}

TEST(StoredForm, Account) {
    auto a = Filled<AccountData>(1);
    // The map is written as 100 bare ints for the keys 0 to 99, with 0 where a key is absent:
    // three zeros, 6, 95 zeros, 7. The entries at -1 and 100 are not written.
    a.m_ValueMap = {{-1, 5}, {3, 6}, {99, 7}, {100, 8}};
    const auto listOf = [](const auto& entry) { return Sequence(1) + Written(entry); };
    const auto mapOf = [&](const auto& games) { return listOf(games.begin()->second); };
    EXPECT_EQ(Written<CDataPackager>(a), AccountHead(a, a.m_iEnergyPeriod) + listOf(a.m_Missions[0]) +
                                             mapOf(a.m_TrainingMap) + mapOf(a.m_KinectMap) + mapOf(a.m_MusicMap) +
                                             listOf(a.m_Items[0]) + listOf(a.m_GiftBoxes[0]) + Zeroes(3 * 4) +
                                             Sequence(6) + Zeroes(95 * 4) + Sequence(7) + mapOf(a.m_BrainMap) +
                                             Written(a.m_BigTable));
}

TEST(StoredForm, ReadingAnAccountOverAnother) {
    // Two games share one ID, so that the one read later has to replace the other.
    FGameMusic earlier, later;
    earlier.m_iGameID = later.m_iGameID = 1000;
    later.m_iPlaysLeft = 4;
    auto account = Filled<AccountData>(2);
    account.m_ValueMap = {{3, 9}, {150, 9}};

    // A count of -1 reads as an empty list and removes the old entries. The first energy period of
    // 60 leaves no trace, because the second one follows it.
    ASSERT_TRUE(Load(account, AccountHead(AccountData(), 60) + Sequence(-1, -1, -1, 2) + Written(earlier) +
                                  Written(later) + Sequence(-1, -1) + Zeroes(400) + Sequence(-1) + Zeroes(28) +
                                  Sequence(-1, -1)));

    AccountData expected;
    expected.m_MusicMap[1000] = later;
    EXPECT_EQ(Written(account), Written(expected));
    EXPECT_TRUE(account.m_MusicMap.contains(1000));
    // Reading sets the keys 0 to 99 and removes no others: the 9 at key 3 becomes 0, while key 150
    // stays as the 101st entry.
    EXPECT_EQ(account.m_ValueMap.size(), 101u);
    EXPECT_EQ(account.m_ValueMap.at(150), 9);
}

// More than 5000 bytes follow the count, so it cannot be refused for exceeding the bytes left.
// Only the first mission can be read, and the small capacity shows that no room was made for 5000
// beforehand.
TEST(StoredForm, ACountClaimsNoMemory) {
    AccountData account;
    EXPECT_FALSE(
        Load(account, AccountHead(account, 0) + Sequence(5000) + Written(FGameMission()) + ByteVector(5000, 0xff)));
    EXPECT_EQ(account.m_Missions.size(), 1u);
    EXPECT_LE(account.m_Missions.capacity(), 2u);
}

TEST(StoredForm, AMissingCountSparesOnlyScoresAndMembers) {
    const auto entriesLeft = [](auto record, auto list) {
        // A record with empty lists ends in a count, so dropping its last byte cuts that count
        // short. The score map and the members then keep their two old entries, while the other
        // two lists are already empty.
        ByteVector bytes = Written(Filled<decltype(record)>());
        bytes.pop_back();
        CCmdPackager packer = Holding(bytes);
        EXPECT_FALSE(record.Read(&packer));
        return (record.*list).size();
    };
    EXPECT_EQ(entriesLeft(Filled<AccountMatchData3>(2), &AccountMatchData3::m_ScoreMap), 2u);
    EXPECT_EQ(entriesLeft(Filled<HomeData>(2), &HomeData::m_Members), 2u);
    EXPECT_EQ(entriesLeft(Filled<AccountGlobalData>(2), &AccountGlobalData::m_LastServerIds), 0u);
    EXPECT_EQ(entriesLeft(Filled<AccountBigTableData>(2), &AccountBigTableData::m_ItemList), 0u);
}

// A shop that ends where a count should begin is read as having no more entries, and its three old
// ones are gone. Once a count is there, its items must follow: a count of 3 with two items fails,
// though the two that were read stay in the list.
TEST(StoredForm, AShopMayEndBeforeACount) {
    const ByteVector item = Written(FGameItem());
    const struct {
        ByteVector bytes;
        bool reads;
        std::size_t goods, prices;
    } cases[] = {
        {{}, true, 0, 0},
        {Sequence(1) + item, true, 1, 0},
        {Sequence(-1, 1) + item, true, 0, 1},
        {Sequence(3) + item + item, false, 2, 0},
        {Sequence(0, 2) + item, false, 0, 1},
    };
    for (const auto& [bytes, reads, goods, prices] : cases) {
        auto shop = Filled<FGameShop>(3);
        EXPECT_EQ(Load(shop, bytes), reads);
        EXPECT_EQ(shop.m_ShopItems.size(), goods);
        EXPECT_EQ(shop.m_ShopPays.size(), prices);
    }
}

} // namespace
