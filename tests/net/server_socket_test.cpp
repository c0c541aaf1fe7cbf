#include <tests/net/stream_fixture.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace test;

namespace {

struct ServerSocket : StreamFixture {
    ~ServerSocket() override { std::filesystem::remove(m_Path); }

    vorn::String FilterFile(const std::string& text) const {
        std::ofstream(m_Path) << text;
        return vorn::StringHelper::utf8ToWide(m_Path);
    }

    /// Whether a peer from 127.0.0.`source` gets an answer.
    bool Serves(unsigned char source) {
        m_OnEcho = [](CCommandSocket& socket) { socket.send(Echo(0)); };
        const RawSocket peer = RawSocket::Connect(m_Server.getPort(), source);
        peer.Send(EchoPacket(0));
        return !peer.SeesHangUp(m_System);
    }

    const std::string m_Path = testing::TempDir() + "过滤" + std::to_string(getpid());
};

TEST_F(ServerSocket, LoadsTheWellFormedLinesOfAFilterFile) {
    m_Server.AddRejectAddressFrom(FilterFile("# 1.1.1.1 2.2.2.2\n\n  10.0.0.1\t10.0.0.255\r\nbad line\n1.2.3.4\n#" +
                                             std::string(1021, ' ') + "0.0.0.0 255.255.255.255\n" +
                                             "1.2.3 1.2.3.4\n1.2.3.300x 1.2.-1.4 third")
                                      .getBuffer());
    EXPECT_EQ(m_Log.Take(), (Lines{"Install Reject Address(test:7)...(" + m_Path + ")",
                                   "Reject Address: 10.0.0.1 & 10.0.0.255", "Reject Address: 1.2.3.44 & 1.2.255.4"}));

    m_Server.AddPermissionAddressFrom(L"/no/such/file");
    EXPECT_EQ(m_Log.Take(), (Lines{"安装网络接受地址(test:7)...(/no/such/file)",
                                   "打开文件 '/no/such/file' 出错，错误描述(No such file or directory)"}));
    EXPECT_TRUE(Serves(1));
}

TEST(Socket, ReadsADottedAddressAndNoName) {
    EXPECT_EQ(vorn::Socket::inet_addr("10.1.2.255"), (vorn::IpAddress{10, 1, 2, 255}));
    EXPECT_FALSE(vorn::Socket::inet_addr("localhost") || vorn::Socket::inet_addr(nullptr));
}

TEST_F(ServerSocket, AdmitsPeersByTheirAddress) {
    m_Server.AddRejectAddressFrom(FilterFile("127.0.0.4 127.0.0.5").getBuffer());
    EXPECT_TRUE(Serves(9));
    m_Server.AddPermissionAddressFrom(FilterFile("127.0.0.3 127.0.0.6").getBuffer());
    for (unsigned char source = 2; source <= 7; ++source)
        EXPECT_EQ(Serves(source), source == 3 || source == 6) << +source;
}

TEST_F(ServerSocket, AdmitsPeersWhileAnotherThreadAddsRanges) {
    std::thread loader([&] {
        for (int i = 0; i < 20'000; ++i) m_Server.addRejectAddress({127, 0, 0, 2}, {127, 0, 0, 2});
        m_Server.addPermissionAddress({127, 0, 0, 1}, {127, 0, 0, 2});
    });
    while (Serves(3)) EXPECT_TRUE(Serves(1));
    loader.join();
    EXPECT_FALSE(Serves(2));
}

TEST_F(ServerSocket, KeepsTheNewerOfTwoConnectionsFromOneServer) {
    const vorn::Uuid id{{1}, {{2}}};
    const auto connectAndFile = [&] {
        RawSocket peer = ConnectPeer();
        m_Server.SetFrameworkSocket(m_Server.m_Newest);
        EXPECT_FALSE(m_Server.GetFrameworkSocket({})) << "a nil id is not filed";
        m_Server.m_Newest->m_PeerServerId = id;
        m_Server.SetFrameworkSocket(m_Server.m_Newest);
        return peer;
    };
    RawSocket stale = connectAndFile(), fresh = connectAndFile();
    stale.Close();
    ASSERT_TRUE(UntilClients(1));
    EXPECT_EQ(m_Server.GetFrameworkSocket(id.node).get(), m_Server.m_Newest);
    fresh.Close();
    ASSERT_TRUE(UntilClients(0));
    EXPECT_EQ(m_Server.GetAllFrameworkSocket()->count(), 0u);
}

TEST_F(ServerSocket, CanBeClosedByACallback) {
    const unsigned short port = m_Server.getPort();
    const RawSocket first = ConnectPeer(), second = ConnectPeer();
    m_OnEcho = [&](CCommandSocket&) { m_Server.close(); };
    first.Send(EchoPacket(1));
    EXPECT_TRUE(first.SeesHangUp(m_System) && second.SeesHangUp(m_System));
    EXPECT_EQ(m_Server.GetClientCount(), 0);
    EXPECT_FALSE(RawSocket::Connect(port).IsOpen());
}

TEST_F(ServerSocket, ServesOtherPeersWhileOneMakesACallbackThrow) {
    const RawSocket hostile = ConnectPeer(), other = ConnectPeer();
    m_OnEcho = [&](CCommandSocket&) {
        if (m_Echoes.back() == 1) throw std::runtime_error("bad luck");
    };
    hostile.Send(EchoPacket(1) + EchoPacket(1) + EchoPacket(1));
    other.Send(EchoPacket(2));
    ASSERT_TRUE(UntilEchoes(4));
    EXPECT_EQ(m_Echoes, (Values{1, 2, 1, 1}));
    EXPECT_EQ(m_Log.Take(), Lines(3, "Exception in a tick: bad luck"));
}

TEST_F(ServerSocket, TakesItsConnectionsAlongWhenItStopsAndStartsElsewhere) {
    const RawSocket peer = ConnectPeer();
    m_System.tick();
    vorn::System second;
    ASSERT_TRUE(m_Server.m_Newest->send(Echo(1)));
    m_Server.stop();
    EXPECT_EQ(peer.Receive(second, 35), EchoPacket(1));

    ASSERT_TRUE(m_Server.start(&second));
    peer.Send(EchoPacket(2));
    EXPECT_TRUE(TickUntil(second, [&] { return !m_Echoes.empty(); }));
}

TEST_F(ServerSocket, AcceptsAgainOnceDescriptorsAreFree) {
    // UndefinedBehaviorSanitizer needs descriptors to check a type for the first time, so let it meet them all now.
    const RawSocket early = ConnectPeer();
    m_System.tick();
    vorn::getLastErrorString();

    const RawSocket peer = RawSocket::Connect(m_Server.getPort());
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &usual), 0);
    const rlimit none{0, usual.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    for (int i = 0; i < 3; ++i) m_System.tick();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &usual), 0);
    EXPECT_EQ(m_Log.Take(), Lines{"Cannot accept connections: Too many open files"});
    EXPECT_TRUE(UntilClients(2));
}

} // namespace
