#pragma once

#include <vornproto/wire/command.h>

// What programs ask a server about itself.

/// Asks a server to send a value back.
struct CCmdServerEcho : CCmdSystem {
    std::uint32_t m_Data = 0;

    VORNPROTO_COMMAND_WITH_ID(CCmdServerEcho, CCmdSystem, 0x020d, m_Data)

    void OutDebug(std::FILE* out) const override;
};

/// Sends the value of an echo back.
struct CCmdServerEchoReply : CCmdServerEcho {
    VORNPROTO_COMMAND_WITH_ID(CCmdServerEchoReply, CCmdServerEcho, 0x020c)
};

/// Asks a server where it serves and how full it is.
struct CCmdServerInfoRequest : CCmdSystem {
    VORNPROTO_COMMAND_WITH_ID(CCmdServerInfoRequest, CCmdSystem, 0x0209)
};

/// Tells where a server serves and how full it is.
struct CCmdServerInfoResponse : CCmdServerInfoRequest {
    vorn::String m_ServiceIP;
    unsigned short m_ServicePort = 0;
    int m_Value = 0;
    int m_MaxOnlineNum = 0;
    int m_OnlineCount = 0;

    VORNPROTO_COMMAND_WITH_ID(CCmdServerInfoResponse, CCmdServerInfoRequest, 0x0208, m_ServiceIP, m_ServicePort,
                              m_Value, m_MaxOnlineNum, m_OnlineCount)

    void OutDebug(std::FILE* out) const override;
};

/// Asks for the address of a server of some type.
struct CCmdHostnameRequest : CCmdHead {
    unsigned char m_ServerType = 0;

    VORNPROTO_COMMAND_WITH_ID(CCmdHostnameRequest, CCmdHead, 0x0000, m_ServerType)

    void OutDebug(std::FILE* out) const override;
};

/// Gives the address of a server of the type asked for.
struct CCmdHostnameResponse : CCmdHostnameRequest {
    vorn::String m_IP;
    unsigned short m_Port = 0;

    VORNPROTO_COMMAND_WITH_ID(CCmdHostnameResponse, CCmdHostnameRequest, 0x0001, m_IP, m_Port)

    void OutDebug(std::FILE* out) const override;
};
