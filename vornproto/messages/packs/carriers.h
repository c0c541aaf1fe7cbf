#pragma once

#include <vornproto/messages/carrier.h>

/// Carries a request of the match pack (`MatchPack_`).
struct CCmdMatchPackRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdMatchPackRequest, 0x0072)
};

/// Carries a reply to the match pack.
struct CCmdMatchPackReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdMatchPackReply, 0x0073)
};

/// Carries a request of the wizard pack (`WizardPack_`).
struct CCmdWizardPackRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdWizardPackRequest, 0x0074)
};

/// Carries a reply to the wizard pack.
struct CCmdWizardPackReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdWizardPackReply, 0x0075)
};

/// Carries a request of the home pack (`HomePack_`).
struct CCmdHomePackRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdHomePackRequest, 0x0076)
};

/// Carries a reply to the home pack.
struct CCmdHomePackReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdHomePackReply, 0x0077)
};

/// Carries a request of the world-square pack (`WorldSquarePack_`).
struct CCmdWorldSquarePackRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdWorldSquarePackRequest, 0x0078)
};

/// Carries a reply to the world-square pack.
struct CCmdWorldSquarePackReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdWorldSquarePackReply, 0x0079)
};

namespace vornproto {

/// A carrier of the DORVA award messages, whose type starts at 16.
struct AwardCarrier : Carrier {
    explicit AwardCarrier(unsigned short id) : Carrier(id) { m_iType = 16; }
};

} // namespace vornproto

/// Carries a request of the DORVA award program (`DORVA_`).
struct CCmdDORVAAwardRequest : vornproto::AwardCarrier {
    VORNPROTO_COMMAND(CCmdDORVAAwardRequest, vornproto::AwardCarrier, 0x0108)
};

/// Carries a reply to the DORVA award program.
struct CCmdDORVAAwardReply : vornproto::AwardCarrier {
    VORNPROTO_COMMAND(CCmdDORVAAwardReply, vornproto::AwardCarrier, 0x0109)
};

/// Carries a request of the match tool (`MT_`).
struct CCmdMatchToolRequest : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdMatchToolRequest, 0x010a)
};

/// Carries a reply to the match tool.
struct CCmdMatchToolReply : vornproto::Carrier {
    VORNPROTO_CARRIER(CCmdMatchToolReply, 0x010b)
};
