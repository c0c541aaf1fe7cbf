/*
 * Tests how UDP sockets frame, dispatch and refuse messages, with a bare stream as the peer so
 * that the exact bytes are known. SetUp connects the two; Send or Deliver passes raw bytes to the
 * client, whose analyser calls OnEcho, and Drain gathers what comes back. Arrivals are handled
 * while Until ticks the system, so a test must wait before it looks at a result. A message is a
 * two-byte little-endian length, which does not count itself, and then the frame.
 */
#include <tests/support/log_capture.h>
#include <tests/support/network.h>
#include <vornproto/commands/account/server_info.h>
#include <vornproto/net/udp_socket.h>

using namespace test;

namespace {

using Values = std::vector<std::uint32_t>;

struct Client : UdpClientSocket {
    Client() { getCmdAnalyser().Install(CCmdServerEcho::kID, CCmdServerEcho::CCmdServerEcho_Process, OnEcho); }

    static void OnEcho(CCmdHead* command, unsigned long socket, unsigned long second) {
        // The number is first turned back into the base pointer it stands for and only then cast
        // down, so the compiler can adjust the address if the base does not lie at the start of
        // Client.
        auto& client = static_cast<Client&>(*reinterpret_cast<UdpClientSocket*>(socket));
        EXPECT_EQ(second, 0u);
        // Stored before afterEcho runs, so a callback can read its own value with echoes.back(),
        // and an echo counts even if the callback throws.
        client.echoes.push_back(static_cast<CCmdServerEcho*>(command)->m_Data);
        if (client.afterEcho) client.afterEcho();
    }
    void onTick(unsigned int elapsed) override {
        // Counted before the base class reads, since the bytes it takes are no longer available
        // afterwards.
        arrived += available();
        UdpClientSocket::onTick(elapsed);
    }

    Values echoes;
    std::function<void()> afterEcho;
    std::size_t arrived = 0;
};

struct Server : UdpServerSocket {
    void onAccept() override {
        const auto client = vorn::makeHandle<Client>();
        if (accept(client.get())) newest = client.get();
    }

    Client* newest = nullptr;
};

CCmdServerEcho Echo(std::uint32_t value) {
    CCmdServerEcho echo;
    echo.m_Data = value;
    return echo;
}

// The length 1d00 is 0x001d, so 29 bytes follow it and the whole message has 31. Only the last of
// the value's four bytes is set, which limits the value to 0 to 255.
ByteVector EchoMessage(unsigned char value) {
    return Hex("1d00 0d02 4064") + EmptyPlatformPart() + ByteVector{0, 0, 0, value};
}

/// A `Client` at the server's end, and a plain stream that plays its peer byte for byte.
class UdpSocketTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen(L"here", 0) && server.start(&system));
        ASSERT_TRUE(peer.connect(&server, L"127.0.0.1", server.GetPort(), {}));
        ASSERT_TRUE(Until([&] { return peer.getConnectionState() == vorn::kConnected; }));
        client = server.newest;
    }

    bool Until(const std::function<bool()>& condition) { return TickUntil(system, condition); }
    // ASSERT_GT leaves only this helper when it fails; the calling test goes on.
    void Send(const ByteVector& bytes) { ASSERT_GT(peer.send(bytes.data(), static_cast<int>(bytes.size())), 0); }
    /// Returns after the tick in which the client gets the bytes.
    void Deliver(const ByteVector& bytes) {
        // `arrived` grows over the client's whole life, so the target is the old total plus the
        // new bytes, fixed before anything is sent.
        const std::size_t expected = client->arrived + bytes.size();
        Send(bytes);
        ASSERT_TRUE(Until([&] { return client->arrived >= expected; }));
    }
    /// All that the peer gets until the client has closed.
    ByteVector Drain() {
        ByteVector bytes;
        // Each pass reads what is there before it asks whether the peer is alive, so bytes that
        // come together with the end of the connection are kept. EXPECT is used because ASSERT
        // cannot stand in a function that returns a value.
        EXPECT_TRUE(Until([&] {
            const int size = peer.available();
            bytes.resize(bytes.size() + size);
            peer.receive(bytes.data() + bytes.size() - size, size);
            return !peer.isAlive();
        }));
        return bytes;
    }

    LogCapture log;
    vorn::System system;
    Server server;
    vorn::UdpStream peer;
    Client* client = nullptr;
};

TEST_F(UdpSocketTest, SendsLengthAndFrameOrNothing) {
    // The frame around the held bytes takes five bytes itself, so a payload of size - 5 gives a
    // frame of exactly `size`.
    const auto withFrameOf = [](std::size_t size) { return Holding(ByteVector(size - 5)); };
    EXPECT_TRUE(client->send(Echo(7)));
    // The largest length is 32767, or ff7f on the wire; one byte more is refused and must leave
    // nothing in the stream.
    EXPECT_FALSE(client->send(withFrameOf(32768)));
    const CCmdPackager largest = withFrameOf(32767);
    // Grows only by messages that send has accepted. Each large one adds 2 + 5 + 32762 = 32769
    // bytes, so passing 4,000,000 takes 123 of them.
    ByteVector expected = EchoMessage(7);
    while (client->send(largest)) expected = std::move(expected) + (Hex("ff7f ffff 81ffe8") + ByteVector(32762));
    EXPECT_GT(expected.size(), 4'000'000u);
    EXPECT_TRUE(client->send(Echo(8))); // the full queue has room for this one, and had for a length
    client->close();
    EXPECT_FALSE(client->send(Echo(9)));
    // What was queued before close still reaches the peer, in order, while the refused messages
    // leave no trace.
    EXPECT_TRUE(Drain() == expected + EchoMessage(8));
}

