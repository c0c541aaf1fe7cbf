#include <vornproto/framework/net/net_session.h>

#include <vornproto/framework/core/exception.h>

namespace vorn {
namespace {

struct Greeting {
    static constexpr std::array<unsigned char, 4> kMark = {'V', 'N', 'S', '1'};

    std::array<unsigned char, 4> mark = kMark;
    Uuid id;
};

static_assert(sizeof(Greeting) == 20, "it travels as it lies");

} // namespace

/// One connection of a session. Each is a new object, so a tick can tell when a handler has replaced it.
struct NetSession::Link final : TcpStream {
    using TcpStream::hurry;

    bool hasWork() const { return !isIdle() || refusedPacket; }
    /// The queue is full. A packet is also refused once the peer has gone, but what that peer sent is still delivered.
    bool isStuck() const { return refusedPacket && !getDescriptor()->hasHungUp(); }
    bool endedBetweenPackets() const { return getConnectionState() == kClosedByPeer && getInput()->peek().empty(); }

    PacketReader reader;
    PacketWriter writer;
    bool wasGreeted = false;
    bool refusedPacket = false; ///< nothing is sent after that, so the peer never sees a gap
};

NetSession::NetSession(NetModule* module) : m_module(module) {
    if (m_module) m_module->m_sessions.set(this, true);
}

NetSession::NetSession(const NetSession& other) : NetSession(other.m_module) {
    m_events = other.m_events;
    m_messages = other.m_messages;
}

NetSession::~NetSession() {
    if (m_module) m_module->m_sessions.remove(this);
}

bool NetSession::accept() {
    const auto link = makeHandle<Link>();
    if (!m_module || !link || !m_module->accept(link.get())) return false;
    open(link, {});
    return true;
}

bool NetSession::connect(const NetAddress& address, const Uuid& id) {
    const auto link = makeHandle<Link>();
    if (!m_module || !link || !link->connect(address.host.getBuffer(), address.port)) return false;
    open(link, id);
    return true;
}

void NetSession::open(const Handle<Link>& link, const Uuid& id) {
    const Greeting greeting{.id = id};
    link->reader.attach(link->getInput());
    link->writer.attach(link->getOutput());
    link->writer.write(asBytes(&greeting, sizeof greeting)); // fails only on a dead link, which the next tick reports
    NetSession::close();
    m_link = link;
    m_peerId = {};
    m_peerName = link->getPeerName();
    followModule();
}

void NetSession::followModule() {
    if (m_link) m_link->followTask(*m_module);
}

void NetSession::close() {
    if (m_link) std::exchange(m_link, {})->close();
}

bool NetSession::send(const Message* message) {
    if (!message || !m_link || m_link->refusedPacket) return false;
    MemoryStream packet;
    try {
        writeMessage(packet, *message);
    } catch (const Exception&) {
        return false;
    }
    if (packet.available() > kMaxPacketSize) return false;
    m_link->refusedPacket = !m_link->writer.write(packet.view());
    return !m_link->refusedPacket;
}

void NetSession::onMessage(Message* message) {
    if (message) m_messages.dispense(*this, *message);
}

void NetSession::tick(unsigned int elapsedMilliseconds) {
    if (!m_link || !m_link->hasWork()) return;
    if (m_link->isStuck()) return end(Ending::CutShort);
    const auto self = keepAlive();
    const Handle<Link> link = m_link;
    link->onTick(elapsedMilliseconds);
    for (int taken = 0; taken < kMaxPacketsPerTick; ++taken) {
        ViewStream packet;
        const auto result = link->reader.read(packet);
        if (result == PacketReader::Result::Waiting && link->isAlive()) return;
        if (result != PacketReader::Result::Packet)
            return end(link->endedBetweenPackets() ? Ending::Orderly : Ending::CutShort);
        if (link->wasGreeted)
            takeMessage(packet);
        else
            takeGreeting(packet);
        if (m_link != link) return;
    }
    link->hurry();
}

void NetSession::takeGreeting(InputStream& packet) {
    Greeting greeting;
    const bool fits = packet.read(&greeting, sizeof greeting) == sizeof greeting && packet.available() == 0;
    if (!fits || greeting.mark != Greeting::kMark) return end(Ending::CutShort);
    m_link->wasGreeted = true;
    m_peerId = greeting.id;
    raise(Evt_NetConnectOk());
}

void NetSession::takeMessage(InputStream& packet) {
    Handle<Message> message;
    try {
        message = readMessage(packet);
    } catch (const std::exception& failure) {
        Evt_NetError error;
        error.m_reason = StringHelper::utf8ToWide(failure.what());
        return raise(std::move(error));
    }
    onMessage(message.get());
}

void NetSession::end(Ending ending) {
    if (!m_link) return;
    const auto self = keepAlive();
    const bool wasGreeted = m_link->wasGreeted;
    NetSession::close();
    if (!wasGreeted)
        raise(Evt_NetConnectFail());
    else if (ending == Ending::Orderly)
        raise(Evt_NetClosed());
    else
        raise(Evt_NetAbort());
}

} // namespace vorn
