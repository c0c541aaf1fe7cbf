/*
 * Plays the peer of a host that is ticked on this same thread. A wait in the kernel for something
 * the host must do would therefore not end, so accepting and receiving are attempts that return at
 * once, repeated by `TickUntil` with a tick in between. An object owns its descriptor, and -1
 * stands for none.
 */
#include <tests/support/network.h>

#include <vornproto/framework/net/posix.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace test {
namespace {

int OpenOnLoopback(unsigned char lastNumber) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Port 0 lets the kernel choose a free one, and 2 as the last number gives 0x7F000002.
    const sockaddr_in local{AF_INET, 0, {htonl(0x7F000000 | lastNumber)}, {}};
    EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
    return socket;
}

} // namespace

bool TickUntil(vorn::System& system, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        system.tick();
    }
    return true;
}

// The count includes the descriptor that the iterator opens itself, so it serves for comparing two
// counts.
std::ptrdiff_t CountDescriptors() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

ByteVector Packet(const ByteVector& content) {
    ByteVector length(4);
    vorn::storeLittleEndian(length.data(), static_cast<std::uint32_t>(content.size()));
    return length + content;
}

RawSocket& RawSocket::operator=(RawSocket&& other) noexcept {
    std::swap(m_Socket, other.m_Socket);
    return *this;
}

RawSocket RawSocket::Listen() {
    RawSocket listener(OpenOnLoopback(1));
    EXPECT_TRUE(listen(listener.m_Socket, 16) == 0 && vorn::posix::makeNonBlocking(listener.m_Socket));
    return listener;
}

RawSocket RawSocket::Connect(unsigned short port, unsigned char source) {
    RawSocket client(OpenOnLoopback(source));
    const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (connect(client.m_Socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) client.Close();
    return client;
}

unsigned short RawSocket::Port() const { return vorn::posix::localEndpoint(m_Socket).value().port; }

RawSocket RawSocket::Accept(vorn::System& system) const {
    int socket = -1;
    // An accept with nobody waiting gives -1 at once, because `Listen` made the listener
    // non-blocking, and the next tick follows.
    EXPECT_TRUE(TickUntil(system, [&] { return (socket = accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; }));
    return RawSocket(socket);
}

bool RawSocket::TrySend(const ByteVector& bytes) const {
    // Without MSG_NOSIGNAL, sending on a reset connection would raise SIGPIPE and end the test
    // program.
    return send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

void RawSocket::EndSending() const { shutdown(m_Socket, SHUT_WR); }

ByteVector RawSocket::Receive(vorn::System& system, std::size_t count) const {
    ByteVector bytes(count);
    std::size_t filled = 0;
    EXPECT_TRUE(TickUntil(system, [&] {
        const ssize_t size = recv(m_Socket, bytes.data() + filled, count - filled, MSG_DONTWAIT);
        if (size > 0) filled += static_cast<std::size_t>(size);
        // An error such as a reset ends the wait too. If 4 bytes are asked for and the stream ends
        // after 3, those 3 are returned.
        return filled == count || size == 0 || (size < 0 && errno != EAGAIN);
    }));
    bytes.resize(filled);
    return bytes;
}

std::optional<ByteVector> RawSocket::ReceiveToEnd(vorn::System& system) const {
    ByteVector bytes;
    ssize_t size = -1;
    EXPECT_TRUE(TickUntil(system, [&] {
        for (unsigned char block[65536]; (size = recv(m_Socket, block, sizeof block, MSG_DONTWAIT)) > 0;)
            bytes.insert(bytes.end(), block, block + size);
        // `errno` counts only when the last `recv` gave -1: EAGAIN means that more may come,
        // another error that the connection is gone.
        return size == 0 || errno != EAGAIN;
    }));
    return size == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

bool RawSocket::SeesHangUp(vorn::System& system) const { return Receive(system, 1).empty(); }

void RawSocket::Close() {
    if (IsOpen()) close(std::exchange(m_Socket, -1));
}

void RawSocket::Reset() {
    // Lingering for zero seconds makes `close` drop unsent data and send a reset.
    const linger reset{1, 0};
    setsockopt(m_Socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    Close();
}

} // namespace test
