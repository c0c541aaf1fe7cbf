#include <vornproto/framework/net/udp_protocol.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace vorn {
namespace {

using Time = UdpProtocol::Time;

enum Kind : unsigned char { kHello = 1, kChallenge, kConfirm, kAck, kData, kClose };

// Where the fields lie.
constexpr std::size_t kTokenAt = 1;
constexpr std::size_t kBodyAt = 9;
constexpr std::size_t kRoomAt = 17;
constexpr std::size_t kHeldAt = 18;
constexpr std::size_t kNumberAt = kHeldAt + UdpProtocol::kMaxWindow / 8;
constexpr std::size_t kStreamAt = kNumberAt + 8;
static_assert(kStreamAt + UdpProtocol::kSegmentSize == UdpProtocol::kMaxDatagramSize);

constexpr std::uint64_t kCutShort = ~std::uint64_t{0};

constexpr Time kHandshakeInterval = 200'000;
/// Sixteen in a row must be lost before a live peer looks dead.
constexpr Time kKeepAliveInterval = UdpProtocol::kSilenceLimit / 16;
constexpr Time kFirstTimeout = 250'000;
/// Allows for a peer that answers only at its next tick.
constexpr Time kTimeoutMargin = 15'000;
constexpr Time kMaxTimeout = 2'000'000;
constexpr int kMaxBackOff = 7;
constexpr int kMaxCloses = 10;
/// Enough to keep acknowledgements coming on a link that loses datagrams for other reasons than crowding.
constexpr double kMinWindow = 8;
constexpr double kFirstWindow = 16;

std::uint64_t numberAt(Bytes datagram, std::size_t at) { return loadLittleEndian<std::uint64_t>(&datagram[at]); }

bool isWellFormed(Bytes datagram) {
    const std::size_t size = datagram.size();
    switch (size > 0 ? datagram[0] : 0) {
    case kHello: return size == kBodyAt + sizeof(Uuid);
    case kConfirm: return size == kBodyAt;
    case kAck: return size == kNumberAt;
    case kData: return size > kStreamAt && size <= UdpProtocol::kMaxDatagramSize;
    case kChallenge:
    case kClose: return size == kBodyAt + 8;
    default: return false;
    }
}

} // namespace

/// A datagram in the making.
class UdpProtocol::Datagram {
public:
    Datagram(unsigned char kind, Token token) { add(kind).add(token); }

    template <class Number> Datagram& add(Number number) {
        storeLittleEndian(&m_bytes[m_size], number);
        m_size += sizeof number;
        return *this;
    }
    Datagram& append(Bytes bytes) {
        std::copy(bytes.begin(), bytes.end(), &m_bytes[m_size]);
        m_size += bytes.size();
        return *this;
    }
    Bytes view() const { return {m_bytes.data(), m_size}; }

private:
    std::array<unsigned char, kMaxDatagramSize> m_bytes;
    std::size_t m_size = 0;
};

UdpProtocol::UdpProtocol(Token token, const Uuid& id, Time now)
    : m_token(token), m_id(id), m_heardAt(now), m_spokeAt(now), m_progressAt(now), m_window(kFirstWindow) {}

UdpProtocol UdpProtocol::answer(Token token, Bytes hello, Time now) {
    UdpProtocol answerer(token, {}, now);
    answerer.m_phase = Phase::Answering;
    answerer.m_peerToken = numberAt(hello, kTokenAt);
    std::memcpy(&answerer.m_id, &hello[kBodyAt], sizeof(Uuid));
    return answerer;
}

bool UdpProtocol::isHello(Bytes datagram) { return isWellFormed(datagram) && datagram[0] == kHello; }

std::optional<UdpProtocol::Token> UdpProtocol::tokenOf(Bytes datagram) {
    if (datagram.size() < kBodyAt) return std::nullopt;
    return numberAt(datagram, kTokenAt);
}

ConnectionState UdpProtocol::getState() const {
    if (m_closed) return kClosed;
    if (hasEnded()) return m_outcome;
    return m_phase == Phase::Open ? kConnected : kConnecting;
}

bool UdpProtocol::send(Bytes bytes) {
    if (m_closed || hasEnded() || bytes.size() > kMaxQueued - m_outbox.size()) return false;
    m_outbox.push(bytes);
    return true;
}

std::size_t UdpProtocol::receive(std::span<unsigned char> buffer) {
    const std::size_t count = std::min(buffer.size(), m_inbox.size());
    std::copy_n(m_inbox.view().begin(), count, buffer.begin());
    m_inbox.pop(count);
    return count;
}

void UdpProtocol::close() {
    m_closed = true;
    m_inbox.clear();
}

void UdpProtocol::abort() {
    close();
    if (!hasEnded()) end(kClosed);
}

void UdpProtocol::end(ConnectionState outcome) {
    // Only a peer that has shown itself is told.
    m_owesAnswer = m_phase == Phase::Open || m_phase == Phase::Confirming;
    m_closeCount = outcome == kClosed && getUncut() == 0 ? m_firstSegment + m_segments.size() : kCutShort;
    m_outcome = m_phase == Phase::Open ? outcome : kConnectFailed;
    m_phase = Phase::Ended;
    m_outbox.clear();
    m_segments.clear();
    m_held.clear();
}

