#include <gmock/gmock.h>
#include <tests/net/stream_fixture.h>
#include <tests/support/process.h>
#include <vornproto/framework/core/time.h>
#include <vornproto/net/session.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <deque>
#include <future>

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

/// A host, and raw peers in processes of their own that read at a pace of their own or flood it with commands. The
/// host answers an echo as `m_OnEcho` says.
struct Flood : testing::TestWithParam<std::string> {
    /// The host's end of a peer's connection, on either transport.
    struct Connection {
        virtual ~Connection() = default;
        virtual bool Queue(const CCmdPackager& command) = 0;
        virtual void Close() = 0;

        bool Send(const CCmdPackager& command) {
            const bool taken = Queue(command);
            refused += !taken;
            return taken;
        }
        bool Send(const CCmdHead& command) {
            CCmdPackager packager;
            return command.Write(&packager) && Send(packager);
        }
        void OnEcho(const CCmdHead* command) {
            ++commands;
            lastCommandAt = vorn::getTimeTick();
            flood->m_OnEcho(*this, static_cast<const CCmdServerEcho*>(command)->m_Data);
        }
        void Ended(const char* how) {
            end = how;
            endedAt = vorn::getTimeTick();
        }

        Flood* flood = nullptr;
        int commands = 0; ///< dispatched to `m_OnEcho`
        std::uint32_t lastCommandAt = 0;
        int refused = 0; ///< sends
        std::string end; ///< "abandoned" by the server, or the event that ended the session
        std::uint32_t endedAt = 0;
    };
    struct Stream : Client, Connection {
        using Client::Client;
        bool Queue(const CCmdPackager& command) override { return send(command); }
        void Close() override { close(); }
    };
    struct Session : CNetSession, Connection {
        Session(vorn::NetModule* module, CCmdAnalyser* analyser) : CNetSession(module, analyser) {}
        bool Queue(const CCmdPackager& command) override { return sendNetCommand(&command); }
        void Close() override { close(); }
        void onClosed(vorn::Evt_NetClosed* event) override { CNetSession::onClosed(event), Ended("closed"); }
        void onAbort(vorn::Evt_NetAbort* event) override { CNetSession::onAbort(event), Ended("abort"); }
    };

    struct Server : CFrameworkServerSocket {
        explicit Server(Flood& flood) : CFrameworkServerSocket(L"127.0.0.1", 0), flood(flood) {
            const auto onEcho = [](CCommandSocket* socket, CCmdHead* command, unsigned long, unsigned long) {
                dynamic_cast<Connection&>(*socket).OnEcho(command);
            };
            analyser.Install(CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_ProcessSocket, onEcho);
        }
        void onAccept() override {
            const auto stream = vorn::makeHandle<Stream>(&analyser);
            stream->flood = &flood;
            if (accept(stream.get())) connections.push_back(stream);
        }
        void Abandon(vorn::TcpConnection* connection) override {
            if (auto* stream = dynamic_cast<Stream*>(connection)) stream->Ended("abandoned");
            CFrameworkServerSocket::Abandon(connection);
        }

        Flood& flood;
        CCmdAnalyserSocket analyser;
        std::vector<vorn::Handle<Stream>> connections;
    };
    struct Module : vorn::NetModule {
        explicit Module(Flood& flood) : flood(flood) {
            const auto onEcho = [](CCmdHead* command, unsigned long session, unsigned long) {
                dynamic_cast<Connection&>(*reinterpret_cast<CNetSession*>(session)).OnEcho(command);
            };
            analyser.Install(CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_Process, onEcho);
        }
        void onAccept() override {
            const vorn::Handle<Session> session = new Session(this, &analyser);
            session->flood = &flood;
            if (session->accept()) connections.push_back(session);
        }

        Flood& flood;
        CCmdAnalyser analyser;
        std::vector<vorn::Handle<Session>> connections;
    };

    /// A raw peer, and the host's end of its connection.
    struct Peer {
        explicit Peer(const std::vector<std::string>& arguments) : process(arguments) {}

        Process process;
        Connection* host = nullptr;
    };

