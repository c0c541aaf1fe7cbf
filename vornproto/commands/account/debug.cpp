// The commands that print themselves. None of them holds a password or a token.

#include <vornproto/commands/account/server_info.h>
#include <vornproto/commands/account/server_registry.h>

namespace {

/// Prints one line in UTF-8: the command's id, then the formatted fields.
template <class... Args>
void PrintLine(std::FILE* out, const CCmdHead& command, const wchar_t* format, const Args&... fields) {
    if (!out) return;
    const std::string text = vorn::StringHelper::wideToUtf8(vorn::String().format(format, fields...));
    std::fprintf(out, "0x%04x %s\n", command.GetID(), text.c_str());
}

} // namespace

void CCmdServerEcho::OutDebug(std::FILE* out) const { PrintLine(out, *this, L"data=%u", m_Data); }

void CCmdServerInfoResponse::OutDebug(std::FILE* out) const {
    PrintLine(out, *this, L"service=%s:%u value=%d online=%d/%d", m_ServiceIP, m_ServicePort, m_Value, m_OnlineCount,
              m_MaxOnlineNum);
}

void CCmdHostnameRequest::OutDebug(std::FILE* out) const { PrintLine(out, *this, L"serverType=%u", m_ServerType); }

void CCmdHostnameResponse::OutDebug(std::FILE* out) const {
    PrintLine(out, *this, L"serverType=%u address=%s:%u", m_ServerType, m_IP, m_Port);
}

void CCmdServerRegisterFail::OutDebug(std::FILE* out) const { PrintLine(out, *this, L"msg=%s", m_Msg); }
