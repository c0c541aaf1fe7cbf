#include <tests/net/stream_fixture.h>
#include <tests/support/process.h>
#include <vornproto/net/proxy_socket.h>

using namespace test;

namespace {

struct ProxyClient : CFrameworkClientProxySocket {
    explicit ProxyClient(CCmdAnalyserSocket* analyser) : CFrameworkClientProxySocket(analyser) {}
    void OnProxyWorking() override { EXPECT_TRUE(send(Echo(++m_Working))); }

    std::uint32_t m_Working = 0;
};

struct ProxySocket : StreamFixture {
    ProxySocket() { m_Client.start(&m_System); }

    /// Connects to port 8080 of the host, 127.0.0.1 unless named, through a proxy that the test plays.
    RawSocket Begin(const wchar_t* user = L"", const wchar_t* password = L"", const wchar_t* host = L"127.0.0.1") {
        m_Client.SetProxy(L"127.0.0.1", m_Listener.Port(), user, password);
        EXPECT_TRUE(m_Client.connect(host, 8080));
        return m_Listener.Accept(m_System);
    }
    void Expect(const RawSocket& proxy, const ByteVector& bytes) {
        EXPECT_EQ(proxy.Receive(m_System, bytes.size()), bytes);
    }
    /// The same, up to the CONNECT request.
    RawSocket BeginConnect() {
        RawSocket proxy = Begin();
        Expect(proxy, Hex("05 01 00"));
        proxy.Send(Hex("05 00"));
        Expect(proxy, kConnectRequest);
        return proxy;
    }

