#include <vornproto/framework/net/tcp_channel.h>

#include <vornproto/framework/core/time.h>
#include <vornproto/framework/net/posix.h>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <array>
#include <cerrno>
#include <new>
#include <utility>

namespace vorn {
namespace {

/// The most that one call receives, and the most that waits for the end of the tick while the socket has room.
constexpr std::size_t kBatchSize = 65536;

/// The most blocks that one call sends.
constexpr std::size_t kPiecesPerSend = 64;

/// How often, in milliseconds, a full queue or what remains of a connection looks again whether the peer takes it.
constexpr std::uint32_t kLookInterval = 100;

/// True at most once a look interval, which it then begins.
bool isTimeToLook(std::uint32_t& lookedAt, std::uint32_t now) {
    if (now - lookedAt < kLookInterval) return false;
    lookedAt = now;
    return true;
}

/// Offers the socket the oldest blocks in one call. Most often there is just one, which needs no vector.
ssize_t sendFront(int socket, const BlockQueue& queue) {
    Bytes first;
    if (queue.front({&first, 1}) == 1 && first.size() == queue.size())
        return ::send(socket, first.data(), first.size(), MSG_NOSIGNAL);
    std::array<Bytes, kPiecesPerSend> pieces;
    std::array<iovec, kPiecesPerSend> vectors;
    msghdr message{};
    message.msg_iov = vectors.data();
    message.msg_iovlen = queue.front(pieces);
    for (std::size_t i = 0; i < message.msg_iovlen; ++i)
        vectors[i] = {const_cast<unsigned char*>(pieces[i].data()), pieces[i].size()};
    return ::sendmsg(socket, &message, MSG_NOSIGNAL);
}

/// Sends what the socket takes; with `evenIfFull`, also when it was full at the last try. False, with the queue
/// emptied, when it will never take any more.
bool sendQueue(Descriptor& socket, BlockQueue& queue, bool evenIfFull = false) {
    for (bool mayTry = evenIfFull || socket.isWritable(); mayTry && !queue.isEmpty(); mayTry = socket.isWritable()) {
        const ssize_t count = sendFront(socket.number(), queue);
        if (count >= 0) {
            queue.pop(static_cast<std::size_t>(count));
        } else if (errno == EAGAIN) {
            socket.markFull();
            break;
        } else if (errno != EINTR) {
            queue.clear();
            return false;
        }
    }
    return true;
}

/// The bytes in the socket that a peer which is still there has not acknowledged. The stream's end counts as one.
std::size_t countUnacknowledged(const Descriptor& socket) {
    int count = 0;
    const bool hasSome = ioctl(socket.number(), SIOCOUTQ, &count) == 0 && count > 0;
    return hasSome && posix::peerEndpoint(socket.number()) ? static_cast<std::size_t>(count) : 0;
}

/// Frees the socket's buffer at once, and keeps the peer from taking a stream that was cut short for a whole one.
void reset(Descriptor& socket) {
    const linger noTime{1, 0};
    setsockopt(socket.number(), SOL_SOCKET, SO_LINGER, &noTime, sizeof noTime);
    socket.close();
}

} // namespace

/// What is left of a closed connection. It sends the queue, ends the stream, and discards input until the peer ends
/// too: input that meets a closed socket resets the connection, and that destroys what is still on its way.
class TcpChannel::Remains final : public Descriptor {
public:
    explicit Remains(TcpChannel& channel)
        : Descriptor(channel.release()), m_outbox(std::exchange(channel.m_outbox, {})) {
        advance();
    }
    ~Remains() override {
        advance();
        abandon(); // what is still queued now is lost
    }

private:
    bool deliver() override { return !m_outbox.isEmpty() || countUnacknowledged(*this) > 1; }
    void abandon() override {
        if (isOpen() && !m_outbox.isEmpty()) reset(*this);
    }

    void linger(std::uint32_t now) override {
        advance();
        if (!isOpen() || !isTimeToLook(m_lookedAt, now)) return;
        const std::size_t left = m_outbox.size() + countUnacknowledged(*this);
        if (left < std::exchange(m_left, left)) m_progressAt = now;
        if (now - m_progressAt >= kPatience) m_outbox.isEmpty() ? close() : reset(*this);
    }

    void advance() {
        if (!isOpen()) return;
        if (!sendQueue(*this, m_outbox)) return close();
        if (m_outbox.isEmpty() && !std::exchange(m_hasEnded, true)) ::shutdown(number(), SHUT_WR);
        discardInput();
        if (m_hasEnded && m_peerHasEnded) close(); // the socket delivers the rest by itself
    }

    void discardInput() {
        unsigned char batch[kBatchSize];
        for (int batches = 0; isReadable() && !m_peerHasEnded; ++batches) {
            if (batches == 16) return hurry();
            const ssize_t count = ::recv(number(), batch, sizeof batch, 0);
            if (count < 0 && errno == EAGAIN) return markDrained();
            m_peerHasEnded = count == 0 || (count < 0 && errno != EINTR);
        }
    }

