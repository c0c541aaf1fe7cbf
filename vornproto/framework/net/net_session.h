#pragma once

#include <vornproto/framework/core/stream.h>
#include <vornproto/framework/net/dispenser.h>
#include <vornproto/framework/net/net_module.h>

namespace vorn {

/// Where a module listens.
struct NetAddress {
    String host; ///< a name or a dotted address
    unsigned short port = 0;
};

/// A connection that carries whole messages, in order, over TCP.
///
/// Each side first sends a packet that greets: the bytes "VNS1" and a `Uuid`, which is nil from the side that accepted.
/// Every later packet is one message, as `writeMessage` writes it.
///
/// A session is made, used and destroyed on its module's thread, and hears events and messages from the module's
/// `onTick` and `stop` alone. A handler may send, close the session, connect it anew, or drop its last handle.
class NetSession : public virtual Unknown {
public:
    /// The most packets that a session takes in one tick, so that a busy peer cannot starve the others.
    static constexpr int kMaxPacketsPerTick = 256;

    /// A copy has the same module and the same handlers, which it calls on itself, and no connection.
    NetSession(const NetSession& other);
    /// A session keeps its module, its handlers and its connection.
    NetSession& operator=(const NetSession&) { return *this; }
    ~NetSession() override;

    // On success both give up any earlier connection. On failure nothing changes and no event follows.
    /// For the module's `onAccept` to call: takes the waiting peer. False at any other time.
    virtual bool accept();
    /// Begins to connect; the peer learns `id` as its `getPeerId`. False without a module, for an unknown host, and
    /// when the connect fails at once.
    virtual bool connect(const NetAddress& address, const Uuid& id);
    /// Closes at once and raises no event on this side. The system delivers the queue, as for a `TcpConnection`.
    virtual void close();
    /// Queues a message, also before the peer has greeted. False when the session is not open or the message cannot
    /// be written into a packet; and when the peer has long stopped reading, which also aborts the session.
    virtual bool send(const Message* message);
    /// Called with each message that arrives; hands it to the message dispenser.
    virtual void onMessage(Message* message);

    /// From `accept` or `connect` until the connection has ended.
    bool isOpen() const { return static_cast<bool>(m_link); }
    /// What the peer greeted with, on its own word; nil before `Evt_NetConnectOk`. It outlasts the connection.
    const Uuid& getPeerId() const { return m_peerId; }
    /// The peer's address and port, which outlast the connection.
    const String& getPeerName() const { return m_peerName; }

    EventDispenser& getEventDispenser() { return m_events; }
    MessageDispenser& getMessageDispenser() { return m_messages; }

protected:
    /// A session without a module can neither accept nor connect.
    explicit NetSession(NetModule* module);

private:
    friend class NetModule;

    struct Link;
    enum class Ending { Orderly, CutShort };

    void open(const Handle<Link>& link, const Uuid& id);
    void followModule();
    void tick(unsigned int elapsedMilliseconds);
    void takeGreeting(InputStream& packet);
    void takeMessage(InputStream& packet);
    /// Closes an open session, and raises the event that says why.
    void end(Ending ending);
    void raise(Event&& event) { m_events.dispense(*this, event); }

    NetModule* m_module;
    Handle<Link> m_link; ///< empty unless open
    Uuid m_peerId;
    String m_peerName;
    EventDispenser m_events;
    MessageDispenser m_messages;
};

} // namespace vorn
