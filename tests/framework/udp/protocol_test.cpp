/*
 * Runs both ends of the UDP protocol in one thread, with no socket and no real clock. The
 * simulation moves time on in small steps; in a step an end takes the datagrams that are due, lets
 * its timers run, reads, and transmits into a network that may lose, delay, double or queue them.
 * The answering end does not exist until the gate admits the caller's Confirm. Other tests build
 * datagrams by hand and compare exact bytes. Random numbers come from a seeded generator, so a
 * failing run can be repeated.
 */
#include <tests/framework/udp/stream_bytes.h>
#include <vornproto/framework/net/udp_protocol.h>

#include <random>

using namespace test;
using vorn::UdpProtocol;

namespace {

using Time = UdpProtocol::Time;
using Datagrams = std::vector<ByteVector>;

// Time counts microseconds.
constexpr Time kMillisecond = 1000;
constexpr Time kSecond = 1000 * kMillisecond;
// Written in little-endian order this gives the bytes 11 12 13 up to 18, so a wrong byte order
// shows at once in the expected datagrams.
constexpr UdpProtocol::Token kCallerToken = 0x1817161514131211;
constexpr vorn::SipKey kKey{0x0706050403020100, 0x0f0e0d0c0b0a0908};
constexpr vorn::Endpoint kCaller{{10, 0, 0, 1}, 5000};
const vorn::Uuid kId{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{11, 12, 13, 14, 15, 16}}};

// The percentages are compared with a number from 0 to 99, so 0 means never and 100 means always.
struct Weather {
    unsigned lossPercent = 0;
    unsigned duplicatePercent = 0;
    Time delay = 10 * kMillisecond;
    Time jitter = 0;     ///< reorders
    Time perSegment = 0; ///< in a bottleneck, before which ten can wait
};
// A datagram takes 10 to 40 ms, so one sent up to 30 ms later can overtake it.
constexpr Weather kStorm{25, 10, 10 * kMillisecond, 30 * kMillisecond};
constexpr Weather kCut{100};

/// Two ends, and a network between them that runs on simulated time.
struct Simulation {
    // The protocol is empty for an answerer not yet admitted. Is() then returns false, but the
    // arrow operator throws, so a test must connect before it uses the answerer through the arrow.
    struct End {
        std::optional<UdpProtocol> protocol;
        bool reads = true;
        ByteVector received;
        // Keyed by time of arrival. Entries with equal times keep the order in which they were put
        // in, so without jitter nothing is reordered.
        std::multimap<Time, ByteVector> arrivals;
        // Counts Data datagrams as they are sent, including those the network then drops.
        std::size_t segmentsSent = 0;
        Time bottleneckFreeAt = 0;

        UdpProtocol* operator->() { return &protocol.value(); }
        bool Is(vorn::ConnectionState state) const { return protocol && protocol->getState() == state; }
    };

    explicit Simulation(Weather initial = {}, unsigned seed = 1) : weather(initial), random(seed) {
        caller.protocol.emplace(kCallerToken, kId, now);
    }

    /// False when the condition does not hold within the time.
    bool RunUntil(const std::function<bool()>& condition, Time limit = 120 * kSecond) {
        // The condition is tested before the deadline, so one that comes true in the last step
        // still counts. Datagrams are seen at the first step at or after their arrival, which can
        // add almost 5 ms to a delay.
        for (const Time deadline = now + limit; !condition(); now += 5 * kMillisecond) {
            if (now >= deadline) return false;
            Step(caller, answerer);
            Step(answerer, caller);
        }
        return true;
    }
    void Run(Time span) {
        // A condition that never holds makes the loop use up the whole span.
        RunUntil([] { return false; }, span);
    }
    bool IsConnected() const { return caller.Is(vorn::kConnected) && answerer.Is(vorn::kConnected); }
    bool Connect() {
        return RunUntil([&] { return IsConnected(); });
    }

