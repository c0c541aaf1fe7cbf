#include <vornproto/wire/command.h>

#include <vornproto/framework/core/log.h>
#include <vornproto/wire/define.h>
#include <vornproto/wire/peer.h>

CCmdHead::~CCmdHead() = default;

bool CCmdHead::Write(CCmdPackager* packager) const {
    packager->SetCmdID(m_ID);
    packager->SetAddress(m_FromAddress, m_TargetAddress);
    return packager->Write(m_HeadVersion) && packager->Write(m_ClientIndex);
}

bool CCmdHead::Read(CCmdPackager* packager) {
    if (packager->GetCmdID() != m_ID) return false;
    packager->GetAddress(m_FromAddress, m_TargetAddress);
    unsigned short version = 0;
    return packager->Read(version) && version == m_HeadVersion && packager->Read(m_ClientIndex);
}

namespace vornproto {

VORNPROTO_DETAIL_DEFINE_COMMAND_PAIR(ClientCommand)

namespace {

bool ReadWhole(CCmdHead& command, CCmdPackager* packager) {
    return command.Read(packager) && packager->GetBytesLeft() == 0;
}

} // namespace

bool Process(CCmdHead& command, CCmdPackager* packager, CommandCallback callback, unsigned long first,
             unsigned long second) {
    if (!ReadWhole(command, packager)) {
        vorn::Log::message(L"指令(0x%04x)解析出错", command.GetID());
        vorn::Log::whistle(false);
        return false;
    }
    if (callback) callback(&command, first, second);
    return true;
}

bool ProcessSocket(CCmdHead& command, CCommandSocket* socket, CCmdPackager* packager, SocketCommandCallback callback,
                   unsigned long first, unsigned long second) {
    if (!ReadWhole(command, packager)) {
        vorn::Log::message(L"指令(0x%04x)解析出错 (%s)", command.GetID(), PeerNameOf(socket));
        vorn::Log::whistle(false);
        return false;
    }
    if (callback) callback(socket, &command, first, second);
    return true;
}

} // namespace vornproto
