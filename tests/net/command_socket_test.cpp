#include <tests/net/stream_fixture.h>
#include <vornproto/framework/core/time.h>
#include <vornproto/messages/goods/carriers.h>

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <future>
#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace test;
using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::StartsWith;

namespace {

void UseUpTheTick() {
    for (const auto start = vorn::getTimeTick(); vorn::getTimeTick() - start < 100;) {
    }
}

struct CommandSocket : StreamFixture {
    vorn::Handle<Client> ConnectClient(unsigned short port, const wchar_t* host = L"127.0.0.1") {
        auto client = vorn::makeHandle<Client>(&m_Analyser);
        EXPECT_TRUE(client->start(&m_System) && client->connect(host, port));
        return client;
    }

    const RawSocket m_Listener = RawSocket::Listen();
};

TEST_F(CommandSocket, SendsEachCommandAsOnePacketEvenRightAfterConnect) {
    const auto client = ConnectClient(m_Listener.Port());
    EXPECT_TRUE(client->send(Echo(1)) && Echo(2).Send(client.get()));
    EXPECT_EQ(m_Listener.Accept(m_System).Receive(m_System, 70), EchoPacket(1) + EchoPacket(2));
}

TEST_F(CommandSocket, ConnectsToAHostByName) {
    if (!vorn::Socket::gethostbyname("localhost")) GTEST_SKIP() << "the name localhost does not resolve here";
    const auto client = ConnectClient(m_Listener.Port(), L"localhost");
    ASSERT_TRUE(client->send(Echo(1)));
    EXPECT_EQ(m_Listener.Accept(m_System).Receive(m_System, 35), EchoPacket(1));
    EXPECT_EQ(client->GetIP(), L"localhost");
    EXPECT_EQ(client->getPeerName(), vorn::String().format(L"127.0.0.1:%d", m_Listener.Port()));
}

TEST_F(CommandSocket, QueuesWhileTheConnectIsUnderWay) {
    // A full backlog holds the connect up until the listener has room again.
    std::vector<vorn::Handle<Client>> clients;
    do clients.push_back(ConnectClient(m_Listener.Port()));
    while (clients.back()->getConnectionState() == vorn::kConnected);
    ASSERT_TRUE(clients.back()->send(Echo(1)));
    m_System.tick();
    EXPECT_EQ(clients.back()->getConnectionState(), vorn::kConnecting);

    RawSocket last;
    for (std::size_t i = 0; i < clients.size(); ++i) last = m_Listener.Accept(m_System);
    EXPECT_EQ(last.Receive(m_System, 35), EchoPacket(1));
}

TEST_F(CommandSocket, ReadsFramesThatArriveAByteAtATime) {
    const RawSocket peer = ConnectPeer();
    for (const unsigned char byte : EchoPacket(1) + EchoPacket(2)) {
        peer.Send({byte});
        m_System.tick();
    }
    ASSERT_TRUE(UntilEchoes(2));
    EXPECT_EQ(m_Echoes, (Values{1, 2}));
}

TEST_F(CommandSocket, SkipsBadFramesBetweenGoodOnes) {
    const RawSocket peer = ConnectPeer();
    peer.Send(EchoPacket(1) + Packet({}) + Packet(Hex("0d02 04000000 00")) + Packet(Hex("0500 00000000")) +
              EchoPacket(2));
    ASSERT_TRUE(UntilEchoes(2));
    const std::string name = "(127.0.0.1:" + std::to_string(peer.Port()) + ")";
    EXPECT_EQ(m_Log.Take(), (Lines{"Error:Read Command ID error!!", "Error:CmdPackager analyze error! " + name,
                                   "指令(0x020d)解析出错 " + name,
                                   "CCmdAnalyserSocket cannot Analyse ERROR command(0x020d) \t" + name,
                                   "CCmdAnalyserSocket cannot Analyse NULL command(0x0005) \t" + name}));
    EXPECT_EQ(m_Server.GetClientCount(), 1);
}

TEST_F(CommandSocket, HangsUpOnALengthBeyondTheLargestFrame) {
    const RawSocket patient = ConnectPeer(), greedy = ConnectPeer();
    patient.Send(Hex("25000010"));
    greedy.Send(Hex("26000010"));
    EXPECT_TRUE(greedy.SeesHangUp(m_System));
    EXPECT_EQ(m_Server.GetClientCount(), 1);
}

TEST_F(CommandSocket, CarriesACommandLargerThanTheQueuesLimit) {
    static ByteVector received;
    m_Analyser.Install(CCmdDeskwardReply::kID, CCmdDeskwardReply::CCmdDeskwardReply_ProcessSocket,
                       [](CCommandSocket*, CCmdHead* command, unsigned long, unsigned long) {
                           received = BytesOf(static_cast<CCmdDeskwardReply*>(command)->m_Packager);
                       });
    CCmdDeskwardReply carrier;
    carrier.m_Packager.Write(L"odd");
    while (carrier.m_Packager.GetDataSize() < 1 << 26)
        carrier.m_Packager.Write(carrier.m_Packager.GetBuffer(), std::min(carrier.m_Packager.GetDataSize(), 7 << 20));
    const auto client = ConnectClient(m_Server.getPort());
    ASSERT_TRUE(client->send(carrier));
    ASSERT_TRUE(Until([] { return !received.empty(); }));
    EXPECT_TRUE(std::exchange(received, {}) == BytesOf(carrier.m_Packager));
}

TEST_F(CommandSocket, DispatchesAllThatCameBeforeAHangUpWithoutStarvingOthers) {
    RawSocket busy = ConnectPeer();
    const RawSocket other = ConnectPeer();
    m_OnEcho = [&](CCommandSocket&) {
        if (m_Echoes.size() == 1) UseUpTheTick();
    };
    busy.Send(EchoPacket(1) + EchoPacket(2) + EchoPacket(3));
    busy.Close();
    other.Send(EchoPacket(9));
    ASSERT_TRUE(UntilClients(1) && UntilEchoes(4));
    EXPECT_EQ(m_Echoes, (Values{1, 9, 2, 3}));
}

TEST_F(CommandSocket, LetsACallbackReplyAndClose) {
    m_OnEcho = [](CCommandSocket& socket) {
        socket.send(Echo(7));
        socket.close();
        socket.close();
    };
    const RawSocket peer = ConnectPeer();
    peer.Send(EchoPacket(1) + EchoPacket(2));
    EXPECT_EQ(peer.Receive(m_System, 100), EchoPacket(7));
    EXPECT_EQ(m_Echoes, Values{1});
    EXPECT_EQ(m_Server.GetClientCount(), 0);
}

TEST_F(CommandSocket, SendsWhatWasQueuedBeforeItStopped) {
    const auto client = ConnectClient(m_Listener.Port());
    const RawSocket peer = m_Listener.Accept(m_System);
    ASSERT_TRUE(client->send(Echo(1)));
    client->stop();
    EXPECT_EQ(peer.Receive(m_System, 35), EchoPacket(1));
}

TEST_F(CommandSocket, GivesALargeBufferBackAfterAPacketThatUsedUpItsTick) {
    const auto client = ConnectClient(m_Server.getPort());
    ASSERT_TRUE(UntilClients(1));
    m_Analyser.Install(
        0,
        [](CCommandSocket*, CCmdPackager*, CCmdAnalyserSocket::Callback, unsigned long, unsigned long) {
            UseUpTheTick();
            vorn::Log::message(L"done");
            return true;
        },
        nullptr);
    CCmdPackager large = Holding(ByteVector(1 << 20));
    large.SetCmdID(0);
    ASSERT_TRUE(client->send(large) && Until([&] { return !m_Log.Take().empty(); }));
    m_System.tick();
    EXPECT_EQ(m_Server.m_Newest->getInput()->peek().data(), nullptr);
}

TEST_F(CommandSocket, WorksWhenTickedByHandAndLetsACallbackDropItsLastHandle) {
    auto client = CCommandSocket::createInstance(&m_Analyser);
    ASSERT_TRUE(client->connect(L"127.0.0.1", m_Listener.Port()));
    m_OnEcho = [&](CCommandSocket& socket) {
        client.reset();
        socket.send(Echo(7));
    };
    const RawSocket peer = m_Listener.Accept(m_System);
    peer.Send(EchoPacket(1));
    ASSERT_TRUE(Until([&] {
        client->onTick(0);
        return !client;
    }));
    EXPECT_EQ(peer.Receive(m_System, 100), EchoPacket(7));
}

// It is dropped once it has taken nothing for a while, though the host sends nothing more, and it sees a reset.
TEST_F(CommandSocket, DropsAPeerThatNeverReads) {
    const RawSocket peer = ConnectPeer();
    const vorn::Handle<Client> connection = m_Server.m_Newest;
    const std::uint32_t start = vorn::getTimeTick();
    // Any amount may wait, and this is more than the sockets and the bound hold.
    ASSERT_TRUE(connection->send(Holding(ByteVector(vorn::TcpChannel::kMaxWaiting + (16 << 20)))));
    ASSERT_TRUE(UntilClients(0));
    EXPECT_GE(vorn::getTimeTick() - start, vorn::TcpChannel::kPatience);
    EXPECT_TRUE(connection->isInvalid());
    EXPECT_FALSE(connection->send(Echo(1)));
    EXPECT_EQ(m_Log.Take(), Lines{});
    EXPECT_FALSE(peer.ReceiveToEnd(m_System));
}

// What the peer sends while it is behind waits, whole and in order, and the reply under way is taken whole.
TEST_F(CommandSocket, TakesNoCommandFromAPeerThatIsBehindUntilItCatchesUp) {
    const RawSocket peer = ConnectPeer();
    const CCmdPackager reply = Holding(ByteVector(vorn::TcpChannel::kMaxWaiting + (16 << 20), 5));
    m_OnEcho = [&](CCommandSocket& socket) {
        if (m_Echoes.size() == 1) {
            EXPECT_TRUE(socket.send(reply));
        }
        EXPECT_TRUE(socket.send(Echo(m_Echoes.back()))); // also with the queue full
    };
    ByteVector requests;
    for (std::uint32_t i = 1; i <= 100; ++i) requests = std::move(requests) + EchoPacket(i);
    peer.Send(requests);
    ASSERT_TRUE(UntilEchoes(1));
    for (int i = 0; i < 20; ++i) m_System.tick();
    EXPECT_EQ(m_Echoes, Values{1});

    const std::size_t replyPacket = 4 + 6 + reply.GetDataSize();
    const ByteVector received = peer.Receive(m_System, replyPacket + requests.size());
    ASSERT_EQ(received.size(), replyPacket + requests.size());
    EXPECT_TRUE(
        std::all_of(received.begin() + 10, received.begin() + replyPacket, [](auto byte) { return byte == 5; }));
    EXPECT_TRUE(std::equal(requests.begin(), requests.end(), received.begin() + replyPacket));
    EXPECT_EQ(m_Log.Take(), Lines{});
}

// Off its system, closing sends only what the socket takes at once: the peer must see the stream cut, not ended.
TEST_F(CommandSocket, ResetsWhatAStoppedConnectionCutShort) {
    const auto client = ConnectClient(m_Listener.Port());
    const RawSocket peer = m_Listener.Accept(m_System);
    const CCmdPackager command = Holding(ByteVector(1 << 16));
    for (int i = 0; i < 256; ++i) ASSERT_TRUE(client->send(command));
    client->stop();
    client->close();
    EXPECT_FALSE(peer.ReceiveToEnd(m_System));
}

TEST_F(CommandSocket, SurvivesSendingToAPeerThatHasGone) {
    const auto client = vorn::makeHandle<Client>(&m_Analyser);
    ASSERT_TRUE(client->connect(L"127.0.0.1", m_Listener.Port()));
    m_Listener.Accept(m_System).Close();
    EXPECT_TRUE(Until([&] { return !client->send(Echo(1)); }));
    client->onTick(0);
    EXPECT_TRUE(client->isInvalid());
}

TEST_F(CommandSocket, DispatchesWhatAPeerSentBeforeItWentThoughRepliesFail) {
    RawSocket peer = ConnectPeer();
    int refused = 0;
    m_OnEcho = [&](CCommandSocket& socket) { refused += !socket.send(Holding(ByteVector(1 << 16))); };
    ByteVector bytes;
    for (int i = 0; i < 100; ++i) bytes = std::move(bytes) + EchoPacket(1);
    peer.Send(bytes);
    peer.Close();
    ASSERT_TRUE(UntilClients(0));
    EXPECT_EQ(m_Echoes.size(), 100u);
    EXPECT_GT(refused, 0);
}

TEST_F(CommandSocket, RefusesASendFromAnotherThread) {
    const RawSocket peer = ConnectPeer();
    std::thread other([&] { EXPECT_FALSE(m_Server.m_Newest->send(Echo(1))); });
    EXPECT_TRUE(m_Server.m_Newest->send(Echo(2)));
    other.join();
    EXPECT_EQ(m_Log.Take(), Lines{"Command Send Error:0x20d, Invoke on Wrong Thread"});
    EXPECT_EQ(peer.Receive(m_System, 35), EchoPacket(2));
}

// Started there, a copy of an open socket would be ticked beside the run thread.
TEST_F(CommandSocket, RefusesToStartACopyOfAnOpenSocketOnAnotherThread) {
    const auto client = ConnectClient(m_Listener.Port());
    const RawSocket peer = m_Listener.Accept(m_System);
    std::thread([copy = *client]() mutable {
        vorn::System own;
        EXPECT_FALSE(copy.start(&own));
        EXPECT_EQ(copy.getSystem(), nullptr);
    }).join();
    EXPECT_EQ(m_Log.Take(), Lines{"Connection Start Error, Invoke on Wrong Thread"});
    vorn::System other;
    Client copy = *client;
    ASSERT_TRUE(copy.start(&other) && copy.send(Echo(1)));
    EXPECT_EQ(peer.Receive(other, 35), EchoPacket(1));
}

TEST_F(CommandSocket, RefusesEverySendFromAnotherThreadWhileItsRunThreadChangesItsSystemOrSocket) {
    const auto client = vorn::makeHandle<Client>(&m_Analyser);
    ASSERT_TRUE(client->connect(L"127.0.0.1", m_Listener.Port()));
    const RawSocket peer = m_Listener.Accept(m_System);
    std::atomic<int> tries = 0, accepted = 0; // relaxed, so that they give the threads no order that hides a race
    const auto tried = [&] { return tries.load(std::memory_order_relaxed); };
    std::jthread sender([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            accepted.fetch_add(client->send(Echo(1)), std::memory_order_relaxed);
            tries.fetch_add(1, std::memory_order_relaxed);
        }
    });
    const std::function<void()> rounds[] = {
        [&] {
            client->start(&m_System);
            client->stop();
        },
        [&] {
            vorn::System system;
            client->start(&system);
            system.shutdown();
            system.run();
        },
        [&] { client->start(std::make_unique<vorn::System>().get()); },
        [&] {
            const Client copy = *client;
            *client = Client(nullptr);
            *client = copy;
        },
    };
    for (const auto& round : rounds)
        for (const int until = tried() + 3000; tried() < until;) round();
    sender.request_stop();
    sender.join();

