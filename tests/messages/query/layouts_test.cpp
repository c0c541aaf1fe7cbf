/*
 * Checks with literal payloads where the wire order of query messages departs from their member
 * order, and also their defaults, ids, resets and the state a failed read leaves. Parsed reads a
 * payload into a message, Written gives the bytes of one, and Sequence builds both payloads and
 * expected values. Comparing two sequences thus compares several members of mixed types at once.
 * Neighbours are often of one type, so a wrong order could still parse and only the values would
 * show it.
 */
#include <tests/support/reading.h>
#include <vornproto/messages/query/classes.h>

using namespace test;

namespace {

// The payloads are written so that each value names the member it belongs in.

/// The first value of each column.
template <class... Columns> ByteVector FirstRow(const Columns&... columns) { return Sequence(columns.at(0)...); }

// The two login requests must not convert implicitly, or one could be passed where the other is
// meant.
static_assert(!std::is_convertible_v<QT_Login_Request, CCT_Login_Request>);
static_assert(!std::is_polymorphic_v<QT_Ombrec_NewPlayer_Reply> && std::is_polymorphic_v<QT_OmbrecPlayer_Reply>);

TEST(QueryCarriers, HaveTheirIds) {
    // The element type is deduced from the ids, so this compiles only while they are unsigned
    // short.
    EXPECT_EQ((std::vector{CCmdQueryToolRequest::kID, CCmdQueryToolReply::kID, CCmdChannelCheckToolRequest::kID,
                           CCmdChannelCheckToolReply::kID}),
              (std::vector<unsigned short>{256, 257, 262, 263}));
}

TEST(QueryMessages, NewOnesWriteTheirDefaults) {
    // Both payment requests below share these defaults; note the 1 in front and the -1 before the
    // last text, where zeros might be expected.
    const ByteVector payRequest = Sequence(1, L"", L"", L"", L"", -1, L"");
    EXPECT_EQ(Written(CCT_Payment_Pay_Request()), payRequest);
    EXPECT_EQ(Written(QT_GiftCard_Request()), payRequest);
    EXPECT_EQ(Written(QT_Payment_Consumption_Request()), Sequence(1, L"", L"", L""));
    EXPECT_EQ(Written(QT_Pel2Pel3_Pay_Request()), Sequence(1, L"", L"", L"", L"", L""));
    // 481 zero bytes: an empty text takes one, and 120 values of four bytes take the rest.
    EXPECT_EQ(Written(QT_OverviewPayPreference_Reply()), ByteVector(1 + 120 * 4));
    EXPECT_EQ(Written(QT_NewAddAccount_Reply()), Sequence(L"", 0, 0));
    EXPECT_EQ(Written(CCT_NewAddAccount_Reply()), Sequence(L"", 0));
    EXPECT_EQ(Written(QT_ServerSystemInfo_Request()), ByteVector{});
}

TEST(QueryMessages, SingleFieldsTravelOutOfMemberOrder) {
    const auto login = Parsed<CCT_Login_Reply>(Sequence(true, L"1", L"3", L"2"));
    EXPECT_EQ(Sequence(login.m_Text1, login.m_Text2, login.m_Text3), Sequence(L"1", L"2", L"3"));

    const auto card = Parsed<QT_CardQuery_Request>(Sequence(L"1", L"3", L"5", L"4", L"2"));
    EXPECT_EQ(Sequence(card.m_Text2, card.m_Text3, card.m_Text4, card.m_Text5), Sequence(L"2", L"3", L"4", L"5"));

    const auto preference = Parsed<QT_OverviewPayPreference_Request>(Sequence(L"1", L"2", 1, L"3", L"5", L"4"));
    EXPECT_EQ(Sequence(preference.m_Text4, preference.m_Text5), Sequence(L"4", L"5"));

    // Values 21 to 24 travel before 17 to 20, so the ends of both blocks are checked: m_Value17 is
    // read from the 21st place.
    const auto info = Parsed<PayPreferenceInfo>(Sequence(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16) +
                                                Sequence(21, 22, 23, 24, 17, 18, 19, 20));
    EXPECT_EQ(Sequence(info.m_Value16, info.m_Value17, info.m_Value20, info.m_Value21, info.m_Value24),
              Sequence(16, 17, 20, 21, 24));

    // Floats and ints are numbered apart. After the int 10 they alternate as 9.f, 11, 10.f, 12, so
    // m_fValue10 lies between m_Value11 and m_Value12.
    const auto pay = Parsed<QT_OverviewPay_Reply>(Sequence(L"1", 1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f) +
                                                  Sequence(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9.f, 11, 10.f, 12, L"2"));
    EXPECT_EQ(Sequence(pay.m_fValue5, pay.m_Value1, pay.m_Value5, pay.m_fValue10, pay.m_Value12, pay.m_Text2),
              Sequence(5.f, 1, 5, 10.f, 12, L"2"));

    EXPECT_EQ(Parsed<QT_OverviewPay_Request>(Sequence(L"1", L"2", L"3", L"4", 1)).m_Value1, 1);
    EXPECT_EQ(Parsed<QT_Tamsel_Request>(Sequence(L"1", L"2", 1, L"3")).m_Text3, L"3");
    EXPECT_TRUE(Parsed<CCT_Check_Request>(Sequence(true, L"1", L"2")).m_Flag1);
    EXPECT_TRUE(Parsed<CCT_PayOverview_Request>(Sequence(true, L"1", L"2")).m_Flag1);
}

TEST(QueryMessages, ColumnsTravelOutOfMemberOrder) {
    // After the text and a row count of 1 comes a single row, in which columns 6 and 7 precede
    // column 5.
    const auto enter = Parsed<QT_DORVA_Enter_Reply>(Sequence(L"", 1, L"1", 2, 3, 4, 6, 7, 5, 8, 9, 10));
    EXPECT_EQ(FirstRow(enter.m_Column5, enter.m_Column6, enter.m_Column7), Sequence(5, 6, 7));

    const auto card =
        Parsed<QT_CardQuery_Reply>(Sequence(L"", 1, L"6", L"3", L"4", L"7", L"2", L"1", L"5", L"9", L"8"));
    EXPECT_EQ(FirstRow(card.m_Column1, card.m_Column2, card.m_Column3, card.m_Column4, card.m_Column5, card.m_Column6,
                       card.m_Column7, card.m_Column8, card.m_Column9),
              Sequence(L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"));
}

TEST(QueryMessages, PaymentRepliesSendTheirIntsBetweenCountAndRows) {
    // The three replies share this head: a text, a row count of 1, twelve ints with m_Value8 sent
    // last, and the first seven cells of the row. Each parse below adds its own end of the row.
    const ByteVector head = Sequence(L"", 1) + Sequence(1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 8) +
                            Sequence(L"1", L"2", L"3", L"4", L"5", L"6", 7);
    // Column 8 closes this row, after 9 and 10, while the gift card reply sends the three in
    // number order.
    const auto query = Parsed<QT_Payment_Pay_Reply>(head + Sequence(L"9", L"10", L"8"));
    const auto channel = Parsed<CCT_Payment_Pay_Reply>(head + Sequence(L"8"));
    const auto gift = Parsed<QT_GiftCard_Reply>(head + Sequence(L"8", L"9", L"10"));
    EXPECT_EQ(Sequence(query.m_Value8, channel.m_Value8, gift.m_Value8), Sequence(8, 8, 8));
    EXPECT_EQ(FirstRow(query.m_Column8, query.m_Column9, channel.m_Column8, gift.m_Column8, gift.m_Column9),
              Sequence(L"8", L"9", L"8", L"8", L"9"));

    // With a row count of 0 the ints still follow, here in reverse, so the last one read is
    // m_Value1.
    const auto consumption = Parsed<QT_Payment_Consumption_Reply>(Sequence(L"", 0, 3, 2, 1));
    EXPECT_EQ(Sequence(consumption.m_Value1, consumption.m_Value3), Sequence(1, 3));
    EXPECT_EQ(Parsed<QT_Pel2Pel3_Pay_Reply>(Sequence(L"", 0, 1, 2, 1.f, 3)).m_Value3, 3);
}

TEST(QueryMessages, GroupsOfListsSendAllCountsFirst) {
    // Nine counts after the text: two entries for the first list, none for the next seven and one
    // for the ninth. The texts then follow without further counts.
    const ByteVector nineCounts = Sequence(L"", 2, 0, 0, 0, 0, 0, 0, 0, 1);
    const ByteVector texts = Sequence(L"1", L"1", L"9");
    EXPECT_EQ(Parsed<CCT_QueryCondition_Reply>(nineCounts + texts).m_List9.at(0), L"9");
    // This form has a tenth count, which must come before the first text.
    EXPECT_EQ(Parsed<QT_QueryCondition_Reply>(nineCounts + Sequence(0) + texts).m_List9.at(0), L"9");

    const ByteVector cells = Sequence(L"1", L"2", L"3", L"4", L"5", L"6", L"7", 8, 9, 10, 11, 12, 13, 14);
    // Two rows, each with 14 cells, then five counts, then the texts they count. The first row's
    // counts 1, 0, 2, 0, 0 give one text to m_List1 and two to m_List3; the second row has one
    // text, in m_List5.
    const auto tamsel = Parsed<QT_Tamsel_Reply>(Sequence(L"", 2) + cells + Sequence(1, 0, 2, 0, 0, L"1", L"3", L"3") +
                                                cells + Sequence(0, 0, 0, 0, 1, L"5"));
    EXPECT_EQ(FirstRow(tamsel.m_Column15.at(0).m_List3, tamsel.m_Column15.at(1).m_List5), Sequence(L"3", L"5"));
}

TEST(QueryMessages, AFailedReadLeavesEachListAsItsFormSays) {
    // The count of 2 sizes the list before its rows are read, so two entries remain although the
    // bytes run out before a second row is complete. After a failed read the size of a list does
    // not tell how many rows arrived.
    QT_Ombrec_NewPlayer_Reply sized;
    EXPECT_FALSE(ReadInto(sized, Sequence(L"", 2, L"a") + Hex("0001 0002 0003")));
    EXPECT_EQ(sized.m_List1.size(), 2u);

    // Here an entry joins the list only once it has been read, so the same count of 2 leaves one.
    QT_OmbrecPlayer_Reply appended;
    EXPECT_FALSE(ReadInto(appended, Sequence(L"") + Hex("0001 00000002") + Sequence(2, L"a") + ByteVector(7 * 2)));
    EXPECT_EQ(appended.m_List1.size(), 1u);

    QT_ServerSystemInfo_Reply emptiedFirst;
    // An old entry that must be gone although the read fails, since this reader empties the list
    // first.
    emptiedFirst.m_List1.resize(1);
    EXPECT_FALSE(ReadInto(emptiedFirst, Sequence(-1, L"")));
    EXPECT_TRUE(emptiedFirst.m_List1.empty());
}

TEST(OmbrecItems, ResetRestoresTheDefaultsButForTheWordThatNeverTravels) {
    auto consumed = Parsed<CUFragmentsConsumeItem>(Sequence(L"a", L"b", 1, 2, 3));
    consumed.Reset();
    // The last int goes back to -1, not 0. Parsing nonzero values first makes sure that Reset has
    // something to undo in every field.
    EXPECT_EQ(Written(consumed), Sequence(L"", L"", 0, 0, -1));

    auto recharge = Parsed<CRechargeCountItem>(Sequence(L"a") + Hex("0001 0002"));
    // Set by hand because no payload carries it. The five bytes expected below are one for the
    // empty text and two for each of the two words that travel.
    recharge.m_Word3 = 7;
    recharge.Reset();
    EXPECT_EQ(Written(recharge), Hex("00 0000 0000"));
    EXPECT_EQ(recharge.m_Word3, 7);
}

} // namespace
