#include <vornproto/net/session.h>

#include <tests/support/log_capture.h>
#include <tests/support/network.h>
#include <vornproto/commands/account/server_info.h>
#include <vornproto/framework/core/time.h>

#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

/// Notes what it hears, and then lets a test react.
struct Probe : CNetSession {
    Probe(vorn::NetModule* module, CCmdAnalyser* analyser) : CNetSession(module, analyser) {}

    void onConnectOk(vorn::Evt_NetConnectOk* event) override { CNetSession::onConnectOk(event), Note("ok"); }
    void onConnectFail(vorn::Evt_NetConnectFail* event) override { CNetSession::onConnectFail(event), Note("fail"); }
    void onClosed(vorn::Evt_NetClosed* event) override { CNetSession::onClosed(event), Note("closed"); }
    void onAbort(vorn::Evt_NetAbort* event) override { CNetSession::onAbort(event), Note("abort"); }
    void onError(vorn::Evt_NetError* event) override {
        if (!forgives) CNetSession::onError(event);
        Note(vorn::StringHelper::wideToUtf8(event->m_reason));
    }
    void Note(const std::string& what) {
        heard.push_back(what);
        if (react) react(*this);
    }
    bool SendEcho(std::uint32_t value) {
        CCmdServerEcho echo;
        echo.m_Data = value;
        return sendNetCommand(&echo);
    }

    static void OnEcho(CCmdHead* command, unsigned long session, unsigned long second) {
        EXPECT_EQ(second, 0u);
        auto& probe = dynamic_cast<Probe&>(*reinterpret_cast<CNetSession*>(session));
        probe.echo = static_cast<CCmdServerEcho&>(*command);
        probe.Note(std::to_string(probe.echo.m_Data));
    }

    Lines heard;
    CCmdServerEcho echo;
    std::function<void(Probe&)> react;
    bool forgives = false;
};

struct Module : vorn::NetModule {
    Module() { analyser.Install(CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_Process, Probe::OnEcho); }

    vorn::Handle<Probe> NewSession() { return new Probe(this, &analyser); }
    void onAccept() override {
        if (refuses) return;
        accepted.push_back(NewSession());
        EXPECT_TRUE(accepted.back()->accept());
    }

    CCmdAnalyser analyser;
    std::vector<vorn::Handle<Probe>> accepted;
    bool refuses = false;
};

const vorn::Uuid kCaller{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{11, 12, 13, 14, 15, 16}}};

ByteVector Greeting(const ByteVector& id = ByteVector(16)) { return Packet(Hex("564e5331") + id); }

ByteVector EchoPacket(unsigned char value) {
    return Packet(Hex("6f7c1998 00 1f 0d02 64000000") + EmptyPlatformPart() + ByteVector{0, 0, 0, value});
}

class Session : public testing::Test {
protected:
    Session() { EXPECT_TRUE(m_Module.listen(0) && m_Module.start(&m_System)); }

    vorn::NetAddress Address() const { return {L"127.0.0.1", m_Module.getPort()}; }

    /// Connects a raw peer, reads the greeting, and returns the session that took it.
    vorn::Handle<Probe> Admit(RawSocket& peer) {
        peer = RawSocket::Connect(m_Module.getPort());
        EXPECT_EQ(peer.Receive(m_System, Greeting().size()), Greeting());
        return m_Module.accepted.at(m_Module.accepted.size() - 1);
    }
    const Lines& Heard(const Probe& session, std::size_t count) {
        EXPECT_TRUE(TickUntil(m_System, [&] { return session.heard.size() >= count; }));
        return session.heard;
    }
    const Lines& HeardToTheEnd(const Probe& session) {
        EXPECT_TRUE(TickUntil(m_System, [&] { return !session.isOpen(); }));
        return session.heard;
    }

    LogCapture m_Log;
    vorn::System m_System;
    Module m_Module;
};

