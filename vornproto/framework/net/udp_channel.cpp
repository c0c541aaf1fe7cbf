/*
 * Runs many `UdpProtocol` links over one UDP socket, supplying the clock and the sending that they
 * lack. `receiveNext` hands each datagram to the gate or, by its token, to a link; a caller that
 * the gate admits becomes a link and is put on offer. `tickLinks` runs the timers and drops
 * finished links, while `flush` sends what is due. Links are shared with their holders and may
 * outlive the channel, which then sets their `channel` to null.
 */
#include <vornproto/framework/net/udp_channel.h>

#include <vornproto/framework/net/posix.h>

#include <chrono>

namespace vorn {
namespace {

using Token = UdpProtocol::Token;

/// Finer than the time tick, which could not measure a round trip nearby.
UdpProtocol::Time readClock() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

void UdpLink::transmitSoon() {
    if (channel) channel->transmitSoon(*this);
}

UdpChannel::UdpChannel(int socket, const UdpChannel* predecessor) : Descriptor(socket) {
    try {
        if (predecessor) m_links = predecessor->m_links;
    } catch (const std::bad_alloc&) {
        release(); // the socket stays the caller's
        throw;
    }
    posix::learnLocalAddresses(socket);
    // If either number is missing there is no gate: callers are ignored, though `call` may still
    // work.
    const auto first = posix::randomNumber(), second = posix::randomNumber();
    if (first && second) m_gate.emplace(SipKey{*first, *second}, readClock());
}

UdpChannel::LinkPtr UdpChannel::call(const Endpoint& peer, const Uuid& id) {
    const auto token = posix::randomNumber();
    if (!token) return nullptr;
    const auto link = std::make_shared<UdpLink>(UdpLink{UdpProtocol(*token, id, readClock()), {peer}, this});
    m_links.set(*token, link);
    // A new link owes its Hello, so this sends the first one without waiting for the handshake
    // interval.
    transmitSoon(*link);
    return link;
}

bool UdpChannel::receiveNext() {
    if (!isOpen() || !isReadable()) return false;
    unsigned char buffer[UdpProtocol::kMaxDatagramSize + 1]; // so that one too long is seen to be
    Route route;
    const auto datagram = posix::receiveDatagram(number(), buffer, route);
    if (!datagram) {
        markDrained();
        return false;
    }
    // The token alone finds the link, since a peer with several addresses may answer from another. A link sends
    // only to the address that was called or that has confirmed.
    if (UdpProtocol::Gate::isHello(*datagram)) {
        // Hellos are sorted out first because they carry the caller's own token, which must not be
        // looked up among the links.
        if (m_gate) m_gate->challenge(*datagram, route.peer, readClock(), sinkTo(route));
    } else if (const auto token = UdpProtocol::tokenOf(*datagram)) {
        // A repeated Confirm finds its link here and is merely acknowledged again; only an unknown
        // token reaches `admit`.
        if (const LinkPtr* link = m_links.find(*token))
            (*link)->protocol.onDatagram(*datagram, readClock());
        else
            admit(*token, *datagram, route);
    }
    return true;
}

void UdpChannel::admit(Token token, Bytes datagram, const Route& route) {
    auto protocol = m_gate ? m_gate->admit(datagram, route.peer, readClock()) : std::nullopt;
    if (!protocol) return;
    const auto link = std::make_shared<UdpLink>(UdpLink{std::move(*protocol), route, this});
    m_links.set(token, link);
    // There is room for one offer, so it has to be taken or refused before the next datagram is
    // read.
    m_offer = link;
}

void UdpChannel::refuseOffer() {
    // The abort only marks the link as ended. It stays in `m_links` so that a later transmit can
    // send the Close.
    if (const LinkPtr link = takeOffer()) link->protocol.abort();
}

void UdpChannel::tickLinks(const std::function<void(UdpLink&)>& visit) {
    if (m_links.count() == 0) return;
    if (isWatched()) flushSoon(); // first, so that the peers are answered even if a visit throws
    const auto now = readClock();
    m_links.foreach([&](Token token, const LinkPtr& link) {
        link->protocol.onTime(now);
        visit(*link);
        if (link->protocol.hasEnded() && !link->getListener()) {
            // The last Close has to go out now, since `flush` no longer finds the link once it is
            // removed.
            transmit(*link, now);
            link->channel = nullptr;
            m_links.remove(token);
        }
        return true;
    });
    flushSoon();
}

void UdpChannel::transmitSoon(UdpLink& link) {
    if (isWatched())
        flushSoon();
    else
        transmit(link, readClock());
}

void UdpChannel::flush() {
    const auto now = readClock();
    m_links.foreach([&](Token, const LinkPtr& link) {
        transmit(*link, now);
        return true;
    });
}

void UdpChannel::transmit(UdpLink& link, UdpProtocol::Time now) const {
    if (isOpen()) link.protocol.transmit(now, sinkTo(link.route));
}

UdpProtocol::Sink UdpChannel::sinkTo(const Route& route) const {
    // The route is held by reference, so a sink must not outlive it. Failures are not reported to
    // the protocol; a lost segment becomes due again by time-out.
    return [this, &route](Bytes datagram) { posix::sendDatagram(number(), route, datagram); };
}

void UdpChannel::shutDown() {
    if (!isOpen()) return;
    refuseOffer();
    // Comes before the aborts, which clear the outboxes. If 20 segments' worth is queued and the
    // window is 16, at least four stay uncut, and the Close then says that the stream was cut
    // short.
    flush();
    m_links.foreach([](Token, const LinkPtr& link) {
        link->protocol.abort();
        link->channel = nullptr;
        return true;
    });
    // Sends the Closes that the aborts left due, while the socket is still open.
    flush();
    close();
    m_gate.reset();
}

} // namespace vorn
