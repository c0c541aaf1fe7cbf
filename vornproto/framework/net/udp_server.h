#pragma once

#include <vornproto/framework/core/uuid.h>
#include <vornproto/framework/net/connection_state.h>
#include <vornproto/framework/net/socket.h>

namespace vorn {

class UdpChannel;
struct UdpLink;

/// A UDP socket over which any number of connections run, in both directions. Its tick calls `onAccept` for each peer
/// that has completed a handshake, and ticks every connection. It does not own them.
///
/// `close` ends every connection too. What they have queued is sent once, as far as their windows allow; to deliver
/// all of it, close them first and tick until `getConnectionCount` is 0.
///
/// The server and its connections belong to the thread that ticks it, and nothing in them takes a lock.
class UdpServer : public Socket {
public:
    class UdpConnection;

    void onTick(unsigned int elapsedMilliseconds) override;

    /// Listens on every interface, in place of any socket it had. Port 0 picks a free one, which `getPort` tells.
    virtual bool listen(unsigned short port);
    /// The work of `UdpConnection::connect`. A server without a socket opens one, on which it answers no callers.
    virtual bool connect(UdpConnection* connection, const wchar_t* host, unsigned short port, const Uuid& id);
    /// For `onAccept` to call: joins the waiting peer to the connection. False at any other time.
    virtual bool accept(UdpConnection* connection);

    /// Counts also those that are closed and still delivering.
    std::size_t getConnectionCount() const;

protected:
    /// A peer is waiting: make a connection, give it to `accept`, and keep it. A peer that is not accepted is refused.
    virtual void onAccept() {}

private:
    std::shared_ptr<Descriptor> makeDescriptor(int socket) final;
    /// Held across callbacks, which may give the server another socket.
    std::shared_ptr<UdpChannel> channel() const;
    void receiveDatagrams(UdpChannel& from);
    static void tickConnection(UdpLink& link, unsigned int elapsedMilliseconds);
};

/// A reliable, ordered byte stream to one peer. It never blocks: sends are queued, and go out by the end of the tick.
///
/// Its callbacks may close it, connect it anew, or drop its last handle. Copies share the stream: closing one closes
/// all, and so does the last to go. Only the oldest gets the callbacks. A connection that outlives its server is
/// closed, and gets no more of them.
class UdpServer::UdpConnection : public virtual Unknown {
public:
    UdpConnection() = default;
    UdpConnection(const UdpConnection& other) : Unknown(other) { hold(other.m_link); }
    UdpConnection& operator=(const UdpConnection& other);
    ~UdpConnection() override { hold(nullptr); }

    /// Called in each tick of the server, after what has arrived was taken in, until the connection is closed.
    virtual void onTick(unsigned int /*elapsedMilliseconds*/) {}
    /// Closes any earlier connection and begins a new one, whose peer learns the id. False without a server, or when
    /// the host is unknown or there is no socket to be had.
    virtual bool connect(UdpServer* server, const wchar_t* host, unsigned short port, const Uuid& id);
    /// Returns how many bytes it took: 0 when none are waiting. What came before the peer went can still be read.
    virtual int receive(void* data, int size);
    /// Queues all the bytes, also while the connect is under way, and returns their number; or none, and returns -1.
    /// The queue holds 4 MiB.
    virtual int send(const void* data, int size);
    /// Drops what is unread. The server goes on to deliver what is queued, even after the connection is destroyed.
    virtual void close();
    /// The bytes that `receive` can take.
    virtual int available() const;
    /// Called once, from the server's tick, when the connection has ended in any way, `close` included. When the peer
    /// has closed, not before all that it sent has been read.
    virtual void onClose() {}

    ConnectionState getConnectionState() const;
    /// In the states 1 and 2.
    bool isAlive() const;
    // Both outlast `close`.
    /// The id that the connecting end gave.
    Uuid getId() const;
    /// The peer's address and port.
    String getPeerName() const;

private:
    friend class UdpServer;

    /// Lets the old link go, which closes it unless a copy holds it.
    void hold(std::shared_ptr<UdpLink> link);

    std::shared_ptr<UdpLink> m_link;
};

// The layers of a connection are all one class here. Despite the second name, nothing is encrypted.
using UdpReliableConnection = UdpServer::UdpConnection;
using UdpSecureConnection = UdpServer::UdpConnection;

/// The connection from which hosts derive theirs.
class UdpStream : public UdpSecureConnection {};

} // namespace vorn
