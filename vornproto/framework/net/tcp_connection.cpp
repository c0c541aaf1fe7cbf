#include <vornproto/framework/net/tcp_connection.h>

#include <vornproto/framework/core/log.h>
#include <vornproto/framework/core/mutex.h>
#include <vornproto/framework/net/posix.h>

namespace vorn {

bool TcpConnection::start(System* system) {
    if (!isInvalid() && !isOnRunThread()) {
        Log::error(L"Connection Start Error, Invoke on Wrong Thread");
        return false;
    }
    return Socket::start(system);
}

bool TcpConnection::connect(const wchar_t* host, unsigned short port, bool keepAlive) {
    const auto address = gethostbyname(StringHelper::wideToUtf8(host).c_str());
    if (!isInvalid()) close();
    if (!address) return false;
    const Endpoint peer{*address, port};
    if (!adopt(posix::openConnecting(peer, keepAlive))) return false;
    if (channel()) channel()->expectPeer(peer);
    return true;
}

/// The run thread that the connections on one open socket share. A cell is reused but never freed, so a thread that
/// checks a connection while the run thread gives it another cell still reads a cell, and finds its own id there only
/// if it runs that connection.
struct TcpConnection::SharedRunThread {
    static SharedRunThread* take(Thread::Id thread) {
        SharedRunThread* cell = nullptr;
        {
            const std::lock_guard lock(s_mutex);
            if (s_unused) cell = std::exchange(s_unused, s_unused->m_nextUnused);
        }
        if (!cell) cell = new SharedRunThread;
        cell->id.store(thread, std::memory_order_relaxed);
        cell->m_users.store(1, std::memory_order_relaxed);
        return cell;
    }
    SharedRunThread* join() {
        m_users.fetch_add(1, std::memory_order_relaxed);
        return this;
    }
    void leave() {
        if (m_users.fetch_sub(1, std::memory_order_acq_rel) > 1) return;
        const std::lock_guard lock(s_mutex);
        m_nextUnused = std::exchange(s_unused, this);
    }

    std::atomic<Thread::Id> id;

private:
    static inline Mutex s_mutex;
    static inline SharedRunThread* s_unused = nullptr;

    std::atomic<int> m_users;
    SharedRunThread* m_nextUnused = nullptr;
};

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
    // An open socket always has its cell. Joining writes only the count, so a copy made on any thread joins too.
    m_sharedRunThread = other.m_sharedRunThread->join();
    keepRunThreadIn(&m_sharedRunThread->id);
}

void TcpConnection::leaveSharers() {
    if (!m_sharedRunThread) return;
    keepRunThreadIn(nullptr);
    std::exchange(m_sharedRunThread, nullptr)->leave();
}

void TcpConnection::setRunThreadId(Thread::Id thread) {
    if (isInvalid()) leaveSharers(); // a closed socket is nothing to share
    Task::setRunThreadId(thread);
}

std::shared_ptr<Descriptor> TcpConnection::makeDescriptor(int socket) {
    leaveSharers();
    m_sharedRunThread =
        SharedRunThread::take(getSystem() ? getSystem()->getRunThreadId() : Thread::getCurrentThreadId());
    keepRunThreadIn(&m_sharedRunThread->id);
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
