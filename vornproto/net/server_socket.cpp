#include <vornproto/net/server_socket.h>

#include <vornproto/framework/core/files.h>
#include <vornproto/framework/core/log.h>
#include <vornproto/net/address_filter.h>

using vorn::Log;

CFrameworkServerSocket::CFrameworkServerSocket(const vorn::String& host, unsigned short port)
    : m_IP(host.isEmpty() ? getHostName() : host), m_Port(port) {}

bool CFrameworkServerSocket::start(vorn::System* system) {
    if (!TcpServer::start(system)) return false;
    TakeClientsAlong();
    return true;
}

void CFrameworkServerSocket::stop() {
    const auto self = keepAlive();
    TcpServer::stop();
    TakeClientsAlong();
}

void CFrameworkServerSocket::TakeClientsAlong() {
    m_Clients.foreach([this](CFrameworkClientSocket* client, const ClientHandle&) {
        if (!client->getSystem()) client->followTask(*this);
        return true;
    });
}

void CFrameworkServerSocket::setRunThreadId(vorn::Thread::Id thread) {
    TcpServer::setRunThreadId(thread);
    m_Clients.foreach([thread](CFrameworkClientSocket* client, const ClientHandle&) {
        client->bindRunThreadId(thread);
        return true;
    });
}

bool CFrameworkServerSocket::accept(vorn::TcpConnection* connection) {
    auto* client = dynamic_cast<CFrameworkClientSocket*>(connection);
    if (!client || !TcpServer::accept(client)) return false;
    client->bindRunThreadId(getSystem() ? getRunThreadId() : vorn::Thread::getCurrentThreadId());
    m_Clients.set(client, client);
    return true;
}

// In both visits the dictionary keeps an abandoned connection alive until the visit ends.

void CFrameworkServerSocket::onTick(unsigned int elapsedMilliseconds) {
    const auto self = keepAlive();
    m_Clients.foreach([&](CFrameworkClientSocket* client, const ClientHandle&) {
        guarded([&] {
            if (!client->isInvalid()) client->onTick(elapsedMilliseconds);
            if (!client->isAlive() && m_Clients.find(client)) Abandon(client);
        });
        return true;
    });
    TcpServer::onTick(elapsedMilliseconds);
}

void CFrameworkServerSocket::close() {
    m_Clients.foreach([this](CFrameworkClientSocket* client, const ClientHandle&) {
        if (!client->isInvalid()) client->close();
        if (m_Clients.find(client)) Abandon(client);
        return true;
    });
    TcpServer::close();
}

void CFrameworkServerSocket::Abandon(vorn::TcpConnection* connection) {
    auto* client = dynamic_cast<CFrameworkClientSocket*>(connection);
    RemoveFrameworkSocket(client);
    m_Clients.remove(client);
}

void CFrameworkServerSocket::SetFrameworkSocket(CFrameworkClientSocket* connection) {
    if (!connection || connection->GetPeerServerId().isNil() || !connection->m_RegisteredServerId.isNil()) return;
    connection->m_RegisteredServerId = connection->GetPeerServerId();
    m_Servers.set(connection->m_RegisteredServerId.node, connection);
}

void CFrameworkServerSocket::RemoveFrameworkSocket(CFrameworkClientSocket* connection) {
    if (!connection || connection->m_RegisteredServerId.isNil()) return;
    const vorn::uuid_node_t node = std::exchange(connection->m_RegisteredServerId, {}).node;
    // A newer connection from the same server may have taken the place.
    if (GetFrameworkSocket(node).get() == connection) m_Servers.remove(node);
}

CFrameworkServerSocket::ClientHandle CFrameworkServerSocket::GetFrameworkSocket(vorn::uuid_node_t node) const {
    const ClientHandle* filed = m_Servers.find(node);
    return filed ? *filed : ClientHandle();
}

struct CFrameworkServerSocket::Filter {
    void (TcpServer::*add)(const vorn::IpAddress&, const vorn::IpAddress&);
    const wchar_t* installLine;
    const wchar_t* failureLine;
    const wchar_t* rangeLine;
};

void CFrameworkServerSocket::AddRejectAddressFrom(const wchar_t* path) {
    LoadFilter(path, {&TcpServer::addRejectAddress, L"Install Reject Address(%s:%d)...(%s)",
                      L"Open file '%s' error，description(%s)", L"Reject Address: %d.%d.%d.%d & %d.%d.%d.%d"});
}

void CFrameworkServerSocket::AddPermissionAddressFrom(const wchar_t* path) {
    LoadFilter(path, {&TcpServer::addPermissionAddress, L"安装网络接受地址(%s:%d)...(%s)",
                      L"打开文件 '%s' 出错，错误描述(%s)", L"网络接受地址 %d.%d.%d.%d & %d.%d.%d.%d"});
}

void CFrameworkServerSocket::LoadFilter(const wchar_t* path, const Filter& filter) {
    Log::message(filter.installLine, m_IP, m_Port, path);
    std::string text;
    if (!vorn::readFile(path, text)) return Log::warning(filter.failureLine, path, vorn::getLastErrorString());
    for (const auto& [first, last] : vornproto::ParseAddressRanges(text)) {
        (this->*filter.add)(first, last);
        Log::message(filter.rangeLine, first[0], first[1], first[2], first[3], last[0], last[1], last[2], last[3]);
    }
}