    void SetUp() override {
        ASSERT_TRUE(IsStream() ? m_Server.start(&m_System) && m_Server.listen(0)
                               : m_Module.start(&m_System) && m_Module.listen(0));
    }

    bool IsStream() const { return GetParam() == "Stream"; }
    /// How the host learns that it has dropped a connection.
    const char* Dropped() const { return IsStream() ? "abandoned" : "abort"; }

    /// Starts a raw peer that takes these steps, once the host has taken the one before.
    Peer& StartPeer(const std::vector<std::string>& steps) {
        std::vector<std::string> arguments{RAW_PEER,
                                           std::to_string(IsStream() ? m_Server.getPort() : m_Module.getPort()),
                                           IsStream() ? "stream" : "session"};
        arguments.insert(arguments.end(), steps.begin(), steps.end());
        Peer& peer = m_Peers.emplace_back(arguments);
        const std::size_t count = m_Peers.size();
        EXPECT_TRUE(TickUntil(m_System, [&] {
            return (IsStream() ? m_Server.connections.size() : m_Module.connections.size()) == count;
        }));
        peer.host = IsStream() ? static_cast<Connection*>(m_Server.connections.at(count - 1).get())
                               : static_cast<Connection*>(m_Module.connections.at(count - 1).get());
        return peer;
    }

    /// Ticks until the peer has finished, and returns what it printed. It is killed after 30 s.
    std::string Result(Peer& peer) {
        auto exit = std::async(std::launch::async, [&] { return peer.process.Wait(); });
        if (!TickUntil(m_System, [&] { return exit.wait_for(std::chrono::seconds(0)) == std::future_status::ready; })) {
            ADD_FAILURE() << "the peer has not finished";
            peer.process.Signal(SIGKILL);
        }
        EXPECT_EQ(exit.get(), 0);
        return peer.process.Output();
    }

    /// How a stream frame arrives: in a packet, and on a session in the message that carries a command.
    ByteVector Arriving(const ByteVector& frame) const {
        if (IsStream()) return Packet(frame);
        ByteVector message = Hex("6f7c1998 00");
        std::size_t size = frame.size();
        for (; size >= 0x80; size >>= 7) message.push_back(static_cast<unsigned char>(0x80 | (size & 0x7f)));
        message.push_back(static_cast<unsigned char>(size));
        return Packet(message + frame);
    }
    static ByteVector EchoFrame(std::uint32_t value) {
        const ByteVector packet = EchoPacket(value);
        return {packet.begin() + 4, packet.end()};
    }
    /// A command that holds these bytes, as a stream frame.
    static ByteVector FrameHolding(const ByteVector& bytes) {
        ByteVector word(4);
        vorn::storeLittleEndian(word.data(), static_cast<std::uint32_t>(bytes.size() << 2));
        return Hex("ffff") + word + bytes;
    }
    /// The `index`th part of a file holds 1 MiB of that number's last byte.
    static ByteVector FilePartBytes(int index) { return ByteVector(1 << 20, static_cast<unsigned char>(index)); }
    static CCmdPackager FilePart(int index) { return Holding(FilePartBytes(index)); }
    ByteVector FilePartArriving(int index) const { return Arriving(FrameHolding(FilePartBytes(index))); }

    /// What a peer prints when its reads took the bytes added, and the stream then ended.
    class Printout {
    public:
        Printout& operator<<(const ByteVector& bytes) {
            for (const unsigned char byte : bytes) m_Hash = (m_Hash ^ byte) * 0x100000001b3;
            m_Size += bytes.size();
            return *this;
        }
        std::string Ending(const char* end) const {
            char line[80];
            std::snprintf(line, sizeof line, "bytes=%llu hash=%016llx end=%s\n",
                          static_cast<unsigned long long>(m_Size), static_cast<unsigned long long>(m_Hash), end);
            return line;
        }

    private:
        std::uint64_t m_Hash = 0xcbf29ce484222325, m_Size = 0;
    };
    /// The first `count` file parts, whole and in order.
    Printout FileParts(int count) const {
        Printout printout;
        for (int i = 0; i < count; ++i) printout << FilePartArriving(i);
        return printout;
    }

