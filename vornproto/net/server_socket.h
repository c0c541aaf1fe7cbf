#pragma once

#include <vornproto/framework/net/tcp_server.h>
#include <vornproto/net/command_socket.h>

/// The listening side of command connections. It keeps those it accepts, ticks them on its own thread, and abandons
/// each when it has ended.
///
/// A host overrides `onAccept` to make a connection on the heap and give it to `accept`.
class CFrameworkServerSocket : public vorn::TcpServer {
public:
    using ClientHandle = vorn::Handle<CFrameworkClientSocket>;
    using ClientDictionary = vorn::Dictionary<CFrameworkClientSocket*, ClientHandle>;
    using ServerDictionary = vorn::Dictionary<vorn::uuid_node_t, ClientHandle>;

    /// The host and the port only describe the server; `listen` decides where it listens. An empty host stands for
    /// the machine's name.
    CFrameworkServerSocket(const vorn::String& host, unsigned short port);

    // The connections stay open, and wait on whichever system the server is on.
    bool start(vorn::System* system) override;
    void stop() override;

    /// Refuses a connection that is not a `CFrameworkClientSocket`.
    bool accept(vorn::TcpConnection* connection) override;
    void onTick(unsigned int elapsedMilliseconds) override;
    /// Closes and abandons every connection, and stops listening.
    void close() override;
    const wchar_t* getClassTimestamp() const override { return L"Wed Oct 25 11:22:55 2023"; }

    /// Unfiles the connection and lets it go.
    virtual void Abandon(vorn::TcpConnection* connection);

    /// Files a connection under the node of its peer server's id, in place of any other there. Nothing happens when
    /// that id is nil or the connection is filed already.
    void SetFrameworkSocket(CFrameworkClientSocket* connection);
    void RemoveFrameworkSocket(CFrameworkClientSocket* connection);
    /// Empty when nothing is filed under the node.
    ClientHandle GetFrameworkSocket(vorn::uuid_node_t node) const;

    const ServerDictionary* GetAllFrameworkSocket() const { return &m_Servers; }
    const ClientDictionary* GetAllClientSocket() const { return &m_Clients; }
    int GetClientCount() const { return static_cast<int>(m_Clients.count()); }
    const vorn::String& GetIP() const { return m_IP; }
    unsigned short GetPort() const { return m_Port; }

    // Both load a filter file: one range a line, as two dotted addresses. Other lines are skipped. Any thread may call
    // them, also while the server runs.
    void AddRejectAddressFrom(const wchar_t* path);
    void AddPermissionAddressFrom(const wchar_t* path);

protected:
    /// Its connections follow it to another thread.
    void setRunThreadId(vorn::Thread::Id thread) override;

private:
    struct Filter;

    void TakeClientsAlong();
    void LoadFilter(const wchar_t* path, const Filter& filter);

    vorn::String m_IP;
    unsigned short m_Port;
    ClientDictionary m_Clients;
    ServerDictionary m_Servers;
};
