#pragma once

#include <vornproto/framework/net/tcp_connection.h>
#include <vornproto/wire/analyser.h>

/// A stream connection that carries commands, one stream frame in each packet.
///
/// Its tick dispatches what has arrived, for at most 100 ms, and closes the connection once that has ended or broken.
/// A frame that cannot be dispatched is logged and the connection stays open. Callbacks run on the run thread, and may
/// send on the connection, close it, or drop its last handle.
class CCommandSocket : public vorn::TcpStream {
public:
    /// The dispatcher must outlive the connection. Without one, what arrives is dropped.
    static vorn::Handle<CCommandSocket> createInstance(CCmdAnalyserSocket* analyser);

    bool attach(unsigned int socket) override;
    void close() override;
    void onTick(unsigned int elapsedMilliseconds) override;
    const wchar_t* getClassTimestamp() const override { return L"Wed Oct 25 11:22:44 2023"; }

    /// Queues a command. It is refused on any thread but the run thread. When the queue refuses it, because the peer
    /// has long stopped reading, the connection is broken and the next tick closes it.
    bool send(const CCmdHead& command);
    bool send(const CCmdPackager& packager);

    CCmdAnalyserSocket* GetCmdAnalyser() const { return m_Analyser; }

protected:
    explicit CCommandSocket(CCmdAnalyserSocket* analyser) : m_Analyser(analyser) {}

    /// False while the connection is in use for something that must come before the commands.
    virtual bool CarriesCommands() const { return true; }

private:
    /// What a peer sent before it went is still dispatched, though the replies have broken the connection.
    bool MustClose() const { return m_ReadFailed || (m_Broken && !hasSendFailed()); }
    bool ReadPacket(vorn::ViewStream& packet);
    void DispatchPackets();

    bool m_Broken = false;
    bool m_ReadFailed = false;
    CCmdAnalyserSocket* m_Analyser;
    vorn::PacketReader m_Reader;
    vorn::PacketWriter m_Writer;
};

/// A command connection that knows the server at its other end. Hosts derive from it, and fill in what they learn.
class CFrameworkClientSocket : public CCommandSocket {
public:
    /// Notes the host and the port, whether or not the connect begins.
    bool connect(const wchar_t* host, unsigned short port, bool keepAlive = false) override;
    const wchar_t* getClassTimestamp() const override { return L"Wed Oct 25 11:22:55 2023"; }

    unsigned char GetServerType() const { return m_ServerType; }
    const vorn::Uuid& GetPeerServerId() const { return m_PeerServerId; }
    vorn::String GetVersion() const { return m_Version; }
    vorn::String GetServerName() const { return m_ServerName; }
    vorn::String GetIP() const { return m_IP; }
    unsigned short GetPort() const { return m_Port; }

protected:
    explicit CFrameworkClientSocket(CCmdAnalyserSocket* analyser) : CCommandSocket(analyser) {}

    unsigned char m_ServerType = 0xFF;
    vorn::Uuid m_PeerServerId;
    vorn::String m_Version;
    vorn::String m_ServerName;
    vorn::String m_IP;
    unsigned short m_Port = 0;
    unsigned short m_Word1 = 0; ///< for the host's own use

private:
    friend class CFrameworkServerSocket;

    vorn::Uuid m_RegisteredServerId; ///< the id under which a server has filed this connection; nil when none has
};
