#include <vornproto/framework/net/udp_protocol.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace vorn {
namespace {

using Time = UdpProtocol::Time;

enum Kind : unsigned char { kHello = 1, kChallenge, kConfirm, kAck, kData, kClose };

// Where the fields lie.
constexpr std::size_t kTokenAt = 1;
constexpr std::size_t kBodyAt = 9;
constexpr std::size_t kChallengeTimeAt = 17;
constexpr std::size_t kConfirmIdAt = 17;
constexpr std::size_t kConfirmTimeAt = kConfirmIdAt + sizeof(Uuid);
constexpr std::size_t kRoomAt = 17;
constexpr std::size_t kHeldAt = 18;
constexpr std::size_t kEchoAt = kHeldAt + UdpProtocol::kMaxWindow / 8;
constexpr std::size_t kStampAt = kEchoAt + 4;
constexpr std::size_t kNumberAt = kStampAt + 4;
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
/// Safe on a link that has become slower, since the echo of any repeat corrects the time-out.
constexpr int kMaxBackOffWhileHeard = 1;
constexpr int kMaxCloses = 10;
/// Enough to keep acknowledgements coming under heavy loss, and little enough for many to share a narrow link.
constexpr double kMinWindow = 4;
constexpr double kFirstWindow = 16;
/// How much more than the link's capacity may be under way before a loss is blamed on that.
constexpr double kHeadroom = 1.15;
/// What is left of the measured capacity after each round trip with a loss, unless it is measured again.
constexpr double kCapacityFading = 0.875;
constexpr Time kLeastRoundTripLife = 10'000'000;

std::uint64_t numberAt(Bytes datagram, std::size_t at) { return loadLittleEndian<std::uint64_t>(&datagram[at]); }

/// Never 0.
std::uint32_t stampOf(Time time) { return std::max(static_cast<std::uint32_t>(time), 1u); }

bool isWellFormed(Bytes datagram) {
    const std::size_t size = datagram.size();
    switch (size > 0 ? datagram[0] : 0) {
    case kHello:
    case kChallenge: return size == kBodyAt + 16;
    case kConfirm: return size == kConfirmTimeAt + 8;
    case kAck: return size == kStampAt;
    case kData: return size > kStreamAt && size <= UdpProtocol::kMaxDatagramSize;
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
        m_challengedAt = loadLittleEndian<Time>(&datagram[kChallengeTimeAt]);
        m_phase = Phase::Confirming;
        m_owesAnswer = true;
        break;
    case kConfirm:
        if (m_phase != Phase::Open) return;
        m_owesAnswer = true;
        break;
    case kAck:
    case kData:
        if (!knowsPeer || !takeAck(datagram, now)) return;
        m_phase = Phase::Open;
        if (datagram[0] == kAck) break;
        m_echo = loadLittleEndian<std::uint32_t>(&datagram[kStampAt]);
        try {
            takeSegment(numberAt(datagram, kNumberAt), datagram.subspan(kStreamAt));
        } catch (const std::bad_alloc&) {
            return end(kBroken); // a segment that was acknowledged may be gone
        }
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
    if (const auto echo = loadLittleEndian<std::uint32_t>(&datagram[kEchoAt]))
        measureRoundTrip(stampOf(now) - echo, now);

    const auto hasArrived = [&](std::uint64_t number) {
        const std::uint64_t bit = number - next;
        return number < next || (bit < kMaxWindow && datagram[kHeldAt + bit / 8] >> bit % 8 & 1);
    };
    const Segment* newest = nullptr;
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        Segment& segment = m_segments[i];
        if (segment.fate == Fate::Arrived || !hasArrived(m_firstSegment + i)) continue;
        segment.fate = Fate::Arrived;
        ++m_arrived;
        m_window = std::min<double>(m_window + (m_window < m_slowStartLimit ? 1 : 1 / m_window), kMaxWindow);
        if (!newest || segment.turn > newest->turn) newest = &segment;
    }
    if (newest) {
        m_progressAt = now;
        m_lastArrivedTurn = std::max(m_lastArrivedTurn, newest->turn);
        measureCapacity(*newest, now);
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
void UdpProtocol::measureRoundTrip(Time sample, Time now) {
    sample = std::clamp<Time>(sample, 1, kSilenceLimit);
    if (m_leastRoundTrip == 0 || sample <= m_leastRoundTrip) {
        m_leastRoundTrip = sample;
        m_leastMeasuredAt = now;
    }
    if (m_roundTrip == 0) {
        m_roundTrip = sample;
        m_roundTripSpread = sample / 2;
    } else {
        m_roundTripSpread += (std::abs(sample - m_roundTrip) - m_roundTripSpread) / 4;
        m_roundTrip += (sample - m_roundTrip) / 8;
    }
    m_backOff = 0;
}

void UdpProtocol::measureCapacity(const Segment& arrived, Time now) {
    const Time span = std::max<Time>({now - arrived.sentAt, m_leastRoundTrip, 1});
    const double rate = static_cast<double>(m_arrived - arrived.arrivedBefore) / static_cast<double>(span);
    m_capacity = std::max(m_capacity, rate * static_cast<double>(m_leastRoundTrip));
}

Time UdpProtocol::getTimeout() const {
    const Time timeout = m_roundTrip == 0 ? kFirstTimeout : m_roundTrip + 4 * m_roundTripSpread + kTimeoutMargin;
    return std::min(timeout << m_backOff, kMaxTimeout);
}

/// A segment that a later one has overtaken is lost after little more than a round trip. When one times out with no
/// such word, all count as lost, and sending starts again slowly.
void UdpProtocol::findLosses(Time now) {
    if (now - m_heardAt < 3 * kKeepAliveInterval) m_backOff = std::min(m_backOff, kMaxBackOffWhileHeard);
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
        if (segment.turn > m_lastJudgedTurn) judgeLoss(segment, now);
    }
    if (!timedOut) return;
    m_slowStartLimit = std::max(m_slowStartLimit, std::exchange(m_window, kMinWindow));
    m_backOff = std::min(m_backOff + 1, kMaxBackOff);
}

/// A loss tells of crowding only if more was under way than the link has lately carried. The window then shrinks to
/// what it has carried, or by half at most.
void UdpProtocol::judgeLoss(const Segment& lost, Time now) {
    m_lastJudgedTurn = m_lastTurn;
    // The way may have become longer. Halving the window drains our part of a queue, which would look the same.
    if (now - m_leastMeasuredAt > kLeastRoundTripLife) {
        m_leastRoundTrip = 0;
        m_capacity = 0;
    }
    const double bearable = kHeadroom * m_capacity;
    m_capacity *= kCapacityFading;
    if (static_cast<double>(lost.underWay) <= bearable) return;
    m_window = m_slowStartLimit = std::max(std::clamp(bearable, m_window / 2, m_window), kMinWindow);
}

// What goes out

void UdpProtocol::transmit(Time now, const Sink& sink) {
    const auto isDueAfter = [&](Time interval) { return m_owesAnswer || now - m_spokeAt >= interval; };
    const Bytes id = asBytes(&m_id, sizeof m_id);
    switch (m_phase) {
    case Phase::Calling:
        if (isDueAfter(kHandshakeInterval)) emit(Datagram(kHello, m_token).append(id), now, sink);
        break;
    case Phase::Confirming:
        if (isDueAfter(kHandshakeInterval))
            emit(Datagram(kConfirm, m_peerToken).add(m_token).append(id).add(m_challengedAt), now, sink);
        break;
    case Phase::Open:
        if (!m_outbox.isEmpty()) transmitSegments(now, sink);
        if (m_closed && m_outbox.isEmpty()) return transmitClose(now, sink);
        // A reader that has made much room says so at once; the keep-alives repeat it.
        m_owesAnswer |= m_nextExpected + getRoom() >= m_toldLimit + kMaxWindow / 4;
        // Each link has an interval of its own, or a crowd that came at once would overflow the socket in step.
        if (isDueAfter(kKeepAliveInterval - static_cast<Time>(m_token % (kKeepAliveInterval / 4))))
            emit(makeAck(kAck), now, sink);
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
        segment.arrivedBefore = m_arrived;
        segment.underWay = ++underWay;
        const Bytes bytes = m_outbox.view().subspan(static_cast<std::size_t>(segment.offset - m_bytesAcked));
        const std::uint64_t number = m_firstSegment + i;
        emit(makeAck(kData).add(stampOf(now)).add(number).append(bytes.first(segment.size)), now, sink);
    }
}

bool UdpProtocol::cutSegment() {
    if (getUncut() == 0 || m_firstSegment + m_segments.size() >= m_peerLimit) return false;
    try {
        m_segments.push_back({m_bytesCut, std::min(getUncut(), kSegmentSize)});
    } catch (const std::bad_alloc&) { // destructors transmit too
        return false;
    }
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
    datagram.add(m_nextExpected).add(static_cast<unsigned char>(getRoom())).append(held).add(std::exchange(m_echo, 0));
    return datagram;
}

void UdpProtocol::emit(const Datagram& datagram, Time now, const Sink& sink) {
    m_owesAnswer = false;
    m_spokeAt = now;
    sink(datagram.view());
}

// The gate

bool UdpProtocol::Gate::isHello(Bytes datagram) { return isWellFormed(datagram) && datagram[0] == kHello; }

UdpProtocol::Token UdpProtocol::Gate::makeToken(Bytes callersTokenAndId, const Endpoint& caller,
                                                Time challengedAt) const {
    Datagram text(kChallenge, static_cast<Token>(challengedAt));
    return sipHash(m_key, text.append(callersTokenAndId).append(caller.address).add(caller.port).view());
}

void UdpProtocol::Gate::challenge(Bytes hello, const Endpoint& caller, Time now, const Sink& sink) const {
    const Time challengedAt = now - m_openedAt;
    const Token token = makeToken(hello.subspan(kTokenAt), caller, challengedAt);
    sink(Datagram(kChallenge, numberAt(hello, kTokenAt)).add(token).add(challengedAt).view());
}

std::optional<UdpProtocol> UdpProtocol::Gate::admit(Bytes datagram, const Endpoint& caller, Time now) {
    if (!isWellFormed(datagram) || datagram[0] != kConfirm) return std::nullopt;
    const Token token = numberAt(datagram, kTokenAt);
    const auto challengedAt = loadLittleEndian<Time>(&datagram[kConfirmTimeAt]);
    if (token != makeToken(datagram.first(kConfirmTimeAt).subspan(kBodyAt), caller, challengedAt)) return std::nullopt;

    // By then the caller has given up. Only what has expired is forgotten, so no Confirm counts twice.
    m_expiredUpTo = std::max(m_expiredUpTo, now - m_openedAt - kSilenceLimit);
    if (m_spent.size() >= kMaxSpent) m_expiredUpTo = std::max(m_expiredUpTo, m_spent.begin()->first);
    m_spent.erase(m_spent.begin(), m_spent.lower_bound({m_expiredUpTo + 1, 0}));
    if (challengedAt <= m_expiredUpTo || !m_spent.emplace(challengedAt, token).second) return std::nullopt;

    UdpProtocol answerer(token, {}, now);
    answerer.m_phase = Phase::Open;
    answerer.m_peerToken = numberAt(datagram, kBodyAt);
    std::memcpy(&answerer.m_id, &datagram[kConfirmIdAt], sizeof(Uuid));
    return answerer;
}

} // namespace vorn