    void Carry(vorn::Bytes datagram, End& from, End& to) {
        EXPECT_LT(datagram.size(), 1200u);
        Time leavesAt = now;
        // Kind 5 is Data. Only Data is counted and passes the bottleneck; acknowledgements and the
        // handshake go around it.
        if (datagram[0] == 5) {
            ++from.segmentsSent;
            // With 4 ms per segment, a segment that finds more than 40 ms of work ahead of it is
            // dropped. Without a bottleneck both sides are 0 and nothing is dropped here.
            if (from.bottleneckFreeAt - now > 10 * weather.perSegment) return;
            leavesAt = from.bottleneckFreeAt = std::max(from.bottleneckFreeAt, now) + weather.perSegment;
        }
        // Loss comes after the bottleneck, so a lost segment has still used its 4 ms there.
        if (random() % 100 < weather.lossPercent) return;
        // Each copy draws its own jitter, so the second may arrive first. The bytes are copied
        // because the datagram is a view that need not outlive this call.
        for (int copies = random() % 100 < weather.duplicatePercent ? 2 : 1; copies > 0; --copies)
            to.arrivals.emplace(leavesAt + weather.delay + static_cast<Time>(random()) % (weather.jitter + 1),
                                ByteVector(datagram.begin(), datagram.end()));
    }

    // The order matters: arrivals come first, so that timers see the newest acknowledgements, and
    // reading comes before transmitting, so that the room it frees can be announced in the same
    // step.
    void Step(End& end, End& peer) {
        const auto carry = [&](vorn::Bytes datagram) { Carry(datagram, end, peer); };
        while (!end.arrivals.empty() && end.arrivals.begin()->first <= now) {
            const ByteVector datagram = std::move(end.arrivals.extract(end.arrivals.begin()).mapped());
            // A Hello goes to the gate and creates no end. Any other datagram goes to the end if
            // there is one; otherwise it is offered as a Confirm, and a refusal leaves the end
            // empty. A doubled Confirm therefore reaches the end that the first one made.
            if (UdpProtocol::Gate::isHello(datagram))
                gate.challenge(datagram, kCaller, now, carry);
            else if (end.protocol)
                end->onDatagram(datagram, now);
            else
                end.protocol = gate.admit(datagram, kCaller, now);
        }
        if (!end.protocol) return;
        end->onTime(now);
        if (end.reads) {
            // Grows by what is available and then fills just that tail, so the received bytes stay
            // one unbroken stream.
            end.received.resize(end.received.size() + end->available());
            end->receive(std::span(end.received).last(end->available()));
        }
        end->transmit(now, carry);
    }

    Weather weather;
    std::mt19937 random;
    Time now = 0;
    UdpProtocol::Gate gate{kKey, 0};
    End caller, answerer;
};

// Takes what the end would send now. Nothing delivers it, so a caller that ignores the result has
// lost those datagrams.
Datagrams Output(UdpProtocol& end, Time now = 0) {
    Datagrams datagrams;
    end.onTime(now);
    end.transmit(now, [&](vorn::Bytes datagram) { datagrams.emplace_back(datagram.begin(), datagram.end()); });
    return datagrams;
}

// Eight bytes in little-endian order: Number(2) is 02 followed by seven zeros.
ByteVector Number(std::uint64_t value) {
    ByteVector bytes(8);
    vorn::storeLittleEndian(bytes.data(), value);
    return bytes;
}

// The nine bytes that begin a datagram. After the Hello, which carries the caller's own token, the
// token is that of the receiving end.
ByteVector Head(unsigned char kind, UdpProtocol::Token token) { return ByteVector{kind} + Number(token); }

// Builds 29 bytes: the number of the next segment wanted, the room, 16 bytes of bits for segments
// held out of order, and the echoed time stamp. Bit i stands for segment next + i: with next 0 and
// segment 1 held, firstHeld is 0b10. The echo fills one byte here, so it suits times below 256
// only.
ByteVector AckFields(std::uint64_t next, unsigned char room = 128, unsigned char firstHeld = 0,
                     unsigned char echo = 0) {
    return Number(next) + ByteVector{room, firstHeld} + ByteVector(15) + ByteVector{echo, 0, 0, 0};
}

