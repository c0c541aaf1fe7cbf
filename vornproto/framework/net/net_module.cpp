#include <vornproto/framework/net/net_module.h>

#include <vornproto/framework/core/log.h>
#include <vornproto/framework/net/net_session.h>

namespace vorn {

template <class Step> void NetModule::forEachSession(Step step) {
    m_sessions.foreach([&](NetSession* session, bool) {
        try {
            step(*session);
        } catch (const std::exception& error) {
            Log::error(L"Exception in a session: %s", error.what());
        }
        return true;
    });
}

NetModule::~NetModule() {
    forEachSession([](NetSession& session) {
        session.NetSession::close();
        session.m_module = nullptr;
    });
}

bool NetModule::start(System* system) {
    if (!TcpServer::start(system)) return false;
    forEachSession([](NetSession& session) { session.followModule(); });
    return true;
}

void NetModule::stop() {
    const auto self = keepAlive();
    TcpServer::stop();
    forEachSession([](NetSession& session) { session.end(NetSession::Ending::CutShort); });
}

void NetModule::onTick(unsigned int elapsedMilliseconds) {
    const auto self = keepAlive();
    forEachSession([=](NetSession& session) { session.tick(elapsedMilliseconds); });
    TcpServer::onTick(elapsedMilliseconds);
}

} // namespace vorn
