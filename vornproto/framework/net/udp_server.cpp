#include <vornproto/framework/net/udp_server.h>

#include <vornproto/framework/net/posix.h>
#include <vornproto/framework/net/udp_channel.h>

namespace vorn {
namespace {

/// Keeps a flood from starving the system's other tasks.
constexpr int kMaxDatagramsPerTick = 1024;

} // namespace

std::shared_ptr<UdpChannel> UdpServer::channel() const { return std::static_pointer_cast<UdpChannel>(getDescriptor()); }

std::shared_ptr<Descriptor> UdpServer::makeDescriptor(int socket) {
    return std::make_shared<UdpChannel>(socket, channel().get());
}

bool UdpServer::listen(unsigned short port) { return adopt(posix::openBound(posix::Protocol::Udp, port)); }

bool UdpServer::connect(UdpConnection* connection, const wchar_t* host, unsigned short port, const Uuid& id) {
    if (!connection) return false;
    const auto address = gethostbyname(StringHelper::wideToUtf8(host).c_str());
    const auto alive = connection->keepAlive();
    if (connection->m_link) connection->close();
    if (!address) return false;
    if (isInvalid()) {
        if (!UdpServer::listen(0)) return false;
        channel()->ignoreCallers();
    }
    connection->hold(channel()->call({*address, port}, id));
    return connection->m_link != nullptr;
}

bool UdpServer::accept(UdpConnection* connection) {
    if (!connection || !channel() || !channel()->hasOffer()) return false;
    const auto link = channel()->takeOffer();
    const auto alive = connection->keepAlive();
    if (connection->m_link) connection->close();
    connection->hold(link);
    return true;
}

std::size_t UdpServer::getConnectionCount() const { return channel() ? channel()->getLinkCount() : 0; }

void UdpServer::onTick(unsigned int elapsedMilliseconds) {
    const auto self = keepAlive();
    const auto served = channel();
    if (!served) return;
    receiveDatagrams(*served);
    served->tickLinks([&](UdpLink& link) { guarded([&] { tickConnection(link, elapsedMilliseconds); }); });
}

void UdpServer::receiveDatagrams(UdpChannel& from) {
    const auto refuse = [](UdpChannel* offering) { offering->refuseOffer(); };
    for (int i = 0; i < kMaxDatagramsPerTick; ++i) {
        if (!from.receiveNext()) return;
        if (!from.hasOffer()) continue;
        const std::unique_ptr<UdpChannel, decltype(refuse)> offer(&from);
        onAccept();
    }
    hurry();
}

void UdpServer::tickConnection(UdpLink& link, unsigned int elapsedMilliseconds) {
    UdpConnection* const connection = link.getListener();
    if (!connection) return;
    const auto alive = connection->keepAlive();
    if (link.protocol.getState() != kClosed) connection->onTick(elapsedMilliseconds);
    if (link.getListener() != connection || connection->isAlive()) return;
    if (link.protocol.getState() == kClosedByPeer && link.protocol.available() > 0) return;
    link.toldClosed = true;
    connection->onClose();
}

UdpServer::UdpConnection& UdpServer::UdpConnection::operator=(const UdpConnection& other) {
    hold(other.m_link);
    return *this;
}

void UdpServer::UdpConnection::hold(std::shared_ptr<UdpLink> link) {
    if (link == m_link) return;
    if (link) link->holders.push_back(this);
    if (m_link) {
        std::erase(m_link->holders, this);
        if (m_link->holders.empty()) UdpConnection::close();
    }
    m_link = std::move(link);
}

bool UdpServer::UdpConnection::connect(UdpServer* server, const wchar_t* host, unsigned short port, const Uuid& id) {
    return server && server->connect(this, host, port, id);
}

int UdpServer::UdpConnection::receive(void* data, int size) {
    if (!m_link || size <= 0) return 0;
    const auto count = m_link->protocol.receive({static_cast<unsigned char*>(data), static_cast<std::size_t>(size)});
    if (count > 0) m_link->transmitSoon(); // the peer may be waiting for the room
    return static_cast<int>(count);
}

int UdpServer::UdpConnection::send(const void* data, int size) {
    if (!m_link || size < 0 || !m_link->protocol.send(asBytes(data, static_cast<std::size_t>(size)))) return -1;
    m_link->transmitSoon();
    return size;
}

void UdpServer::UdpConnection::close() {
    if (!m_link) return;
    m_link->protocol.close();
    m_link->transmitSoon();
}

int UdpServer::UdpConnection::available() const { return m_link ? static_cast<int>(m_link->protocol.available()) : 0; }

ConnectionState UdpServer::UdpConnection::getConnectionState() const {
    return m_link ? m_link->protocol.getState() : kClosed;
}

bool UdpServer::UdpConnection::isAlive() const {
    const ConnectionState state = getConnectionState();
    return state == kConnecting || state == kConnected;
}

Uuid UdpServer::UdpConnection::getId() const { return m_link ? m_link->protocol.getId() : Uuid(); }

String UdpServer::UdpConnection::getPeerName() const { return m_link ? m_link->route.peer.toString() : String(); }

} // namespace vorn