/// What a caller with this token says to the gate's Challenge.
ByteVector ConfirmFor(const UdpProtocol::Gate& gate, UdpProtocol::Token token, Time now) {
    UdpProtocol caller(token, kId, now);
    // The gate must call back before it returns, since the caller needs the Challenge to have a
    // Confirm to send.
    gate.challenge(Output(caller, now).at(0), kCaller, now,
                   [&](vorn::Bytes datagram) { caller.onDatagram(datagram, now); });
    return Output(caller, now).at(0);
}

TEST(SipHash, GivesThePublishedValues) {
    // The hashed message is the first so many of these bytes. The sizes lie on both sides of the
    // 8-byte words that the hash takes in: 7 and 8, 15 and 16.
    const ByteVector bytes = Hex("000102030405060708090a0b0c0d0e0f");
    const std::pair<std::size_t, std::uint64_t> cases[] = {{0, 0x726fdb47dd0e0e31},  {1, 0x74f839c593dc67fd},
                                                           {7, 0xab0200f58b01d137},  {8, 0x93f5f5799a932462},
                                                           {15, 0xa129ca6149be45e5}, {16, 0x3f2acc7f57c29bdb}};
    for (const auto& [size, hash] : cases) EXPECT_EQ(vorn::sipHash(kKey, vorn::Bytes(bytes).first(size)), hash);
}

TEST(UdpProtocol, DatagramsOfAWholeConversation) {
    // Must stay below 256, as AckFields writes the echo into one byte.
    constexpr Time kNow = 0x77;
    // Expects exactly one datagram, and hands on the expected bytes rather than the actual ones,
    // so that one mismatch does not upset the steps after it.
    const auto pass = [&](UdpProtocol& from, UdpProtocol& to, const ByteVector& expected) {
        EXPECT_EQ(Output(from, kNow), Datagrams{expected});
        to.onDatagram(expected, kNow);
    };
    UdpProtocol caller(kCallerToken, kId, kNow);
    const ByteVector who = Hex("1112131415161718 0102030405060708090a0b0c0d0e0f10"), hello = Hex("01") + who;
    EXPECT_EQ(Output(caller, kNow), Datagrams{hello});

    // The gate counts time from its start: 0x77 - 0x70 is the 7 that the Challenge carries and the
    // Confirm returns.
    UdpProtocol::Gate gate(kKey, 0x70);
    ByteVector challenge;
    gate.challenge(hello, kCaller, kNow, [&](vorn::Bytes bytes) { challenge.assign(bytes.begin(), bytes.end()); });
    // Both have 25 bytes, 1 + 8 + 16 and 1 + 8 + 8 + 8, so the gate answers with no more than it
    // was sent. The bytes read below also depend on this size.
    ASSERT_EQ(challenge.size(), hello.size());
    // The answerer's token is drawn by the gate and cannot be known beforehand, so it is taken
    // from bytes 9 to 16 and used in the expected datagrams from here on.
    const auto token = vorn::loadLittleEndian<UdpProtocol::Token>(&challenge[9]);
    EXPECT_EQ(challenge, Head(2, kCallerToken) + Number(token) + Number(7));
    caller.onDatagram(challenge, kNow);
    const ByteVector confirm = Head(3, token) + who + Number(7);
    EXPECT_EQ(Output(caller, kNow), Datagrams{confirm});
    UdpProtocol answerer = gate.admit(confirm, kCaller, kNow).value();
    EXPECT_EQ(answerer.getId(), kId);
    pass(answerer, caller, Hex("04 1112131415161718 0000000000000000 80") + ByteVector(16 + 4));

    ASSERT_TRUE(caller.send(Hex("aa")));
    // Segment 0 is kept back here and delivered after segment 1.
    const ByteVector overtaken = Output(caller, kNow).at(0);
    ASSERT_TRUE(caller.send(Hex("bbcc")));
    caller.close();
    // The close waits: Data goes first. The fields after the acknowledgement are the time stamp
    // 0x77 and the segment's number 1.
    pass(caller, answerer, Head(5, token) + AckFields(0) + Hex("77000000 0100000000000000 bbcc"));
    pass(answerer, caller, Head(4, kCallerToken) + AckFields(0, 128, 0b10, kNow));
    // With the gap filled, the next segment wanted jumps from 0 to 2.
    answerer.onDatagram(overtaken, kNow);
    pass(answerer, caller, Head(4, kCallerToken) + AckFields(2, 128, 0, kNow));
    // The Close carries 2, the number of segments sent and not of the three bytes in them.
    pass(caller, answerer, Head(6, token) + Number(2));
    pass(answerer, caller, Hex("06 1112131415161718 ffffffffffffffff"));

    EXPECT_TRUE(caller.hasEnded());
    EXPECT_EQ(answerer.getState(), vorn::kClosedByPeer);
    ByteVector received(3);
    // What had arrived can still be read after the peer has closed.
    EXPECT_EQ(answerer.receive(received), 3u);
    EXPECT_EQ(received, Hex("aabbcc"));
}

