#include <tests/framework/udp/stream_bytes.h>
#include <vornproto/framework/net/udp_protocol.h>

#include <random>

using namespace test;
using vorn::UdpProtocol;

namespace {

using Time = UdpProtocol::Time;
using Datagrams = std::vector<ByteVector>;

constexpr Time kMillisecond = 1000;
constexpr Time kSecond = 1000 * kMillisecond;
constexpr UdpProtocol::Token kCallerToken = 0x1817161514131211, kAnswererToken = 0x2827262524232221;
const vorn::Uuid kId{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{11, 12, 13, 14, 15, 16}}};

struct Weather {
    unsigned lossPercent = 0;
    unsigned duplicatePercent = 0;
    Time delay = 10 * kMillisecond;
    Time jitter = 0; ///< reorders
};
constexpr Weather kStorm{25, 10, 10 * kMillisecond, 30 * kMillisecond};
constexpr Weather kCut{100};

/// Two ends, and a network between them that runs on simulated time.
struct Simulation {
    struct End {
        std::optional<UdpProtocol> protocol;
        bool reads = true;
        ByteVector received;
        std::multimap<Time, ByteVector> arrivals;
        std::size_t segmentsSent = 0;

        UdpProtocol* operator->() { return &protocol.value(); }
        bool Is(vorn::ConnectionState state) const { return protocol && protocol->getState() == state; }
    };

    explicit Simulation(Weather initial = {}, unsigned seed = 1) : weather(initial), random(seed) {
        caller.protocol.emplace(kCallerToken, kId, now);
    }

    /// False when the condition does not hold within the time.
    bool RunUntil(const std::function<bool()>& condition, Time limit = 120 * kSecond) {
        for (const Time deadline = now + limit; !condition(); now += 5 * kMillisecond) {
            if (now >= deadline) return false;
            Step(caller, answerer);
            Step(answerer, caller);
        }
        return true;
    }
    void Run(Time span) {
        RunUntil([] { return false; }, span);
    }
    bool IsConnected() const { return caller.Is(vorn::kConnected) && answerer.Is(vorn::kConnected); }
    bool Connect() {
        return RunUntil([&] { return IsConnected(); });
    }

    void Step(End& end, End& peer) {
        while (!end.arrivals.empty() && end.arrivals.begin()->first <= now) {
            const ByteVector datagram = std::move(end.arrivals.extract(end.arrivals.begin()).mapped());
            if (UdpProtocol::isHello(datagram) && (!end.protocol || end.Is(vorn::kConnecting)))
                end.protocol = UdpProtocol::answer(kAnswererToken, datagram, now);
            else if (end.protocol)
                end->onDatagram(datagram, now);
        }
        if (!end.protocol) return;
        end->onTime(now);
        if (end.reads) {
            end.received.resize(end.received.size() + end->available());
            end->receive(std::span(end.received).last(end->available()));
        }
        end->transmit(now, [&](vorn::Bytes datagram) {
            EXPECT_LT(datagram.size(), 1200u);
            end.segmentsSent += datagram[0] == 5;
            if (random() % 100 < weather.lossPercent) return;
            for (int copies = random() % 100 < weather.duplicatePercent ? 2 : 1; copies > 0; --copies)
                peer.arrivals.emplace(now + weather.delay + static_cast<Time>(random()) % (weather.jitter + 1),
                                      ByteVector(datagram.begin(), datagram.end()));
        });
    }

    Weather weather;
    std::mt19937 random;
    Time now = 0;
    End caller, answerer;
};

Datagrams Output(UdpProtocol& end, Time now = 0) {
    Datagrams datagrams;
    end.onTime(now);
    end.transmit(now, [&](vorn::Bytes datagram) { datagrams.emplace_back(datagram.begin(), datagram.end()); });
    return datagrams;
}

ByteVector Number(std::uint64_t value) {
    ByteVector bytes(8);
    vorn::storeLittleEndian(bytes.data(), value);
    return bytes;
}

ByteVector Head(unsigned char kind, UdpProtocol::Token token) { return ByteVector{kind} + Number(token); }

ByteVector AckFields(std::uint64_t next, unsigned char room = 128, unsigned char firstHeld = 0) {
    return Number(next) + ByteVector{room, firstHeld} + ByteVector(15);
}

