#include <vornproto/framework/net/tcp_channel.h>

#include <vornproto/framework/net/posix.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <new>

namespace vorn {
namespace {

/// The most that one call receives, and the most that waits for the end of the tick while the socket has room.
constexpr std::size_t kBatchSize = 65536;

} // namespace

TcpChannel::TcpChannel(int socket) : Descriptor(socket) {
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

bool TcpChannel::fill() {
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
    const std::size_t waiting = m_outbox.size();
    if (!isAlive() || m_sendFailed || waiting >= kMaxWaiting) return false;
    try {
        for (const Bytes piece : pieces) m_outbox.push(piece);
    } catch (const std::bad_alloc&) {
        m_outbox.cutTo(waiting);
        return false;
    }
    if (m_outbox.size() >= kBatchSize)
        flush();
    else
        flushSoon();
    return true;
}

void TcpChannel::flush() {
    if (m_state == kConnecting && isWritable()) checkConnect();
    if (m_state != kConnected && m_state != kClosedByPeer) return;
    while (!m_outbox.isEmpty() && isWritable()) {
        const ssize_t count = ::send(number(), m_outbox.view().data(), m_outbox.size(), MSG_NOSIGNAL);
        if (count >= 0) {
            m_outbox.pop(static_cast<std::size_t>(count));
        } else if (errno == EAGAIN) {
            markFull();
            break;
        } else if (errno != EINTR) {
            // What the peer sent before it went is still to be read; the end of that ends the connection.
            m_sendFailed = true;
            m_outbox.clear();
            ::shutdown(number(), SHUT_RDWR);
        }
    }
    m_outbox.trim();
}

void TcpChannel::shutDown() {
    if (!isOpen()) return;
    watch(nullptr); // so that the socket is tried whatever was last known of it
    flush();
    // Closing over unread bytes resets the connection, which could destroy what was just sent.
    unsigned char unread[4096];
    for (int i = 0; i < 256 && ::recv(number(), unread, sizeof unread, 0) > 0; ++i) {
    }
    close();
    m_state = kClosed;
    m_inbox.clear();
    m_outbox.clear();
}

} // namespace vorn
