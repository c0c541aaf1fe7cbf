#pragma once

#include <vornproto/framework/core/mutex.h>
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
    // A range includes both its ends. Any thread may add one, also while the server runs.
    void addRejectAddress(const IpAddress& first, const IpAddress& last) { m_rejected.add({first, last}); }
    void addPermissionAddress(const IpAddress& first, const IpAddress& last) { m_permitted.add({first, last}); }

protected:
    /// A peer is waiting: make a connection and give it to `accept`. A peer that is not accepted is hung up on.
    virtual void onAccept() {}

private:
    struct Range {
        IpAddress first;
        IpAddress last;
    };

    /// A list that any thread may use.
    class Ranges {
    public:
        Ranges() = default;
        Ranges(const Ranges& other) { *this = other; }
        Ranges& operator=(const Ranges& other);

        void add(const Range& range);
        /// Nothing while the list is empty.
        std::optional<bool> hold(const IpAddress& address) const;

    private:
        mutable Mutex m_mutex;
        std::vector<Range> m_ranges;
    };

    /// False when no more can be accepted for now.
    bool offerNextPeer();

    Ranges m_rejected;
    Ranges m_permitted;
    int m_waitingPeer = -1; ///< the socket on offer, for the length of `onAccept`
    bool m_starved = false;
};

} // namespace vorn
