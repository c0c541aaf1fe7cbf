#include <vornproto/framework/net/posix.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <cerrno>

namespace vorn::posix {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
/// The bytes that may wait in a datagram socket, which serves many peers. The system grants what it allows of it.
constexpr int kDatagramBacklog = 4 << 20;

/// An address in the form that the socket calls take and fill.
struct Native {
    explicit Native(const Endpoint& endpoint = {})
        : address{AF_INET, htons(endpoint.port), std::bit_cast<in_addr>(endpoint.address), {}} {}

    sockaddr* get() { return reinterpret_cast<sockaddr*>(&address); }
    Endpoint toEndpoint() const {
        if (address.sin_family != AF_INET) return {};
        return {std::bit_cast<IpAddress>(address.sin_addr), ntohs(address.sin_port)};
    }

    sockaddr_in address;
    socklen_t size = sizeof address;
};

bool switchOn(int socket, int option) {
    const int on = 1;
    return setsockopt(socket, SOL_SOCKET, option, &on, sizeof on) == 0;
}

int giveUp(int socket) {
    const int reason = errno;
    ::close(socket);
    errno = reason;
    return -1;
}

} // namespace

int openBound(Protocol protocol, unsigned short port) {
    const bool isTcp = protocol == Protocol::Tcp;
    const int socket = ::socket(AF_INET, (isTcp ? SOCK_STREAM : SOCK_DGRAM) | kSocketFlags, 0);
    if (socket < 0) return -1;
    if (isTcp) switchOn(socket, SO_REUSEADDR); // so that a restart need not wait for old connections to fade
    if (!isTcp) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &kDatagramBacklog, sizeof kDatagramBacklog);
    Native local({{}, port});
    return ::bind(socket, local.get(), local.size) == 0 ? socket : giveUp(socket);
}

int openConnecting(const Endpoint& peer, bool keepAlive) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | kSocketFlags, 0);
    if (socket < 0) return -1;
    if (keepAlive) switchOn(socket, SO_KEEPALIVE);
    Native remote(peer);
    return ::connect(socket, remote.get(), remote.size) == 0 || errno == EINPROGRESS ? socket : giveUp(socket);
}

int acceptPeer(int listener, Endpoint& peer) {
    Native remote;
    const int socket = ::accept4(listener, remote.get(), &remote.size, kSocketFlags);
    peer = remote.toEndpoint();
    return socket;
}

void sendDatagram(int socket, const Endpoint& peer, Bytes datagram) {
    Native remote(peer);
    ::sendto(socket, datagram.data(), datagram.size(), MSG_NOSIGNAL, remote.get(), remote.size);
}

std::optional<Bytes> receiveDatagram(int socket, std::span<unsigned char> buffer, Endpoint& sender) {
    Native remote;
    const ssize_t size = ::recvfrom(socket, buffer.data(), buffer.size(), 0, remote.get(), &remote.size);
    if (size < 0) return std::nullopt;
    sender = remote.toEndpoint();
    return buffer.first(static_cast<std::size_t>(size));
}

std::optional<std::uint64_t> randomNumber() {
    std::uint64_t number;
    if (getentropy(&number, sizeof number) != 0) return std::nullopt;
    return number;
}

std::optional<Endpoint> localEndpoint(int socket) {
    Native local;
    if (getsockname(socket, local.get(), &local.size) != 0) return std::nullopt;
    return local.toEndpoint();
}

std::optional<Endpoint> peerEndpoint(int socket) {
    Native remote;
    if (getpeername(socket, remote.get(), &remote.size) != 0) return std::nullopt;
    return remote.toEndpoint();
}

bool makeNonBlocking(int socket) {
    const int flags = fcntl(socket, F_GETFL);
    return flags >= 0 && (flags & O_NONBLOCK || fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0);
}

} // namespace vorn::posix
