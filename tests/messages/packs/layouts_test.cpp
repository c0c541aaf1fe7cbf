#include <tests/support/filler.h>
#include <tests/support/reading.h>
#include <vornproto/messages/packs/classes.h>

using namespace test;

namespace {

// The payloads are written so that each value names the member it belongs in.

/// The bytes of a filled record, so that it cannot be read from the wrong place.
template <class Record> ByteVector Filled() {
    Record record;
    EXPECT_TRUE(Filler({})(record));
    return Written(record);
}

static_assert(!std::is_polymorphic_v<HomePack_LoadData_Reply> && std::is_polymorphic_v<HomePack_StartGame_Reply>);

template <class Request, class Reply> void ExpectCarriers(int id, int type) {
    EXPECT_EQ(Request().GetID(), id);
    EXPECT_EQ(Reply().GetID(), id + 1);
    EXPECT_EQ(Written(Request()), EmptyPlatformPart() + Sequence(type, 0, 0)) << id;
    EXPECT_EQ(Written(Reply()), EmptyPlatformPart() + Sequence(type, 0, 0)) << id;
}

TEST(PackCarriers, StartWithTheirIdsAndTypes) {
    ExpectCarriers<CCmdMatchPackRequest, CCmdMatchPackReply>(114, 0);
    ExpectCarriers<CCmdWizardPackRequest, CCmdWizardPackReply>(116, 0);
    ExpectCarriers<CCmdHomePackRequest, CCmdHomePackReply>(118, 0);
    ExpectCarriers<CCmdWorldSquarePackRequest, CCmdWorldSquarePackReply>(120, 0);
    ExpectCarriers<CCmdDORVAAwardRequest, CCmdDORVAAwardReply>(264, 16);
    ExpectCarriers<CCmdMatchToolRequest, CCmdMatchToolReply>(266, 0);
}

TEST(PackMessages, NewOnesWriteTheirDefaults) {
    EXPECT_EQ(Written(MatchPack_UpdateBaodiTaskExecState_Request()), Hex("01"));
    EXPECT_EQ(Written(MT_Match201701_Request()), Sequence(1, 0));
    EXPECT_EQ(Written(HomePack_GetPlayerList_Reply()), ByteVector(1 + 4 + 101 * 4));
    const ByteVector match = Written(AccountMatchData3());
    EXPECT_EQ(Written(MatchPack_FinalMatchInfo_Reply()), ByteVector(4 * 4 + 4) + match + match + Sequence(L""));
}

TEST(HomePack, FieldsTravelOutOfMemberOrder) {
    const ByteVector account = Filled<AccountData>(), global = Filled<AccountGlobalData>();
    const ByteVector home = Filled<AccountHomeData>();

    EXPECT_TRUE(Parsed<HomePack_LoadData_Reply>(Sequence(L"1", true) + home).m_Flag1);
    EXPECT_EQ(Written(Parsed<HomePack_SaveData_Request>(home + global).m_GlobalData), global);
    EXPECT_EQ(Parsed<HomePack_JumpOff_Reply>(Sequence(true, 1) + account + home + Sequence(L"1")).m_Text1, L"1");

    const auto jump = Parsed<HomePack_JumpOff_Request>(Sequence(3, true, 1, 2, 4) + account + home);
    EXPECT_EQ(Sequence(jump.m_Value1, jump.m_Value2, jump.m_Value3, jump.m_Value4), Sequence(1, 2, 3, 4));

    const auto end = Parsed<HomePack_EndGame_Reply>(Sequence(1, 2, 3, 4, false, false) +
                                                    Sequence(5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, true) +
                                                    account + global + home + Sequence(L"1"));
    EXPECT_EQ(Sequence(end.m_Value5, end.m_Value17, end.m_Flag3, end.m_Text1), Sequence(5, 17, true, L"1"));
}

TEST(HomePack, AMovedFromMessageKeepsItsRecords) {
    const ByteVector bytes = Filled<HomePack_EndGame_Reply>();
    auto source = Parsed<HomePack_EndGame_Reply>(bytes);
    auto target = std::move(source);
    target = std::move(source);
    EXPECT_EQ(Written(source), bytes);
    EXPECT_EQ(Written(target), bytes);
}

TEST(MatchPack, FieldsTravelOutOfMemberOrder) {
    const ByteVector account = Filled<AccountData>(), match = Filled<AccountMatchData3>();
    const ByteVector entry = Filled<GameMatchSortInfo>();

    EXPECT_EQ(Parsed<MatchPack_BestFamilyCheckGameResult_Request>(Sequence(L"1", 2, 1, 'c')).m_Value1, 1);
    EXPECT_TRUE(Parsed<MatchPack_EnterBestFamily_Request>(Sequence(L"1") + account + Sequence(true)).m_Flag1);
    EXPECT_TRUE(
        Parsed<MatchPack_EnterBestFamily_Reply>(Sequence(L"1", L"2") + account + match + Sequence(true)).m_Flag1);
    EXPECT_EQ(Parsed<MatchPack_BuyTool_Request>(Sequence(1, 2) + account + match).m_Value2, 2);
    EXPECT_EQ(Parsed<MatchPack_BuyTool_Reply>(Sequence(1) + match + account + Sequence(2, L"1")).m_Value2, 2);
    EXPECT_EQ(Parsed<MatchPack_FinalLottery_Reply>(Sequence(1, L"1") + account + Sequence(2, 3, 1, 7)).m_Value3, 3);
    EXPECT_EQ(Parsed<MatchPack_GiveBet_Request>(Sequence(L"1", 1)).m_Text1, L"1");
    EXPECT_EQ(Parsed<MatchPack_GiveBet_Reply>(Sequence(L"2") + match + Sequence(1, L"1")).m_Text2, L"2");
    EXPECT_EQ(Parsed<MatchPack_TakeGift_Reply>(Sequence(1) + match + account + Sequence(L"1")).m_Text1, L"1");

    const auto players = Parsed<MatchPack_PlayerList_Reply>(Sequence(1, 2, 3, L"1", 4, 5) + entry + Sequence(0));
    EXPECT_EQ(players.m_Value4, 4);
    EXPECT_EQ(Written(players.m_Entry), entry);
}

TEST(MatchToolAndAwards, FieldsTravelOutOfMemberOrder) {
    EXPECT_EQ(Parsed<MT_Login_Reply>(Sequence(true, L"1", L"3", L"2")).m_Text2, L"2");
    EXPECT_EQ(Parsed<MT_MatchCondition_Reply>(Sequence(L"", 2, 0, 1, 0, 0, 0, 0, 0, 0, L"1", L"1", L"3")).m_List3.at(0),
              L"3");
    EXPECT_EQ(Parsed<DORVA_Award_Reply>(Sequence(L"1", 1, 0)).m_Value1, 1);

    const auto order = Parsed<DORVA_Award_HandleOrder_Request>(Sequence(L"2", L"1", L"3", L"5", L"4"));
    EXPECT_EQ(Sequence(order.m_Text1, order.m_Text2, order.m_Text4, order.m_Text5), Sequence(L"1", L"2", L"4", L"5"));
}

TEST(PackMessages, TwoReadsEmptyTheirContainerFirstOfAllAndOneNever) {
    HomePack_PlayerNumList_Reply numbers;
    numbers.m_Map1 = {{1, 1}};
    EXPECT_FALSE(ReadInto(numbers, {}));
    EXPECT_TRUE(numbers.m_Map1.empty());

    MatchPack_FinishSchedule_Request schedule;
    schedule.m_List1 = {L"old"};
    EXPECT_FALSE(ReadInto(schedule, {}));
    EXPECT_TRUE(schedule.m_List1.empty());

    auto war = Parsed<WizardPack_GoWar_Request>(Sequence(7, 2, 1, 2));
    EXPECT_TRUE(ReadInto(war, Sequence(7, 1, 3)));
    EXPECT_EQ(war.m_List1, (std::vector{1, 2, 3}));
}

TEST(MapOfMaps, SendsEachInnerCountBeforeItsKeyAndKeepsOnlyWholeEntries) {
    using Maps = std::map<int, std::map<int, int>>;
    const ByteVector head = Sequence(L"", 0, 0, 0);
    auto reply =
        Parsed<MT_Match201701_Reply>(head + Sequence(2) + Sequence(2, 1, 5, 50, 6, 60) + Sequence(1, 2, 7, 70));
    EXPECT_EQ(reply.m_Map1, (Maps{{1, {{5, 50}, {6, 60}}}, {2, {{7, 70}}}}));

    EXPECT_TRUE(ReadInto(reply, head + Sequence(2) + Sequence(1, 3, 5, 50) + Sequence(1, 3, 6, 60)));
    EXPECT_EQ(reply.m_Map1, (Maps{{3, {{6, 60}}}})) << "a repeated key replaces the whole inner map";

    for (const ByteVector& badEntry : {Sequence(-1, 9), Sequence(2, 9, 7, 70)}) {
        EXPECT_FALSE(ReadInto(reply, head + Sequence(2) + Sequence(0, 4) + badEntry));
        EXPECT_EQ(reply.m_Map1, (Maps{{4, {}}}));
    }
}

} // namespace