TEST_F(Session, CommandsArriveStampedWithTheReceiversId) {
    const auto client = m_Module.NewSession();
    EXPECT_FALSE(client->SendEcho(1));
    EXPECT_FALSE(client->accept());
    ASSERT_TRUE(client->connect(Address(), kCaller));
    EXPECT_FALSE(client->sendNetCommand(static_cast<CCmdHead*>(nullptr)));
    EXPECT_FALSE(client->sendNetCommand(static_cast<CCmdPackager*>(nullptr)));
    EXPECT_TRUE(client->send(NetMessage::createInstance().get())); // a known class that has no handler
    CCmdServerEcho echo;
    echo.m_Data = 7;
    echo.SetAddress(client->getSessionId(), kCaller);
    ASSERT_TRUE(client->sendNetCommand(&echo));

    ASSERT_EQ(Heard(*client, 1), Lines{"ok"});
    Probe& server = *m_Module.accepted.at(0);
    ASSERT_EQ(Heard(server, 2), (Lines{"ok", "7"}));
    EXPECT_EQ(server.getPeerId(), kCaller);
    EXPECT_NE(server.getSessionId(), client->getSessionId());
    EXPECT_EQ(server.echo.GetFromAddress(), server.getSessionId());
    EXPECT_EQ(server.echo.GetTargetAddress(), kCaller);

    ASSERT_TRUE(server.SendEcho(8));
    server.close();
    EXPECT_EQ(HeardToTheEnd(*client), (Lines{"ok", "8", "closed"}));
    EXPECT_EQ(server.heard.size(), 2u);
    EXPECT_EQ(m_Log.Take(), Lines{});
}

TEST_F(Session, BytesOnTheStream) {
    const RawSocket listener = RawSocket::Listen();
    const auto client = m_Module.NewSession();
    ASSERT_TRUE(client->connect({L"127.0.0.1", listener.Port()}, kCaller) && client->SendEcho(5));
    const RawSocket peer = listener.Accept(m_System);
    const ByteVector expected = Greeting(Hex("0102030405060708090a0b0c0d0e0f10")) + EchoPacket(5);
    EXPECT_EQ(peer.Receive(m_System, expected.size()), expected);

    for (const unsigned char byte : Greeting() + EchoPacket(6)) {
        peer.Send({byte});
        m_System.tick();
    }
    EXPECT_EQ(Heard(*client, 2), (Lines{"ok", "6"}));
}

TEST_F(Session, EachEndHasItsEvent) {
    const std::pair<ByteVector, Lines> cases[] = {
        {{}, {"fail"}},
        {EchoPacket(1), {"fail"}},
        {Packet(Hex("564e5332") + ByteVector(16)), {"fail"}},
        {Greeting(ByteVector(17)), {"fail"}},
        {Greeting() + EchoPacket(1), {"ok", "1", "closed"}},
        {Greeting() + EchoPacket(1) + Hex("05000000 00"), {"ok", "1", "abort"}},
        {Greeting() + Hex("ffffffff") + EchoPacket(1), {"ok", "abort"}},
        {Greeting() + Packet(Hex("01020304")) + EchoPacket(1), {"ok", "Unknown message class."}},
    };
    for (const auto& [bytes, expected] : cases) {
        RawSocket peer;
        const auto session = Admit(peer);
        peer.Send(bytes);
        peer.Close();
        EXPECT_EQ(HeardToTheEnd(*session), expected);
    }
}

TEST_F(Session, BadMessagesReachNoHandler) {
    RawSocket peer;
    const auto session = Admit(peer);
    session->forgives = true;
    peer.Send(Greeting() + Packet({}) + Packet(Hex("6f7c1998 00 05 00")) + Packet(Hex("6f7c1998 02 7f 00")) +
              Packet(Hex("6f7c1998 00 00 00")) + Packet(Hex("6f7c1998 00 00")) + EchoPacket(1));
    EXPECT_EQ(Heard(*session, 6), (Lines{"ok", "Unexpected end of stream.", "Unexpected end of stream.",
                                         "std::vector invalid size.", "Bytes follow the message.", "1"}));
    EXPECT_EQ(m_Log.Take(), Lines{"Error:Read Command ID error!!"});
}

