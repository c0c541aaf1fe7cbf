#include <vornproto/net/command_socket.h>

#include <vornproto/framework/core/log.h>
#include <vornproto/framework/core/time.h>
#include <vornproto/wire/frame.h>
#include <vornproto/wire/peer.h>

using vorn::Log;
using vornproto::Frame;

namespace {

constexpr std::uint32_t kTickBudgetMilliseconds = 100;

static_assert(vorn::kMaxPacketSize == Frame::kMaxHeadSize + CCmdPackager::kMaxDataSize);

} // namespace

bool CCmdHead::Send(CCommandSocket* socket) const { return socket && socket->send(*this); }

vorn::String vornproto::PeerNameOf(const CCommandSocket* socket) { return socket ? socket->getPeerName() : L""; }

vorn::Handle<CCommandSocket> CCommandSocket::createInstance(CCmdAnalyserSocket* analyser) {
    return vorn::tryCreate([&] { return new CCommandSocket(analyser); });
}

bool CCommandSocket::attach(unsigned int socket) {
    if (!TcpStream::attach(socket)) return false;
    m_Reader.attach(getInput());
    m_Writer.attach(getOutput());
    m_Broken = m_ReadFailed = false;
    return true;
}

void CCommandSocket::close() {
    m_Reader.detach();
    m_Writer.detach();
    m_Broken = m_ReadFailed = false;
    TcpStream::close();
}

void CCommandSocket::onTick(unsigned int elapsedMilliseconds) {
    if (isInvalid() || (isIdle() && !m_Broken)) return;
    const auto self = keepAlive();
    DispatchPackets();
    TcpStream::onTick(elapsedMilliseconds);
    if ((!isAlive() || MustClose()) && !isInvalid()) close();
}

bool CCommandSocket::ReadPacket(vorn::ViewStream& packet) {
    // A callback may have closed the connection, or begun another.
    if (getConnectionState() != vorn::kConnected || MustClose() || !CarriesCommands()) return false;
    const auto result = m_Reader.read(packet);
    if (result == vorn::PacketReader::Result::Failed) m_Broken = m_ReadFailed = true;
    return result == vorn::PacketReader::Result::Packet;
}

void CCommandSocket::DispatchPackets() {
    vorn::ViewStream packet;
    if (!ReadPacket(packet)) return;
    const std::uint32_t start = vorn::getTimeTick();
    do {
        if (m_Analyser) m_Analyser->Analyse(this, packet);
        if (vorn::getTimeTick() - start >= kTickBudgetMilliseconds) return hurry();
    } while (ReadPacket(packet));
}

bool CCommandSocket::send(const CCmdHead& command) {
    CCmdPackager packager;
    if ((isOnRunThread() && m_Broken) || !command.Write(&packager)) {
        Log::error(L"Command Package Error:%d", command.GetID());
        return false;
    }
    return send(packager);
}

bool CCommandSocket::send(const CCmdPackager& packager) {
    // First of all, since another thread may not even look at the connection's state.
    if (!isOnRunThread()) {
        Log::error(L"Command Send Error:0x%x, Invoke on Wrong Thread", packager.GetCmdID());
        return false;
    }
    if (isInvalid() || m_Broken || !CarriesCommands()) return false;
    const Frame frame(Frame::kStream, packager);
    if (m_Writer.write(frame.Head(), frame.Payload())) return true;
    m_Broken = true;
    Log::error(L"Error while writing data to network:%s", getPeerName());
    return false;
}

bool CFrameworkClientSocket::connect(const wchar_t* host, unsigned short port, bool keepAlive) {
    m_IP = host;
    m_Port = port;
    return CCommandSocket::connect(m_IP.getBuffer(), port, keepAlive);
}