    EXPECT_EQ(accepted, 0);
    const Lines refusals = m_Log.Take();
    EXPECT_EQ(refusals.size(), static_cast<std::size_t>(tried()));
    EXPECT_THAT(refusals, Each(Eq("Command Send Error:0x20d, Invoke on Wrong Thread")));
    ASSERT_TRUE(client->start(&m_System) && client->send(Echo(2)));
    EXPECT_EQ(peer.Receive(m_System, 35), EchoPacket(2));
}

// Until the next run thread's first tick a connection still names the one that ended, whose id the system may have
// handed to a thread that came after it.
TEST_F(CommandSocket, RefusesASendFromAThreadThatCameAfterItsRunThreadEnded) {
    const auto client = ConnectClient(m_Listener.Port());
    const RawSocket peer = m_Listener.Accept(m_System);
    std::optional<Client> handed;
    std::thread([&] {
        m_System.tick();
        handed.emplace(*client);
    }).join();
    for (int i = 0; i < 3; ++i) std::thread([&] { EXPECT_FALSE(handed->send(Echo(1))); }).join();
    m_System.tick();
    ASSERT_TRUE(client->send(Echo(2)));
    client->close();
    EXPECT_EQ(peer.ReceiveToEnd(m_System), EchoPacket(2));
    EXPECT_EQ(m_Log.Take(), Lines(3, "Command Send Error:0x20d, Invoke on Wrong Thread"));
}