TEST(UdpProtocol, DatagramsOfAWholeConversation) {
    const auto pass = [](UdpProtocol& from, UdpProtocol& to, const ByteVector& expected) {
        EXPECT_EQ(Output(from), Datagrams{expected});
        to.onDatagram(expected, 0);
    };
    UdpProtocol caller(kCallerToken, kId, 0);
    const ByteVector hello = Hex("01 1112131415161718 0102030405060708090a0b0c0d0e0f10");
    EXPECT_EQ(Output(caller), Datagrams{hello});
    UdpProtocol answerer = UdpProtocol::answer(kAnswererToken, hello, 0);
    EXPECT_EQ(answerer.getId(), kId);
    pass(answerer, caller, Hex("02 1112131415161718 2122232425262728"));
    pass(caller, answerer, Hex("03 2122232425262728"));
    pass(answerer, caller, Hex("04 1112131415161718 0000000000000000 80") + ByteVector(16));

    ASSERT_TRUE(caller.send(Hex("aa")));
    const ByteVector overtaken = Output(caller).at(0);
    ASSERT_TRUE(caller.send(Hex("bbcc")));
    caller.close();
    pass(caller, answerer, Head(5, kAnswererToken) + AckFields(0) + Hex("0100000000000000 bbcc"));
    pass(answerer, caller, Head(4, kCallerToken) + AckFields(0, 128, 0b10));
    answerer.onDatagram(overtaken, 0);
    pass(answerer, caller, Head(4, kCallerToken) + AckFields(2));
    pass(caller, answerer, Hex("06 2122232425262728 0200000000000000"));
    pass(answerer, caller, Hex("06 1112131415161718 ffffffffffffffff"));

    EXPECT_TRUE(caller.hasEnded());
    EXPECT_EQ(answerer.getState(), vorn::kClosedByPeer);
    ByteVector received(3);
    EXPECT_EQ(answerer.receive(received), 3u);
    EXPECT_EQ(received, Hex("aabbcc"));
}

// With --gtest_shuffle and --gtest_repeat, each run has another seed.
TEST(UdpProtocol, DeliversThreeMegabytesEachWayThroughLossDuplicatesAndReordering) {
    const unsigned seed = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
    const ByteVector up = StreamBytes(3 << 20, 1), down = StreamBytes(3 << 20, 2);
    Simulation net(kStorm, seed);
    ASSERT_TRUE(net.caller->send(up));
    ASSERT_TRUE(net.Connect());
    ASSERT_TRUE(net.answerer->send(down));
    ASSERT_TRUE(net.RunUntil([&] { return net.caller->queued() + net.answerer->queued() == 0; }));
    EXPECT_TRUE(net.answerer.received == up);
    EXPECT_TRUE(net.caller.received == down);
    EXPECT_LT(net.caller.segmentsSent, 2 * up.size() / UdpProtocol::kSegmentSize);
    net.Run(120 * kSecond); // on keep-alives alone
    EXPECT_TRUE(net.IsConnected());
}

TEST(UdpProtocol, RepeatsAreTimedFromTheRoundTrip) {
    for (const Time delay : {5 * kMillisecond, 400 * kMillisecond}) {
        Simulation net({.delay = delay});
        const auto deliver = [&] {
            const std::size_t before = net.caller.segmentsSent;
            EXPECT_TRUE(net.caller->send(Hex("01")));
            EXPECT_TRUE(net.RunUntil([&] { return net.caller->queued() == 0; }));
            return net.caller.segmentsSent - before;
        };
        for (int i = 0; i < 20; ++i) deliver();
        EXPECT_EQ(deliver(), 1u);

        ASSERT_TRUE(net.caller->send(Hex("02")));
        const Time lostAt = net.now;
        ASSERT_EQ(Output(*net.caller.protocol, net.now).size(), 1u);
        ASSERT_TRUE(net.RunUntil([&] { return net.answerer.received.back() == 2; }));
        EXPECT_LE(net.now - lostAt, 4 * delay + 30 * kMillisecond);
    }
}

TEST(UdpProtocol, WindowGrowsOnACleanLinkAndBacksOffUnderLoss) {
    Simulation net({.delay = 50 * kMillisecond});
    ASSERT_TRUE(net.caller->send(StreamBytes(UdpProtocol::kMaxQueued)));
    const auto sentInASecond = [&](unsigned lossPercent) {
        net.weather.lossPercent = lossPercent;
        net.Run(kSecond);
        const std::size_t before = net.caller.segmentsSent;
        net.Run(kSecond);
        return net.caller.segmentsSent - before;
    };
    EXPECT_GT(sentInASecond(0), 1000u);
    EXPECT_LT(sentInASecond(10), 150u);
    EXPECT_LT(sentInASecond(100), 20u);
}