// With --gtest_shuffle and --gtest_repeat, each run has another seed.
TEST(UdpProtocol, DeliversThreeMegabytesEachWayThroughLossDuplicatesAndReordering) {
    const unsigned seed = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
    const ByteVector up = StreamBytes(3 << 20, 1), down = StreamBytes(3 << 20, 2);
    Simulation net(kStorm, seed);
    // Sent before the handshake, so the bytes must wait in the queue until there is a connection.
    ASSERT_TRUE(net.caller->send(up));
    ASSERT_TRUE(net.Connect());
    ASSERT_TRUE(net.answerer->send(down));
    ASSERT_TRUE(net.RunUntil([&] { return net.caller->queued() + net.answerer->queued() == 0; }));
    // A plain comparison, since EXPECT_EQ would print the contents on failure.
    EXPECT_TRUE(net.answerer.received == up);
    EXPECT_TRUE(net.caller.received == down);
    // At 25 percent loss a segment needs 1 / 0.75, or about 1.33, sends on average. A limit of 2
    // leaves some space for needless repeats but not for many.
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
        // Twenty deliveries let the end learn the round trip. After that one byte must cost one
        // segment, even when its acknowledgement takes 800 ms.
        for (int i = 0; i < 20; ++i) deliver();
        EXPECT_EQ(deliver(), 1u);

        ASSERT_TRUE(net.caller->send(Hex("02")));
        const Time lostAt = net.now;
        // Takes the segment out of the end and drops it, which loses exactly this one.
        ASSERT_EQ(Output(*net.caller.protocol, net.now).size(), 1u);
        ASSERT_TRUE(net.RunUntil([&] { return net.answerer.received.back() == 2; }));
        // The repeat itself needs one delay to arrive, so it must leave within three delays and 30
        // ms: for a delay of 5 ms the whole limit is 50 ms.
        EXPECT_LE(net.now - lostAt, 4 * delay + 30 * kMillisecond);
    }
}

