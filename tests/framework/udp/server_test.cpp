/*
 * Tests the UDP server and its streams over real loopback sockets. One system ticks both servers
 * of the fixture, so nothing moves unless a test waits through Until, which ticks until its
 * condition holds. Connect returns the stream that the listening server accepted, and a test then
 * sends at one end and looks at what the other received. The last tests talk to the server from a
 * raw socket and from a forked process.
 */
#include <tests/framework/udp/stream_bytes.h>
#include <tests/support/network.h>
#include <vornproto/framework/net/posix.h>
#include <vornproto/framework/net/udp_server.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace test;

namespace {

const vorn::Uuid kId{{1, 2, 3}, {{4, 5, 6}}};

// Reads up to bytesPerTick on a tick and keeps the bytes for the tests. A small value makes a slow
// reader, whose peer may close while bytes are still unread.
struct Stream : vorn::UdpStream {
    void onTick(unsigned int) override {
        ByteVector bytes(std::min(available(), bytesPerTick));
        receive(bytes.data(), static_cast<int>(bytes.size()));
        received.insert(received.end(), bytes.begin(), bytes.end());
        // Stays the last step, because the callback may release this stream's handle and the
        // server.
        if (!bytes.empty() && onBytes) onBytes(bytes);
    }
    void onClose() override { ++closes; }
    // A negative result from send means that it was refused.
    bool Send(const ByteVector& bytes) { return send(bytes.data(), static_cast<int>(bytes.size())) >= 0; }

    int bytesPerTick = 1 << 20;
    ByteVector received;
    std::function<void(const ByteVector&)> onBytes;
    int closes = 0;
};

// Accepts what it is offered, unless told to refuse. It serves as the client too, since an
// outgoing connection also needs a server to run on.
struct Server : vorn::UdpServer {
    void onAccept() override {
        ++offers;
        if (refuses) return;
        // The handle is stored before accept is called, so the stream already has an owner when
        // the connection takes it.
        accepted.push_back(vorn::makeHandle<Stream>());
        EXPECT_TRUE(accept(accepted.back().get()));
    }

    bool refuses = false;
    int offers = 0;
    std::vector<vorn::Handle<Stream>> accepted;
};

class UdpServerTest : public testing::Test {
protected:
    // Port 0 lets the system choose a free one, so tests have to ask getPort() for it. The client
    // is started but does not listen.
    void SetUp() override { ASSERT_TRUE(server->listen(0) && server->start(&system) && client->start(&system)); }

    bool Until(const std::function<bool()>& condition) { return TickUntil(system, condition); }
    /// Returns the server's end.
    Stream& Connect(Stream& stream) {
        EXPECT_TRUE(stream.connect(client.get(), L"127.0.0.1", server->getPort(), kId));
        EXPECT_TRUE(Until([&] { return stream.getConnectionState() == vorn::kConnected; }));
        // The stream lives in its handle and not in the vector, so the reference stays good when
        // later connections make the vector grow.
        return *server->accepted.at(server->accepted.size() - 1);
    }

