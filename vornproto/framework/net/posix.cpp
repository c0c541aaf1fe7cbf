#include <vornproto/framework/net/posix.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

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

/// One datagram, with room for a note of its local address, in the form that the socket calls take and fill.
struct Envelope {
    Envelope(Native& remote, void* data, std::size_t size) : bytes{data, size} {
        header.msg_name = remote.get();
        header.msg_namelen = remote.size;
        header.msg_iov = &bytes;
        header.msg_iovlen = 1;
        header.msg_control = note;
        header.msg_controllen = sizeof note;
    }

    iovec bytes;
    alignas(cmsghdr) char note[CMSG_SPACE(sizeof(in_pktinfo))] = {};
    msghdr header{};
};

bool switchOn(int socket, int option, int level = SOL_SOCKET) {
    const int on = 1;
    return setsockopt(socket, level, option, &on, sizeof on) == 0;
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

void learnLocalAddresses(int socket) { switchOn(socket, IP_PKTINFO, IPPROTO_IP); }

void sendDatagram(int socket, const Route& route, Bytes datagram) {
    Native remote(route.peer);
    if (route.local == IpAddress{}) {
        ::sendto(socket, datagram.data(), datagram.size(), MSG_NOSIGNAL, remote.get(), remote.size);
        return;
    }
    Envelope envelope(remote, const_cast<unsigned char*>(datagram.data()), datagram.size());
    const in_pktinfo source{0, std::bit_cast<in_addr>(route.local), {}};
    cmsghdr* note = CMSG_FIRSTHDR(&envelope.header);
    note->cmsg_len = CMSG_LEN(sizeof source);
    note->cmsg_level = IPPROTO_IP;
    note->cmsg_type = IP_PKTINFO;
    std::memcpy(CMSG_DATA(note), &source, sizeof source);
    ::sendmsg(socket, &envelope.header, MSG_NOSIGNAL);
}

std::optional<Bytes> receiveDatagram(int socket, std::span<unsigned char> buffer, Route& route) {
    Native remote;
    Envelope envelope(remote, buffer.data(), buffer.size());
    const ssize_t size = ::recvmsg(socket, &envelope.header, 0);
    if (size < 0) return std::nullopt;
    in_pktinfo called{};
    const cmsghdr* note = CMSG_FIRSTHDR(&envelope.header);
    if (note && note->cmsg_level == IPPROTO_IP && note->cmsg_type == IP_PKTINFO)
        std::memcpy(&called, CMSG_DATA(note), sizeof called);
    route = {remote.toEndpoint(), std::bit_cast<IpAddress>(called.ipi_spec_dst)};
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
