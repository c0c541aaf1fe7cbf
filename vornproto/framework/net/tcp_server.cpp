/*
 * Accepts TCP peers in batches during a tick and offers them one at a time. `onTick` calls
 * `offerNextPeer`, which parks the new socket in `m_waitingPeer`, checks its address and runs
 * `onAccept`; from there, `accept` moves the socket into a connection. A socket still parked
 * afterwards is closed. The range lists lock themselves, so they can grow while a tick reads them.
 */
#include <vornproto/framework/net/tcp_server.h>

#include <vornproto/framework/core/log.h>
#include <vornproto/framework/net/posix.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vorn {
namespace {

/// Keeps a flood of connects from starving the connections that exist.
constexpr int kMaxAcceptsPerTick = 256;

} // namespace

bool TcpServer::listen(unsigned short port, int backlog) {
    if (!adopt(posix::openBound(posix::Protocol::Tcp, port))) return false;
    if (::listen(getDescriptor()->number(), backlog) == 0) return true;
    Socket::close();
    return false;
}

bool TcpServer::accept(TcpConnection* connection) {
    if (!connection || m_waitingPeer < 0) return false;
    if (!connection->getSystem()) connection->followTask(*this);
    // Emptying the slot hands the socket over, so the guard in `offerNextPeer` does not close it
    // too. A second call for the same peer returns false.
    return connection->adopt(std::exchange(m_waitingPeer, -1));
}

bool TcpServer::permission(const IpAddress& peer) const {
    return !m_rejected.hold(peer).value_or(false) && m_permitted.hold(peer).value_or(true);
}

void TcpServer::onTick(unsigned int) {
    // Validity is checked again each round, since `onAccept` may have closed the server.
    for (int i = 0; i < kMaxAcceptsPerTick; ++i)
        if (isInvalid() || !getDescriptor()->isReadable() || !offerNextPeer()) return;
    hurry();
}

bool TcpServer::offerNextPeer() {
    Endpoint peer;
    const int socket = posix::acceptPeer(getDescriptor()->number(), peer);
    if (socket < 0) {
        if (errno == ECONNABORTED || errno == EINTR) return true;
        // Only EAGAIN clears the flag, so failures with successes in between still log one
        // warning.
        const bool wasStarved = std::exchange(m_starved, errno != EAGAIN);
        if (!m_starved)
            getDescriptor()->markDrained();
        else if (!wasStarved) // out of descriptors, most likely; every tick tries again, after its usual sleep
            Log::warning(L"Cannot accept connections: %s", getLastErrorString());
        return false;
    }
    const auto withdraw = [](int* offered) {
        if (*offered >= 0) ::close(std::exchange(*offered, -1));
    };
    m_waitingPeer = socket;
    const std::unique_ptr<int, decltype(withdraw)> offer(&m_waitingPeer);
    if (permission(peer.address)) onAccept();
    return true;
}

TcpServer::Ranges& TcpServer::Ranges::operator=(const Ranges& other) {
    if (this == &other) return *this;
    // Taking both locks together avoids a deadlock when two threads assign in opposite directions.
    const std::scoped_lock lock(m_mutex, other.m_mutex);
    m_ranges = other.m_ranges;
    return *this;
}

void TcpServer::Ranges::add(const Range& range) {
    const std::lock_guard lock(m_mutex);
    m_ranges.push_back(range);
}

std::optional<bool> TcpServer::Ranges::hold(const IpAddress& address) const {
    const std::lock_guard lock(m_mutex);
    // Empty must differ from a miss: without permission ranges everybody passes, but with one, a
    // peer outside it is refused.
    if (m_ranges.empty()) return std::nullopt;
    return std::any_of(m_ranges.begin(), m_ranges.end(),
                       [&](const Range& range) { return range.first <= address && address <= range.last; });
}

} // namespace vorn
