#pragma once

#include <vornproto/wire/command.h>
#include <vornproto/wire/inner_bytes.h>

namespace vornproto {

/// A command that carries one message of a tool or a game pack.
///
/// The sender writes the message into `m_Packager`, and the receiver reads it from there. A message has no tag of its
/// own: the two programs agree on what `m_iType` and `m_iParam` mean. A carrier is a little over 64 KB large.
struct Carrier : CCmdPlatform {
    explicit Carrier(unsigned short id) : CCmdPlatform(id) {}

    int m_iType = 0;
    int m_iParam = 0;
    CCmdPackager m_Packager;

    VORNPROTO_DERIVED_FIELDS(CCmdPlatform, m_iType, m_iParam, InnerBytes(m_Packager))
};

} // namespace vornproto

#define VORNPROTO_CARRIER(Class, id) VORNPROTO_COMMAND(Class, vornproto::Carrier, id)