TEST_F(CommandSocket, AServersConnectionsFollowItsSystemToAnotherThread) {
    const RawSocket peer = ConnectPeer();
    Client& connection = *m_Server.m_Newest;
    std::promise<void> moved, tried;
    std::jthread runner([&, tried = tried.get_future()] {
        m_System.tick(); // from now on this thread runs the system, its server and the server's connections
        moved.set_value();
        tried.wait();
        EXPECT_TRUE(connection.send(Echo(2)));
        EXPECT_EQ(peer.Receive(m_System, 35), EchoPacket(2));
    });
    moved.get_future().wait();
    EXPECT_FALSE(connection.send(Echo(1)));
    tried.set_value();
    runner.join();
    EXPECT_EQ(m_Log.Take(), Lines{"Command Send Error:0x20d, Invoke on Wrong Thread"});
}

// Copies and assigned connections share the socket, and with it the thread that may send on it.
TEST_F(CommandSocket, ACopyFollowsItsOriginalToAnotherThread) {
    const RawSocket peer = ConnectPeer();
    const auto client = ConnectClient(m_Listener.Port());
    const RawSocket clientsPeer = m_Listener.Accept(m_System);
    Client accepted = *m_Server.m_Newest, connecting(nullptr), copy = accepted;
    connecting = *client;
    Client moved = std::move(copy); // takes the place of the copy among those that share the socket
    std::optional<Client> copiedElsewhere;
    std::thread([&] { copiedElsewhere.emplace(accepted); }).join();
    std::promise<void> gone, tried;
    std::jthread runner([&, tried = tried.get_future()] {
        m_System.tick();
        gone.set_value();
        tried.wait();
        EXPECT_TRUE(accepted.send(Echo(2)) && connecting.send(Echo(3)) && moved.send(Echo(4)) &&
                    copiedElsewhere->send(Echo(5)));
        EXPECT_EQ(peer.Receive(m_System, 105), EchoPacket(2) + EchoPacket(4) + EchoPacket(5));
        EXPECT_EQ(clientsPeer.Receive(m_System, 35), EchoPacket(3));
    });
    gone.get_future().wait();
    for (Client* connection : {&accepted, &connecting, &moved, &*copiedElsewhere})
        EXPECT_FALSE(connection->send(Echo(1)));
    tried.set_value();
    runner.join();
    EXPECT_EQ(m_Log.Take(), Lines(4, "Command Send Error:0x20d, Invoke on Wrong Thread"));
}