// What arrives

void UdpProtocol::onDatagram(Bytes datagram, Time now) {
    if (!isWellFormed(datagram) || tokenOf(datagram) != m_token) return;
    const bool knowsPeer = m_phase == Phase::Confirming || m_phase == Phase::Open;
    switch (datagram[0]) {
    case kChallenge:
        if (m_phase != Phase::Calling) return;
        m_peerToken = numberAt(datagram, kBodyAt);
        m_phase = Phase::Confirming;
        m_owesAnswer = true;
        break;
    case kConfirm:
        if (m_phase != Phase::Answering && m_phase != Phase::Open) return;
        m_phase = Phase::Open;
        m_owesAnswer = true;
        break;
    case kAck:
    case kData:
        if (!knowsPeer || !takeAck(datagram, now)) return;
        m_phase = Phase::Open;
        if (datagram[0] == kData) takeSegment(numberAt(datagram, kNumberAt), datagram.subspan(kStreamAt));
        break;
    case kClose:
        if (knowsPeer) end(numberAt(datagram, kBodyAt) == m_nextExpected ? kClosedByPeer : kBroken);
        return;
    default: return;
    }
    m_heardAt = now;
}

bool UdpProtocol::takeAck(Bytes datagram, Time now) {
    const std::uint64_t next = numberAt(datagram, kBodyAt);
    if (next > m_firstSegment + m_segments.size() || datagram[kRoomAt] > kMaxWindow) return false;
    m_peerLimit = std::max(m_peerLimit, next + datagram[kRoomAt]);

    const auto hasArrived = [&](std::uint64_t number) {
        const std::uint64_t bit = number - next;
        return number < next || (bit < kMaxWindow && datagram[kHeldAt + bit / 8] >> bit % 8 & 1);
    };
    const Segment* newest = nullptr;
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        Segment& segment = m_segments[i];
        if (segment.fate == Fate::Arrived || !hasArrived(m_firstSegment + i)) continue;
        segment.fate = Fate::Arrived;
        m_window = std::min<double>(m_window + (m_window < m_slowStartLimit ? 1 : 1 / m_window), kMaxWindow);
        if (!newest || segment.turn > newest->turn) newest = &segment;
    }
    if (newest) {
        m_progressAt = now;
        m_lastArrivedTurn = std::max(m_lastArrivedTurn, newest->turn);
        // Of a repeated segment, nobody knows which sending arrived.
        if (!newest->repeated) measureRoundTrip(now - newest->sentAt);
    }

    if (next <= m_firstSegment) return true;
    const auto rest = m_segments.begin() + static_cast<std::ptrdiff_t>(next - m_firstSegment);
    const std::uint64_t acked = rest == m_segments.end() ? m_bytesCut : rest->offset;
    m_outbox.pop(static_cast<std::size_t>(acked - m_bytesAcked));
    m_outbox.trim();
    m_segments.erase(m_segments.begin(), rest);
    m_bytesAcked = acked;
    m_firstSegment = next;
    return true;
}

void UdpProtocol::takeSegment(std::uint64_t number, Bytes bytes) {
    m_owesAnswer = true; // also for a duplicate, which says that an acknowledgement was lost
    if (number < m_nextExpected || number - m_nextExpected >= getRoom()) return;
    if (number > m_nextExpected) {
        m_held.try_emplace(number, bytes.begin(), bytes.end());
        return;
    }
    const auto deliver = [this](Bytes inOrder) {
        if (!m_closed) m_inbox.push(inOrder);
        ++m_nextExpected;
    };
    deliver(bytes);
    while (const auto follower = m_held.extract(m_nextExpected)) deliver(follower.mapped());
}

std::size_t UdpProtocol::getRoom() const { return std::min(kMaxWindow, (kMaxUnread - m_inbox.size()) / kSegmentSize); }

// What time brings

void UdpProtocol::onTime(Time now) {
    if (hasEnded()) return;
    if (!m_closed) m_progressAt = now;
    if (now - m_heardAt >= kSilenceLimit || now - m_progressAt >= kLingerLimit) return end(kBroken);
    if (!m_segments.empty()) findLosses(now);
}

/// The smoothing of RFC 6298.
void UdpProtocol::measureRoundTrip(Time sample) {
    sample = std::max<Time>(sample, 1);
    if (m_roundTrip == 0) {
        m_roundTrip = sample;
        m_roundTripSpread = sample / 2;
    } else {
        m_roundTripSpread += (std::abs(sample - m_roundTrip) - m_roundTripSpread) / 4;
        m_roundTrip += (sample - m_roundTrip) / 8;
    }
    m_backOff = 0;
}

Time UdpProtocol::getTimeout() const {
    const Time timeout = m_roundTrip == 0 ? kFirstTimeout : m_roundTrip + 4 * m_roundTripSpread + kTimeoutMargin;
    return std::min(timeout << m_backOff, kMaxTimeout);
}

