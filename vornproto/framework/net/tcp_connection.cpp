#include <vornproto/framework/net/tcp_connection.h>

#include <vornproto/framework/net/posix.h>

namespace vorn {

bool TcpConnection::connect(const wchar_t* host, unsigned short port, bool keepAlive) {
    const auto address = gethostbyname(StringHelper::wideToUtf8(host).c_str());
    if (!isInvalid()) close();
    if (!address) return false;
    const Endpoint peer{*address, port};
    if (!adopt(posix::openConnecting(peer, keepAlive))) return false;
    if (channel()) channel()->expectPeer(peer);
    return true;
}

TcpConnection::TcpConnection(const TcpConnection& other) : Unknown(other), Socket(other) { share(other); }

TcpConnection& TcpConnection::operator=(const TcpConnection& other) {
    if (this == &other) return *this;
    Socket::operator=(other);
    share(other);
    return *this;
}

TcpConnection& TcpConnection::operator=(TcpConnection&& other) {
    if (this == &other) return *this;
    share(other);
    other.leaveSharers();
    Socket::operator=(std::move(other));
    return *this;
}

void TcpConnection::share(const TcpConnection& other) {
    leaveSharers();
    if (other.isInvalid()) {
        if (getSystem()) Task::setRunThreadId(getSystem()->getRunThreadId());
        return;
    }
    Task::setRunThreadId(other.getRunThreadId());
    // Joining writes into the other, which only its run thread may do. Elsewhere a copy takes the thread as it is.
    if (other.getRunThreadId() != Thread::getCurrentThreadId()) return;
    m_previous = const_cast<TcpConnection*>(&other);
    m_next = other.m_next;
    other.m_next = m_next->m_previous = this;
}

void TcpConnection::leaveSharers() {
    m_previous->m_next = m_next;
    m_next->m_previous = m_previous;
    m_previous = m_next = this;
}

void TcpConnection::setRunThreadId(Thread::Id thread) {
    TcpConnection* sharer = this;
    do sharer->Task::setRunThreadId(thread);
    while ((sharer = sharer->m_next) != this);
}

std::shared_ptr<Descriptor> TcpConnection::makeDescriptor(int socket) {
    leaveSharers();
    Task::setRunThreadId(getSystem() ? getSystem()->getRunThreadId() : Thread::getCurrentThreadId());
    return std::make_shared<TcpChannel>(socket);
}

void TcpConnection::onTick(unsigned int) {
    if (isInvalid()) return;
    channel()->flush();
    if (channel()->hasHungUp() && channel()->peek().empty()) channel()->fill();
}

int TcpConnection::send(const void* data, int size) {
    if (size < 0 || !channel() || channel()->isFull()) return -1; // the caller may try again, so the peer is kept
    return channel()->put({asBytes(data, static_cast<std::size_t>(size))}) ? size : -1;
}

int TcpConnection::receive(void* data, int size) {
    if (size <= 0 || isInvalid()) return 0;
    if (channel()->peek().empty()) channel()->fill();
    const std::size_t count = ViewStream(channel()->peek()).read(data, static_cast<std::size_t>(size));
    channel()->consume(count);
    if (!channel()->peek().empty()) hurry();
    return static_cast<int>(count);
}

} // namespace vorn