/// A server whose every connection is a copy of one prototype.
struct CopyingServer : CFrameworkServerSocket {
    explicit CopyingServer(const Client& prototype) : CFrameworkServerSocket(L"test", 7), m_Prototype(prototype) {}
    void onAccept() override {
        const auto client = vorn::makeHandle<Client>(m_Prototype);
        if (accept(client.get())) m_Newest = client.get();
    }

    const Client& m_Prototype;
    Client* m_Newest = nullptr;
};

/// A system of the calling thread, with a copy of the prototype that its server has accepted or that has connected.
struct CopyOnThisThread {
    CopyOnThisThread(const Client& prototype, bool accepted) : m_Server(prototype) {
        EXPECT_TRUE(m_Server.start(&m_System) && m_Server.listen(0));
        if (accepted) {
            m_Peer = RawSocket::Connect(m_Server.getPort());
            EXPECT_TRUE(TickUntil(m_System, [&] { return m_Server.m_Newest != nullptr; }));
            m_Copy = m_Server.m_Newest;
        } else {
            m_Copy = vorn::makeHandle<Client>(prototype);
            EXPECT_TRUE(m_Copy->start(&m_System) && m_Copy->connect(L"127.0.0.1", m_Listener.Port()));
            m_Peer = m_Listener.Accept(m_System);
        }
    }

    vorn::System m_System;
    CopyingServer m_Server;
    const RawSocket m_Listener = RawSocket::Listen();
    vorn::Handle<Client> m_Copy;
    RawSocket m_Peer;
};

