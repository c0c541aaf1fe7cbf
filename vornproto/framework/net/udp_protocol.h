#pragma once

#include <vornproto/framework/core/byte_queue.h>
#include <vornproto/framework/core/uuid.h>
#include <vornproto/framework/net/address.h>
#include <vornproto/framework/net/connection_state.h>
#include <vornproto/framework/net/sip_hash.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace vorn {

/// One end of a reliable, ordered byte stream over datagrams. It has no socket and no clock: its owner gives it what
/// arrives and the time, and sends what `transmit` gives out.
///
/// Each end has a token that nobody can guess, and heeds only datagrams that bear it. That keeps out whoever cannot see
/// the traffic; nothing is encrypted. A datagram is a kind (1 byte), the receiver's token (8) and the fields of its
/// kind. Numbers are little-endian.
///
///     1 Hello      id (16); the token is the caller's own; repeated until a Challenge comes
///     2 Challenge  the answerer's token (8), time (8); one for each Hello and no longer, so it amplifies nothing
///     3 Confirm    the caller's token (8), id (16), time (8); proves the address; repeated until Ack or Data comes
///     4 Ack        next (8), room (1), held (16), echo (4)
///     5 Data       the fields of Ack, stamp (4), segment number (8), 1 to 1,142 bytes of the stream
///     6 Close      how many segments the stream had (8), or all ones when it was cut short
///
/// Segments are numbered from 0 in each direction. All below `next` have arrived, and so has `next + i` when bit i of
/// `held` is set. Only segments below `next + room` may be sent; that limit never moves back. The newest `stamp`
/// comes back once as `echo`, which is 0 otherwise, so the round trip can be measured on repeated segments too.
class UdpProtocol {
public:
    using Token = std::uint64_t;
    /// Microseconds on a clock that never goes back.
    using Time = std::int64_t;
    using Sink = std::function<void(Bytes datagram)>;

    class Gate;

    static constexpr std::size_t kMaxDatagramSize = 1192;
    static constexpr std::size_t kSegmentSize = 1142;
    /// The most segments that are under way, or held behind a gap.
    static constexpr std::size_t kMaxWindow = 128;
    static constexpr std::size_t kMaxQueued = std::size_t{4} << 20;
    static constexpr std::size_t kMaxUnread = std::size_t{256} << 10;
    /// A peer that is silent for this long is dead.
    static constexpr Time kSilenceLimit = 8'000'000;
    /// After `close`, a peer that takes nothing for this long loses the rest.
    static constexpr Time kLingerLimit = 30'000'000;

    /// The end that calls.
    UdpProtocol(Token token, const Uuid& id, Time now);

    /// Nothing when the datagram is too short to have one.
    static std::optional<Token> tokenOf(Bytes datagram);

    /// Ignores a datagram that is malformed, stale, or meant for another.
    void onDatagram(Bytes datagram, Time now);
    /// Notices losses and a dead peer. Call it often, and after the datagrams that were waiting.
    void onTime(Time now);
    /// Gives out every datagram that is due.
    void transmit(Time now, const Sink& sink);

    /// Queues all the bytes, or none when they do not fit or the connection is not alive.
    bool send(Bytes bytes);
    /// Returns how many bytes it took. What arrived before the peer went can still be read.
    std::size_t receive(std::span<unsigned char> buffer);
    /// Drops what is unread, and goes on only to deliver what is queued.
    void close();
    /// Closes and gives up at once. The next `transmit` tells the peer.
    void abort();

    ConnectionState getState() const;
    /// Nothing is left to do but one last `transmit`.
    bool hasEnded() const { return m_phase == Phase::Ended; }
    /// The id that the caller gave.
    const Uuid& getId() const { return m_id; }
    /// The bytes that `receive` can take.
    std::size_t available() const { return m_inbox.size(); }
    /// The bytes that the peer has not acknowledged.
    std::size_t queued() const { return m_outbox.size(); }
    /// The segments that wait behind a gap.
    std::size_t held() const { return m_held.size(); }

private:
    enum class Phase { Calling, Confirming, Open, Ended };
    enum class Fate { Due, UnderWay, Arrived };

