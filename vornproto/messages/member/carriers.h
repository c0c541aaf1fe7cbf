#pragma once

#include <vornproto/messages/carrier.h>

/// Carries a request of the member tool (`MMT_`).
struct CmdMemberManagementToolRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CmdMemberManagementToolRequest, 0x0112)
};

/// Carries a reply to the member tool.
struct CmdMemberManagementToolReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CmdMemberManagementToolReply, 0x0113)
};

/// Carries a request of the key tool (`CDKey_`).
struct CCmdCDKeyToolRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdCDKeyToolRequest, 0x0102)
};

/// Carries a reply to the key tool.
struct CCmdCDKeyToolReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdCDKeyToolReply, 0x0103)
};

/// Carries a request of the Tamsel promotion tool (`Tamsel_`).
struct CCmdTamselToolRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdTamselToolRequest, 0x0104)
};

/// Carries a reply to the Tamsel promotion tool.
struct CCmdTamselToolReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdTamselToolReply, 0x0105)
};

/// Carries a request of the tool updater (`TU_`).
struct CCmdToolUpdateRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdToolUpdateRequest, 0x010c)
};

/// Carries a reply to the tool updater.
struct CCmdToolUpdateReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdToolUpdateReply, 0x010d)
};
