#pragma once

#include <vornproto/framework/net/tcp_server.h>

namespace vorn {

class NetSession;

/// The task that ticks the sessions made on it, and that listens for their peers if asked to.
///
/// To accept, a host calls `listen` and overrides `onAccept`, where it makes a session and calls its `accept`.
/// `close` only ends the listening. The module does not own its sessions, and either may be destroyed first.
class NetModule : public TcpServer {
public:
    NetModule() = default;
    NetModule(const NetModule&) = delete;
    NetModule& operator=(const NetModule&) = delete;
    /// Closes the sessions for good. They get no event, since a handler could reach the half-destroyed module.
    ~NetModule() override;

    bool start(System* system) override;
    /// Also ends the connection of every session, with its event.
    void stop() override;
    /// What a handler throws is logged, so that the other sessions still get their turn.
    void onTick(unsigned int elapsedMilliseconds) override;

private:
    friend class NetSession;

    template <class Step> void forEachSession(Step step);

    Dictionary<NetSession*, bool> m_sessions;
};

} // namespace vorn