    std::function<void(Connection&, std::uint32_t)> m_OnEcho;
    vorn::System m_System;
    Server m_Server{*this};
    Module m_Module{*this};
    std::deque<Peer> m_Peers;
};

INSTANTIATE_TEST_SUITE_P(, Flood, testing::Values("Stream", "Session"), [](auto& info) { return info.param; });

std::string HexOf(const ByteVector& bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += "0123456789abcdef"[byte >> 4], text += "0123456789abcdef"[byte & 15];
    return text;
}

// As an update server sends whole files, each from one callback, to a tool that asked for two.
TEST_P(Flood, DeliversFilesSentApartToAReaderSlowerThanTheHost) {
    Peer& reader = StartPeer({"pace", "40"});
    for (int file = 0; file < 2; ++file) {
        if (file > 0) {
            const std::uint32_t sent = vorn::getTimeTick();
            ASSERT_TRUE(TickUntil(m_System, [&] { return vorn::getTimeTick() - sent >= 200; }));
        }
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(reader.host->Send(FilePart(file * 100 + i))) << file * 100 + i;
    }
    reader.host->Close();
    EXPECT_EQ(Result(reader), FileParts(200).Ending("FIN"));
}

TEST_P(Flood, DeliversASendATickToAReaderThatStartsLate) {
    Peer& reader = StartPeer({"sleep", "3000"});
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(reader.host->Send(FilePart(i))) << i;
        m_System.tick();
    }
    reader.host->Close();
    EXPECT_EQ(Result(reader), FileParts(200).Ending("FIN"));
}

// It costs what it was sent while it took nothing, here more than the bound.
TEST_P(Flood, ResetsAPeerThatTakesNothingForTenSeconds) {
    Peer& reader = StartPeer({"wait"});
    const std::uint32_t start = vorn::getTimeTick();
    int sent = 0;
    for (std::uint32_t due = start; reader.host->Send(FilePart(sent)); ++sent, due += 50)
        ASSERT_TRUE(TickUntil(m_System, [&] { return vorn::getTimeTick() - due >= 50; }));
    const std::uint32_t refused = vorn::getTimeTick() - start;
    EXPECT_GE(refused, vorn::TcpChannel::kPatience);
    EXPECT_LT(refused, vorn::TcpChannel::kPatience + 2000);
    EXPECT_GT(std::size_t(sent) << 20, vorn::TcpChannel::kMaxWaiting);
    EXPECT_GE(sent, (refused - 1000) / 50) << "one every 50 ms";
    EXPECT_FALSE(reader.host->Send(FilePart(sent))) << "the peer gets no more";
    reader.process.Signal(SIGUSR1);
    EXPECT_THAT(Result(reader), testing::EndsWith("end=RST\n"));
}

