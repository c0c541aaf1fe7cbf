#include <tests/support/filler.h>
#include <tests/support/log_capture.h>
#include <tests/support/reading.h>
#include <vornproto/messages/member/classes.h>

using namespace test;
using Texts = std::vector<vorn::String>;

namespace {

const vorn::String kMark = L"卡";
const ByteVector kMarkBytes = Hex("01 6153");

template <class T> T Filled() {
    T object;
    EXPECT_TRUE(Filler({})(object));
    return object;
}

template <class T> ByteVector WrittenAfterReset(T record) {
    record.Reset();
    return Written(record);
}

TEST(MemberCarriers, HaveTheIdsOfTheirTools) {
    EXPECT_EQ(CCmdCDKeyToolRequest().GetID(), 258);
    EXPECT_EQ(CCmdCDKeyToolReply().GetID(), 259);
    EXPECT_EQ(CCmdTamselToolRequest().GetID(), 260);
    EXPECT_EQ(CCmdTamselToolReply().GetID(), 261);
    EXPECT_EQ(CCmdToolUpdateRequest().GetID(), 268);
    EXPECT_EQ(CCmdToolUpdateReply().GetID(), 269);
    EXPECT_EQ(CmdMemberManagementToolRequest().GetID(), 274);
    EXPECT_EQ(CmdMemberManagementToolReply().GetID(), 275);
}

TEST(MemberMessages, StartWithTheirDefaults) {
    const ByteVector user = Sequence(0, 0, L"", L"", 3, L"", L"");
    EXPECT_EQ(Written(MMT_Login_Reply()), user + Sequence(L"", 0) + Blanks(1));
    EXPECT_EQ(Written(XCardBatchData()), Sequence(-1, 0, 1, 0) + Blanks(4));
    EXPECT_EQ(Written(XCardChannelData()), Blanks(2) + Sequence(0) + Blanks(3) + Sequence(-1));
    EXPECT_EQ(Written(MMT_DestoryByUid_Reply()), Sequence(L"", L"2000-01-01 04:00:00.000", L"", 0));
    EXPECT_EQ(Written(Cmd_Tools_RequestMD5Check()), Sequence(4097, L"", 0));
    EXPECT_EQ(Written(Cmd_Tools_ReplyToolsList()), Sequence(8192, L"", 0));
    EXPECT_EQ(Written(Cmd_Tools_ReplyMD5Check()), Sequence(8193, 0));
}

TEST(MemberMessages, SendSomeMembersOutOfOrder) {
    const auto user = Parsed<ToolUser>(Sequence(1, 2, L"1", L"2", 3, L"4", L"3"));
    EXPECT_EQ(user.m_Text3, L"3");
    const auto code = Parsed<MMT_SendCheckCode_Reply>(Sequence(L"", L"3", L"4", L"1", L"2", 7)).m_Record1;
    EXPECT_EQ(code.m_Text1 + code.m_Text2 + code.m_Text3 + code.m_Text4, L"1234");
    const auto login = Parsed<MMT_Login_Requst>(Sequence(L"1", L"4", L"3", L"2"));
    EXPECT_EQ(login.m_Text2 + login.m_Text3 + login.m_Text4, L"234");
    const auto manage = Parsed<MMT_HandleAccountManage_Request>(Sequence(2, 1, 5, 3) + Blanks(4) + Sequence(4));
    EXPECT_EQ((std::array{manage.m_Value1, manage.m_Value2, manage.m_Value3, manage.m_Value4}),
              (std::array{1, 2, 3, 4}));
    const auto card =
        Parsed<MMT_CreateCard_Request>(Sequence(1, 2, L"1", 3, 4) + Blanks(4) + Sequence(L"3", L"5", L"4", L"2"));
    EXPECT_EQ(card.m_Text2 + card.m_Text3 + card.m_Text4 + card.m_Text5, L"2345");
    const auto shown = Parsed<MMT_HandleOverviewShowChannel_Request>(Sequence(2, 1, L"1", L"3", L"4", L"2"));
    EXPECT_EQ(shown.m_Value1, 1);
    EXPECT_EQ(shown.m_Text2, L"2");
    const auto selected = Parsed<MMT_HandleDetailSelectChannel_Request>(Sequence(2, 1, L"2", L"1"));
    EXPECT_EQ(selected.m_Value1, 1);
    EXPECT_EQ(selected.m_Text1, L"1");
    const auto order = Parsed<Tamsel_HandleOrder_Request>(Sequence(L"2", L"1", L"3", L"5", L"4"));
    EXPECT_EQ(order.m_Text1 + order.m_Text4, L"14");

    EXPECT_EQ(Parsed<MMT_DestoryByCard_Requst>(Sequence(1, 2) + Blanks(5) + Sequence(3, L"6")).m_Value3, 3);
    EXPECT_EQ(Parsed<MMT_CancelCloudTime_Reply>(Sequence(L"1", 7, kMark, 0)).m_Text2, kMark);
    EXPECT_EQ(Parsed<MMT_PaymentDetail_Request>(Sequence(1) + Blanks(3) + Sequence(true, kMark)).m_Text4, kMark);
    EXPECT_EQ(Parsed<MMT_PaymentOverview_Request>(Sequence(1, true, kMark, L"")).m_Text1, kMark);
    EXPECT_EQ(Parsed<MMT_ReadGoodsTable_Request>(Sequence(1, 2) + Blanks(4) + Sequence(4, L"5", 3)).m_Value3, 3);
    EXPECT_EQ(Parsed<MMT_ReadSetMealTable_Request>(Sequence(1, 2) + Blanks(4) + Sequence(3) + Blanks(6) + kMarkBytes)
                  .m_Text10,
              kMark);
    EXPECT_EQ(Parsed<CDKey_Create_Request>(Sequence(L"1", L"2", 7)).m_Value1, 7);
    EXPECT_EQ(Parsed<CDKey_Query_Request>(Blanks(4) + kMarkBytes).m_Text2, kMark);
    EXPECT_EQ(Parsed<CDKey_Query_Reply>(Sequence(kMark, 7, 0)).m_Value1, 7);
    EXPECT_EQ(Parsed<Tamsel_Insert_Request>(Sequence(kMark, 0)).m_Text1, kMark);
    EXPECT_EQ(Parsed<Tamsel_Query_Reply>(Sequence(kMark, 7, 0)).m_Value1, 7);
    EXPECT_EQ(Parsed<Tamsel_GetProducts_Reply>(Sequence(kMark, 7, 0)).m_Value1, 7);
    EXPECT_EQ(Parsed<Tamsel_QueryPayOrder_Reply>(Sequence(L"", 7, 1) + Blanks(3) + kMarkBytes + Blanks(3)).m_Column5,
              Texts{kMark});
}

TEST(MemberMessages, SendSomeCountsApartFromTheirRows) {
    const auto detail = Parsed<MMT_PaymentDetail_Reply>(Sequence(L"", 1, 10, 20, 30) + Blanks(6) + kMarkBytes);
    EXPECT_EQ(detail.m_Value1, 10);
    EXPECT_EQ(detail.m_Column7, Texts{kMark});

    auto conditions = Parsed<Tamsel_QueryCondition_Reply>(Sequence(L"", 2, 1, L"a", L"b", L"c"));
    EXPECT_EQ(conditions.m_List1, (Texts{L"a", L"b"}));
    EXPECT_EQ(conditions.m_List2, Texts{L"c"});

    EXPECT_FALSE(ReadInto(conditions, Sequence(L"", 2, 2, L"x")));
    EXPECT_EQ(conditions.m_List1, (Texts{L"x", L""}));
    EXPECT_EQ(conditions.m_List2, Texts{L"c"}) << "its turn never came";
}

TEST(MemberRecords, ResetAllOrOnlySomeOfTheirMembers) {
    EXPECT_EQ(WrittenAfterReset(Filled<XCardCooperData>()), Sequence(L"", -1));
    EXPECT_EQ(WrittenAfterReset(Filled<QMBCardBasicInfo>()), Blanks(4) + Sequence(0));
    EXPECT_EQ(WrittenAfterReset(Filled<QMBCardRecordInfo>()), Sequence(-1) + Blanks(4));
    EXPECT_EQ(WrittenAfterReset(Filled<CheckCodeInfo>()), Blanks(4));
    EXPECT_EQ(WrittenAfterReset(Filled<ToolUser>()), Written(ToolUser()));

    const ByteVector texts = Sequence(L"a", L"b", L"c", L"d");
    EXPECT_EQ(WrittenAfterReset(Parsed<XCardBatchData>(Sequence(5, 6, 7, 8) + texts)), Sequence(-1, 0, 1, 0) + texts);
    const ByteVector channel = Sequence(L"a", L"b", 5, L"c", L"d", L"e");
    EXPECT_EQ(WrittenAfterReset(Parsed<XCardChannelData>(channel + Sequence(6))), channel + Sequence(-1));
    EXPECT_EQ(WrittenAfterReset(Filled<UserAcountData>()), Written(Filled<ToolUser>()) + Sequence(L"", 0));
}

TEST(MemberRecords, UsersCompareByValue) {
    ToolUser user = Filled<ToolUser>();
    EXPECT_TRUE(user == Filled<ToolUser>());
    user.m_Text4 = kMark;
    EXPECT_FALSE(user == Filled<ToolUser>());
}

TEST(MemberPaymentOverview, SendsBothMapsUnderOneCount) {
    const ByteVector rows = Sequence(L"a", L"b", L"c", L"d", L"e", L"f");
    auto reply = Parsed<MMT_PaymentOverview_Reply>(Sequence(L"", 2, 1, 10, 20) + rows + Sequence(L"k", L"x", L"y") +
                                                   Sequence(L"k", 7));
    EXPECT_EQ(reply.m_Value1, 10);
    EXPECT_EQ(reply.m_Column2, (Texts{L"b", L"e"}));
    ASSERT_EQ(reply.m_Map1[L"k"], (Texts{L"x", L"y"}));
    EXPECT_EQ(reply.m_Map2[L"k"], 7);

    auto shortList = reply;
    shortList.m_Map1[L"k"].pop_back();
    EXPECT_FALSE(CanWrite(shortList));
    reply.m_Map2.clear();
    EXPECT_FALSE(CanWrite(reply));
}

TEST(MemberBaseInfo, EndsInTheGoodsToolsReplyWhoseTextItKeeps) {
    const ByteVector lists = Sequence(1, 1, 1, 1, 2, 1) + Written(ToolUser()) + Written(XCardCooperData()) +
                             Written(XCardChannelData()) + Written(XCardBatchData()) + Sequence(L"a", L"b") +
                             Sequence(L"c", L"d");
    const auto goods = Filled<GT_BaseInformation_Reply>();

    MMT_GetBaseInfo_Reply reply;
    ASSERT_TRUE(ReadInto(reply, kMarkBytes + lists + Written(goods)));
    EXPECT_EQ(reply.m_List5, (Texts{L"a", L"b"}));
    EXPECT_EQ(reply.m_Column2, Texts{L"d"});
    EXPECT_EQ(reply.m_Column3, goods.m_Column1);
    EXPECT_EQ(Written(reply), Sequence(goods.m_Text1) + lists + Written(goods));
}

} // namespace
