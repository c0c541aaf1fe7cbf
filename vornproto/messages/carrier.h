#pragma once

#include <vornproto/wire/command.h>

namespace vornproto {

/// All the bytes of an embedded packager behind their count. `Read` adds them to what the packager already holds.
template <class Packager> struct InnerBytes : Form {
    explicit InnerBytes(Packager& packager) : inner(packager) {}

    template <class Out> bool Write(Out& out) const {
        const int size = inner.GetDataSize();
        return out(size) && out.WriteBytes(inner.GetBuffer(), size);
    }
    template <class In> bool Read(In& in) const {
        int size = 0;
        const unsigned char* bytes = in.ReadCount(size) ? in.TakeBytes(size) : nullptr;
        return bytes && inner.Write(bytes, size);
    }

    Packager& inner;
};

/// A command that carries one message of a tool or a game pack.
///
/// The sender writes the message into `m_Packager`, and the receiver reads it from there. A message has no tag of its
/// own: the two programs agree on what `m_iType` and `m_iParam` mean. A carrier is a little over 64 KB large.
struct Carrier : CCmdPlatform {
    explicit Carrier(unsigned short id) : CCmdPlatform(id) {}

    int m_iType = 0;
    int m_iParam = 0;
    CCmdPackager m_Packager;

    VORNPROTO_DETAIL_VISIT(CCmdPlatform::VisitFields(visit) && visit(m_iType, m_iParam, InnerBytes(m_Packager)))
};

} // namespace vornproto

#define VORNPROTO_CARRIER(Class, id) VORNPROTO_COMMAND(Class, vornproto::Carrier, id)