// Two peers ask without end and never read: one with echoes that each make a reply of 4 KiB, one with echoes that
// each make a thousand. The host stops taking their commands at the bound and drops them, and answers a third all
// along.
TEST_P(Flood, HoldsBackAPeerThatNeverReadsItsReplies) {
    const ByteVector record(4 << 10, 0x5a);
    m_OnEcho = [&](Connection& connection, std::uint32_t replies) {
        for (std::uint32_t i = 0; i < replies; ++i) connection.Send(Holding(record));
    };
    const std::string echo = HexOf(Arriving(EchoFrame(1))), reply = HexOf(Arriving(FrameHolding(record)));
    Peer& prober = StartPeer({"probe", echo, reply, "end"});
    const std::uint32_t start = vorn::getTimeTick();
    struct Talker {
        Peer& peer;
        std::size_t replies;
        bool over = false; ///< past the bound, and then closed, so that it stops growing while the other goes on
    };
    Talker talkers[] = {{StartPeer({"flood", echo}), 1},
                        {StartPeer({"flood", HexOf(Arriving(EchoFrame(1000)))}), 1000}};
    const std::size_t bound = vorn::TcpChannel::kMaxWaiting + (32 << 20);
    const auto sent = [&](const Talker& talker) {
        return talker.peer.host->commands * talker.replies * Arriving(FrameHolding(record)).size();
    };
    EXPECT_TRUE(TickUntil(m_System, [&] {
        bool done = true;
        for (Talker& talker : talkers) {
            if (!talker.over && sent(talker) > bound) talker.over = true, talker.peer.host->Close();
            done &= talker.over || !talker.peer.host->end.empty();
        }
        return done;
    }));
    for (const Talker& talker : talkers) {
        const Connection& host = *talker.peer.host;
        SCOPED_TRACE(std::to_string(talker.replies) + " replies a command: " + std::to_string(host.commands) +
                     " commands, the last " + std::to_string(host.lastCommandAt - start) + " ms in");
        EXPECT_LE(sent(talker), bound);
        EXPECT_GE(sent(talker), vorn::TcpChannel::kMaxWaiting);
        EXPECT_EQ(host.refused, 0);
        if (talker.over) continue;
        EXPECT_EQ(host.end, Dropped());
        EXPECT_LT(host.endedAt - host.lastCommandAt, 14'000u);
    }
    if (HasFailure()) return; // the talkers may never end
    for (Talker& talker : talkers) EXPECT_EQ(Result(talker.peer), "bytes=0 hash=cbf29ce484222325 end=RST\n");

    const std::uint32_t elapsed = vorn::getTimeTick() - start;
    prober.process.Signal(SIGUSR1);
    const std::string printed = Result(prober);
    int probes = 0, right = 0;
    long long worst = 0;
    ASSERT_EQ(std::sscanf(printed.c_str(), "probes=%d right=%d worst=%lldms", &probes, &right, &worst), 3) << printed;
    EXPECT_EQ(right, probes);
    EXPECT_GE(probes, static_cast<int>(elapsed / 200)) << "one every 100 ms, and its round trip";
    EXPECT_LT(worst, 1000 * kSlowdown);
    EXPECT_THAT(printed, testing::EndsWith("bytes=0 hash=cbf29ce484222325 end=FIN\n"));
}

// As a tool that asked for a large file and then hangs: the host sends it nothing more, and drops it all the same.
TEST_P(Flood, DropsAToolThatStopsReadingThoughTheHostSendsNothingMore) {
    m_OnEcho = [](Connection& connection, std::uint32_t) {
        for (int i = 0; i < 300; ++i) connection.Send(FilePart(i));
    };
    Peer& tool = StartPeer({"send", HexOf(Arriving(EchoFrame(1))), "read", std::to_string(20 << 20), "wait"});
    ASSERT_TRUE(TickUntil(m_System, [&] { return tool.host->commands == 1; }));
    const std::uint32_t sent = vorn::getTimeTick();
    EXPECT_TRUE(TickUntil(m_System, [&] { return !tool.host->end.empty() || vorn::getTimeTick() - sent >= 14'000; }));
    EXPECT_EQ(tool.host->end, Dropped()) << "within " << vorn::getTimeTick() - sent << " ms";
    EXPECT_EQ(tool.host->refused, 0);
    if (tool.host->end.empty()) tool.host->Close(); // for the tool to end
    tool.process.Signal(SIGUSR1);
    EXPECT_THAT(Result(tool), testing::EndsWith("end=RST\n"));
}

// A tool that reads at its own pace asks for a second file while much of the first still waits, then for an echo,
// and then ends: what it asked for while the host held it back comes whole and in order, and then the end.
TEST_P(Flood, DeliversAllThatAToolAsksForWhileItIsHeldBack) {
    m_OnEcho = [](Connection& connection, std::uint32_t file) {
        if (file == 0) connection.Send(Echo(0));
        for (int i = 0; file > 0 && i < 100; ++i) connection.Send(FilePart(int(file - 1) * 100 + i));
    };
    Peer& tool = StartPeer({"pace", "40", "send", HexOf(Arriving(EchoFrame(1))), "read", std::to_string(10 << 20),
                            "send", HexOf(Arriving(EchoFrame(2))), "send", HexOf(Arriving(EchoFrame(0))), "end"});
    EXPECT_EQ(Result(tool), (FileParts(200) << Arriving(EchoFrame(0))).Ending("FIN"));
    EXPECT_EQ(tool.host->commands, 3);
    EXPECT_EQ(tool.host->refused, 0);
    EXPECT_EQ(tool.host->end, IsStream() ? "abandoned" : "closed");
}

} // namespace
