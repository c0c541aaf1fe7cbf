#include <vornproto/net/proxy_socket.h>

#include <vornproto/framework/core/log.h>

using vorn::StringHelper;

namespace {

constexpr unsigned char kVersion = 5;
constexpr unsigned char kLoginVersion = 1;
constexpr unsigned char kSuccess = 0;
constexpr unsigned char kNoLogin = 0;
constexpr unsigned char kPasswordLogin = 2;
constexpr unsigned char kNoAcceptableMethod = 0xFF;
constexpr unsigned char kConnect = 1;
constexpr unsigned char kIPv4 = 1;
constexpr unsigned char kDomainName = 3;
constexpr unsigned char kIPv6 = 4;

/// Every reply begins with a version and a verdict, and only the one to CONNECT has more.
constexpr std::size_t kShortReply = 2;

constexpr const wchar_t* kConnectError = L"connect proxy %s:%d error";

bool Says(vorn::Bytes reply, unsigned char version, unsigned char verdict) {
    return reply[0] == version && reply[1] == verdict;
}

/// How long the reply to CONNECT is, as far as its beginning tells; 0 once that shows a refusal or nonsense.
std::size_t ConnectReplySize(vorn::Bytes begun) {
    constexpr std::size_t kHead = 4, kPort = 2;
    if (begun.size() < kShortReply) return kShortReply;
    if (!Says(begun, kVersion, kSuccess)) return 0;
    if (begun.size() <= kHead) return kHead + 1;
    switch (begun[kHead - 1]) {
    case kIPv4: return kHead + 4 + kPort;
    case kIPv6: return kHead + 16 + kPort;
    case kDomainName: return kHead + 1 + begun[kHead] + kPort;
    default: return 0;
    }
}

} // namespace

template <class... Args>
void CFrameworkClientProxySocket::Report(const wchar_t* format, const Args&... arguments) const {
    vorn::Log::message(format, m_ProxyHost, m_ProxyPort, arguments...);
    Halvern::appLog(format, m_ProxyHost, m_ProxyPort, arguments...);
}

void CFrameworkClientProxySocket::SetProxy(const vorn::String& host, unsigned short port, const vorn::String& user,
                                           const vorn::String& password) {
    m_ProxyHost = host;
    m_ProxyPort = port;
    m_User = user;
    m_Password = password;
}

bool CFrameworkClientProxySocket::connect(const wchar_t* host, unsigned short port, bool keepAlive) {
    m_TargetHost = host;
    m_TargetPort = port;
    if (!isInvalid()) close(); // while the state still tells whether an override may send a last command
    m_State = kNoHandshake;
    m_Reply.clear();
    if (m_ProxyHost.isEmpty() || m_ProxyPort == 0) {
        if (!CFrameworkClientSocket::connect(m_TargetHost.getBuffer(), port, keepAlive)) return false;
        StartWorking();
        return true;
    }
    m_State = kAwaitingMethod; // already, so that an override of `attach` cannot send ahead of the greeting
    if (!CFrameworkClientSocket::connect(m_ProxyHost.getBuffer(), m_ProxyPort, keepAlive)) {
        m_State = kNoHandshake;
        Report(kConnectError);
        return false;
    }
    Report(L"connect proxy %s:%d success, waiting for socks5 reply");
    if (OffersLogin())
        SendAccountCheck();
    else
        SendNoNameCheck();
    return true;
}

void CFrameworkClientProxySocket::onTick(unsigned int elapsedMilliseconds) {
    if (isInvalid() || m_State == kNoHandshake) return;
    if (m_State == kWorking) return CFrameworkClientSocket::onTick(elapsedMilliseconds);
    const auto self = keepAlive();
    const bool isWhole = GatherReply();
    TcpConnection::onTick(elapsedMilliseconds); // not the command connection's, which would read frames
    if (isWhole ? !OnReply(std::exchange(m_Reply, {})) : !isAlive()) GiveUp();
}

bool CFrameworkClientProxySocket::GatherReply() {
    while (m_Reply.size() < (m_State == kAwaitingConnect ? ConnectReplySize(m_Reply) : kShortReply)) {
        unsigned char byte = 0;
        if (receive(&byte, 1) <= 0) return false;
        m_Reply.push_back(byte);
    }
    return true;
}

bool CFrameworkClientProxySocket::OnReply(const Message& reply) {
    if (m_State == kAwaitingMethod && Says(reply, kVersion, kNoLogin)) { // also when a login was offered
        m_State = kAwaitingConnect;
        Report(L"Check proxy %s:%d ok, send real address code");
        return SendTargetAddress();
    }
    if (m_State == kAwaitingMethod && Says(reply, kVersion, kPasswordLogin) && OffersLogin()) {
        m_State = kAwaitingLogin;
        Report(L"Check proxy %s:%d ok, send account name %s", m_User);
        return SendAccountID();
    }
    if (m_State == kAwaitingLogin && Says(reply, kLoginVersion, kSuccess)) {
        m_State = kAwaitingConnect;
        Report(L"Check proxy account %s:%d ok, send real address code");
        return SendTargetAddress();
    }
    if (m_State == kAwaitingConnect && ConnectReplySize(reply) > 0) {
        Report(L"Check proxy %s:%d ok, Start Working");
        StartWorking();
        return true;
    }
    // A refused method or login waits on; a login that was not offered, another method or a refused CONNECT ends the
    // handshake.
    if (m_State == kAwaitingMethod) return reply[0] != kVersion || reply[1] == kNoAcceptableMethod;
    return m_State == kAwaitingLogin;
}

void CFrameworkClientProxySocket::GiveUp() {
    Report(kConnectError);
    close(); // while the state still keeps an override from sending a last command to the proxy
    if (isInvalid()) m_State = kNoHandshake; // unless the override has begun another connection
}

void CFrameworkClientProxySocket::StartWorking() {
    m_State = kWorking;
    OnProxyWorking();
}

bool CFrameworkClientProxySocket::SendRaw(const Message& message) {
    return TcpConnection::send(message.data(), static_cast<int>(message.size())) > 0;
}

bool CFrameworkClientProxySocket::SendNoNameCheck() { return SendRaw({kVersion, 1, kNoLogin}); }

bool CFrameworkClientProxySocket::SendAccountCheck() { return SendRaw({kVersion, 1, kPasswordLogin}); }

bool CFrameworkClientProxySocket::SendAccountID() {
    Message login{kLoginVersion};
    for (const std::string& text : {StringHelper::wideToUtf8(m_User), StringHelper::wideToUtf8(m_Password)}) {
        if (text.size() > 255) return false;
        login.push_back(static_cast<unsigned char>(text.size()));
        login.insert(login.end(), text.begin(), text.end());
    }
    return SendRaw(login);
}

bool CFrameworkClientProxySocket::SendTargetAddress() {
    const auto found = gethostbyname(StringHelper::wideToUtf8(m_TargetHost).c_str());
    if (!found) return false;
    const auto [a, b, c, d] = *found;
    return SendRaw({kVersion, kConnect, 0, kIPv4, a, b, c, d, static_cast<unsigned char>(m_TargetPort >> 8),
                    static_cast<unsigned char>(m_TargetPort)});
}
