#pragma once

#include <vornproto/wire/command.h>

// How servers register with one another, and learn who has come and gone.

/// Registers a server.
struct CCmdServerRegister : CCmdSystem {
    unsigned char m_Type = 0; ///< the server's type, in the hosts' own codes
    vorn::Uuid m_ServerId;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    unsigned short m_ServerPort = 0;

    VORNPROTO_COMMAND_WITH_ID(CCmdServerRegister, CCmdSystem, 0x0218, m_Type, m_ServerId, m_Text1, m_Text4, m_Text2,
                              m_Text3, m_ServerPort)
};

/// Accepts a registration.
struct CCmdServerRegisterSuccess : CCmdSystem {
    vorn::Uuid m_ServerId;

    VORNPROTO_COMMAND_WITH_ID(CCmdServerRegisterSuccess, CCmdSystem, 0x0217, m_ServerId)
};

/// Refuses a registration.
struct CCmdServerRegisterFail : CCmdSystem {
    vorn::String m_Msg;

    VORNPROTO_COMMAND_WITH_ID(CCmdServerRegisterFail, CCmdSystem, 0x0216, m_Msg)

    void OutDebug(std::FILE* out) const override;
};

/// Withdraws a registration.
struct CCmdServerUnregister : CCmdSystem {
    VORNPROTO_COMMAND_WITH_ID(CCmdServerUnregister, CCmdSystem, 0x0215)
};

/// Greets a server, describing one as a registration does.
struct CCmdServerHello : CCmdServerRegister {
    VORNPROTO_COMMAND_WITH_ID(CCmdServerHello, CCmdServerRegister, 0x020f)
};

/// Returns a greeting.
struct CCmdServerHelloReply : CCmdServerHello {
    VORNPROTO_COMMAND_WITH_ID(CCmdServerHelloReply, CCmdServerHello, 0x020e)
};

/// Tells of a server that has come.
struct CCmdServerNewNotify : CCmdServerRegister {
    VORNPROTO_COMMAND_WITH_ID(CCmdServerNewNotify, CCmdServerRegister, 0x0214)
};

/// Tells of a server that has gone.
struct CCmdServerFadeNotify : CCmdServerNewNotify {
    VORNPROTO_COMMAND_WITH_ID(CCmdServerFadeNotify, CCmdServerNewNotify, 0x0213)
};

/// Tells of a server that has gone, by its id alone.
struct CCmdServerGUIDFade : CCmdSystem {
    vorn::Uuid m_ServerId;

    VORNPROTO_COMMAND_WITH_ID(CCmdServerGUIDFade, CCmdSystem, 0x0212, m_ServerId)
};

/// Tells that a server is busy.
struct CCmdServerBusy : CCmdPlatform {
    vorn::String m_Text;

    VORNPROTO_COMMAND(CCmdServerBusy, CCmdPlatform, 0x0204, m_Text)
};