    struct Segment {
        std::uint64_t offset; ///< in the stream
        std::size_t size;
        Fate fate = Fate::Due;
        std::uint64_t turn = 0; ///< the place of its last sending among all sendings; 0 before the first
        Time sentAt = 0;
        std::ptrdiff_t underWay = 0;     ///< how many segments were under way then, itself included
        std::uint64_t arrivedBefore = 0; ///< how many segments had arrived by then
    };

    class Datagram;

    void end(ConnectionState outcome);
    /// False for an acknowledgement of what was never sent.
    bool takeAck(Bytes datagram, Time now);
    void takeSegment(std::uint64_t number, Bytes bytes);
    void measureRoundTrip(Time sample, Time now);
    void measureCapacity(const Segment& arrived, Time now);
    void findLosses(Time now);
    void judgeLoss(const Segment& lost, Time now);
    Time getTimeout() const;
    std::size_t getRoom() const;

    void transmitSegments(Time now, const Sink& sink);
    /// Makes the next segment of the queued bytes; false when there are none, or the peer has no room.
    bool cutSegment();
    std::size_t getUncut() const { return m_outbox.size() - static_cast<std::size_t>(m_bytesCut - m_bytesAcked); }
    void transmitClose(Time now, const Sink& sink);
    Datagram makeAck(unsigned char kind);
    void emit(const Datagram& datagram, Time now, const Sink& sink);

    Phase m_phase = Phase::Calling;
    ConnectionState m_outcome = kClosed;
    bool m_closed = false;
    bool m_owesAnswer = true; ///< the datagram of this phase is due, whatever the time
    int m_closesSent = 0;
    std::uint64_t m_closeCount = 0; ///< what the last Close will say
    Token m_token;
    Token m_peerToken = 0;
    Time m_challengedAt = 0; ///< on the answerer's clock
    Uuid m_id;
    Time m_heardAt;
    Time m_spokeAt;
    Time m_progressAt;

    // Sending.
    ByteQueue m_outbox;
    std::vector<Segment> m_segments; ///< the front of the outbox, numbered from `m_firstSegment`
    std::uint64_t m_firstSegment = 0;
    std::uint64_t m_bytesAcked = 0;
    std::uint64_t m_bytesCut = 0;
    std::uint64_t m_peerLimit = 0;
    std::uint64_t m_lastTurn = 0;
    std::uint64_t m_lastArrivedTurn = 0;
    std::uint64_t m_lastJudgedTurn = 0; ///< losses up to this turn count as one
    double m_window;
    double m_slowStartLimit = kMaxWindow;
    Time m_roundTrip = 0; ///< 0 until measured
    Time m_roundTripSpread = 0;
    Time m_leastRoundTrip = 0; ///< that of the link with its queues empty; 0 until measured
    Time m_leastMeasuredAt = 0;
    std::uint64_t m_arrived = 0;
    double m_capacity = 0; ///< the most segments lately delivered in one least round trip
    int m_backOff = 0;

    // Receiving.
    ByteQueue m_inbox;
    std::map<std::uint64_t, std::vector<unsigned char>> m_held;
    std::uint64_t m_nextExpected = 0;
    std::uint64_t m_toldLimit = 0;
    std::uint32_t m_echo = 0;
};

/// Makes the ends that answer. It keeps nothing of a caller before the Confirm, so no flood of Hellos displaces one:
/// the token in a Challenge is a keyed hash of all that the Confirm must bring back, and of where it must come from.
class UdpProtocol::Gate {
public:
    /// The most Confirms that are remembered. Beyond it, Challenges expire sooner.
    static constexpr std::size_t kMaxSpent = 65536;

    /// The key must be random and secret.
    Gate(const SipKey& key, Time now) : m_key(key), m_openedAt(now) {}

    static bool isHello(Bytes datagram);
    /// Gives out the Challenge to a datagram for which `isHello` holds.
    void challenge(Bytes hello, const Endpoint& caller, Time now, const Sink& sink) const;
    /// A connected end, if the datagram is the first Confirm of a Challenge that went to this caller lately.
    std::optional<UdpProtocol> admit(Bytes datagram, const Endpoint& caller, Time now);

private:
    Token makeToken(Bytes callersTokenAndId, const Endpoint& caller, Time challengedAt) const;

    SipKey m_key;
    Time m_openedAt; ///< the times in Challenges count from here
    Time m_expiredUpTo = -1;
    std::set<std::pair<Time, Token>> m_spent; ///< the Challenges that have been confirmed and have not expired
};

} // namespace vorn