TEST_F(Session, AFailedConnectCanBeRetriedFromItsHandler) {
    const auto client = m_Module.NewSession();
    m_Module.refuses = true;
    client->react = [&](Probe& self) {
        if (self.heard.back() != "fail") return;
        EXPECT_FALSE(self.isOpen());
        m_Module.refuses = self.heard.size() == 1;
        EXPECT_TRUE(self.connect(Address(), {}));
    };
    ASSERT_TRUE(client->connect({L"127.0.0.1", RawSocket::FreePort()}, {}));
    EXPECT_EQ(Heard(*client, 3), (Lines{"fail", "fail", "ok"}));
    EXPECT_TRUE(client->isOpen());
}

TEST_F(Session, AHandlerMayCloseOrReleaseItsSession) {
    for (const std::string at : {"ok", "1", "closed"}) {
        for (const bool releases : {false, true}) {
            RawSocket peer;
            Lines heard;
            Admit(peer)->react = [&](Probe& self) {
                heard = self.heard;
                if (heard.back() != at) return;
                self.close();
                if (releases) m_Module.accepted.clear();
            };
            peer.Send(Greeting() + EchoPacket(1) + EchoPacket(2));
            peer.Close();
            ASSERT_TRUE(
                TickUntil(m_System, [&] { return m_Module.accepted.empty() || !m_Module.accepted.back()->isOpen(); }));
            EXPECT_EQ(heard.back(), at);
        }
    }
}

TEST_F(Session, AModuleThatStopsOrGoesEndsItsSessions) {
    for (const bool stops : {true, false}) {
        auto module = vorn::makeHandle<Module>();
        ASSERT_TRUE(module->start(&m_System));
        const auto client = module->NewSession();
        ASSERT_TRUE(client->connect(Address(), {}));
        Heard(*client, 1);
        if (stops) module->stop();
        module.reset();
        EXPECT_EQ(client->heard, (stops ? Lines{"ok", "abort"} : Lines{"ok"}));
        EXPECT_FALSE(client->isOpen() || client->SendEcho(1) || client->connect(Address(), {}));
        EXPECT_EQ(HeardToTheEnd(*m_Module.accepted.back()), (Lines{"ok", "closed"}));
    }
}

TEST_F(Session, ACopyCallsItsOwnHandlers) {
    auto original = m_Module.NewSession();
    const vorn::Handle<Probe> copies[] = {new Probe(*original), m_Module.NewSession()};
    *copies[1] = *original;
    const vorn::Uuid id = original->getSessionId();
    original.reset();
    for (const auto& copy : copies) {
        EXPECT_EQ(copy->getSessionId(), id);
        ASSERT_TRUE(copy->connect(Address(), {}));
        Heard(*copy, 1);
        ASSERT_TRUE(m_Module.accepted.back()->SendEcho(3));
        EXPECT_EQ(Heard(*copy, 2), (Lines{"ok", "3"}));
    }
}

TEST_F(Session, WithoutADispatcherCommandsAreDropped) {
    const auto client = CNetSession::createInstance(&m_Module, nullptr);
    ASSERT_TRUE(client->connect(Address(), {}));
    ASSERT_TRUE(TickUntil(m_System, [&] { return !m_Module.accepted.empty(); }));
    ASSERT_TRUE(m_Module.accepted[0]->SendEcho(1));
    m_Module.accepted.clear();
    EXPECT_TRUE(TickUntil(m_System, [&] { return !client->isOpen(); }));
    EXPECT_EQ(m_Log.Take(), Lines{});
}

