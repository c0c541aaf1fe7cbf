#pragma once

#include <vornproto/net/command_socket.h>

#include <vector>

/// A client connection that can reach its server through a SOCKS5 proxy (RFC 1928, with the login of RFC 1929).
///
/// The handshake runs in the ticks after `connect`, and commands are refused until it ends. When it cannot go on, that
/// is logged and the socket closes: when the proxy cannot be reached, hangs up, asks for a login that was not offered,
/// picks another method or cannot reach the server, and when a request cannot be written, as for a server's host with
/// no IPv4 address or a user or password over 255 bytes. A proxy that needs no login may say so, also when one was
/// offered. The handshake has no time-out, and a refused method or login leaves it where it is while the proxy stays
/// connected: the host watches the proxy state and its own clock.
class CFrameworkClientProxySocket : public CFrameworkClientSocket {
public:
    enum State : int {
        kNoHandshake = 0,
        kAwaitingMethod = 1,
        kAwaitingConnect = 2,
        kAwaitingLogin = 3,
        kWorking = 4,
    };

    /// An empty host or a port of 0 means no proxy. The login is offered when it has both a user and a password.
    void SetProxy(const vorn::String& host, unsigned short port, const vorn::String& user,
                  const vorn::String& password);

    /// Takes the real server's host and port. With a proxy, `GetIP` and `GetPort` then name the proxy.
    bool connect(const wchar_t* host, unsigned short port, bool keepAlive = false) override;
    void onTick(unsigned int elapsedMilliseconds) override;

    /// Called when commands can be sent: from a tick, or without a proxy from `connect`.
    virtual void OnProxyWorking() {}

    State GetProxyState() const { return m_State; }

protected:
    explicit CFrameworkClientProxySocket(CCmdAnalyserSocket* analyser) : CFrameworkClientSocket(analyser) {}

    bool CarriesCommands() const override { return m_State == kNoHandshake || m_State == kWorking; }

    /// The greeting that offers no login.
    bool SendNoNameCheck();
    /// The greeting that offers a login.
    bool SendAccountCheck();
    /// The login. False when the user or the password exceeds 255 bytes.
    bool SendAccountID();
    /// The CONNECT request. False when the server's host is unknown.
    bool SendTargetAddress();

private:
    using Message = std::vector<unsigned char>;

    bool SendRaw(const Message& message);
    /// Reads towards the reply that is due, and not a byte beyond it. True when it is whole.
    bool GatherReply();
    /// False when the handshake cannot go on.
    bool OnReply(const Message& reply);
    bool OffersLogin() const { return !m_User.isEmpty() && !m_Password.isEmpty(); }
    void GiveUp();
    void StartWorking();
    template <class... Args> void Report(const wchar_t* format, const Args&... arguments) const;

    vorn::String m_ProxyHost;
    unsigned short m_ProxyPort = 0;
    vorn::String m_TargetHost;
    unsigned short m_TargetPort = 0;
    State m_State = kNoHandshake;
    vorn::String m_User;
    vorn::String m_Password;
    Message m_Reply;
};
