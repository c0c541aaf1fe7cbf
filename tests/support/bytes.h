#pragma once

#include <vornproto/wire/fields.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace test {

using ByteVector = std::vector<unsigned char>;

/// The bytes of a text such as "00 02 ff"; spaces are optional.
ByteVector Hex(std::string_view text);
ByteVector operator+(ByteVector head, const ByteVector& tail);

template <class Packer> ByteVector BytesOf(const Packer& packer) {
    return {packer.GetBuffer(), packer.GetBuffer() + packer.GetDataSize()};
}

/// A packer that holds these bytes, ready to be read.
template <class Packer = CCmdPackager> Packer Holding(const ByteVector& bytes) {
    Packer packer;
    EXPECT_TRUE(packer.Write(bytes.data(), static_cast<int>(bytes.size())));
    return packer;
}

/// Primitives one after another. It states an expected wire order without going through any field list.
template <class... Values> ByteVector Sequence(const Values&... values) {
    CCmdPackager packer;
    EXPECT_TRUE((packer.Write(values) && ...));
    return BytesOf(packer);
}

/// What the object's `Write` gives.
template <class Packer = CCmdPackager, class T> ByteVector Written(const T& object) {
    Packer packer;
    EXPECT_TRUE(object.Write(&packer));
    return BytesOf(packer);
}

/// What a platform or system command with no client and no account begins with.
inline ByteVector EmptyPlatformPart() { return Hex("0002 0000") + ByteVector(16 + 1); }

} // namespace test