// Without a socket there is nothing to share: each copy runs on the thread of whatever ticks it.
TEST_F(CommandSocket, CopiesOfAConnectionThatNeverConnectedRunEachOnTheThreadOfItsOwnSystem) {
    const Client prototype(&m_Analyser);
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted by servers" : "connected by themselves");
        CopyOnThisThread here(prototype, accepted);
        Client* there = nullptr;
        std::promise<void> ready, tried;
        std::jthread other([&, tried = tried.get_future()] {
            CopyOnThisThread side(prototype, accepted);
            there = side.m_Copy.get();
            ready.set_value();
            tried.wait();
            EXPECT_TRUE(side.m_Copy->send(Echo(2)));
            EXPECT_EQ(side.m_Peer.Receive(side.m_System, 35), EchoPacket(2));
        });
        ready.get_future().wait();
        EXPECT_TRUE(here.m_Copy->send(Echo(1)));
        EXPECT_FALSE(there->send(Echo(3)));
        tried.set_value();
        other.join();
        EXPECT_EQ(here.m_Peer.Receive(here.m_System, 35), EchoPacket(1));
        EXPECT_EQ(m_Log.Take(), Lines{"Command Send Error:0x20d, Invoke on Wrong Thread"});
    }
}

// Its closed socket is nothing to share either, though each copy holds it until it attaches one of its own: not even
// for copies that were made while it was open.
TEST_F(CommandSocket, CopiesOfAClosedConnectionStartOnFourThreadsSideBySide) {
    for (const bool copiedWhileOpen : {false, true}) {
        SCOPED_TRACE(copiedWhileOpen ? "copied while it was open" : "copied once it had closed");
        Client prototype(&m_Analyser);
        ASSERT_TRUE(prototype.connect(L"127.0.0.1", m_Listener.Port()));
        std::vector<std::optional<Client>> early(4);
        if (copiedWhileOpen)
            for (auto& copy : early) copy.emplace(prototype);
        prototype.close();
        std::atomic<int> strangers = 0; // relaxed, so that it gives the threads no order that hides a race
        {
            std::vector<std::jthread> starters;
            for (auto& kept : early)
                starters.emplace_back([&, &kept = kept] {
                    vorn::System system;
                    for (int starts = 0; starts < 500; ++starts) {
                        std::optional<Client> late;
                        Client& copy = kept ? *kept : late.emplace(prototype);
                        EXPECT_TRUE(copy.start(&system));
                        strangers.fetch_add(copy.getRunThreadId() != vorn::Thread::getCurrentThreadId(),
                                            std::memory_order_relaxed);
                        copy.stop();
                    }
                });
        }
        EXPECT_EQ(strangers, 0) << "of 2000 starts";
    }
}

// Copies made while it was open, each started on a system of its own thread and connected again, are that thread's
// alone, and so is what each sends.
TEST_F(CommandSocket, CopiesOfAClosedConnectionReconnectOnFourThreadsEachOnItsOwn) {
    std::atomic<int> strangers = 0; // relaxed, so that it gives the threads no order that hides a race
    for (std::uint32_t round = 0; round < 50; ++round) {
        Client prototype(&m_Analyser);
        ASSERT_TRUE(prototype.connect(L"127.0.0.1", m_Listener.Port()));
        std::vector<vorn::Handle<Client>> copies;
        for (int i = 0; i < 4; ++i) copies.push_back(vorn::makeHandle<Client>(prototype));
        m_Listener.Accept(m_System);
        prototype.close();
        std::latch ready(4);
        std::vector<std::jthread> threads;
        for (std::uint32_t i = 0; i < 4; ++i)
            threads.emplace_back([&, copy = std::move(copies[i]), value = round * 4 + i]() mutable {
                vorn::System system;
                const RawSocket listener = RawSocket::Listen();
                const vorn::Thread::Id self = vorn::Thread::getCurrentThreadId();
                ready.arrive_and_wait();
                EXPECT_TRUE(copy->start(&system));
                strangers.fetch_add(copy->getRunThreadId() != self, std::memory_order_relaxed);
                EXPECT_TRUE(copy->connect(L"127.0.0.1", listener.Port()));
                const RawSocket peer = listener.Accept(system);
                EXPECT_TRUE(copy->send(Echo(value)));
                copy->close();
                EXPECT_EQ(peer.ReceiveToEnd(system), EchoPacket(value));
                copy.reset();
            });
    }
    EXPECT_EQ(strangers, 0) << "of 200 starts";
    EXPECT_EQ(m_Log.Take(), Lines{});
}

/// When a copy of a connection was made, in which way another connection takes it, and how that one is then ticked.
enum Made { kWhileOpen, kOnceClosed };
enum Taking { kItself, kCopied, kMoved, kCopyAssigned, kMoveAssigned };
enum Ticking { kStartedThenConnected, kConnectedThenStarted, kTickedByHand };
constexpr const char* kMades[] = {"made while open", "made once closed"};
constexpr const char* kTakings[] = {"itself", "copied", "moved", "copy-assigned", "move-assigned"};
constexpr const char* kTickings[] = {"started, then connected", "connected, then started", "ticked by hand"};

/// Every way of making a copy of a connection, taking it and ticking what took it.
template <class Case> void ForEveryWayOfTaking(const Case& each) {
    for (const Made made : {kWhileOpen, kOnceClosed})
        for (const Taking taking : {kItself, kCopied, kMoved, kCopyAssigned, kMoveAssigned})
            for (const Ticking ticking : {kStartedThenConnected, kConnectedThenStarted, kTickedByHand}) {
                SCOPED_TRACE(std::string(kMades[made]) + ", " + kTakings[taking] + ", " + kTickings[ticking]);
                each(made, taking, ticking);
            }
}

