// The classes whose wire order is not their member order, or whose defaults are not zero.

#include <tests/support/payloads.h>
#include <vornproto/commands/game/classes.h>

using namespace test;

namespace {

ByteVector Account() { return Written(AccountData()); }

TEST(WireOrder, Session) {
    EXPECT_EQ(PayloadOf(CCmdReplyFinishMission()), Sequence(L"", true, 0, 0) + Account());

    CCmdReplyStartGame started;
    Enumerate(started.m_Value1, started.m_Value2, started.m_Value3, started.m_Text1);
    EXPECT_EQ(PayloadOf(started), Sequence(1, L"4", 2, 3) + Account());

    CCmdRequestEndGame end;
    Enumerate(end.m_Text1, end.m_Text2);
    EXPECT_EQ(PayloadOf(end), Sequence(0, 0, 0, 0, 0, 0.0f, 0.0f, false, false, L"2", L"1"));

    CCmdReplyEndGame ended;
    Enumerate(ended.m_Value4, ended.m_Flag3, ended.m_Value5, ended.m_Value17, ended.m_Text1);
    EXPECT_EQ(PayloadOf(ended), Sequence(0, 0, 0, 1, false, false, 3) + ByteVector(11 * 4) + Sequence(4, true) +
                                    Account() + Written(AccountMatchData3()) + Written(AccountGlobalData()) +
                                    Sequence(L"5"));
}

TEST(WireOrder, RankingEntries) {
    EXPECT_EQ(Written(AccountSortInfo{1, 2, 3, 4, 5, 6, L"7", L"8", L"9"}),
              Sequence(L"7", 1, 2, 3, 4, 5, L"8", 6, L"9"));
    EXPECT_EQ(Written(GameBrainSortInfo{1, 2, 3, L"4", L"5", L"6"}), Sequence(2, 1, 3, L"4", L"5", L"6"));
    EXPECT_EQ(Written(GameCalorieSortInfo{1, 2, 3, L"4", L"5"}), Sequence(2, 1, 3, L"4", L"5"));
    EXPECT_EQ(Written(GameMusicSortInfo{1, 2, 3, L"4", L"5"}), Sequence(2, 1, 3, L"4", L"5"));
    EXPECT_EQ(Written(GameKinectSortInfo{1, 2, 3, 4, 5, L"6", L"7", L"8", L"9"}),
              Sequence(2, 3, 4, L"6", L"7", 5, 1, L"9", L"8"));
    EXPECT_EQ(Written(GameRushSortInfo{1, 2, 3, 4, L"5", L"6", L"7"}), Sequence(2, 1, 3, 4, L"6", L"7", L"5"));
}

TEST(WireOrder, RankingRequests) {
    CCmdRequestSortMusic music;
    Enumerate(music.m_Value1, music.m_Value2, music.m_Value3, music.m_Value4, music.m_Text1);
    EXPECT_EQ(PayloadOf(music), Sequence(1, 3, 2, 4, L"5") + Written(music.m_Entry));

    CCmdRequestSortKinect kinect;
    Enumerate(kinect.m_Value1, kinect.m_Value2, kinect.m_Value3, kinect.m_Text1);
    EXPECT_EQ(PayloadOf(kinect), Sequence(2, 1, 3, L"4") + Written(kinect.m_Entry));
}

TEST(WireOrder, RankingReplies) {
    CCmdReplySortBrain b;
    Enumerate(b.m_Value1, b.m_Value2, b.m_Value3, b.m_Value4, b.m_Value5, b.m_Value6, b.m_Text1);
    EXPECT_EQ(PayloadOf(b), Sequence(3, 2, 1, 4, 5, 6) + Written(b.m_Entry) + Sequence(L"7", 0));

    CCmdReplySortKinect k;
    Enumerate(k.m_Value1, k.m_Value2, k.m_Value3, k.m_Value4, k.m_Value5, k.m_Text1);
    EXPECT_EQ(PayloadOf(k), Sequence(2, 1, 3, 4, 5) + Written(k.m_Entry) + Sequence(L"6", 0));

    CCmdReplySortMuboCalorie m;
    Enumerate(m.m_Value1, m.m_Value2, m.m_Value3, m.m_Value4, m.m_Text1);
    EXPECT_EQ(PayloadOf(m), Sequence(1, 2, 3, 4) + Written(m.m_Entry) + Sequence(L"5", 0));

    CCmdReplySortRush r;
    Enumerate(r.m_Value1, r.m_Value2, r.m_Value3, r.m_Value4, r.m_Value5, r.m_Array1.front(), r.m_Array1.back(),
              r.m_fValue1, r.m_Text1, r.m_List1.emplace_back().m_Rank);
    EXPECT_EQ(PayloadOf(r), Sequence(2, 1, 3, 4, 5, 8.0f) + Written(r.m_Entry) + Sequence(L"9", 1, 6) +
                                ByteVector(99 * 4) + Sequence(7) + Written(r.m_List1[0]));
}

TEST(WireOrder, Input) {
    CCmdControlMode mode;
    Enumerate(mode.m_Value1, mode.m_Byte1);
    EXPECT_EQ(PayloadOf(mode), Hex("02 00000001"));
}

TEST(WireOrder, BodyRecords) {
    CmdBigTableReply table;
    Enumerate(table.m_Value1, table.m_Value2, table.m_Value3, table.m_Text1, table.m_Text2);
    EXPECT_EQ(Written<CDataPackager>(table), Sequence(1, 2, L"4", 3) + Account() + Sequence(L"5"));

    MatchPlayerInfo p;
    Enumerate(p.m_Value1, p.m_fValue1, p.m_fValue2, p.m_fValue3, p.m_Text1, p.m_Text2, p.m_Map1[70]);
    EXPECT_EQ(Written<CDataPackager>(p), Sequence(L"5", L"6", 2.0f, 3.0f, 4.0f, 1, 70, 7));

    CmdAvatarLoadDataReply avatar;
    AvatarItemInfo& item = avatar.m_ItemLists.back().emplace_back();
    Enumerate(avatar.m_Value1, item.m_Value1, avatar.m_Maps.back()[30], avatar.m_List1.emplace_back(), avatar.m_Text1);
    EXPECT_EQ(Written<CDataPackager>(avatar), Sequence(1, L"5") + ByteVector(9 * 4) + Sequence(1) +
                                                  Written<CDataPackager>(item) + ByteVector(5 * 4) +
                                                  Sequence(1, 30, 3) + Sequence(1, 4));

    EXPECT_EQ(Written<CDataPackager>(CmdAvatarBuyDataReply{1, {2}, 3, L"4"}), Sequence(1, 3, L"4", 1, 2));
}

} // namespace
