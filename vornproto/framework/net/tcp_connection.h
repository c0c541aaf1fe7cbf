#pragma once

#include <vornproto/framework/net/socket.h>
#include <vornproto/framework/net/tcp_channel.h>

#include <utility>

namespace vorn {

/// A TCP connection that never blocks: sends are queued, and go out by the end of the tick, or as the peer takes them.
/// While 64 MiB or more waits for the peer (`TcpChannel::kMaxWaiting`), nothing more is read from it; once it has also
/// taken nothing for 10 s, it is dropped as if it had reset. Two ends of this library that each have that much waiting
/// for the other hold each other back, and so both are dropped 10 s later.
///
/// When it is closed or destroyed, its system goes on to deliver the queue and then ends the stream, unless the peer
/// acknowledges nothing for 10 s. Both can strike a very slow reader, as TCP shows its progress only in large steps:
/// one that reads 20 KiB a second behind a receive buffer of 4 MiB can take nothing for more than 10 s. A peer that is
/// given up on, then or at the end of `run`, sees a reset rather than the end of a stream. On no system, as after
/// `stop`, closing is best effort: what the socket does not take at once is lost, and the peer then sees a reset. The
/// rest may be lost too if the peer is still sending.
///
/// It belongs to its run thread. Sending and receiving take no lock. A lock that all connections share is taken by
/// attaching a socket, as connecting, also anew, and being accepted do; and by the last of the connections that shared
/// a socket to leave it, by going, being assigned or moved from, attaching a socket, or taking a run thread of its own
/// once that socket has closed, as by starting; that need not be the last copy of the socket. Connections that share an
/// open socket, as a copy or a connection assigned another does, share the run thread too, and the system that the
/// socket sleeps with: a system that moves one moves all. A connection that is assigned an open socket of another
/// system leaves it with that system until the socket closes or the connection stops or starts anew; meanwhile the two
/// systems run on one thread. One whose socket is closed or absent shares neither, and runs on the thread of whatever
/// ticks it. A socket that a connection attaches sleeps with the system of whatever ticks that connection: its own,
/// that of the task that it follows, or none. A connection moved from has no socket.
///
/// Another thread gets a connection as a copy made on the run thread. It may move, copy, assign, swap and destroy that
/// copy and the copies that it makes of it, while the run thread sends, closes and connects anew, also in a tick when
/// the peer hangs up; a `CCommandSocket` refuses its commands. It must not touch the run thread's own connection, not
/// even to copy it, unless the run thread waits for it meanwhile, as a hang-up may close that at any tick. Nor may it
/// hold the last copy of an open socket: the last to let a socket go closes it, and only the run thread may. Nor, while
/// the socket is open, may it start a copy, assign one into a connection that a system ticks, or tick one by hand, as
/// the run thread ticks that socket; `start` refuses there, and logs. So, while other threads hold copies, the run
/// thread closes a connection before its own last copy goes, and a server before it is destroyed. A copy whose socket
/// had closed when the thread got it, as when the run thread closes first and then copies or hands it over, shares
/// nothing with the run thread, not even its system; `isInvalid()` on the other thread tells only the present. The
/// thread may start it and connect it anew in either order, tick it by hand, or take it into a connection of its own by
/// copy, move or assignment, and it is then that thread's own.
class TcpConnection : public Socket {
public:
    TcpConnection() = default;
    // Both share the socket of the other, and while it is open its run thread and its system, also when another thread
    // makes them as said above.
    TcpConnection(const TcpConnection& other);
    TcpConnection& operator=(const TcpConnection& other);
    // Both take the socket of the other, and while it is open its place among those that share it and its system, and
    // leave the other without a socket.
    TcpConnection(TcpConnection&& other) : TcpConnection() { *this = std::move(other); }
    TcpConnection& operator=(TcpConnection&& other);
    ~TcpConnection() override { leaveSharers(); }

    /// Refused and logged on any thread but the run thread while the socket is open.
    bool start(System* system) override;

    /// Closes any earlier connection and begins a new one, whose socket goes through `attach`. False when the host
    /// is unknown or the connect fails at once. `keepAlive` has the system probe a peer that stays silent.
    virtual bool connect(const wchar_t* host, unsigned short port, bool keepAlive = false);
    /// Completes a connect, sends the queue and notices a hang-up.
    void onTick(unsigned int elapsedMilliseconds) override;

    /// Queues all the bytes, also while the connect is under way, and returns their number; or none, and returns -1.
    /// Once `TcpChannel::kMaxWaiting` waits it refuses, moves nothing and keeps the peer, so that a caller that keeps
    /// its bytes may try again.
    int send(const void* data, int size);
    /// Returns how many bytes it took: 0 when none are waiting, or while it holds the peer back.
    int receive(void* data, int size);

    ConnectionState getConnectionState() const { return channel() ? channel()->getState() : kClosed; }
    /// In the states 1 and 2.
    bool isAlive() const { return channel() && channel()->isAlive(); }
    /// The peer's address and port, which outlast `close`.
    String getPeerName() const { return channel() ? channel()->getPeer().toString() : String(); }

    /// Names the thread that ticks it, for a connection that another task ticks, as a server does those it accepts.
    /// Attaching a socket names the thread of its system, or off any system the attaching thread.
    void bindRunThreadId(Thread::Id thread) { setRunThreadId(thread); }

protected:
    /// Names it for every connection that shares the socket, while that is open.
    void setRunThreadId(Thread::Id thread) override;
    /// Whether the calling thread runs it; any thread may ask.
    bool isOnRunThread() const { return Thread::getCurrentThreadId() == getRunThreadId(); }
    /// A tick would find nothing to do. This costs no system call.
    bool isIdle() const { return channel() && channel()->isIdle(); }
    bool hasSendFailed() const { return channel() && channel()->hasSendFailed(); }

private:
    std::shared_ptr<Descriptor> makeDescriptor(int socket) final;
    TcpChannel* channel() const { return static_cast<TcpChannel*>(getDescriptor().get()); }

    struct SharedRunThread;

    /// Leaves those that shared its socket, and joins those of the other, with their thread, when that socket is open.
    /// Of what the other shares with the run thread it reads only atomics, so a thread may do this with a copy that it
    /// holds while the run thread closes the socket.
    void share(const TcpConnection& other);
    /// Keeps the run thread as it is, in a cell of its own.
    void leaveSharers();

    /// The run thread of the connections on its open socket, if it has one. Only this connection changes the pointer,
    /// and the cell changes only through its atomics.
    SharedRunThread* m_sharedRunThread = nullptr;
};

/// A connection whose two sides a `PacketReader` and a `PacketWriter` can be attached to, after each `attach`.
class TcpStream : public TcpConnection {
public:
    std::shared_ptr<Input> getInput() const { return std::static_pointer_cast<TcpChannel>(getDescriptor()); }
    std::shared_ptr<Output> getOutput() const { return std::static_pointer_cast<TcpChannel>(getDescriptor()); }
};

} // namespace vorn
