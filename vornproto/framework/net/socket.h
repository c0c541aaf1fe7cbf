#pragma once

#include <vornproto/framework/core/system.h>
#include <vornproto/framework/net/address.h>

#include <memory>
#include <optional>
#include <utility>

namespace vorn {

/// A task that owns a socket.
///
/// Started on a system, it sleeps with that system until its socket is ready. It can also be ticked by hand, and then
/// tries its socket on every tick. Copies share the socket: closing one closes all, and so does the last to go.
///
/// A copy, or a socket assigned another, takes only the socket. While that is open it sleeps with one system for all
/// that share it, which an assignment leaves as it is and a start changes for all. A socket that any of them attaches
/// later sleeps with the system of whatever ticks that one: its own system, that of the task that it follows, or none
/// when it is ticked by hand. A copy is ticked by nothing until it starts or follows a task, and assignment keeps what
/// ticks a socket.
class Socket : public System::Task {
public:
    Socket(const Socket& other) : Unknown(other), Task(other), m_descriptor(other.m_descriptor) {}
    Socket& operator=(const Socket& other) {
        m_descriptor = other.m_descriptor;
        return *this;
    }
    /// Leaves the other without a socket.
    Socket(Socket&& other) : Unknown(other), Task(other), m_descriptor(std::move(other.m_descriptor)) {}
    Socket& operator=(Socket&& other) {
        m_descriptor = std::move(other.m_descriptor);
        return *this;
    }

    bool start(System* system) override;
    void stop() override;

    /// Takes over an open socket in place of the one it has. After a failure the socket is still the caller's.
    virtual bool attach(unsigned int socket);
    /// Returns at once, and leaves the object invalid and ready for another socket.
    virtual void close();

    bool isInvalid() const { return !m_descriptor || !m_descriptor->isOpen(); }
    /// The local port; 0 without a socket.
    unsigned short getPort() const;

    /// Has the socket sleep with the system of the task that ticks it, without being a task of that system itself.
    void followTask(const System::Task& ticker);

    static String getHostName();
    /// Looks up a name or a dotted address. A name may keep the thread waiting for the resolver.
    static std::optional<IpAddress> gethostbyname(const char* host);
    /// Reads a dotted address, such as "10.1.2.3"; nothing for any other text.
    static std::optional<IpAddress> inet_addr(const char* text);
    /// Lets the process open as many sockets as the system allows it. For a server's `main` to call.
    static bool raiseDescriptorLimit();

protected:
    Socket() = default;

    /// Null until the first `attach`; after `close` it is there but not open.
    const std::shared_ptr<Descriptor>& getDescriptor() const { return m_descriptor; }
    /// Wraps the socket that `attach` takes over. The old descriptor is closed by then, but still in place.
    virtual std::shared_ptr<Descriptor> makeDescriptor(int socket) { return std::make_shared<Descriptor>(socket); }
    /// Gives a socket of the framework's own making to `attach`, and closes it if that fails. -1 fails.
    bool adopt(int socket);
    /// Work is left over, so the system must not sleep before its next tick.
    void hurry() const;

private:
    friend class TcpServer;

    std::shared_ptr<Descriptor> m_descriptor;
    std::weak_ptr<Poller> m_poller; ///< that of the system of what ticks it, for the sockets that it attaches
};

} // namespace vorn