    const ByteVector kConnectRequest = Hex("05 01 00 01 7f000001 1f90");
    const RawSocket m_Listener = RawSocket::Listen();
    const std::string m_Name = "127.0.0.1:" + std::to_string(m_Listener.Port());
    ProxyClient m_Client{&m_Analyser};
};

TEST_F(ProxySocket, ConnectsDirectlyWithoutAProxy) {
    m_Client.SetProxy(L"127.0.0.1", 0, L"", L"");
    ASSERT_TRUE(m_Client.connect(L"127.0.0.1", m_Server.getPort()) && UntilEchoes(1));
    EXPECT_EQ(m_Log.Take(), Lines{});
}

TEST_F(ProxySocket, ReachesItsServerThroughARealProxy) {
    for (const bool withLogin : {false, true}) {
        const unsigned short port = RawSocket::FreePort();
        std::vector<std::string> command{"microsocks", "-i", "127.0.0.1", "-p", std::to_string(port)};
        if (withLogin) command.insert(command.end(), {"-u", "张伟", "-P", "secret"});
        const Process proxy(command);
        ASSERT_TRUE(Process::WaitForListener(port));
        if (withLogin) {
            m_Client.SetProxy(L"127.0.0.1", port, L"张伟", L"wrong");
            ASSERT_TRUE(m_Client.connect(L"127.0.0.1", m_Server.getPort()));
            ASSERT_TRUE(Until([&] { return m_Client.isInvalid(); })); // it refuses the login and hangs up
            EXPECT_EQ(m_Client.GetProxyState(), ProxyClient::kNoHandshake);
        }
        m_Client.SetProxy(L"127.0.0.1", port, withLogin ? L"张伟" : L"", L"secret");
        ASSERT_TRUE(m_Client.connect(L"127.0.0.1", m_Server.getPort()) && UntilEchoes(m_Echoes.size() + 1));
    }
    EXPECT_EQ(m_Echoes, (Values{1, 2}));
}

TEST_F(ProxySocket, GathersSplitRepliesAndRefusesCommandsMeanwhile) {
    const RawSocket proxy = Begin(L"é", L"pw");
    const std::pair<ByteVector, ByteVector> exchanges[] = {
        {Hex("05 01 02"), Hex("05 02")},
        {Hex("01 02 c3a9 02 7077"), Hex("01 00")},
        {kConnectRequest, Hex("05 00 00 01 00000000 0000")},
    };
    for (const auto& [request, reply] : exchanges) {
        Expect(proxy, request);
        const auto state = m_Client.GetProxyState();
        for (const unsigned char byte : reply) {
            m_System.tick();
            EXPECT_EQ(m_Client.GetProxyState(), state);
            EXPECT_FALSE(m_Client.send(Echo(9)));
            proxy.Send({byte});
        }
    }
    Expect(proxy, EchoPacket(1));
    EXPECT_EQ(m_Log.Take(), (Lines{"connect proxy " + m_Name + " success, waiting for socks5 reply",
                                   "Check proxy " + m_Name + " ok, send account name é",
                                   "Check proxy account " + m_Name + " ok, send real address code",
                                   "Check proxy " + m_Name + " ok, Start Working"}));
}

// A proxy that needs no login may say so, and then is sent none.
TEST_F(ProxySocket, GoesOnWithoutTheLoginThatItOfferedWhenTheProxyNeedsNone) {
    const RawSocket proxy = Begin(L"u", L"secret");
    Expect(proxy, Hex("05 01 02"));
    proxy.Send(Hex("05 00"));
    Expect(proxy, kConnectRequest);
    proxy.Send(Hex("05 00 00 01 00000000 0000"));
    Expect(proxy, EchoPacket(1));
    EXPECT_EQ(m_Log.Take(), (Lines{"connect proxy " + m_Name + " success, waiting for socks5 reply",
                                   "Check proxy " + m_Name + " ok, send real address code",
                                   "Check proxy " + m_Name + " ok, Start Working"}));
}

TEST_F(ProxySocket, KeepsACommandSentFromAttachOutOfTheHandshake) {
    struct Eager : ProxyClient {
        using ProxyClient::ProxyClient;
        bool attach(unsigned int socket) override {
            const bool attached = ProxyClient::attach(socket);
            EXPECT_FALSE(send(Echo(9)));
            return attached;
        }
    } client(nullptr);
    client.SetProxy(L"127.0.0.1", m_Listener.Port(), L"", L"");
    ASSERT_TRUE(client.start(&m_System) && client.connect(L"127.0.0.1", 8080));
    Expect(m_Listener.Accept(m_System), Hex("05 01 00"));
}

TEST_F(ProxySocket, LeavesWhatFollowsTheReplyToTheCommands) {
    for (const ByteVector& address :
         {Hex("01 0a010203"), Hex("03 00"), Hex("03 02 6162"), Hex("04") + ByteVector(16)}) {
        const RawSocket proxy = BeginConnect();
        proxy.Send(Hex("05 00 00") + address + Hex("1f90") + EchoPacket(7));
        ASSERT_TRUE(UntilEchoes(1));
        EXPECT_EQ(std::exchange(m_Echoes, {}), Values{7});
    }
}

TEST_F(ProxySocket, GivesUpWhenTheProxyCannotConnect) {
    for (const char* reply : {"05 05", "04 00 00 01 00000000 0000", "05 00 00 09 00"}) {
        const RawSocket proxy = BeginConnect();
        m_Log.Take();
        proxy.Send(Hex(reply));
        EXPECT_TRUE(proxy.SeesHangUp(m_System));
        EXPECT_EQ(m_Client.GetProxyState(), ProxyClient::kNoHandshake);
        EXPECT_EQ(m_Log.Take(), Lines{"connect proxy " + m_Name + " error"});
    }
    EXPECT_EQ(m_Client.m_Working, 0u);
}

TEST_F(ProxySocket, GivesUpWithoutACommandToTheProxy) {
    struct Farewell : ProxyClient {
        using ProxyClient::ProxyClient;
        void close() override {
            send(Echo(9)); // refused unless the connection carries commands
            ProxyClient::close();
        }
    } client(nullptr);
    client.SetProxy(L"127.0.0.1", m_Listener.Port(), L"", L"");
    ASSERT_TRUE(client.start(&m_System) && client.connect(L"127.0.0.1", 8080));
    const RawSocket proxy = m_Listener.Accept(m_System);
    Expect(proxy, Hex("05 01 00"));
    proxy.Send(Hex("05 00"));
    Expect(proxy, kConnectRequest);
    proxy.Send(Hex("05 05"));
    EXPECT_EQ(proxy.ReceiveToEnd(m_System), ByteVector{});
    EXPECT_EQ(client.GetProxyState(), ProxyClient::kNoHandshake);
}

TEST_F(ProxySocket, LetsAHostBeginAgainFromTheCloseOfAGiveUp) {
    struct Again : ProxyClient {
        using ProxyClient::ProxyClient;
        void close() override {
            ProxyClient::close();
            if (std::exchange(m_Again, false)) connect(L"127.0.0.1", 8080);
        }
        bool m_Again = true;
    } client(nullptr);
    client.SetProxy(L"127.0.0.1", m_Listener.Port(), L"", L"");
    ASSERT_TRUE(client.start(&m_System) && client.connect(L"127.0.0.1", 8080));
    const RawSocket first = m_Listener.Accept(m_System);
    Expect(first, Hex("05 01 00"));
    first.Send(Hex("05 02")); // a method that was not offered
    const RawSocket second = m_Listener.Accept(m_System);
    Expect(second, Hex("05 01 00"));
    EXPECT_EQ(client.GetProxyState(), ProxyClient::kAwaitingMethod);
    second.Send(Hex("05 00"));
    Expect(second, kConnectRequest);
}

TEST_F(ProxySocket, GivesUpWhenTheProxyIsDown) {
    const unsigned short port = RawSocket::FreePort();
    m_Client.SetProxy(L"127.0.0.1", port, L"", L"");
    m_Client.connect(L"127.0.0.1", 8080);
    ASSERT_TRUE(Until([&] { return m_Client.isInvalid(); }));
    EXPECT_EQ(m_Client.GetProxyState(), ProxyClient::kNoHandshake);
    EXPECT_EQ(m_Log.Take().back(), "connect proxy 127.0.0.1:" + std::to_string(port) + " error");
}

TEST_F(ProxySocket, GivesUpWhereNoRequestCanFollow) {
    const std::wstring longUser(256, L'a'), longPassword(128, L'é'); // each 256 bytes in UTF-8
    struct Case {
        const wchar_t *user, *password, *host;
        ByteVector greeting, reply;
        std::string logged;
    };
    const Case cases[] = {
        // a server's host with no IPv4 address, and a login too long to write
        {L"", L"", L"", Hex("05 01 00"), Hex("05 00"), "ok, send real address code"},
        {L"", L"", L"::1", Hex("05 01 00"), Hex("05 00"), "ok, send real address code"},
        {longUser.c_str(), L"pw", L"127.0.0.1", Hex("05 01 02"), Hex("05 02"),
         "ok, send account name " + std::string(256, 'a')},
        {L"u", longPassword.c_str(), L"127.0.0.1", Hex("05 01 02"), Hex("05 02"), "ok, send account name u"},
        // methods that were not offered
        {L"", L"secret", L"127.0.0.1", Hex("05 01 00"), Hex("05 02"), ""},
        {L"", L"", L"127.0.0.1", Hex("05 01 00"), Hex("05 01"), ""},
    };
    for (const auto& [user, password, host, greeting, reply, logged] : cases) {
        const RawSocket proxy = Begin(user, password, host);
        Expect(proxy, greeting);
        m_Log.Take();
        proxy.Send(reply);
        EXPECT_EQ(proxy.ReceiveToEnd(m_System), ByteVector{});
        EXPECT_EQ(m_Client.GetProxyState(), ProxyClient::kNoHandshake);
        Lines lines{"connect proxy " + m_Name + " error"};
        if (!logged.empty()) lines.insert(lines.begin(), "Check proxy " + m_Name + " " + logged);
        EXPECT_EQ(m_Log.Take(), lines);
    }
}

TEST_F(ProxySocket, GivesUpWhenTheProxyHangsUp) {
    using Script = std::vector<std::pair<ByteVector, ByteVector>>; // what the proxy expects, and its answer
    const std::pair<const wchar_t*, Script> cases[] = {
        {L"", {{Hex("05 01 00"), Hex("05 ff")}}},                                        // a refused method
        {L"u", {{Hex("05 01 02"), Hex("05 02")}, {Hex("01 01 75 02 7077"), Hex("01")}}}, // half a verdict
        {L"", {{Hex("05 01 00"), Hex("05 00")}, {kConnectRequest, {}}}},                 // no reply yet
    };
    for (const auto& [user, script] : cases) {
        for (const bool reset : {false, true}) {
            RawSocket proxy = Begin(user, L"pw");
            for (const auto& [request, reply] : script) {
                Expect(proxy, request);
                proxy.Send(reply);
            }
            m_Log.Take();
            reset ? proxy.Reset() : proxy.Close();
            ASSERT_TRUE(Until([&] { return m_Client.isInvalid(); }));
            EXPECT_EQ(m_Client.GetProxyState(), ProxyClient::kNoHandshake);
            EXPECT_EQ(m_Log.Take(), Lines{"connect proxy " + m_Name + " error"});
        }
    }
}

TEST_F(ProxySocket, WaitsOnAfterARefusal) {
    const RawSocket proxy = Begin(L"u", L"pw");
    Expect(proxy, Hex("05 01 02"));
    proxy.Send(Hex("05 ff 05 02"));
    Expect(proxy, Hex("01 01 75 02 7077"));
    proxy.Send(Hex("01 01 01 00"));
    Expect(proxy, kConnectRequest);
}

} // namespace
