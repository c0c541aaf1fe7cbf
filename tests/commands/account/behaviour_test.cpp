#include <tests/support/log_capture.h>
#include <tests/support/payloads.h>
#include <vornproto/commands/account/classes.h>

using namespace test;

namespace {

vorn::uuid_node_t Node(unsigned char last) { return {{0, 0, 0, 0, 0, last}}; }

PlatformServerInfo Server(unsigned char node, const wchar_t* text) { return {true, 1, 2, 3, 4, text, Node(node)}; }

TEST(ServerList, TravelsInKeyOrderAndIsFiledByEachServersOwnNode) {
    EXPECT_EQ(Written(Server(7, L"a")), Sequence(true, 1, 2, 3, 4, L"a") + Hex("00 00 00 00 00 07"));

    CCmdServerListReply sent, received;
    Enumerate(sent.m_Value, sent.m_Text);
    sent.m_Servers = {{Node(2), Server(9, L"second")}, {Node(1), Server(9, L"first")}};
    const ByteVector payload = PayloadOf(sent);
    EXPECT_EQ(payload, Sequence(1, L"2", 2) + Written(Server(9, L"first")) + Written(Server(9, L"second")));

    ASSERT_TRUE(ReadPayload(received, payload));
    ASSERT_EQ(received.m_Servers.size(), 1u);
    EXPECT_EQ(received.m_Servers[Node(9)].m_Text, L"second");
}

TEST(ServerList, IsEmptiedOnceItsCountIsRead) {
    CCmdServerListReply reply;
    reply.m_Servers[Node(1)] = Server(1, L"old");
    EXPECT_FALSE(ReadPayload(reply, Sequence(0, L"")));
    EXPECT_TRUE(reply.m_Servers.contains(Node(1)));

    EXPECT_FALSE(ReadPayload(reply, Sequence(0, L"", 1000) + Written(Server(2, L"new"))));
    EXPECT_EQ(reply.m_Servers.size(), 1u);
    EXPECT_TRUE(reply.m_Servers.contains(Node(2)));

    EXPECT_TRUE(ReadPayload(reply, Sequence(0, L"", -1)));
    EXPECT_TRUE(reply.m_Servers.empty());
}

TEST(ProfilerUsage, AppendsAndTakesANegativeCountAsNone) {
    CCmdProfilerUsage usage;
    EXPECT_TRUE(ReadPayload(usage, Sequence(1, 1.5f, 1, 0xFFFFFFFFu)));
    EXPECT_TRUE(ReadPayload(usage, Sequence(-1, -1)));
    EXPECT_TRUE(ReadPayload(usage, Sequence(1, 2.5f, 1, 7)));
    EXPECT_EQ(usage.m_FloatValues, (std::vector<float>{1.5f, 2.5f}));
    EXPECT_EQ(usage.m_UintValues, (std::vector<unsigned long>{0xFFFFFFFF, 7}));
}

TEST(Command, KeepsItsValuesWhenMovedFrom) {
    CCmdProfilerUsage source;
    source.m_UintValues = {7};
    CCmdProfilerUsage constructed = std::move(source), assigned;
    assigned = std::move(source);
    for (const auto* usage : {&source, &constructed, &assigned}) EXPECT_EQ(PayloadOf(*usage), Sequence(0, 1, 7));
}

TEST(Command, TravelsUnderTheIdItWasBuiltWith) {
    CCmdServerHello hello;
    hello.m_ServerPort = 80;
    CCmdPackager packager;
    ASSERT_TRUE(hello.Write(&packager));

    EXPECT_FALSE(CCmdServerRegister().Read(&packager));
    CCmdServerRegister underThatId(0x020f);
    EXPECT_TRUE(underThatId.Read(&packager));
    EXPECT_EQ(underThatId.m_ServerPort, 80);
}

std::string Printed(const CCmdHead& command) {
    std::FILE* file = std::tmpfile();
    command.OutDebug(file);
    std::rewind(file);
    std::string text(200, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    return text;
}

TEST(OutDebug, PrintsTheServerCommandsAndNoCredentials) {
    CCmdServerRegisterFail fail;
    fail.m_Msg = L"已满 %s";
    EXPECT_EQ(Printed(fail), "0x0216 msg=已满 %s\n");

    CCmdServerEchoReply echo;
    echo.m_Data = 0xFFFFFFFF;
    EXPECT_EQ(Printed(echo), "0x020c data=4294967295\n");

    CCmdServerInfoResponse info;
    Enumerate(info.m_ServiceIP, info.m_ServicePort, info.m_Value, info.m_MaxOnlineNum, info.m_OnlineCount);
    EXPECT_EQ(Printed(info), "0x0208 service=1:2 value=3 online=5/4\n");

    CCmdHostnameResponse host;
    Enumerate(host.m_ServerType, host.m_IP, host.m_Port);
    EXPECT_EQ(Printed(host), "0x0001 serverType=1 address=2:3\n");
    EXPECT_EQ(Printed(CCmdHostnameRequest()), "0x0000 serverType=0\n");

    EXPECT_EQ(Printed(CCmdLogin()), "");
}

} // namespace
