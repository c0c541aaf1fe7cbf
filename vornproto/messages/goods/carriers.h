#pragma once

#include <vornproto/messages/carrier.h>

/// Carries a request of the goods tool (`GT_`).
struct CCmdDeskwardRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdDeskwardRequest, 0x010e)
};

/// Carries a reply to the goods tool.
struct CCmdDeskwardReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdDeskwardReply, 0x010f)
};

/// Carries a request of the shop tool (`ST_`).
struct CCmdShopControllerRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdShopControllerRequest, 0x0110)
};

/// Carries a reply to the shop tool.
struct CCmdShopControllerReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdShopControllerReply, 0x0111)
};
