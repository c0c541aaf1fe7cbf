/*
 * Tests what copying, moving, assigning and resetting do to records, which is not the same for
 * each: assignment leaves out some members that a copy constructor takes along. Objects come from
 * Filled and are compared through Written, their stream form. Members that do not appear in that
 * form have to be checked one by one, as equal bytes say nothing about them.
 */
#include <tests/records/filled.h>
#include <tests/support/bytes.h>
#include <tests/support/log_capture.h>
#include <vornproto/framework/core/exception.h>
#include <vornproto/messages/query/tamsel.h>
#include <vornproto/records/account.h>

using namespace test;

namespace {

TEST(Copying, AGameOfAnotherKindGivesItsCommonPart) {
    auto music = Filled<FGameMusic>();
    music.m_iGameType = 11;
    FGameTraining training;
    training.m_iValue4 = 77;
    // Only the part shared by both kinds is taken over: the id changes, while the type stays 1 and
    // the training's own m_iValue4 stays 77.
    training = music;
    EXPECT_EQ(training.m_iGameType, 1);
    EXPECT_EQ(training.m_iGameID, music.m_iGameID);
    EXPECT_EQ(training.m_iValue4, 77);

    FGameNewbie newbie;
    newbie = music;
    EXPECT_EQ(Written(newbie), Written(FGameObject(music)));
}

TEST(Copying, AssignmentLeavesLocalMembers) {
    FGameRush rush, otherRush = Filled<FGameRush>();
    otherRush.m_Str9 = L"local";
    otherRush.m_iValue9 = otherRush.m_iValue10 = otherRush.m_iValue11 = 9;
    rush = otherRush;
    EXPECT_EQ(Written(rush), Written(otherRush));
    // These members are absent from the written form, which is equal although they differ.
    // Assignment skips them, but the copy constructor takes them.
    EXPECT_EQ(rush.m_Str9, L"");
    EXPECT_EQ(rush.m_iValue9 + rush.m_iValue10 + rush.m_iValue11, 0);
    EXPECT_EQ(FGameRush(otherRush).m_Str9, L"local");

    AccountMatchData3 season, otherSeason = Filled<AccountMatchData3>(2);
    otherSeason.m_bLocal = true;
    otherSeason.m_Match.m_iValue5 = 9;
    season = otherSeason;
    EXPECT_EQ(Written(season), Written(otherSeason));
    EXPECT_FALSE(season.m_bLocal);
    // The rule also holds for the match nested inside.
    EXPECT_EQ(season.m_Match.m_iValue5, 0);
    EXPECT_TRUE(AccountMatchData3(otherSeason).m_bLocal);
}

TEST(Copying, AssigningAnAccountLeavesItsFourthText) {
    auto source = Filled<AccountData>(2);
    AccountData target;
    target.m_Str4 = L"mine";
    // The source is a temporary, so the rule is tested for an rvalue too.
    target = AccountData(source);
    EXPECT_EQ(target.m_Str4, L"mine");
    // Makes the two texts equal, so that the comparison below covers the rest of the account.
    source.m_Str4 = L"mine";
    // An assignment to itself, which must not lose anything; as_const makes the source a const
    // reference.
    target = std::as_const(target);
    EXPECT_EQ(Written(target), Written(source));
}

// Moves twice from the same source and expects all three objects to be whole. This relies on
// Filled giving the same content at each call.
template <class T> void ExpectAMoveToCopy() {
    T source = Filled<T>();
    T constructed(std::move(source)), assigned;
    assigned = std::move(source);
    for (const T* object : {&source, &constructed, &assigned}) EXPECT_EQ(Written(*object), Written(Filled<T>()));
}

TEST(Copying, AMoveLeavesItsSourceWhole) {
    ExpectAMoveToCopy<FGameShop>();
    ExpectAMoveToCopy<AccountBigTableData>();
    ExpectAMoveToCopy<TamselDetailLists>();
}

TEST(Reset, AnAccountKeepsWhatOutlastsIt) {
    auto account = Filled<AccountData>(2);
    // A fresh account plus the members that Reset keeps. A further member that is to survive Reset
    // has to be added here, or the comparison fails.
    AccountData expected;
    expected.m_Str4 = account.m_Str4;
    expected.m_Str6 = account.m_Str6;
    expected.m_Str7 = account.m_Str7;
    expected.m_VipEndTime = account.m_VipEndTime;
    expected.m_iRushUnlockCount = account.m_iRushUnlockCount;
    expected.m_Activity = account.m_Activity;
    expected.m_ValueMap = account.m_ValueMap;
    expected.m_MusicMap = account.m_MusicMap;
    expected.m_BrainMap = account.m_BrainMap;
    expected.m_BigTable = account.m_BigTable;
    const FGameMusic* music = &account.m_MusicMap.begin()->second;

    account.Reset();
    EXPECT_EQ(Written(account), Written(expected));
    // The same address shows that the map's entries were kept and not rebuilt, so pointers into it
    // outlast a Reset.
    EXPECT_EQ(&account.m_MusicMap.begin()->second, music);
}

TEST(Reset, GlobalDataKeepsItsSecondValue) {
    auto global = Filled<AccountGlobalData>(2);
    const int kept = global.m_iValue2;
    global.Reset();
    // Twelve zero bytes come before the kept value and a zero after it.
    EXPECT_EQ(Written(global), ByteVector(12) + Sequence(kept, 0));
}

TEST(AccountObject, ACloneHasTheIdentityAndTheRecords) {
    const auto account = CAccount::createInstance();
    EXPECT_NE(account->getId(), CAccount::createInstance()->getId());
    account->m_AccountData.m_Str4 = L"only copied";
    account->m_HomeData.m_iRushLife = 2;

    const auto copy = account->clone().cast<CAccount>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), account.get());
    EXPECT_EQ(copy->getId(), account->getId());
    // The clone has m_Str4 although assigning an account leaves it out, so it cannot be made by
    // assignment alone.
    EXPECT_EQ(copy->m_AccountData.m_Str4, L"only copied");

    const auto assigned = CAccount::createInstance();
    *assigned = std::move(*account);
    EXPECT_EQ(assigned->getId(), account->getId());
    EXPECT_EQ(assigned->m_HomeData.m_iRushLife, 2);
    // Assignment takes the id and the records but, as for AccountData itself, not m_Str4.
    EXPECT_EQ(assigned->m_AccountData.m_Str4, L"");
}

TEST(AccountObject, TheStreamFormIsTheIdentityAlone) {
    const vorn::Uuid id{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{11, 12, 13, 14, 15, 16}}};
    vorn::MemoryStream stream;
    CAccount::createInstance(id)->exportTo(stream);
    // The 16 bytes are the ten and six of the id in order, with no length or type in front.
    EXPECT_EQ(ByteVector(stream.view().begin(), stream.view().end()), Hex("0102030405060708090a 0b0c0d0e0f10"));

    const auto account = CAccount::createInstance();
    account->importFrom(stream);
    EXPECT_EQ(account->getId(), id);

    // An id needs 16 bytes and only 9 are left to read. The import must throw before it changes
    // anything, so the old id stays.
    stream.write("too short", 9);
    EXPECT_THROW(account->importFrom(stream), vorn::Exception);
    EXPECT_EQ(account->getId(), id);
}

} // namespace
