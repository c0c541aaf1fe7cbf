#pragma once

#include <vornproto/framework/core/byte_queue.h>
#include <vornproto/framework/core/uuid.h>
#include <vornproto/framework/net/connection_state.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vorn {

/// One end of a reliable, ordered byte stream over datagrams. It has no socket and no clock: its owner gives it what
/// arrives and the time, and sends what `transmit` gives out.
///
/// Each end draws a random token, and heeds only datagrams that bear it. That keeps out whoever cannot see the
/// traffic; nothing is encrypted. A datagram is a kind (1 byte), the receiver's token (8) and the fields of its kind.
/// Numbers are little-endian.
///
///     1 Hello      id (16)                     the token is the caller's own; repeated until a Challenge comes
///     2 Challenge  the answerer's token (8)    one for each Hello, and shorter, so it amplifies nothing
///     3 Confirm                                proves the caller's address; repeated until Ack or Data comes
///     4 Ack        next (8), room (1), held (16)
///     5 Data       the fields of Ack, segment number (8), 1 to 1,150 bytes of the stream
///     6 Close      how many segments the stream had (8), or all ones when it was cut short
///
/// Segments are numbered from 0 in each direction. All below `next` have arrived, and so has `next + i` when bit i of
/// `held` is set. Only segments below `next + room` may be sent; that limit never moves back.
class UdpProtocol {
public:
    using Token = std::uint64_t;
    /// Microseconds on a clock that never goes back.
    using Time = std::int64_t;
    using Sink = std::function<void(Bytes datagram)>;

    static constexpr std::size_t kMaxDatagramSize = 1192;
    static constexpr std::size_t kSegmentSize = 1150;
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
    /// The end that answers a datagram for which `isHello` holds. It is connected once the caller has confirmed.
    static UdpProtocol answer(Token token, Bytes hello, Time now);

    static bool isHello(Bytes datagram);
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
    enum class Phase { Calling, Confirming, Answering, Open, Ended };
    enum class Fate { Due, UnderWay, Arrived };

    struct Segment {
        std::uint64_t offset; ///< in the stream
        std::size_t size;
        Fate fate = Fate::Due;
        bool repeated = false;
        std::uint64_t turn = 0; ///< the place of its last sending among all sendings; 0 before the first
        Time sentAt = 0;
    };

    class Datagram;

    void end(ConnectionState outcome);
    /// False for an acknowledgement of what was never sent.
    bool takeAck(Bytes datagram, Time now);
    void takeSegment(std::uint64_t number, Bytes bytes);
    void measureRoundTrip(Time sample);
    void findLosses(Time now);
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
    std::uint64_t m_lastSlowedTurn = 0; ///< losses up to this turn have shrunk the window already
    double m_window;
    double m_slowStartLimit = kMaxWindow;
    Time m_roundTrip = 0; ///< 0 until measured
    Time m_roundTripSpread = 0;
    int m_backOff = 0;

    // Receiving.
    ByteQueue m_inbox;
    std::map<std::uint64_t, std::vector<unsigned char>> m_held;
    std::uint64_t m_nextExpected = 0;
    std::uint64_t m_toldLimit = 0;
};

} // namespace vorn
