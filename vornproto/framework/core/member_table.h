#pragma once

#include <vornproto/framework/core/stream.h>

namespace vorn {

/// One step in the stream form of a class. A member table is an array of them that ends with an empty one.
template <class Class> struct MemberEntry {
    void (*read)(InputStream&, Class&) = nullptr;
    void (*write)(OutputStream&, const Class&) = nullptr;

    /// The part that the class has from a base, through that base's stream operators.
    template <class Base> static constexpr MemberEntry base() {
        return {[](InputStream& in, Class& object) { in >> static_cast<Base&>(object); },
                [](OutputStream& out, const Class& object) { out << static_cast<const Base&>(object); }};
    }

    /// A member, through the stream operators of its type.
    template <auto kMember> static constexpr MemberEntry member() {
        return {[](InputStream& in, Class& object) { in >> object.*kMember; },
                [](OutputStream& out, const Class& object) { out << object.*kMember; }};
    }
};

template <class Class> void readMtbl(InputStream& in, Class& object, const MemberEntry<Class>* table) {
    for (; table->read; ++table) table->read(in, object);
}

template <class Class> void writeMtbl(OutputStream& out, const Class& object, const MemberEntry<Class>* table) {
    for (; table->write; ++table) table->write(out, object);
}

} // namespace vorn
