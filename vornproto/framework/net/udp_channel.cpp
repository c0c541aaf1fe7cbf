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
    if (predecessor) m_links = predecessor->m_links;
}

UdpChannel::LinkPtr UdpChannel::call(const Endpoint& peer, const Uuid& id) {
    const auto token = posix::randomNumber();
    if (!token) return nullptr;
    const auto link = std::make_shared<UdpLink>(UdpLink{UdpProtocol(*token, id, readClock()), peer, this});
    m_links.set(*token, link);
    transmitSoon(*link);
    return link;
}

bool UdpChannel::receiveNext() {
    if (!isOpen() || !isReadable()) return false;
    unsigned char buffer[UdpProtocol::kMaxDatagramSize + 1]; // so that one too long is seen to be
    Endpoint sender;
    const auto datagram = posix::receiveDatagram(number(), buffer, sender);
    if (!datagram) {
        markDrained();
        return false;
    }
    // The token alone finds the link, since a peer with several addresses may answer from another. Nothing is ever
    // sent but to the address that was called or that has confirmed.
    if (UdpProtocol::isHello(*datagram)) {
        answer(*datagram, sender);
    } else if (const auto token = UdpProtocol::tokenOf(*datagram)) {
        if (const LinkPtr* link = m_links.find(*token))
            (*link)->protocol.onDatagram(*datagram, readClock());
        else
            confirm(*token, *datagram);
    }
    return true;
}

/// Each Hello gets a token of its own, a repeated one too. The caller confirms only one, and the others age.
void UdpChannel::answer(Bytes hello, const Endpoint& caller) {
    const auto token = m_answersCallers ? posix::randomNumber() : std::nullopt;
    if (!token) return;
    if (m_answered.size() == kMaxHalfOpen) {
        m_halfOpen.erase(m_answered.front());
        m_answered.pop_front();
    }
    const auto now = readClock();
    m_answered.push_back(*token);
    const auto place = m_halfOpen.emplace(*token, UdpLink{UdpProtocol::answer(*token, hello, now), caller, this}).first;
    transmit(place->second, now);
}

void UdpChannel::confirm(Token token, Bytes datagram) {
    const auto place = m_halfOpen.find(token);
    if (place == m_halfOpen.end()) return;
    const auto now = readClock();
    UdpProtocol& protocol = place->second.protocol;
    protocol.onTime(now); // ends one that has waited too long
    protocol.onDatagram(datagram, now);
    if (protocol.getState() != kConnected) return;
    m_offer = std::make_shared<UdpLink>(std::move(place->second));
    m_links.set(token, m_offer);
    m_halfOpen.erase(place);
}

void UdpChannel::refuseOffer() {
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
    if (isOpen())
        link.protocol.transmit(now, [&](Bytes datagram) { posix::sendDatagram(number(), link.peer, datagram); });
}

void UdpChannel::shutDown() {
    if (!isOpen()) return;
    refuseOffer();
    flush();
    m_links.foreach([](Token, const LinkPtr& link) {
        link->protocol.abort();
        link->channel = nullptr;
        return true;
    });
    flush();
    close();
    m_halfOpen.clear();
    m_answered.clear();
}

} // namespace vorn
