#include <tests/support/log_capture.h>
#include <tests/support/reading.h>
#include <vornproto/messages/goods/classes.h>

using namespace test;
using Texts = std::vector<vorn::String>;

namespace {

const vorn::String kMark = L"货";
const ByteVector kMarkBytes = Hex("01 278d");

TEST(GoodsMessages, SendSomeMembersOutOfOrder) {
    EXPECT_EQ(Parsed<GT_Login_Requst>(Blanks(2) + kMarkBytes).m_Text2, kMark);
    EXPECT_EQ(Parsed<GT_GoodsTable_Request>(Sequence(0, 0) + Blanks(4) + kMarkBytes).m_Text4, kMark);
    EXPECT_EQ(Parsed<GT_ReadGoodsTable_Request>(Sequence(0, 0) + Blanks(4) + Sequence(4, 3)).m_Value3, 3);
    EXPECT_EQ(Parsed<GT_HandleState_Request>(Sequence(0, 0) + Blanks(8) + kMarkBytes).m_Text5, kMark);
    EXPECT_EQ(Parsed<GT_ReadReturnGoods_Request>(Sequence(0) + Blanks(2) + kMarkBytes).m_Text2, kMark);
    EXPECT_EQ(Parsed<GT_HandleReturnGoods_Request>(Sequence(0, 0) + Blanks(11) + kMarkBytes).m_Text10, kMark);
    EXPECT_EQ(Parsed<GT_CheckReturnGoods_Reply>(Blanks(7) + kMarkBytes).m_Text6, kMark);
    EXPECT_EQ(Parsed<GT_HandleReissue_Request>(Sequence(0, 0) + Blanks(12) + kMarkBytes).m_Text10, kMark);
    EXPECT_EQ(Parsed<GT_CheckReissue_Reply>(Blanks(6) + kMarkBytes).m_Text6, kMark);
    EXPECT_EQ(Parsed<ST_ReadSellerDetail_Request>(Blanks(4) + kMarkBytes).m_Text4, kMark);
    EXPECT_EQ(Parsed<GT_ReadRepertory_Reply>(Sequence(L"", 1) + Blanks(6) + kMarkBytes).m_List1.at(0).m_Text1, kMark);

    const auto taobao = Parsed<GT_ImportTaobaoOrder_Request>(Sequence(1, L"t", 2) + Sequence(1, L"", 0) + Blanks(5) +
                                                             kMarkBytes + Blanks(1));
    EXPECT_EQ(taobao.m_Value2, 2);
    EXPECT_EQ(taobao.m_Column3, Texts{kMark});
}

TEST(GoodsMessages, StartWithTheirDefaults) {
    EXPECT_EQ(Written(GT_MailSend_Request()), Sequence(-1, 0) + Blanks(6) + Sequence(false));
    EXPECT_EQ(Written(GT_SendGoodsMsgInsert_Request()), Sequence(-1, false) + Blanks(4));
    EXPECT_EQ(Written(GT_ReadTaobaoSendOrder_Request()), Sequence(0) + Blanks(4) + Sequence(2));
}

TEST(GoodsMessages, GiveSomeColumnsACountOfTheirOwn) {
    const ByteVector ownColumn = Sequence(2, L"a", L"b");
    const ByteVector orders = Sequence(L"", 1) + Blanks(18) + ownColumn;
    EXPECT_EQ(Parsed<GT_GoodsTable_UpdateWaitforSendOrder_Reply>(orders).m_Column13, (Texts{L"a", L"b"}));
    EXPECT_EQ(Parsed<GT_SorvikOrder_Reply>(orders).m_Column13, (Texts{L"a", L"b"}));
    EXPECT_EQ(Parsed<ST_ReadOrder_Dastrel_Reply>(Sequence(L"", L"", 3) + Blanks(27) + ownColumn).m_Column10,
              (Texts{L"a", L"b"}));
}

TEST(GoodsMessages, KeepOnlyWholeLettersAndNoticesOfAFailedRead) {
    GT_MailReceive_Reply mail;
    EXPECT_FALSE(ReadInto(mail, Sequence(L"", 2) + Written(CLetter()) + Sequence(5)));
    EXPECT_EQ(mail.m_List1.size(), 1u);

    GT_SendGoodsMsg_Reply notices;
    EXPECT_FALSE(ReadInto(notices, Sequence(L"", 2) + Written(CSendGoodsMsg()) + Sequence(5)));
    EXPECT_EQ(notices.m_List1.size(), 1u);
}

TEST(BaseInformation, SendsTheFirstTwoCountsTogether) {
    GT_BaseInformation_Reply reply;
    reply.m_List1.resize(1);
    EXPECT_FALSE(CanWrite(reply)) << "the row lacks its text";

    reply.m_Column1 = {kMark};
    reply.m_List2.resize(2);
    reply.m_List3.resize(1);
    reply.m_List4.resize(3);
    const ByteVector rowA = Blanks(4) + Sequence(-1, L"") + kMarkBytes;
    const ByteVector rowB = Blanks(2) + Sequence(0);
    const ByteVector rowC = Blanks(6) + Sequence(0, L"1", L"1", L"1", L"0", L"");
    EXPECT_EQ(Written(reply), Sequence(L"", 1, 2) + rowA + rowB + rowB + Sequence(1) + rowC + Sequence(3) + Blanks(21));
}

TEST(WaitingOrders, TakeTheirTextsInOrderAndResetThemAll) {
    const auto check = [](const auto&... texts) {
        WaitForSendInfo order(texts...);
        EXPECT_EQ(Written(order), Sequence(texts...));
        order.Reset();
        EXPECT_EQ(Written(order), Blanks(25));
    };
    check(L"a", L"b", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j", L"k", L"l", L"m", L"n", L"o", L"p", L"q", L"r",
          L"s", L"t", L"u", L"v", L"w", L"x", L"y");
}

TEST(WaitingOrders, TravelWithoutTheColumnsOfTheirReply) {
    GT_GoodsTable_Reply reply;
    reply.m_Column1 = {kMark};
    const ByteVector bytes = Sequence(L"", 2) + Blanks(50);
    ASSERT_TRUE(ReadInto(reply, bytes));
    EXPECT_EQ(reply.m_Column1, Texts{kMark});
    EXPECT_EQ(Written(reply), bytes);
}

TEST(PrintLockNotice, SendsItsValueTwiceAndKeepsTheSecond) {
    GT_PrintFreeLock_Notice notice;
    ASSERT_TRUE(ReadInto(notice, Sequence(3, 9)));
    EXPECT_EQ(Written(notice), Sequence(9, 9));
}

TEST(PrintJob, TravelsAsRawBytesAndIsReadUpToAZero) {
    GT_AspNetPrint_Request job;
    job.m_Text1 = std::string("a\xff\0cd", 5);
    CCmdPackager packager = Holding(Written(job));
    EXPECT_EQ(BytesOf(packager), Hex("00000005 61 ff 00 63 64"));

    ASSERT_TRUE(job.Read(&packager));
    EXPECT_EQ(job.m_Text1, "a\xff");
    EXPECT_EQ(packager.GetBytesLeft(), 0);
    EXPECT_EQ(Parsed<GT_AspNetPrint_Request>(Sequence(0)).m_Text1, "");
}

TEST(PrintJob, LogsEveryLengthAndRefusesThoseOutOfRange) {
    LogCapture log;
    GT_AspNetPrint_Request job, tooLong;
    tooLong.m_Text1.assign(35'000, 'y');
    EXPECT_TRUE(ReadInto(job, Sequence(34'999) + ByteVector(34'999, 'x')));
    EXPECT_FALSE(ReadInto(job, Written(tooLong)));
    EXPECT_FALSE(ReadInto(job, Sequence(-1)));
    EXPECT_FALSE(ReadInto(job, Hex("00")));
    EXPECT_EQ(job.m_Text1, std::string(34'999, 'x'));
    EXPECT_EQ(log.Take(), (Lines{"34999", "35000", "-1"}));
}

TEST(ChannelMatrix, TakesItsShapeFromTheTwoLists) {
    const ByteVector bytes =
        Blanks(2) + Sequence(2) + Blanks(4) + Sequence(3) + Blanks(3) + Sequence(L"a", L"b", L"c", L"d", L"e", L"f");
    auto reply = Parsed<ST_ReadAllChannelData_Reply>(bytes);
    ASSERT_EQ(reply.m_Matrix, (std::vector<Texts>{{L"a", L"b"}, {L"c", L"d"}, {L"e", L"f"}}));

    reply.m_Matrix[0].push_back(L"left out");
    reply.m_Matrix.emplace_back();
    EXPECT_EQ(Written(reply), bytes);
    reply.m_Matrix[2].pop_back();
    EXPECT_FALSE(CanWrite(reply)) << "a row is too short";
    reply.m_Matrix.resize(2);
    EXPECT_FALSE(CanWrite(reply)) << "a row is missing";

    // Rows of no width take no bytes, which makes this the dearest honest payload.
    ASSERT_TRUE(ReadInto(reply, Blanks(2) + Sequence(0, 1000) + Blanks(1000)));
    EXPECT_EQ(reply.m_Matrix, std::vector<Texts>(1000));
    ASSERT_TRUE(ReadInto(reply, Blanks(2) + Sequence(1) + Blanks(2) + Sequence(0)));
    EXPECT_TRUE(reply.m_Matrix.empty());
}

TEST(ChannelMatrix, ClaimsNoMemoryForCellsThatAreNotThere) {
    const ByteVector bytes = Blanks(2) + Sequence(1000) + Blanks(2000) + Sequence(1000) + Blanks(1000);
    ST_ReadAllChannelData_Reply reply;
    EXPECT_FALSE(ReadInto(reply, bytes));
    std::size_t claimed = reply.m_Matrix.capacity() * sizeof(Texts);
    for (const Texts& row : reply.m_Matrix) claimed += row.capacity() * sizeof(vorn::String);
    EXPECT_LE(claimed, 100 * bytes.size());
}

} // namespace
