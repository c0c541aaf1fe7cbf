#pragma once

#include <vornproto/wire/command.h>
#include <vornproto/wire/inner_bytes.h>

// The pair that carries the records of game_actions.h, match_players.h and avatar.h.
//
// The sender writes one record into `m_Body`, and the receiver reads it from there. A record has no tag of its own:
// the two programs agree on what the integers mean. Each command is a little over 64 KB large.

namespace vornproto {

enum class EmptyBody { kAccepted, kRefused };

/// The inner bytes of a record packer. A count of zero or less stands for an empty body.
template <class Packager> struct BodyBytes : InnerBytes<Packager> {
    BodyBytes(Packager& body, EmptyBody rule) : InnerBytes<Packager>(body), whenEmpty(rule) {}

    template <class In> bool Read(In& in) const {
        int size = 0;
        if (!in.ReadCount(size)) return false;
        if (size <= 0) return whenEmpty == EmptyBody::kAccepted;
        return size <= this->inner.GetBufferSize() && this->Append(in, size);
    }

    EmptyBody whenEmpty;
};

} // namespace vornproto

/// Carries a request record, or none. `Read` adds to what the body already holds.
struct CCmdVoidDataRequest : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0;
    CDataPackager m_Body;

    VORNPROTO_COMMAND(CCmdVoidDataRequest, CCmdPlatform, 0x0041, m_Value1, m_Value2,
                      vornproto::BodyBytes(m_Body, vornproto::EmptyBody::kAccepted))
};

/// Carries a reply record. `Read` adds to what the body already holds, and refuses a reply without a record.
struct CCmdVoidDataReply : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0;
    CDataPackager m_Body;

    VORNPROTO_COMMAND(CCmdVoidDataReply, CCmdPlatform, 0x0042, m_Value1, m_Value2,
                      vornproto::BodyBytes(m_Body, vornproto::EmptyBody::kRefused))
};