TEST(UdpProtocol, WindowIgnoresStrayLossAndBacksOffBehindABottleneck) {
    Simulation net;
    /// The segments sent and delivered in a second, once the weather has lasted for 15.
    const auto settleIn = [&](Weather weather) {
        net.weather = weather;
        std::size_t sent = 0;
        for (int second = 0; second < 20; ++second) {
            // Tops up the queue each second, to keep the sender supplied with data.
            EXPECT_TRUE(net.caller->send(ByteVector(UdpProtocol::kMaxQueued - net.caller->queued())));
            // The counts start anew up to second 15, so they cover seconds 15 to 19, which is why
            // the results are divided by 5.
            if (second <= 15) sent = net.caller.segmentsSent, net.answerer.received.clear();
            net.Run(kSecond);
        }
        return std::pair((net.caller.segmentsSent - sent) / 5,
                         net.answerer.received.size() / UdpProtocol::kSegmentSize / 5);
    };
    EXPECT_GT(settleIn({.delay = 25 * kMillisecond}).second, 2000u);
    EXPECT_GT(settleIn({.lossPercent = 5, .delay = 25 * kMillisecond}).second, 700u);
    // The same connection runs on through these calls, so here its estimate comes from a round
    // trip of 50 ms and must adapt to 200 ms.
    EXPECT_GT(settleIn({.lossPercent = 5, .delay = 100 * kMillisecond}).second, 120u) << "the round trip has risen";
    // At 4 ms per segment at most 250 a second get through. The two limits ask for at least 92
    // percent of that, with few segments sent in vain.
    const auto [sent, delivered] = settleIn({.delay = 25 * kMillisecond, .perSegment = 4 * kMillisecond});
    EXPECT_GT(delivered, 230u);
    EXPECT_LT(sent, 265u);

    net.weather = kCut;
    // The first second lets the sender notice the cut; the one after it shows how far it has
    // backed off.
    net.Run(kSecond);
    const std::size_t before = net.caller.segmentsSent;
    net.Run(kSecond);
    EXPECT_LT(net.caller.segmentsSent - before, 20u);
}

