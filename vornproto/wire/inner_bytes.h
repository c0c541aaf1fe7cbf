#pragma once

#include <vornproto/wire/visitors.h>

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
        return in.ReadCount(size) && Append(in, size);
    }

protected:
    /// Adds all of the next `size` bytes or none.
    template <class In> bool Append(In& in, int size) const {
        const unsigned char* bytes = in.TakeBytes(size);
        return bytes && inner.Write(bytes, size);
    }

    Packager& inner;
};

} // namespace vornproto
