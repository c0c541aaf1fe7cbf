/*
 * Ties a socket's shared descriptor to the poller of whatever ticks the task. Starting and
 * stopping both go through `followTask`, which remembers that poller weakly and moves the present
 * descriptor to it; `attach` later hands the same poller to each new descriptor. The static
 * helpers at the end touch none of this state.
 */
#include <vornproto/framework/net/socket.h>

#include <vornproto/framework/net/posix.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>

#include <bit>
#include <climits>

namespace vorn {

bool Socket::start(System* system) {
    if (!Task::start(system)) return false;
    followTask(*this);
    return true;
}

void Socket::stop() {
    if (!getSystem()) return;
    const auto self = keepAlive();
    Task::stop(); // first, so that `exit` still closes on the system
    followTask(*this);
}

void Socket::followTask(const System::Task& ticker) {
    m_poller = ticker.getSystem() ? ticker.getSystem()->getPoller() : nullptr;
    if (m_descriptor) m_descriptor->watch(m_poller.lock().get());
}

bool Socket::attach(unsigned int socket) {
    const auto number = static_cast<int>(socket);
    // Without this return, attaching the number already held would close that very socket before
    // wrapping it.
    if (!isInvalid() && m_descriptor->number() == number) return true;
    if (!posix::localEndpoint(number) || !posix::makeNonBlocking(number)) return false;
    Socket::close();
    try {
        m_descriptor = makeDescriptor(number);
    } catch (const std::bad_alloc&) {
        // The old socket is already closed here, while the new number still belongs to the caller.
        return false;
    }
    m_descriptor->watch(m_poller.lock().get());
    return true;
}

void Socket::close() {
    if (m_descriptor) m_descriptor->shutDown();
}

bool Socket::adopt(int socket) {
    if (socket < 0) return false;
    // Holding the old descriptor keeps its address from being reused, so an equal pointer below
    // proves that nothing took the socket.
    const std::shared_ptr<Descriptor> before = m_descriptor;
    if (attach(static_cast<unsigned int>(socket))) return true;
    // An override may fail after its base has taken the socket, and may even have closed it.
    if (m_descriptor == before)
        ::close(socket);
    else
        close();
    return false;
}

void Socket::hurry() const {
    if (m_descriptor) m_descriptor->hurry();
}

unsigned short Socket::getPort() const {
    return isInvalid() ? 0 : posix::localEndpoint(m_descriptor->number()).value_or(Endpoint{}).port;
}

String Socket::getHostName() {
    char name[HOST_NAME_MAX + 1] = {};
    return StringHelper::utf8ToWide(::gethostname(name, sizeof name - 1) == 0 ? name : "");
}

std::optional<IpAddress> Socket::gethostbyname(const char* host) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (!host || getaddrinfo(host, nullptr, &wanted, &found) != 0) return std::nullopt;
    const auto address = std::bit_cast<IpAddress>(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
    freeaddrinfo(found);
    return address;
}

std::optional<IpAddress> Socket::inet_addr(const char* text) {
    IpAddress address;
    if (!text || inet_pton(AF_INET, text, address.data()) != 1) return std::nullopt;
    return address;
}

bool Socket::raiseDescriptorLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return false;
    // Raising the soft limit to the hard one needs no privilege: 1024 of 4096 becomes 4096.
    files.rlim_cur = files.rlim_max;
    return setrlimit(RLIMIT_NOFILE, &files) == 0;
}

} // namespace vorn