TEST(UdpProtocol, SmallSendsNeitherFreezeUnderHeavyLossNorRepeatForGoodOnASlowerLink) {
    Simulation net({.delay = 25 * kMillisecond});
    ASSERT_TRUE(net.Connect());
    /// Sends a byte every 15 ms, and returns the most that were ever outstanding.
    const auto play = [&](int sends) {
        std::size_t most = 0;
        // Stops as soon as a send is refused, which leaves a remainder for the check below to
        // report.
        for (; sends > 0 && net.caller->send(Hex("01")); --sends) {
            net.Run(15 * kMillisecond);
            most = std::max(most, net.caller->queued());
        }
        EXPECT_EQ(sends, 0);
        return most;
    };
    net.weather.lossPercent = 50;
    // At one byte per 15 ms, 270 unacknowledged bytes are about 4 s of sending.
    EXPECT_LT(play(20'000), 270u) << "4 s";

    // Also ends the loss, as the whole weather is replaced. The round trip goes from 50 to 800 ms,
    // and the end must learn this although its first repeats leave before any acknowledgement can
    // return.
    net.weather = {.delay = 400 * kMillisecond};
    play(500);
    ASSERT_TRUE(net.RunUntil([&] { return net.caller->queued() == 0; }));
    const std::size_t before = net.caller.segmentsSent;
    play(1);
    // Longer than the round trip, so a needless repeat would be counted.
    net.Run(2 * kSecond);
    EXPECT_EQ(net.caller.segmentsSent - before, 1u);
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
    // Not one segment was sent beyond those the reader's end took in: a full window is not probed
    // with Data.
    EXPECT_EQ(net.caller.segmentsSent, taken / UdpProtocol::kSegmentSize);
    // Acknowledged bytes have left the queue, so exactly this much fits again. One byte more must
    // be refused whole, which the final comparison confirms.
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
    // Not even the Hello arrives, so this is a failed connect, unlike the broken connections
    // below.
    Simulation absent(kCut);
    EXPECT_TRUE(absent.RunUntil([&] { return absent.caller.Is(vorn::kConnectFailed); }, 10 * kSecond));

    Simulation net;
    ASSERT_TRUE(net.Connect());
    net.weather = kCut;
    // Only the caller has data unacknowledged; the answerer has to notice the silence by itself.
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
        // The caller is asked first, since the answerer has no protocol to ask until it is
        // admitted.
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
    // Stops a second short of the limit and then goes a second past it, so the end must give up
    // between the two.
    net.Run(UdpProtocol::kLingerLimit - kSecond);
    EXPECT_TRUE(net.answerer.Is(vorn::kConnected));
    net.Run(2 * kSecond);
    EXPECT_TRUE(net.caller->hasEnded());
    // Broken and not closed by the peer, as part of the stream was never delivered.
    EXPECT_TRUE(net.answerer.Is(vorn::kBroken));
}

TEST(UdpProtocol, IgnoresStrayAndMalformedDatagrams) {
    const ByteVector data = Head(5, kCallerToken), stamp = Hex("01000000");
    // The Data entries take the form of a valid segment 0 and spoil it in one place. With room for
    // 128 segments, the numbers 0 to 127 fit and 128 is the first that does not.
    const Datagrams ignored = {
        {},
        Hex("05 11121314"),
        Head(7, kCallerToken),
        Head(6, kCallerToken),                                                    // too short
        Head(6, kCallerToken + 1) + Number(0),                                    // another's Close
        Head(5, kCallerToken + 1) + AckFields(0) + stamp + Number(0) + Hex("ee"), // another's Data
        Head(2, kCallerToken) + Number(9) + Number(0),                            // a stale Challenge
        data + AckFields(0) + stamp + Number(0),                                  // no bytes
        data + AckFields(0) + stamp + Number(0) + ByteVector(1143),               // too many
        data + AckFields(1) + stamp + Number(0) + Hex("ee"),                      // acknowledges what was never sent
        data + AckFields(0, 129) + stamp + Number(0) + Hex("ee"),                 // more room than there can be
        data + AckFields(0) + stamp + Number(128) + Hex("ee"),                    // beyond the room
        data + AckFields(0) + stamp + Number(~0ull) + Hex("ee"),
    };
    Simulation net;
    ASSERT_TRUE(net.Connect());
    for (const ByteVector& datagram : ignored) net.caller->onDatagram(datagram, net.now);
    EXPECT_EQ(net.caller->held(), 0u);
    // The real segment 0 must still be taken. Had a stray one been accepted in its place, the
    // stream would begin with ee.
    ASSERT_TRUE(net.answerer->send(Hex("0102")));
    net.Run(10 * kSecond);
    EXPECT_TRUE(net.IsConnected());
    EXPECT_EQ(net.caller.received, Hex("0102"));
}

TEST(UdpProtocol, GateAdmitsAConfirmOnceUnchangedInTimeAndFromItsCaller) {
    UdpProtocol::Gate gate(kKey, 0);
    const ByteVector confirm = ConfirmFor(gate, 1, kSecond), late = ConfirmFor(gate, 2, kSecond);
    // Flips one bit in each byte in turn, the kind included. These refusals must not use up the
    // Confirm, which is admitted unchanged further down.
    for (std::size_t i = 0; i < confirm.size(); ++i) {
        ByteVector changed = confirm;
        changed[i] ^= 1;
        EXPECT_FALSE(gate.admit(changed, kCaller, kSecond)) << i;
    }
    EXPECT_FALSE(gate.admit(confirm, {{10, 0, 0, 2}, kCaller.port}, kSecond));
    EXPECT_FALSE(gate.admit(confirm, {kCaller.address, 5001}, kSecond));
    EXPECT_FALSE(UdpProtocol::Gate({1, 2}, 0).admit(confirm, kCaller, kSecond));
    // The Confirm is 7 s old here and passes. The late one, equally old and not used before, is
    // refused at 8 s, so its age alone decides.
    EXPECT_TRUE(gate.admit(confirm, kCaller, 8 * kSecond));
    EXPECT_FALSE(gate.admit(confirm, kCaller, 8 * kSecond));
    EXPECT_FALSE(gate.admit(late, kCaller, 9 * kSecond));

    // More than it can remember.
    Time now = 10 * kSecond;
    const ByteVector first = ConfirmFor(gate, 3, now);
    ASSERT_TRUE(gate.admit(first, kCaller, now));
    // The time differs by a microsecond each round, which makes each Confirm a new one although
    // the token stays the same.
    for (std::size_t i = 0; i < UdpProtocol::Gate::kMaxSpent + 10; ++i) {
        ++now;
        ASSERT_TRUE(gate.admit(ConfirmFor(gate, 4, now), kCaller, now));
    }
    // Only microseconds have passed since the first was used, and it must be refused even after
    // more admissions than the gate can remember.
    EXPECT_FALSE(gate.admit(first, kCaller, now));
}

} // namespace