TEST(UdpProtocol, SlowReaderStopsTheSenderAndSendTakesAllOrNothing) {
    const ByteVector bytes = StreamBytes(UdpProtocol::kMaxQueued);
    Simulation net;
    net.answerer.reads = false;
    ASSERT_TRUE(net.caller->send(bytes));
    EXPECT_FALSE(net.caller->send(Hex("00")));
    net.Run(60 * kSecond);
    ASSERT_TRUE(net.IsConnected());
    const std::size_t taken = net.answerer->available();
    EXPECT_LE(taken, UdpProtocol::kMaxUnread);
    EXPECT_EQ(net.caller.segmentsSent, taken / UdpProtocol::kSegmentSize);
    EXPECT_FALSE(net.caller->send(ByteVector(taken + 1)));
    EXPECT_TRUE(net.caller->send(ByteVector(taken)));

    net.answerer.reads = true;
    net.weather = kCut; // loses the word that there is room again
    net.Run(kSecond);
    net.weather = {};
    ASSERT_TRUE(net.RunUntil([&] { return net.caller->queued() == 0; }));
    EXPECT_TRUE(net.answerer.received == bytes + ByteVector(taken));
}

TEST(UdpProtocol, AbsentOrDeadPeerIsNoticedWithinTenSeconds) {
    Simulation absent(kCut);
    EXPECT_TRUE(absent.RunUntil([&] { return absent.caller.Is(vorn::kConnectFailed); }, 10 * kSecond));

    Simulation net;
    ASSERT_TRUE(net.Connect());
    net.weather = kCut;
    ASSERT_TRUE(net.caller->send(StreamBytes(100'000)));
    net.Run(10 * kSecond);
    EXPECT_TRUE(net.caller.Is(vorn::kBroken));
    EXPECT_TRUE(net.answerer.Is(vorn::kBroken));
    EXPECT_FALSE(net.caller->send(Hex("00")));
}

TEST(UdpProtocol, CloseDeliversWhatWasQueued) {
    const ByteVector bytes = StreamBytes(400'000);
    for (unsigned seed = 0; seed < 10; ++seed) {
        Simulation net(kStorm, seed);
        ASSERT_TRUE(net.caller->send(bytes));
        net.caller->close(); // even before the handshake
        EXPECT_FALSE(net.caller->send(Hex("00")));
        ASSERT_TRUE(net.RunUntil([&] { return net.caller->hasEnded() && net.answerer->hasEnded(); }));
        EXPECT_TRUE(net.answerer.Is(vorn::kClosedByPeer));
        EXPECT_TRUE(net.answerer.received == bytes);
    }
}

TEST(UdpProtocol, CloseGivesUpOnAPeerThatNeverReadsAndTellsItSo) {
    Simulation net;
    net.answerer.reads = false;
    ASSERT_TRUE(net.caller->send(StreamBytes(400'000)));
    net.Run(60 * kSecond);
    net.caller->close();
    net.Run(UdpProtocol::kLingerLimit - kSecond);
    EXPECT_TRUE(net.answerer.Is(vorn::kConnected));
    net.Run(2 * kSecond);
    EXPECT_TRUE(net.caller->hasEnded());
    EXPECT_TRUE(net.answerer.Is(vorn::kBroken));
}

TEST(UdpProtocol, IgnoresStrayAndMalformedDatagrams) {
    const ByteVector data = Head(5, kCallerToken);
    const Datagrams ignored = {
        {},
        Hex("05 11121314"),
        Head(7, kCallerToken),
        Head(6, kCallerToken),                                          // too short
        Head(6, kCallerToken + 1) + Number(0),                          // another's Close
        Head(5, kAnswererToken) + AckFields(0) + Number(0) + Hex("ee"), // reflected
        Head(2, kCallerToken) + Number(9),                              // a stale Challenge
        data + AckFields(0) + Number(0),                                // no bytes
        data + AckFields(0) + Number(0) + ByteVector(1151),             // too many
        data + AckFields(1) + Number(0) + Hex("ee"),                    // acknowledges what was never sent
        data + AckFields(0, 129) + Number(0) + Hex("ee"),               // more room than there can be
        data + AckFields(0) + Number(128) + Hex("ee"),                  // beyond the room
        data + AckFields(0) + Number(~0ull) + Hex("ee"),
    };
    Simulation net;
    ASSERT_TRUE(net.Connect());
    for (const ByteVector& datagram : ignored) net.caller->onDatagram(datagram, net.now);
    EXPECT_EQ(net.caller->held(), 0u);
    ASSERT_TRUE(net.answerer->send(Hex("0102")));
    net.Run(10 * kSecond);
    EXPECT_TRUE(net.IsConnected());
    EXPECT_EQ(net.caller.received, Hex("0102"));
}

TEST(UdpProtocol, UnconfirmedCallerGetsOneChallengeAndNothingMore) {
    UdpProtocol answerer = UdpProtocol::answer(kAnswererToken, Head(1, kCallerToken) + ByteVector(16), 0);
    std::size_t sent = 0;
    for (Time now = 0; now < 10 * kSecond; now += 100 * kMillisecond) sent += Output(answerer, now).size();
    EXPECT_EQ(sent, 1u);
    answerer.onDatagram(Head(3, kAnswererToken), 10 * kSecond);
    EXPECT_EQ(answerer.getState(), vorn::kConnectFailed);
}

} // namespace