/// A copy of a connection that is closed, made while it was open or after.
vorn::Handle<Client> CopyOfClosed(Client& connection, Made made) {
    vorn::Handle<Client> copy;
    if (made == kWhileOpen) copy = vorn::makeHandle<Client>(connection);
    connection.close();
    return copy ? copy : vorn::makeHandle<Client>(connection);
}

/// Ticks a connection by hand, as a task of the system that it is not on.
struct HandTicker : vorn::System::Task {
    void onTick(unsigned int elapsedMilliseconds) override { m_Connection->onTick(elapsedMilliseconds); }
    vorn::TcpConnection* m_Connection = nullptr;
};

/// A connection on a system that takes a closed copy in one of the ways, is ticked in one, and connects anew.
struct Taker {
    Taker(const vorn::Handle<Client>& copy, Taking taking, Ticking ticking, vorn::System& system, unsigned short port) {
        switch (taking) {
        case kItself: m_Connection = copy; break;
        case kCopied: m_Connection = vorn::makeHandle<Client>(*copy); break;
        case kMoved: m_Connection = vorn::makeHandle<Client>(std::move(*copy)); break;
        default: m_Connection = vorn::makeHandle<Client>(copy->GetCmdAnalyser());
        }
        m_ByHand.m_Connection = m_Connection.get();
        const auto start = [&] {
            EXPECT_TRUE(ticking == kTickedByHand ? m_ByHand.start(&system) : m_Connection->start(&system));
        };
        if (ticking != kConnectedThenStarted) start();
        if (taking == kCopyAssigned) *m_Connection = *copy;
        if (taking == kMoveAssigned) *m_Connection = std::move(*copy);
        EXPECT_TRUE(m_Connection->connect(L"127.0.0.1", port));
        if (ticking == kConnectedThenStarted) start();
    }

    vorn::Handle<Client> m_Connection;
    HandTicker m_ByHand;
};

// A closed connection shares nothing, not even the system that its socket slept with, also with a copy made while it
// was open: the connection that takes it sleeps with the system that ticks it once it connects anew, and so hears its
// peer while only that system ticks.
TEST_F(CommandSocket, AClosedConnectionOfAnotherSystemTakenInAnyWayConnectsAnewOnTheSystemThatTicksIt) {
    ForEveryWayOfTaking([&](Made made, Taking taking, Ticking ticking) {
        Client closed(&m_Analyser);
        ASSERT_TRUE(closed.start(&m_System) && closed.connect(L"127.0.0.1", m_Listener.Port()));
        m_Listener.Accept(m_System);
        const vorn::Handle<Client> copy = CopyOfClosed(closed, made);
        vorn::System own;
        const RawSocket listener = RawSocket::Listen();
        const Taker taker(copy, taking, ticking, own, listener.Port());
        const RawSocket peer = listener.Accept(own);
        ASSERT_TRUE(taker.m_Connection->send(Echo(1)));
        ASSERT_EQ(peer.Receive(own, 35), EchoPacket(1));
        peer.Send(EchoPacket(2));
        m_Echoes.clear();
        ASSERT_TRUE(TickUntil(own, [&] { return !m_Echoes.empty(); }));
        EXPECT_EQ(m_Echoes, Values{2});
    });
    EXPECT_EQ(m_Log.Take(), Lines{});
}

// So the worker that gets copies once the run thread has closed their connection, made then or before, may take them
// into connections of its own system in every way and talk through them to the run thread's server, while that thread
// ticks on.
TEST_F(CommandSocket, CopiesOfAClosedConnectionConnectAnewOnAWorkerThreadInEveryWayOfTakingThem) {
    CCmdAnalyserSocket workers;
    Values replies; // the worker's
    workers.Install(
        CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_ProcessSocket,
        [](CCommandSocket*, CCmdHead* command, unsigned long self, unsigned long) {
            reinterpret_cast<Values*>(self)->push_back(static_cast<CCmdServerEcho*>(command)->m_Data);
        },
        reinterpret_cast<unsigned long>(&replies));
    m_OnEcho = [&](CCommandSocket& socket) { EXPECT_TRUE(socket.send(Echo(m_Echoes.back() + 1000))); };
    const unsigned short port = m_Server.getPort();
    for (std::uint32_t round = 0; round < 5; ++round) {
        std::vector<vorn::Handle<Client>> copies;
        ForEveryWayOfTaking([&](Made made, Taking, Ticking) {
            Client connection(&workers);
            EXPECT_TRUE(connection.start(&m_System) && connection.connect(L"127.0.0.1", port));
            copies.push_back(CopyOfClosed(connection, made));
        });
        std::atomic<bool> done = false;
        std::jthread worker([&, copies = std::move(copies)] {
            vorn::System own;
            auto copy = copies.begin();
            ForEveryWayOfTaking([&](Made, Taking taking, Ticking ticking) {
                const Taker taker(*copy++, taking, ticking, own, port);
                const std::uint32_t value = round * 100 + static_cast<std::uint32_t>(copy - copies.begin());
                ASSERT_TRUE(taker.m_Connection->send(Echo(value)));
                ASSERT_TRUE(TickUntil(own, [&] { return !replies.empty(); }));
                EXPECT_EQ(replies, Values{value + 1000});
                replies.clear();
                taker.m_Connection->close();
            });
            done.store(true);
        });
        EXPECT_TRUE(Until([&] { return done.load() && m_Server.GetClientCount() == 0; }));
    }
    EXPECT_EQ(m_Log.Take(), Lines{});
}