    // Declared before the servers and so destroyed after them.
    vorn::System system;
    vorn::Handle<Server> server = vorn::makeHandle<Server>(), client = vorn::makeHandle<Server>();
};

TEST_F(UdpServerTest, OneSocketListensAndConnectsAndKeepsItsStreamsApart) {
    // The client now listens as well. Its accepted stream and its two outgoing ones share a
    // socket, which the peer name below confirms by showing the listening port.
    ASSERT_TRUE(client->listen(0));
    Stream first, second, back;
    Stream &firstPeer = Connect(first), &secondPeer = Connect(second);
    ASSERT_TRUE(back.connect(server.get(), L"127.0.0.1", client->getPort(), {}));
    ASSERT_TRUE(first.Send(Hex("01")) && secondPeer.Send(Hex("0202")) && back.Send(Hex("030303")));
    ASSERT_TRUE(Until([&] { return client->offers == 1 && !client->accepted[0]->received.empty(); }));

    EXPECT_EQ(firstPeer.received, Hex("01"));
    EXPECT_EQ(second.received, Hex("0202"));
    EXPECT_EQ(client->accepted[0]->received, Hex("030303"));
    EXPECT_TRUE(first.received.empty() && secondPeer.received.empty());
    EXPECT_EQ(firstPeer.getId(), kId);
    EXPECT_TRUE(firstPeer.getPeerName() == vorn::String().format(L"127.0.0.1:%d", client->getPort()));
}

TEST_F(UdpServerTest, RefusedCallerFailsToConnect) {
    Stream stream;
    // Outside onAccept there is no caller waiting, so there is nothing to accept.
    EXPECT_FALSE(server->accept(&stream));
    EXPECT_FALSE(stream.connect(nullptr, L"127.0.0.1", 1, kId));
    EXPECT_FALSE(stream.Send(Hex("00")));

    server->refuses = true;
    ASSERT_TRUE(stream.connect(client.get(), L"127.0.0.1", server->getPort(), kId));
    ASSERT_TRUE(Until([&] { return stream.closes == 1; }));
    EXPECT_EQ(stream.getConnectionState(), vorn::kConnectFailed);
    // One offer is expected by the time the caller has given up; its repeats must not bring
    // another.
    EXPECT_EQ(server->offers, 1);
    EXPECT_EQ(server->getConnectionCount() + client->getConnectionCount(), 0u);
}

TEST_F(UdpServerTest, DestroyedConnectionStillDeliversAndThePeerReadsAllBeforeOnClose) {
    const ByteVector bytes = StreamBytes(500'000);
    auto stream = vorn::makeHandle<Stream>();
    Stream& peer = Connect(*stream);
    // Reading 500000 bytes then takes at least 25 ticks, which leaves the close time to arrive
    // before the reader is done.
    peer.bytesPerTick = 20'000;
    ASSERT_TRUE(stream->Send(bytes));
    // Destroys the stream at once, so the server it ran on has to deliver the queued bytes without
    // it.
    stream.reset();
    ASSERT_TRUE(Until([&] { return peer.closes > 0; }));
    // Checked as soon as onClose has been called, so bytes that came after it would be missing
    // here.
    EXPECT_TRUE(peer.received == bytes);
    ASSERT_TRUE(Until([&] { return client->getConnectionCount() + server->getConnectionCount() == 0; }));
    EXPECT_EQ(peer.getConnectionState(), vorn::kClosedByPeer);
    EXPECT_EQ(peer.closes, 1);
}

TEST_F(UdpServerTest, ServerThatGoesOrListensAnewClosesItsConnections) {
    Stream stream;
    Stream& peer = Connect(stream);
    // Listening again on a server in use drops its present connections, and both ends must hear of
    // it once.
    ASSERT_TRUE(server->listen(0));
    ASSERT_TRUE(Until([&] { return peer.closes == 1 && stream.closes == 1; }));

    // The same stream object connects a second time, to the port the server has now.
    Stream& nextPeer = Connect(stream);
    ASSERT_TRUE(stream.Send(Hex("0102")));
    // The connection loses its server with bytes still queued. They must arrive all the same,
    // while the stream refuses to send more.
    client.reset();
    EXPECT_FALSE(stream.isAlive() || stream.Send(Hex("03")));
    ASSERT_TRUE(Until([&] { return nextPeer.closes == 1; }));
    EXPECT_EQ(nextPeer.received, Hex("0102"));
    EXPECT_EQ(nextPeer.getConnectionState(), vorn::kClosedByPeer);
}

TEST_F(UdpServerTest, CallbackMayReleaseItsConnectionAndItsServer) {
    Stream stream;
    // Runs inside the peer's own onTick and drops the server together with the handles of its
    // accepted streams.
    Connect(stream).onBytes = [&](const ByteVector&) { server.reset(); };
    ASSERT_TRUE(stream.Send(Hex("00")));
    ASSERT_TRUE(Until([&] { return stream.closes == 1; }));
    EXPECT_EQ(stream.getConnectionState(), vorn::kClosedByPeer);
}

TEST_F(UdpServerTest, CopiesCarryOnWhenTheOriginalsGo) {
    auto original = vorn::makeHandle<Stream>();
    Stream& peer = Connect(*original);
    // The copies refer to the same connection and the same socket, so both must go on working once
    // the originals are released.
    Stream copy = *original;
    Server clientCopy = *client;
    original.reset();
    client.reset();
    ASSERT_TRUE(peer.Send(Hex("0102")));
    ASSERT_TRUE(Until([&] {
        clientCopy.onTick(0); // by hand, since a copy is not started
        return copy.received == Hex("0102");
    }));
    // Overwrites the last stream of this connection, and only now may the peer see it close.
    copy = Stream();
    EXPECT_TRUE(Until([&] { return peer.closes == 1; }));
}

TEST_F(UdpServerTest, FloodOfHellosDisplacesNobodyAndIsAnsweredFromTheAddressCalled) {
    Stream stream;
    Stream& peer = Connect(stream);
    const vorn::Descriptor raw(vorn::posix::openBound(vorn::posix::Protocol::Udp, 0));
    const vorn::Endpoint called{{127, 0, 0, 2}, server->getPort()};
    const auto send = [&](const ByteVector& datagram) { vorn::posix::sendDatagram(raw.number(), {called}, datagram); };
    const auto receive = [&] {
        // Just the size of a Challenge: kind, caller's token, new token and time, or 1 + 8 + 8 +
        // 8.
        ByteVector answer(25);
        vorn::Route route;
        EXPECT_TRUE(Until([&] { return vorn::posix::receiveDatagram(raw.number(), answer, route).has_value(); }));
        EXPECT_TRUE(route.peer == called);
        return answer;
    };
    const auto drawChallenge = [&] {
        send(Hex("01") + ByteVector(8 + 16));
        return receive();
    };
    // Sends a byte through the old stream as a marker. Once it has arrived, the server has worked
    // through the datagrams sent to it earlier, and the number of offers can be trusted to be
    // final.
    const auto offersOnceAllIsIn = [&] {
        const std::size_t before = peer.received.size();
        EXPECT_TRUE(stream.Send(Hex("00")) && Until([&] { return peer.received.size() > before; }));
        return server->offers;
    };
    const ByteVector challenge = drawChallenge(), token(&challenge[9], &challenge[17]);
    // Built by hand from the Challenge: the token from bytes 9 to 16, the zero token and id of the
    // Hello, and the time from the last 8 bytes.
    const ByteVector confirm =
        Hex("03") + token + ByteVector(8 + 16) + ByteVector(challenge.begin() + 17, challenge.end());
    // Each Hello is answered, yet none may lead to an offer: that takes a Confirm.
    for (int i = 0; i < 5000; ++i) drawChallenge();
    for (const ByteVector& stray : {ByteVector(), StreamBytes(9), StreamBytes(5000)}) send(stray);
    EXPECT_EQ(offersOnceAllIsIn(), 1);
    send(confirm);
    EXPECT_EQ(receive()[0], 4);
    EXPECT_EQ(offersOnceAllIsIn(), 2);

    // A Close for the new connection leaves only the first one. The same Confirm, sent again, must
    // not open it anew.
    send(Hex("06") + token + ByteVector(8));
    ASSERT_TRUE(Until([&] { return server->getConnectionCount() == 1; }));
    send(confirm);
    EXPECT_EQ(offersOnceAllIsIn(), 2);
}

TEST_F(UdpServerTest, EchoesThreeMegabytesToAnotherProcess) {
    const ByteVector bytes = StreamBytes(3 << 20);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child builds its own system, server and stream, and uses the inherited fixture only to
    // look up the port.
    if (child == 0) {
        vorn::System ownSystem;
        Server own;
        Stream stream;
        const bool echoed = own.start(&ownSystem) && stream.connect(&own, L"127.0.0.1", server->getPort(), kId) &&
                            stream.Send(bytes) &&
                            TickUntil(ownSystem, [&] { return stream.received.size() >= bytes.size(); });
        stream.close();
        // Ticks on until the connection is gone; exiting right after close() could lose what is
        // still to be sent.
        const bool closed = TickUntil(ownSystem, [&] { return own.getConnectionCount() == 0; });
        // Leaves without running destructors or the rest of the tests. The exit status is how the
        // child's result reaches the parent.
        _exit(echoed && closed && stream.received == bytes ? 0 : 1);
    }
    ASSERT_TRUE(Until([&] { return server->offers == 1; }));
    Stream& peer = *server->accepted[0];
    // Sends each piece back as it is read, so the child gets the whole stream in order.
    peer.onBytes = [&](const ByteVector& piece) { EXPECT_TRUE(peer.Send(piece)); };
    EXPECT_TRUE(Until([&] { return peer.closes == 1; }));
    EXPECT_EQ(peer.getConnectionState(), vorn::kClosedByPeer);
    int status = -1;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
}

} // namespace
