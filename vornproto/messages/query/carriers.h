#pragma once

#include <vornproto/messages/carrier.h>

/// Carries a request of the query tool (`QT_`).
struct CCmdQueryToolRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdQueryToolRequest, 0x0100)
};

/// Carries a reply to the query tool.
struct CCmdQueryToolReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdQueryToolReply, 0x0101)
};

/// Carries a request of the channel tool (`CCT_`).
struct CCmdChannelCheckToolRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdChannelCheckToolRequest, 0x0106)
};

/// Carries a reply to the channel tool.
struct CCmdChannelCheckToolReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdChannelCheckToolReply, 0x0107)
};
