#include <gmock/gmock.h>
#include <tests/net/stream_fixture.h>
#include <tests/support/process.h>
#include <vornproto/framework/core/time.h>
#include <vornproto/net/session.h>

#include <csignal>
#include <cstdio>
#include <future>
#include <optional>

using namespace test;

namespace {

/// A connection of either transport to a raw peer, with more queued than the sockets between them can hold.
struct Closing : testing::TestWithParam<std::string> {
    void SetUp() override {
        if (GetParam() == "Stream") {
            m_Stream = CCommandSocket::createInstance(nullptr);
            ASSERT_TRUE(m_Stream->start(m_System.get()) && m_Stream->connect(L"127.0.0.1", m_Listener.Port()));
        } else {
            m_Session = CNetSession::createInstance(&m_Module, nullptr);
            ASSERT_TRUE(m_Module.start(m_System.get()) && m_Session->connect({L"127.0.0.1", m_Listener.Port()}, {}));
        }
        m_Peer = m_Listener.Accept(*m_System);
        if (m_Session) m_Peer.Send(Packet(Hex("564e5331") + ByteVector(16)));
        if (m_Session) m_Peer.Receive(*m_System, 24);
        for (int i = 0; i < kCommands; ++i) ASSERT_TRUE(Send());
    }

    bool Send() { return Send(m_Command); }
    bool Send(const CCmdPackager& command) {
        return m_Stream ? m_Stream->send(command) : m_Session->sendNetCommand(&command);
    }
    void Close() { m_Stream ? m_Stream->close() : m_Session->close(); }
    void Destroy() { m_Stream.reset(), m_Session.reset(); }

    /// How `m_Command` arrives.
    ByteVector CommandPacket() const {
        const ByteVector frame = Hex("ffff 00004000") + BytesOf(m_Command);
        return Packet(GetParam() == "Stream" ? frame : Hex("6f7c1998 00 868040") + frame);
    }

    void ExpectAllAndAnOrderlyEnd(vorn::System& system, int commands = kCommands) const {
        const ByteVector packet = CommandPacket();
        const ByteVector received = m_Peer.ReceiveToEnd(system).value_or(ByteVector());
        ASSERT_EQ(received.size(), commands * packet.size());
        for (int i = 0; i < commands; ++i)
            EXPECT_TRUE(std::equal(packet.begin(), packet.end(), &received[i * packet.size()]));
    }

