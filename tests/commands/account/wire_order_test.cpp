// The commands whose wire order is not their member order, or whose defaults are not zero.

#include <tests/support/payloads.h>
#include <vornproto/commands/account/classes.h>

using namespace test;

namespace {

ByteVector Account() { return Written(AccountData()); }
ByteVector Global() { return Written(AccountGlobalData()); }
ByteVector Match() { return Written(AccountMatchData3()); }

TEST(WireOrder, LoginAndCredentials) {
    CCmdLogin login;
    Enumerate(login.m_Text1, login.m_Text2, login.m_Text3, login.m_Text4, login.m_Text5);
    EXPECT_EQ(PayloadOf(login), Sequence(L"2", L"3", L"4", L"1", L"5"));

    EXPECT_EQ(PayloadOf(CCmdLogout()), Sequence(0, L"") + Global() + Account());

    CCmdSwitchAccount c;
    Enumerate(c.m_Text1, c.m_Text2, c.m_Text3, c.m_Text4, c.m_Text5, c.m_Text6, c.m_Value1, c.m_Value2, c.m_Flag);
    EXPECT_EQ(PayloadOf(c), Sequence(L"2", L"3", 8, L"1", L"4", L"5", L"6", true, 7));

    CCmdSwitchAccountSuccess switched;
    Enumerate(switched.m_Value1, switched.m_Value2);
    EXPECT_EQ(PayloadOf(switched), Sequence(vorn::Uuid(), 1) + Global() + Sequence(2));

    CCmdSwitchAccountFail notSwitched;
    Enumerate(notSwitched.m_Text, notSwitched.m_Value1, notSwitched.m_Value2);
    EXPECT_EQ(PayloadOf(notSwitched), Sequence(L"1", 3, 2));

    CCmdUpdatePasswordFail notUpdated;
    notUpdated.m_Value = 5;
    notUpdated.m_Text = L"ab";
    EXPECT_EQ(PayloadOf(notUpdated), Hex("02 6100 6200 00000005"));
}

TEST(WireOrder, Maintenance) {
    CCmdMaintainReply reply;
    Enumerate(reply.m_Value, reply.m_Text1, reply.m_Text2);
    EXPECT_EQ(PayloadOf(reply), Sequence(1, L"3", L"2") + Account() + Match());
}

TEST(WireOrder, Payments) {
    EXPECT_EQ(PayloadOf(CCmdOrderReturn()), Hex("01") + ByteVector(23));
    EXPECT_EQ(PayloadOf(CCmdCurrencyReply()), Sequence(0, true, L"") + Account());

    CCmdCurrencyAdd add;
    Enumerate(add.m_Value1, add.m_Value2);
    EXPECT_EQ(PayloadOf(add), Sequence(2, 1));

    CCmdBillSuccess c;
    Enumerate(c.m_Text1, c.m_Text2, c.m_Text3, c.m_Text4, c.m_Value1, c.m_Value2, c.m_Value3, c.m_Value4, c.m_Value5);
    EXPECT_EQ(PayloadOf(c), Sequence(L"1", L"2", L"3", 6, 7, 8, 9, false, 5, L"4") + Account());
}

TEST(WireOrder, Servers) {
    CCmdServerHelloReply c;
    Enumerate(c.m_Type, c.m_ServerId.node.bytes[5], c.m_Text1, c.m_Text2, c.m_Text3, c.m_Text4, c.m_ServerPort);
    EXPECT_EQ(PayloadOf(c), Hex("01") + ByteVector(15) + Hex("02") + Sequence(L"3", L"6", L"4", L"5") + Hex("0007"));

    CCmdSelectServerReply reply;
    Enumerate(reply.m_Value1, reply.m_Value2, reply.m_Value3, reply.m_Flag, reply.m_Text);
    EXPECT_EQ(PayloadOf(reply), Sequence(L"5", 3, 1, 2, true) + Account() + Global() + Written(FGameShop()));
}

TEST(WireOrder, Logs) {
    CCmdAddLog c;
    Enumerate(c.m_Text1, c.m_Text2, c.m_Text3, c.m_Text4, c.m_Text5, c.m_Value1, c.m_Value2, c.m_Value3, c.m_Value4,
              c.m_Text6, c.m_Text7, c.m_Text8, c.m_Text9, c.m_Text10, c.m_fValue, c.m_Value5, c.m_Value6, c.m_Value7,
              c.m_Value8, c.m_Value9);
    EXPECT_EQ(PayloadOf(c), Sequence(L"1", L"2", L"3", 6, L"4", L"5", 7, 8, L"10", L"11", L"12", L"13", L"14", 9, 15.0f,
                                     16, 17, 18, 19, 20));

    EXPECT_EQ(PayloadOf(CCmdLogLobby()), ByteVector(4) + Global() + Account());
    EXPECT_EQ(PayloadOf(CCmdLogMatch()), ByteVector(4) + Account() + Global() + Match());
    EXPECT_EQ(PayloadOf(CCmdLogPay()), ByteVector(23) + Global() + Account());
}

} // namespace
