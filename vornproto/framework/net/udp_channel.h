#pragma once

#include <vornproto/framework/core/dictionary.h>
#include <vornproto/framework/core/poller.h>
#include <vornproto/framework/net/udp_protocol.h>
#include <vornproto/framework/net/udp_server.h>

namespace vorn {

/// One connection's state, which its socket and its connection objects share, so that either may go first.
struct UdpLink {
    UdpProtocol protocol;
    Route route;
    UdpChannel* channel = nullptr;                    ///< null once no socket serves the link
    std::vector<UdpServer::UdpConnection*> holders{}; ///< a connection and its copies, oldest first
    bool toldClosed = false;

    /// The connection that gets the ticks and `onClose`; null when there is none, or it has had both.
    UdpServer::UdpConnection* getListener() const { return toldClosed || holders.empty() ? nullptr : holders.front(); }
    /// Has whatever is due go out by the end of the tick.
    void transmitSoon();
};

/// One UDP socket with the links that run over it: what a `UdpServer` and its copies share. It calls no host code.
class UdpChannel final : public Descriptor {
public:
    using LinkPtr = std::shared_ptr<UdpLink>;

    /// Takes over a non-blocking socket, and the ended links of the channel that it replaces, if any.
    UdpChannel(int socket, const UdpChannel* predecessor);
    ~UdpChannel() override { shutDown(); }

    void ignoreCallers() { m_gate.reset(); }
    /// Null when no token can be drawn.
    LinkPtr call(const Endpoint& peer, const Uuid& id);

    /// Takes in one datagram, which may put a caller on offer. False when none is waiting.
    bool receiveNext();
    bool hasOffer() const { return m_offer != nullptr; }
    LinkPtr takeOffer() { return std::exchange(m_offer, nullptr); }
    /// Turns away the caller on offer, if there still is one.
    void refuseOffer();

    /// Runs each link's timers and then visits it. Forgets the links that have ended and have nobody left to tell.
    void tickLinks(const std::function<void(UdpLink&)>& visit);
    std::size_t getLinkCount() const { return m_links.count(); }

    void transmitSoon(UdpLink& link);
    /// Sends what the windows allow, ends every link, and closes.
    void shutDown() override;

private:
    void flush() override;
    void transmit(UdpLink& link, UdpProtocol::Time now) const;
    UdpProtocol::Sink sinkTo(const Route& route) const;
    void admit(UdpProtocol::Token token, Bytes datagram, const Route& route);

    Dictionary<UdpProtocol::Token, LinkPtr> m_links;
    std::optional<UdpProtocol::Gate> m_gate; ///< without it, callers are ignored
    LinkPtr m_offer;
};

} // namespace vorn