// Copying only reads the original, so while the run thread waits, other threads may copy it side by side; their copies
// stay on its thread.
TEST_F(CommandSocket, CopiesMadeOnOtherThreadsKeepTheRunThreadOfTheirOriginal) {
    const auto client = ConnectClient(m_Listener.Port());
    const RawSocket peer = m_Listener.Accept(m_System);
    std::atomic<int> taken = 0;
    {
        std::vector<std::jthread> copiers;
        for (int i = 0; i < 2; ++i)
            copiers.emplace_back([&] {
                for (int copies = 0; copies < 1000; ++copies) taken += Client(*client).send(Echo(1));
            });
    }
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(m_Log.Take(), Lines(2000, "Command Send Error:0x20d, Invoke on Wrong Thread"));
    Client copy = *client;
    ASSERT_TRUE(copy.send(Echo(2)));
    EXPECT_EQ(peer.Receive(m_System, 35), EchoPacket(2));
}

// A job that holds a copy may move it about and drop it on a worker, while the run thread goes on with the original.
TEST_F(CommandSocket, ACopyMadeOnTheRunThreadCanBeMovedAndDestroyedOnAWorkerWhileTheOriginalIsCopiedAndSends) {
    const auto client = ConnectClient(m_Listener.Port());
    const RawSocket peer = m_Listener.Accept(m_System);
    const vorn::Thread::Id runThread = vorn::Thread::getCurrentThreadId();
    std::atomic<int> strays = 0; // relaxed, as are the rounds' ends, so that they give the threads no order
    std::uint32_t sends = 0;
    ByteVector sent;
    for (int round = 0; round < 250; ++round) {
        std::vector<std::function<void()>> jobs;
        for (int i = 0; i < 50; ++i)
            jobs.emplace_back([&, copy = *client]() mutable {
                Client constructed = std::move(copy), assigned(nullptr);
                assigned = std::move(constructed);
                const Client held = std::move(assigned);
                const bool stray = !copy.isInvalid() || !constructed.isInvalid() || !assigned.isInvalid() ||
                                   held.getRunThreadId() != runThread;
                strays.fetch_add(stray, std::memory_order_relaxed);
            });
        std::atomic<bool> finished = false;
        std::jthread worker([&] {
            for (auto& job : jobs) {
                job();
                job = nullptr;
            }
            finished.store(true, std::memory_order_relaxed);
        });
        do {
            Client copy = *client, assigned(nullptr);
            assigned = copy;
            *client = assigned;
            const Client moved = std::move(copy);
            ASSERT_TRUE(client->send(Echo(++sends)));
            sent = std::move(sent) + EchoPacket(sends);
        } while (!finished.load(std::memory_order_relaxed));
    }
    EXPECT_EQ(strays, 0);
    EXPECT_EQ(peer.Receive(m_System, sent.size()), sent);
    EXPECT_EQ(m_Log.Take(), Lines{});

    // What is left of those that share the socket still follows its system to another thread.
    const Client kept = *client;
    vorn::Thread::Id there = 0;
    std::jthread([&] {
        m_System.tick();
        there = vorn::Thread::getCurrentThreadId();
    }).join();
    EXPECT_EQ(kept.getRunThreadId(), there);
}