TEST_F(UdpSocketTest, DispatchesEachMessageInTheTickThatCompletesIt) {
    const ByteVector split = EchoMessage(3);
    // Two whole messages surround one whose length e803 is 1000 and whose content cannot be
    // unpacked. That one costs a log line and is skipped by its length, so the second echo still
    // arrives. The last byte is half of a length and has to wait.
    Deliver(EchoMessage(1) + Hex("e803") + ByteVector(1000, 0xff) + EchoMessage(2) + ByteVector{split[0]});
    EXPECT_EQ(client->echoes, (Values{1, 2}));
    EXPECT_EQ(log.Take(), Lines{"cmdPackager Unpack data error"});
    // With these 14 bytes the client holds 15 of 31, still too few to dispatch.
    Deliver({split.begin() + 1, split.begin() + 15});
    EXPECT_EQ(client->echoes, (Values{1, 2}));

    // A copy resumes where its original stopped.
    Client copy = *client;
    // `client` now points to the copy, so that Deliver watches the copy's `arrived`, while the
    // original goes to abandon. The copy is a local object and ends before the fixture does.
    server.abandon(std::exchange(client, &copy));
    Deliver({split.begin() + 15, split.end()});
    EXPECT_EQ(copy.echoes, (Values{1, 2, 3}));
}

TEST_F(UdpSocketTest, ImpossibleLengthClosesTheConnection) {
    // Read as little-endian these are 0, 32768 and 65535: an empty frame and two above the limit
    // of 32767. The message before the bad length is dispatched, the one after it is not.
    for (const char* length : {"0000", "0080", "ffff"}) {
        Deliver(EchoMessage(1) + Hex(length) + EchoMessage(2));
        EXPECT_EQ(client->echoes, Values{1});
        EXPECT_TRUE(Drain().empty());
        ASSERT_TRUE(peer.connect(&server, L"127.0.0.1", server.GetPort(), {}));
        ASSERT_TRUE(Until([&] { return server.newest != client; }));
        client = server.newest;
    }
    // One client comes from SetUp and one from each of the three rounds.
    EXPECT_EQ(server.GetClientCount(), 4); // ended or not, they stay until abandoned
}

TEST_F(UdpSocketTest, CallbackMayAnswerAndAbandonItsSocket) {
    // The callback runs inside the client's own tick and gives the client up there. The second
    // message is in the same batch and must still be dispatched and answered.
    client->afterEcho = [&] {
        EXPECT_TRUE(client->send(Echo(client->echoes.back() + 10)));
        server.abandon(client);
    };
    // Send is used here, as Deliver would go on reading client->arrived after the client was
    // abandoned.
    Send(EchoMessage(1) + EchoMessage(2));
    EXPECT_EQ(Drain(), EchoMessage(11) + EchoMessage(12));
    EXPECT_EQ(server.GetClientCount(), 0);
}

TEST_F(UdpSocketTest, NewConnectionForgetsHalfAMessage) {
    // A length and the first byte of its frame. Had they survived the new connection, the next
    // bytes would be taken as the rest of that frame and echo 5 would be lost.
    Deliver(Hex("1d00 0d"));
    Client* const reused = client;
    ASSERT_TRUE(reused->connect(&server, L"127.0.0.1", static_cast<short>(server.GetPort()), {}));
    // The server accepts the reused client's own connection, so server.newest becomes its far end.
    ASSERT_TRUE(Until([&] { return server.newest != reused; }));
    ASSERT_TRUE(server.newest->send(Echo(5)));
    server.newest->close();
    ASSERT_TRUE(Until([&] { return reused->getConnectionState() == vorn::kClosed; }));
    EXPECT_EQ(reused->echoes, Values{5});
}

TEST_F(UdpSocketTest, ServerStoresNothingThatWasRefused) {
    EXPECT_EQ(server.GetIP(), L"here");
    const auto other = UdpServerSocket::createInstance();
    // The port is already taken by the fixture's server; the failed call must leave the address
    // empty and the port 0.
    EXPECT_FALSE(other->listen(L"there", server.GetPort()));
    EXPECT_TRUE(other->GetIP().isEmpty() && other->GetPort() == 0);
    ASSERT_TRUE(other->listen(L"", 0));
    EXPECT_EQ(other->GetIP(), vorn::Socket::getHostName());
    EXPECT_EQ(other->GetPort(), other->getPort());

    const auto socket = UdpClientSocket::createInstance();
    // No connection is waiting, so accept fails and the socket must not be counted as a client.
    EXPECT_FALSE(other->accept(socket.get()));
    EXPECT_EQ(other->GetClientCount(), 0);
    EXPECT_FALSE(socket->connect(nullptr, L"127.0.0.1", 40000, {}));
}

TEST_F(UdpSocketTest, OtherConnectionsGetTheirTurnWhileOneCallbackThrows) {
    vorn::UdpStream otherPeer;
    ASSERT_TRUE(otherPeer.connect(&server, L"127.0.0.1", server.GetPort(), {}));
    ASSERT_TRUE(Until([&] { return otherPeer.getConnectionState() == vorn::kConnected; }));
    // Each echo is stored before the throw, so client->echoes shows how many turns the failing
    // client had.
    client->afterEcho = [] { throw std::runtime_error("bad luck"); };
    for (int i = 0; i < 20; ++i) Send(EchoMessage(1));
    const ByteVector message = EchoMessage(2);
    ASSERT_GT(otherPeer.send(message.data(), static_cast<int>(message.size())), 0);
    ASSERT_TRUE(Until([&] { return !server.newest->echoes.empty(); }));
    // Fewer than 20 means that the other connection was served before the failing one had worked
    // through its messages.
    EXPECT_LT(client->echoes.size(), 20u);
}

} // namespace
