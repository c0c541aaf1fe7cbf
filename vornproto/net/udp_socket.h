#pragma once

#include <vornproto/framework/net/udp_server.h>
#include <vornproto/wire/analyser.h>

#include <concepts>
#include <vector>

/// A datagram connection that carries commands, each as a packed frame behind its 16-bit little-endian length.
///
/// Its tick dispatches every message that is whole, with the socket's address and 0 as the context values. A frame
/// that cannot be dispatched is logged and the connection stays open; a length outside 1 to 32,767 closes it.
/// Callbacks may send on the socket, close it, or drop its last handle.
class UdpClientSocket : public vorn::UdpStream {
public:
    static vorn::Handle<UdpClientSocket> createInstance();

    void onTick(unsigned int elapsedMilliseconds) override;
    /// Also forgets a message that has come in part.
    void close() override;
    void onClose() override { close(); }
    const wchar_t* getClassTimestamp() const override { return L"Wed Oct 25 11:22:55 2023"; }

    using UdpStream::connect;
    /// A negative port stands for the one with the same 16 bits.
    virtual bool connect(vorn::UdpServer* server, const wchar_t* host, short port, const vorn::Uuid& id);
    /// For a port of any other type, such as a literal, which would fit both of those equally well.
    bool connect(vorn::UdpServer* server, const wchar_t* host, std::integral auto port, const vorn::Uuid& id) {
        return connect(server, host, static_cast<short>(port), id);
    }

    using UdpStream::send;
    /// Queues a command. False when nothing was queued: the command cannot be written, its frame is over 32,767
    /// bytes, or the connection has ended or its queue is full.
    bool send(const CCmdHead& command);
    bool send(const CCmdPackager& packager);

    CCmdAnalyser& getCmdAnalyser() { return m_Analyser; }

protected:
    UdpClientSocket() = default;

private:
    /// Receives what is missing of `size` bytes, of which `filled` are there. True once all are.
    bool Fill(unsigned char* bytes, int size, int& filled);

    CCmdAnalyser m_Analyser;
    int m_LengthBytesRead = 0;
    unsigned char m_Length[2] = {};
    std::vector<unsigned char> m_Buffer; ///< as large as the largest frame so far
    int m_FrameBytesRead = 0;
};

/// The listening side of datagram connections. It keeps those it accepts until they are abandoned, ended or not.
///
/// A host overrides `onAccept` to make a connection on the heap and give it to `accept`, and abandons it in or after
/// its `onClose`.
class UdpServerSocket : public vorn::UdpServer {
public:
    static vorn::Handle<UdpServerSocket> createInstance();

    bool accept(UdpConnection* connection) override;
    const wchar_t* getClassTimestamp() const override { return L"Wed Oct 25 11:22:55 2023"; }

    using UdpServer::listen;
    /// The host only describes the server, which listens on every interface. An empty one stands for the machine's
    /// name.
    virtual bool listen(const vorn::String& host, unsigned short port);
    /// Lets the connection go, which closes it unless someone else holds it.
    virtual void abandon(UdpConnection* connection);

    int GetClientCount() const { return static_cast<int>(m_Connections.count()); }
    const vorn::String& GetIP() const { return m_IP; }
    unsigned short GetPort() const { return m_Port; }

protected:
    UdpServerSocket() = default;

private:
    vorn::String m_IP;
    unsigned short m_Port = 0;
    vorn::Dictionary<UdpConnection*, vorn::Handle<UdpConnection>> m_Connections;
};