// A worker that holds a copy made on the run thread may move it, copy it, swap it and keep copies in a vector that
// grows, and drop them, while its socket ends on the run thread: by the host's hand, or by the tick when the peer hangs
// up, which no host can time. The last copies may even be the worker's, once the socket has closed.
TEST_F(CommandSocket, ACopyOnAWorkerThreadIsMovedCopiedAndSwappedWhileItsSocketEnds) {
    enum Ending { kClosed, kReconnected, kPeerHungUp, kServersPeerHungUp };
    const char* const names[] = {"closed", "connected anew", "the peer hung up", "the server's peer hung up"};
    std::atomic<int> tries = 0, taken = 0; // relaxed, as is all that the threads share, so that nothing orders them
    for (const Ending ending : {kClosed, kReconnected, kPeerHungUp, kServersPeerHungUp}) {
        SCOPED_TRACE(names[ending]);
        for (std::uint32_t round = 0; round < 20; ++round) {
            vorn::Handle<Client> connection;
            RawSocket peer;
            if (ending == kServersPeerHungUp) {
                peer = ConnectPeer();
                connection = m_Server.m_Newest;
            } else {
                connection = ConnectClient(m_Listener.Port());
                peer = m_Listener.Accept(m_System);
            }
            std::atomic<bool> ended = false;
            std::jthread worker([&, copy = *connection]() mutable {
                std::vector<Client> held;
                for (int after = 0; after < 50; after += ended.load(std::memory_order_relaxed)) {
                    Client moved = std::move(copy), assigned(nullptr);
                    assigned = moved;
                    held.push_back(assigned); // growing, the vector copies what it holds
                    held.push_back(std::move(moved));
                    std::swap(held.front(), held.back());
                    copy = std::move(held.back());
                    held.pop_back();
                    if (held.size() > 20) held.clear();
                    taken.fetch_add(copy.send(Echo(1)), std::memory_order_relaxed);
                    tries.fetch_add(1, std::memory_order_relaxed);
                }
            });
            const auto stepsOn = [&](int count) {
                for (const int until = tries.load(std::memory_order_relaxed) + count;
                     tries.load(std::memory_order_relaxed) < until;) {
                }
            };
            stepsOn(10);
            ASSERT_TRUE(connection->send(Echo(round)));
            EXPECT_EQ(peer.Receive(m_System, 35), EchoPacket(round));
            stepsOn(10);
            switch (ending) {
            case kClosed: connection->close(); break;
            case kReconnected:
                ASSERT_TRUE(connection->connect(L"127.0.0.1", m_Listener.Port()));
                m_Listener.Accept(m_System);
                break;
            case kPeerHungUp:
            case kServersPeerHungUp:
                peer.Close();
                EXPECT_TRUE(Until([&] { return connection->isInvalid(); }));
                break;
            }
            ended.store(true, std::memory_order_relaxed);
            connection.reset(); // the server has abandoned its own, so the worker may hold the last
        }
    }
    EXPECT_EQ(taken, 0);
    const Lines refusals = m_Log.Take();
    EXPECT_EQ(refusals.size(), static_cast<std::size_t>(tries.load()));
    EXPECT_THAT(refusals, Each(Eq("Command Send Error:0x20d, Invoke on Wrong Thread")));
}

// A move hands the socket on: the connection moved from can neither send on it nor close it.
TEST_F(CommandSocket, AMoveHandsOnTheSocketAndItsRunThreadAndLeavesTheConnectionMovedFromEmpty) {
    const auto client = ConnectClient(m_Listener.Port());
    const RawSocket peer = m_Listener.Accept(m_System);
    Client constructed = std::move(*client), assigned(nullptr);
    assigned = std::move(constructed);
    for (Client* empty : {client.get(), &constructed}) {
        EXPECT_TRUE(empty->isInvalid());
        EXPECT_FALSE(empty->send(Echo(1)));
        empty->close();
    }
    EXPECT_EQ(m_Log.Take(), Lines{});
    ASSERT_TRUE(assigned.start(&m_System) && assigned.send(Echo(2)));
    EXPECT_EQ(peer.Receive(m_System, 35), EchoPacket(2));
}

// Without a socket there is nothing to hand on, so a started connection keeps the thread of its system.
TEST_F(CommandSocket, AConnectionMovedOneWithoutASocketKeepsTheThreadOfItsSystem) {
    const auto client = ConnectClient(m_Listener.Port());
    std::optional<Client> madeElsewhere;
    std::thread([&] { madeElsewhere.emplace(nullptr); }).join();
    *client = std::move(*madeElsewhere);
    EXPECT_EQ(client->getRunThreadId(), vorn::Thread::getCurrentThreadId());
    std::thread([&] { EXPECT_FALSE(client->send(Echo(1))); }).join();
    ASSERT_TRUE(client->connect(L"127.0.0.1", m_Listener.Port()) && client->send(Echo(2)));
    m_Listener.Accept(m_System); // the connection that the move dropped
    EXPECT_EQ(m_Listener.Accept(m_System).Receive(m_System, 35), EchoPacket(2));
    EXPECT_EQ(m_Log.Take(), Lines{"Command Send Error:0x20d, Invoke on Wrong Thread"});
}

TEST_F(CommandSocket, ClosesAfterARefusedConnectAndCanConnectAgain) {
    const auto client = vorn::makeHandle<Client>(&m_Analyser);
    client->start(&m_System);
    client->connect(L"127.0.0.1", RawSocket::FreePort());
    ASSERT_TRUE(Until([&] { return client->isInvalid(); }));
    EXPECT_FALSE(client->send(Echo(1)));

    ASSERT_TRUE(client->connect(L"127.0.0.1", m_Server.getPort()) && client->send(Echo(2)) && UntilEchoes(1));
    EXPECT_EQ(m_Echoes, Values{2});
    EXPECT_EQ(m_Log.Take(), Lines{});
}

TEST_F(CommandSocket, SharesItsSocketWithACopyAndLeaksNoDescriptor) {
    const auto before = CountDescriptors();
    {
        auto client = ConnectClient(m_Server.getPort());
        Client copy = *client;
        client.reset();
        ASSERT_TRUE(copy.start(&m_System) && copy.send(Echo(1)) && UntilEchoes(1));

        struct Refusing : Client {
            Refusing() : Client(nullptr) {}
            bool attach(unsigned int socket) override { return m_Late && Client::attach(socket) && false; }
            bool m_Late = false;
        } refusing;
        EXPECT_FALSE(refusing.connect(L"127.0.0.1", m_Server.getPort()));
        refusing.m_Late = true;
        EXPECT_FALSE(refusing.connect(L"127.0.0.1", m_Server.getPort()));
    }
    ASSERT_TRUE(UntilClients(0));
    EXPECT_TRUE(Until([&] { return CountDescriptors() == before; }));
}

} // namespace