    static constexpr int kCommands = 16;
    const CCmdPackager m_Command = Holding(ByteVector(1 << 20, 7));
    const RawSocket m_Listener = RawSocket::Listen();
    vorn::Handle<vorn::System> m_System = vorn::makeHandle<vorn::System>();
    const std::ptrdiff_t m_Descriptors = CountDescriptors();
    vorn::NetModule m_Module;
    vorn::Handle<CCommandSocket> m_Stream;
    vorn::Handle<CNetSession> m_Session;
    RawSocket m_Peer;
};

INSTANTIATE_TEST_SUITE_P(, Closing, testing::Values("Stream", "Session"), [](auto& info) { return info.param; });

TEST_P(Closing, DeliversToALateReaderThatStillSends) {
    Close();
    EXPECT_FALSE(Send());
    m_Peer.Send(EchoPacket(1));
    ExpectAllAndAnOrderlyEnd(*m_System);
    m_Peer.Close();
    m_System->tick();
    EXPECT_EQ(CountDescriptors(), m_Descriptors);
}

TEST_P(Closing, DeliversToAPeerThatHasHalfClosed) {
    m_Peer.EndSending();
    ASSERT_TRUE(TickUntil(*m_System, [&] { return m_Stream ? m_Stream->isInvalid() : !m_Session->isOpen(); }));
    ExpectAllAndAnOrderlyEnd(*m_System);
}

TEST_P(Closing, DeliversWhenTheSystemIsDestroyedAfterTheConnection) {
    Destroy();
    const auto reader = std::async(std::launch::async, [&] {
        vorn::System pacer;
        ExpectAllAndAnOrderlyEnd(pacer);
    });
    m_System.reset();
}

TEST_P(Closing, DeliversAtTheEndOfRunToAPeerThatWritesFirst) {
    const auto reader = std::async(std::launch::async, [&] {
        vorn::System pacer;
        m_Peer.Send(Packet(ByteVector(8 << 20))); // more than the sockets hold
        ExpectAllAndAnOrderlyEnd(pacer);
    });
    m_System->shutdown();
    EXPECT_TRUE(m_System->run());
    Close();
}

// The bound on the queue is for a peer that has stopped reading, not for what one tick sends.
TEST_P(Closing, DeliversALargeCommandAndWhatFollowsToAReaderThatKeepsUp) {
    auto reader = std::async(std::launch::async, [&] {
        vorn::System pacer;
        return m_Peer.ReceiveToEnd(pacer);
    });
    const ByteVector bytes(70 << 20, 9);
    EXPECT_TRUE(Send(Holding(bytes)) && Send());
    Close();
    ASSERT_TRUE(
        TickUntil(*m_System, [&] { return reader.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    const auto received = reader.get();
    ASSERT_TRUE(received);
    const ByteVector packet = CommandPacket();
    ASSERT_GT(received->size(), (kCommands + 1) * packet.size() + bytes.size());
    const auto large = received->begin() + kCommands * packet.size(), last = received->end() - packet.size();
    for (auto at = received->begin(); at != large; at += packet.size())
        EXPECT_TRUE(std::equal(packet.begin(), packet.end(), at));
    EXPECT_EQ(Packet(ByteVector(large + 4, last)), ByteVector(large, last)); // one packet, which holds the bytes
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), last - bytes.size()));
    EXPECT_TRUE(std::equal(packet.begin(), packet.end(), last));
}

// The peer may read only once the tick has sent all, as when a host sends a whole file from one callback.
TEST_P(Closing, DeliversAllThatOneTickSendsToAReaderThatStartsAfterIt) {
    for (int i = kCommands; i < 100; ++i) ASSERT_TRUE(Send()) << i;
    Close();
    ExpectAllAndAnOrderlyEnd(*m_System, 100);
}

TEST_P(Closing, RunEndsThoughThePeerNeverReads) {
    m_System->shutdown();
    EXPECT_TRUE(m_System->run());
    Destroy();
    EXPECT_EQ(CountDescriptors(), m_Descriptors + 1);
}

// What the end of run gives up must not reach the peer as a whole stream, whether it was closed or left open.
TEST_P(Closing, ResetsAClosedConnectionThatRunEndsBeforeDelivering) {
    Close();
    m_System->shutdown();
    EXPECT_TRUE(m_System->run());
    EXPECT_FALSE(m_Peer.ReceiveToEnd(*m_System));
}

TEST_P(Closing, ResetsAnOpenConnectionThatRunEndsBeforeDelivering) {
    m_System->shutdown();
    EXPECT_TRUE(m_System->run());
    Destroy();
    EXPECT_FALSE(m_Peer.ReceiveToEnd(*m_System));
}

TEST_P(Closing, GivesUpOnAPeerThatOnlyTalks) {
    const std::uint32_t start = vorn::getTimeTick();
    Close();
    EXPECT_TRUE(TickUntil(*m_System, [&] { return !m_Peer.TrySend({0}); }));
    EXPECT_GE(vorn::getTimeTick() - start, 10'000u);
    EXPECT_EQ(CountDescriptors(), m_Descriptors + 1);
}

/// A host that sends 1 MiB commands to a raw reader in a process of its own, which reads at its own pace.
struct Flood : testing::TestWithParam<std::string> {
    struct Server : CFrameworkServerSocket {
        Server() : CFrameworkServerSocket(L"127.0.0.1", 0) {}
        void onAccept() override {
            if (!stream) accept((stream = vorn::makeHandle<Client>(nullptr)).get());
        }
        vorn::Handle<Client> stream;
    };
    struct Module : vorn::NetModule {
        void onAccept() override {
            if (!session) (session = CNetSession::createInstance(this, nullptr))->accept();
        }
        vorn::Handle<CNetSession> session;
    };

    void StartReader(long delayMilliseconds, int mebibytesPerSecond) {
        const bool isStream = GetParam() == "Stream";
        ASSERT_TRUE(isStream ? m_Server.start(&m_System) && m_Server.listen(0)
                             : m_Module.start(&m_System) && m_Module.listen(0));
        const unsigned short port = isStream ? m_Server.getPort() : m_Module.getPort();
        m_Reader.emplace(std::vector<std::string>{PACED_READER, std::to_string(port), isStream ? "stream" : "session",
                                                  std::to_string(delayMilliseconds),
                                                  std::to_string(mebibytesPerSecond)});
        ASSERT_TRUE(
            TickUntil(m_System, [&] { return m_Server.stream || (m_Module.session && m_Module.session->isOpen()); }));
    }

    /// The `index`th command holds 1 MiB of that number's last byte.
    bool Send(int index) {
        const CCmdPackager command = Holding(ByteVector(1 << 20, static_cast<unsigned char>(index)));
        return m_Server.stream ? m_Server.stream->send(command) : m_Module.session->sendNetCommand(&command);
    }
    void Close() { m_Server.stream ? m_Server.stream->close() : m_Module.session->close(); }

    /// Ticks until the reader has finished, and returns what it saw.
    std::string ReaderResult() {
        auto result = std::async(std::launch::async, [&] { return m_Reader->Wait(); });
        EXPECT_TRUE(
            TickUntil(m_System, [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        EXPECT_EQ(result.get(), 0);
        return m_Reader->Output();
    }
    /// What the reader prints when the first `count` commands have come whole, in order, and then the end.
    std::string Whole(int count) const {
        const std::string prefix = GetParam() == "Stream" ? "" : "6f7c1998 00 868040";
        std::uint64_t hash = 0xcbf29ce484222325, size = 0;
        for (int i = 0; i < count; ++i) {
            const ByteVector packet =
                Packet(Hex(prefix + "ffff 00004000") + ByteVector(1 << 20, static_cast<unsigned char>(i)));
            for (const unsigned char byte : packet) hash = (hash ^ byte) * 0x100000001b3;
            size += packet.size();
        }
        char line[80];
        std::snprintf(line, sizeof line, "bytes=%llu hash=%016llx end=FIN\n", static_cast<unsigned long long>(size),
                      static_cast<unsigned long long>(hash));
        return line;
    }

    vorn::System m_System;
    Server m_Server;
    Module m_Module;
    std::optional<Process> m_Reader;
};

INSTANTIATE_TEST_SUITE_P(, Flood, testing::Values("Stream", "Session"), [](auto& info) { return info.param; });

// As an update server sends whole files, each from one callback, to a tool that asked for two.
TEST_P(Flood, DeliversFilesSentApartToAReaderSlowerThanTheHost) {
    StartReader(0, 40);
    for (int file = 0; file < 2; ++file) {
        if (file > 0) {
            const std::uint32_t sent = vorn::getTimeTick();
            ASSERT_TRUE(TickUntil(m_System, [&] { return vorn::getTimeTick() - sent >= 200; }));
        }
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(Send(file * 100 + i)) << file * 100 + i;
    }
    Close();
    EXPECT_EQ(ReaderResult(), Whole(200));
}

TEST_P(Flood, DeliversASendATickToAReaderThatStartsLate) {
    StartReader(3000, 0);
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(Send(i)) << i;
        m_System.tick();
    }
    Close();
    EXPECT_EQ(ReaderResult(), Whole(200));
}

// It costs what it was sent while it took nothing, here more than the bound.
TEST_P(Flood, ResetsAPeerThatTakesNothingForTenSeconds) {
    StartReader(-1, 0);
    const std::uint32_t start = vorn::getTimeTick();
    int sent = 0;
    for (std::uint32_t due = start; Send(sent); ++sent, due += 50)
        ASSERT_TRUE(TickUntil(m_System, [&] { return vorn::getTimeTick() - due >= 50; }));
    const std::uint32_t refused = vorn::getTimeTick() - start;
    EXPECT_GE(refused, vorn::TcpChannel::kPatience);
    EXPECT_LT(refused, vorn::TcpChannel::kPatience + 2000);
    EXPECT_GT(std::size_t(sent) << 20, vorn::TcpChannel::kMaxWaiting);
    EXPECT_GE(sent, (refused - 1000) / 50) << "one every 50 ms";
    EXPECT_FALSE(Send(sent)) << "the peer gets no more";
    m_Reader->Signal(SIGUSR1);
    EXPECT_THAT(ReaderResult(), testing::EndsWith("end=RST\n"));
}

} // namespace