    BlockQueue m_outbox;
    bool m_hasEnded = false;
    bool m_peerHasEnded = false;
    std::size_t m_left = SIZE_MAX; ///< undelivered at the last look
    std::uint32_t m_lookedAt = getTimeTick();
    std::uint32_t m_progressAt = m_lookedAt;
};

TcpChannel::TcpChannel(int socket) : Descriptor(socket), m_takenAt(getTimeTick()) {
    const int on = 1; // the queue already gathers small sends
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    checkConnect();
}

void TcpChannel::checkConnect() {
    if (const auto peer = posix::peerEndpoint(number())) {
        m_peer = *peer;
        m_state = kConnected;
        hurry();
        return;
    }
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(number(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0 || hasHungUp())
        m_state = kConnectFailed;
    else
        markFull();
}

bool TcpChannel::receive() {
    m_inbox.trim();
    if (m_state != kConnected || !isReadable()) return false;
    unsigned char batch[kBatchSize];
    const ssize_t count = ::recv(number(), batch, sizeof batch, 0);
    if (count <= 0) {
        if (count == 0)
            m_state = kClosedByPeer;
        else if (errno == EAGAIN)
            markDrained();
        else if (errno != EINTR)
            m_state = kBroken;
        return false;
    }
    const auto size = static_cast<std::size_t>(count);
    try {
        m_inbox.push({batch, size});
    } catch (const std::bad_alloc&) {
        m_state = kBroken; // the stream now has a gap
        return false;
    }
    // A short read has emptied the socket, which saves asking again; but the end of the stream must still be read.
    if (size < sizeof batch && !hasHungUp())
        markDrained();
    else
        hurry();
    return true;
}

bool TcpChannel::put(std::initializer_list<Bytes> pieces) {
    if (isFull()) flush(); // which may find the peer stalled, or gone
    if (!isAlive() || m_sendFailed || m_givenUp) return false;
    const std::size_t waiting = m_outbox.size();
    try {
        for (const Bytes piece : pieces) m_outbox.push(piece);
    } catch (const std::bad_alloc&) {
        m_outbox.cutTo(waiting);
        return false;
    }
    // The poller tells only between ticks that the socket has room again, so a long tick offers it the queue itself.
    m_queuedSinceTry += m_outbox.size() - waiting;
    if (m_outbox.size() >= kBatchSize)
        transmit(m_queuedSinceTry >= kBatchSize);
    else
        flushSoon();
    return true;
}

void TcpChannel::flush() { transmit(false); }

void TcpChannel::transmit(bool evenIfFull) {
    if (m_state == kConnecting && isWritable()) checkConnect();
    const std::size_t waiting = m_outbox.size();
    if (m_state == kConnected || m_state == kClosedByPeer) {
        // The poller tells of room only once it is large, so a full queue is offered to the socket now and then too.
        if (isFull()) evenIfFull |= isTimeToLook(m_lookedAt, getTimeTick());
        if (evenIfFull || isWritable()) m_queuedSinceTry = 0;
        if (!sendQueue(*this, m_outbox, evenIfFull)) {
            // What the peer sent before it went is still to be read; the end of that ends the connection.
            m_sendFailed = true;
            ::shutdown(number(), SHUT_RDWR);
            return;
        }
    } else if (m_state != kConnecting) {
        return;
    }
    if (m_outbox.size() < waiting) {
        m_takenAt = getTimeTick();
        if (waiting >= kMaxWaiting && !isFull()) hurry(); // so that what the peer sent is read on at once
    } else if (isFull() && getTimeTick() - m_takenAt >= kPatience) {
        giveUp();
    }
}

void TcpChannel::giveUp() {
    m_givenUp = true;
    m_state = kBroken;
    m_inbox.pop(m_inbox.size()); // a packet that a callback still reads stays where it is
}

bool TcpChannel::deliver() {
    flush();
    if (m_givenUp || m_state == kConnectFailed || m_state == kBroken) return false;
    if (m_outbox.isEmpty() && countUnacknowledged(*this) == 0) return false;
    // A peer may not read before it has written. Its bytes are kept, and its end is left for the reader to find.
    if (m_state == kConnected && m_inbox.size() < kMaxWaiting && !receive() && m_state == kClosedByPeer)
        m_state = kConnected;
    return true;
}

void TcpChannel::shutDown() {
    if (!isOpen()) return;
    if (m_givenUp) reset(*this);
    try {
        if (Poller* poller = getPoller()) poller->adopt(std::make_unique<Remains>(*this));
    } catch (const std::bad_alloc&) { // best effort, then
    }
    if (isOpen()) Remains{*this};
    m_state = kClosed;
    m_inbox.clear();
    m_outbox.clear();
}

} // namespace vorn
