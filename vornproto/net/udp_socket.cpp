#include <vornproto/net/udp_socket.h>

#include <algorithm>

namespace {

constexpr int kLengthSize = 2;
constexpr int kMaxFrameSize = 32767;

bool Grow(std::vector<unsigned char>& buffer, std::size_t size) {
    try {
        if (buffer.size() < size) buffer.resize(size);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

vorn::Handle<UdpClientSocket> UdpClientSocket::createInstance() {
    return vorn::tryCreate([] { return new UdpClientSocket; });
}

bool UdpClientSocket::connect(vorn::UdpServer* server, const wchar_t* host, short port, const vorn::Uuid& id) {
    return UdpConnection::connect(server, host, static_cast<unsigned short>(port), id);
}

void UdpClientSocket::close() {
    m_LengthBytesRead = m_FrameBytesRead = 0;
    UdpStream::close();
}

bool UdpClientSocket::send(const CCmdHead& command) {
    CCmdPackager packager;
    return command.Write(&packager) && send(packager);
}

bool UdpClientSocket::send(const CCmdPackager& packager) {
    unsigned char message[kLengthSize + kMaxFrameSize];
    const int length = packager.Pack(message + kLengthSize, kMaxFrameSize);
    if (length <= 0) return false;
    vorn::storeLittleEndian(message, static_cast<std::int16_t>(length));
    // In one piece, so that a full queue cannot take the length and refuse the frame.
    return send(message, kLengthSize + length) > 0;
}

bool UdpClientSocket::Fill(unsigned char* bytes, int size, int& filled) {
    if (filled < size) {
        const int count = receive(bytes + filled, size - filled);
        if (count > 0) filled += count;
    }
    return filled == size;
}

void UdpClientSocket::onTick(unsigned int elapsedMilliseconds) {
    const auto self = keepAlive();
    UdpStream::onTick(elapsedMilliseconds);
    // Nothing more arrives during a tick, so the connection's bounded buffer bounds this loop.
    while (Fill(m_Length, kLengthSize, m_LengthBytesRead)) {
        const int length = vorn::loadLittleEndian<std::int16_t>(m_Length);
        if (length <= 0) return close();
        while (m_FrameBytesRead < length) {
            const int step = std::min(length, 2 * m_FrameBytesRead + 256); // memory is claimed as the bytes arrive
            if (!Grow(m_Buffer, static_cast<std::size_t>(step)) || !Fill(m_Buffer.data(), step, m_FrameBytesRead))
                return;
        }
        m_LengthBytesRead = m_FrameBytesRead = 0; // first, in case the callback throws
        m_Analyser.Analyse(m_Buffer.data(), length, reinterpret_cast<std::uintptr_t>(this), 0);
    }
}

vorn::Handle<UdpServerSocket> UdpServerSocket::createInstance() {
    return vorn::tryCreate([] { return new UdpServerSocket; });
}

bool UdpServerSocket::listen(const vorn::String& host, unsigned short port) {
    if (!UdpServer::listen(port)) return false;
    m_IP = host.isEmpty() ? getHostName() : host;
    m_Port = getPort();
    return true;
}

bool UdpServerSocket::accept(UdpConnection* connection) {
    if (!UdpServer::accept(connection)) return false;
    m_Connections.set(connection, connection);
    return true;
}

void UdpServerSocket::abandon(UdpConnection* connection) { m_Connections.remove(connection); }
