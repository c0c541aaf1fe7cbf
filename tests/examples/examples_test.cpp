#include <tests/support/network.h>
#include <tests/support/process.h>
#include <vornproto/vornproto.h>

#include <gmock/gmock.h>

#include <csignal>

using namespace test;
using testing::HasSubstr;
using testing::Not;

namespace {

const std::string kServer = EXAMPLE_FOLDER "/goods_server", kTool = EXAMPLE_FOLDER "/goods_tool";
const std::string kRow = "G002\t跳舞毯\t配件\t张\t在售\t129\t15\n";

std::string PortOption(unsigned short port) { return "-port=" + std::to_string(port); }

struct Examples : testing::Test {
    void SetUp() override { ASSERT_TRUE(Process::WaitForListener(m_Port)); }

    const unsigned short m_Port = RawSocket::FreePort();
    Process m_Server{{kServer, PortOption(m_Port)}};
};

TEST_F(Examples, TheToolPrintsTheServersTable) {
    Process tool({kTool, "-host=127.0.0.1", PortOption(m_Port)});
    EXPECT_EQ(tool.Wait(), 0);
    EXPECT_THAT(tool.Output(), HasSubstr(kRow));

    m_Server.Signal(SIGTERM);
    EXPECT_EQ(m_Server.Wait(), 0);
    EXPECT_THAT(m_Server.Output(), testing::ContainsRegex("Service On...\n[^\n]*Service Off...\n$"));
}

TEST_F(Examples, TheServerEchoesTheWholePayload) {
    const ByteVector payload = Hex("0002 0007") + ByteVector(16, 9) + Hex("01 6100 00000102");
    vorn::System pacer;
    const RawSocket peer = RawSocket::Connect(m_Port);
    peer.Send(Packet(Hex("0d02 6c000000") + payload));
    EXPECT_EQ(peer.Receive(pacer, 37), Packet(Hex("0c02 6c000000") + payload));

    EXPECT_EQ(Process({kServer, PortOption(m_Port)}).Wait(), 1) << "the port is taken";
    m_Server.Signal(SIGINT);
    EXPECT_EQ(m_Server.Wait(), 0);
}

TEST_F(Examples, TheToolGoesThroughAProxy) {
    const unsigned short port = RawSocket::FreePort();
    const Process proxy({"microsocks", "-i", "127.0.0.1", "-p", std::to_string(port), "-u", "a b", "-P", "secret"});
    ASSERT_TRUE(Process::WaitForListener(port));
    for (const std::string password : {"secret", "wrong"}) {
        Process tool({"env", "PROXY_PASSWORD=" + password, kTool, "-host=127.0.0.1", PortOption(m_Port),
                      "-proxy=127.0.0.1:" + std::to_string(port), "-proxy-user=a b"});
        EXPECT_EQ(tool.Wait(), password == "secret" ? 0 : 1);
        EXPECT_THAT(tool.Output(), HasSubstr(password == "secret" ? kRow : "cannot connect through the proxy"));
        EXPECT_THAT(tool.Output(), Not(HasSubstr(password)));
    }
}

TEST(ReadmePrograms, EchoOverLoopbackAndEnd) {
    const std::pair<std::string, std::string> cases[] = {
        {"hello", "The server got 42\n"},
        {"datagram_echo", "The client got 42 back\nThe server let its caller go and keeps 0\n"},
        {"session_echo", "The client got 42 back\n"},
    };
    for (const auto& [program, output] : cases) {
        Process example({"timeout", "20", EXAMPLE_FOLDER "/" + program});
        EXPECT_EQ(example.Wait(), 0) << program;
        EXPECT_EQ(example.Output(), output) << program;
    }
}

TEST(Server, RefusesWhatIsNoPort) {
    for (const char* option : {"-port=abc", "-port=80x", "-port=", "-port=65536"}) {
        Process server({"timeout", "20", kServer, option});
        EXPECT_EQ(server.Wait(), 2) << option;
        EXPECT_THAT(server.Output(), HasSubstr("usage"));
    }
}

TEST(Tool, IgnoresWhatFollowsTheReply) {
    const RawSocket listener = RawSocket::Listen();
    Process tool({kTool, "-host=127.0.0.1", PortOption(listener.Port())});
    vorn::System pacer;
    const RawSocket peer = listener.Accept(pacer);
    CCmdDeskwardReply carrier;
    CCmdPackager packager;
    vorn::MemoryStream frame;
    ASSERT_TRUE(GT_ReadGoodsTable_Reply().Write(&carrier.m_Packager) && carrier.Write(&packager) &&
                packager.Send(frame));
    const ByteVector reply = Packet({frame.view().begin(), frame.view().end()});
    peer.Send(reply + reply);
    EXPECT_EQ(tool.Wait(), 0) << tool.Output();
}

TEST(Tool, SaysWhyItFails) {
    const RawSocket silent = RawSocket::Listen();
    const std::pair<std::string, const char*> cases[] = {
        {PortOption(RawSocket::FreePort()), "cannot connect"},
        {PortOption(silent.Port()), "no reply"},
        {"-port=70000", "usage"},
    };
    for (const auto& [option, reason] : cases) {
        Process tool({kTool, "-host=127.0.0.1", option});
        EXPECT_EQ(tool.Wait(), 1);
        EXPECT_THAT(tool.Output(), HasSubstr(reason));
    }
}

} // namespace