TEST_F(Session, AnIdleSessionLeavesItsSocketAloneUntilThePollerSpeaks) {
    Module late;
    const auto client = late.NewSession();
    const RawSocket listener = RawSocket::Listen();
    ASSERT_TRUE(client->connect({L"127.0.0.1", listener.Port()}, {}) && late.start(&m_System));
    const RawSocket peer = listener.Accept(m_System);
    peer.Send(Greeting());
    Heard(*client, 1);

    peer.Send(EchoPacket(1));
    for (int i = 0; i < 100; ++i) late.onTick(0);
    EXPECT_EQ(client->heard, Lines{"ok"});
    EXPECT_EQ(Heard(*client, 2), (Lines{"ok", "1"}));
}

TEST_F(Session, NeitherAFloodNorAThrowingHandlerStarvesTheOthers) {
    RawSocket peers[3];
    const auto throwing = Admit(peers[0]), busy = Admit(peers[1]), quiet = Admit(peers[2]);
    throwing->react = [](Probe&) { throw std::runtime_error("no"); };
    ByteVector flood = Greeting();
    for (int i = 0; i < 1000; ++i) flood = std::move(flood) + EchoPacket(1);
    peers[0].Send(flood);
    peers[1].Send(flood);
    peers[2].Send(Greeting() + EchoPacket(2));
    EXPECT_EQ(Heard(*quiet, 2), (Lines{"ok", "2"}));
    EXPECT_LT(throwing->heard.size(), 1000u);
    EXPECT_LT(busy->heard.size(), 1000u);
    EXPECT_EQ(Heard(*busy, 1001).size(), 1001u);
    EXPECT_EQ(m_Log.Take().at(0), "Exception in a session: no");
}

TEST_F(Session, APeerThatNeverReadsIsAborted) {
    RawSocket peer;
    const auto session = Admit(peer);
    peer.Send(Greeting());
    Heard(*session, 1);
    const std::uint32_t start = vorn::getTimeTick();
    const auto message = Msg_NetCommand::createInstance();
    message->m_Data.setBufferSize(vorn::TcpChannel::kMaxWaiting + (16 << 20)); // more than the bound and the sockets
    ASSERT_TRUE(session->send(message.get()));                                 // and then nothing more
    EXPECT_EQ(HeardToTheEnd(*session), (Lines{"ok", "abort"}));
    EXPECT_GE(vorn::getTimeTick() - start, vorn::TcpChannel::kPatience);
    EXPECT_FALSE(session->SendEcho(1));
    EXPECT_FALSE(peer.ReceiveToEnd(m_System));
}

TEST_F(Session, WhatAPeerSentBeforeItWentIsDeliveredThoughRepliesFail) {
    RawSocket peer;
    const auto session = Admit(peer);
    int refused = 0;
    session->react = [&](Probe& self) { refused += self.isOpen() && !self.SendEcho(0); };
    ByteVector bytes = Greeting();
    for (int i = 0; i < 1200; ++i) bytes = std::move(bytes) + EchoPacket(1);
    peer.Send(bytes);
    peer.Close();
    EXPECT_EQ(HeardToTheEnd(*session).size(), 1202u);
    EXPECT_GT(refused, 0);
}

TEST_F(Session, TwoProcessesCountInTurn) {
    const auto answer = [](Probe& self) {
        if (self.heard.back() != "ok" && self.echo.m_Data < 100) self.SendEcho(self.echo.m_Data + 1);
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        vorn::System system;
        Module module;
        const auto client = module.NewSession();
        client->react = answer;
        const bool finished = module.start(&system) && client->connect(Address(), kCaller) && client->SendEcho(1) &&
                              TickUntil(system, [&] { return client->echo.m_Data >= 100; });
        client->close();
        _exit(finished ? 0 : 1);
    }
    ASSERT_TRUE(TickUntil(m_System, [&] { return !m_Module.accepted.empty(); }));
    Probe& server = *m_Module.accepted[0];
    server.react = answer;
    EXPECT_EQ(HeardToTheEnd(server).back(), "closed");
    EXPECT_EQ(server.echo.m_Data, 99u);
    EXPECT_EQ(server.getPeerId(), kCaller);
    int status = -1;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace test