/// A segment that a later one has overtaken is lost after little more than a round trip, and that halves the window.
/// When one times out with no such word, all count as lost, and sending starts again slowly.
void UdpProtocol::findLosses(Time now) {
    const Time timeout = getTimeout();
    const Time patience = m_roundTrip == 0 ? timeout : m_roundTrip + m_roundTrip / 4 + m_roundTripSpread;
    const auto isOvertaken = [&](const Segment& segment) { return segment.turn < m_lastArrivedTurn; };
    const bool timedOut = std::any_of(m_segments.begin(), m_segments.end(), [&](const Segment& segment) {
        return segment.fate == Fate::UnderWay && !isOvertaken(segment) && now - segment.sentAt >= timeout;
    });
    for (Segment& segment : m_segments) {
        const bool lost = timedOut || (isOvertaken(segment) && now - segment.sentAt >= patience);
        if (segment.fate != Fate::UnderWay || !lost) continue;
        segment.fate = Fate::Due;
        segment.repeated = true;
        if (segment.turn <= m_lastSlowedTurn) continue;
        m_window = m_slowStartLimit = std::max(m_window / 2, kMinWindow);
        m_lastSlowedTurn = m_lastTurn;
    }
    if (!timedOut) return;
    m_window = kMinWindow;
    m_backOff = std::min(m_backOff + 1, kMaxBackOff);
}

// What goes out

void UdpProtocol::transmit(Time now, const Sink& sink) {
    const auto isDueAfter = [&](Time interval) { return m_owesAnswer || now - m_spokeAt >= interval; };
    switch (m_phase) {
    case Phase::Calling:
        if (isDueAfter(kHandshakeInterval))
            emit(Datagram(kHello, m_token).append(asBytes(&m_id, sizeof m_id)), now, sink);
        break;
    case Phase::Confirming:
        if (isDueAfter(kHandshakeInterval)) emit(Datagram(kConfirm, m_peerToken), now, sink);
        break;
    case Phase::Answering:
        if (m_owesAnswer) emit(Datagram(kChallenge, m_peerToken).add(m_token), now, sink);
        break;
    case Phase::Open:
        if (!m_outbox.isEmpty()) transmitSegments(now, sink);
        if (m_closed && m_outbox.isEmpty()) return transmitClose(now, sink);
        // A reader that has made much room says so at once; the keep-alives repeat it.
        m_owesAnswer |= m_nextExpected + getRoom() >= m_toldLimit + kMaxWindow / 4;
        if (isDueAfter(kKeepAliveInterval)) emit(makeAck(kAck), now, sink);
        break;
    case Phase::Ended:
        if (m_owesAnswer) emit(Datagram(kClose, m_peerToken).add(m_closeCount), now, sink);
        break;
    }
}

void UdpProtocol::transmitSegments(Time now, const Sink& sink) {
    auto underWay = std::count_if(m_segments.begin(), m_segments.end(),
                                  [](const Segment& segment) { return segment.fate == Fate::UnderWay; });
    for (std::size_t i = 0; underWay < static_cast<int>(m_window) && (i < m_segments.size() || cutSegment()); ++i) {
        Segment& segment = m_segments[i];
        if (segment.fate != Fate::Due) continue;
        segment.fate = Fate::UnderWay;
        segment.turn = ++m_lastTurn;
        segment.sentAt = now;
        ++underWay;
        const Bytes bytes = m_outbox.view().subspan(static_cast<std::size_t>(segment.offset - m_bytesAcked));
        emit(makeAck(kData).add<std::uint64_t>(m_firstSegment + i).append(bytes.first(segment.size)), now, sink);
    }
}

bool UdpProtocol::cutSegment() {
    if (getUncut() == 0 || m_firstSegment + m_segments.size() >= m_peerLimit) return false;
    m_segments.push_back({m_bytesCut, std::min(getUncut(), kSegmentSize)});
    m_bytesCut += m_segments.back().size;
    return true;
}

/// All has arrived by now, so a peer that hears none of these loses nothing but time.
void UdpProtocol::transmitClose(Time now, const Sink& sink) {
    if (m_closesSent > 0 && now - m_spokeAt < std::min(getTimeout(), kKeepAliveInterval)) return;
    if (m_owesAnswer) emit(makeAck(kAck), now, sink); // or a caller would take the Close for a refusal
    emit(Datagram(kClose, m_peerToken).add(m_firstSegment), now, sink);
    if (++m_closesSent == kMaxCloses) end(kClosed);
}

UdpProtocol::Datagram UdpProtocol::makeAck(unsigned char kind) {
    std::array<unsigned char, kMaxWindow / 8> held{};
    for (const auto& segment : m_held) {
        const auto bit = static_cast<std::size_t>(segment.first - m_nextExpected);
        held[bit / 8] |= 1 << bit % 8;
    }
    m_toldLimit = m_nextExpected + getRoom();
    Datagram datagram(kind, m_peerToken);
    datagram.add(m_nextExpected).add(static_cast<unsigned char>(getRoom())).append(held);
    return datagram;
}

void UdpProtocol::emit(const Datagram& datagram, Time now, const Sink& sink) {
    m_owesAnswer = false;
    m_spokeAt = now;
    sink(datagram.view());
}

} // namespace vorn
