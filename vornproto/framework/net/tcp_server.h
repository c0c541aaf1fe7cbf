#pragma once

#include <vornproto/framework/net/tcp_connection.h>

#include <vector>

namespace vorn {

/// A listening TCP socket. For each peer that its address ranges admit, its tick calls `onAccept`.
class TcpServer : public Socket {
public:
    /// Listens on every interface. Port 0 picks a free one, which `getPort` tells.
    virtual bool listen(unsigned short port, int backlog = 1024);
    /// For `onAccept` to call: attaches the waiting peer to the connection. False at any other time.
    virtual bool accept(TcpConnection* connection);
    void onTick(unsigned int elapsedMilliseconds) override;

    /// A reject range wins; once there is a permission range, only peers inside one are admitted.
    virtual bool permission(const IpAddress& peer) const;
    // A range includes both its ends.
    void addRejectAddress(const IpAddress& first, const IpAddress& last) { m_rejected.push_back({first, last}); }
    void addPermissionAddress(const IpAddress& first, const IpAddress& last) { m_permitted.push_back({first, last}); }

protected:
    /// A peer is waiting: make a connection and give it to `accept`. A peer that is not accepted is hung up on.
    virtual void onAccept() {}

private:
    struct Range {
        IpAddress first;
        IpAddress last;
    };

    /// False when no more can be accepted for now.
    bool offerNextPeer();

    std::vector<Range> m_rejected;
    std::vector<Range> m_permitted;
    int m_waitingPeer = -1; ///< the socket on offer, for the length of `onAccept`
    bool m_starved = false;
};

} // namespace vorn
