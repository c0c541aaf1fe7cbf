#pragma once

#include <tests/support/bytes.h>

namespace test {

/// So many empty texts.
inline ByteVector Blanks(std::size_t count) { return ByteVector(count); }

/// The result of the object's `Read` on these bytes.
template <class Packer = CCmdPackager, class T> bool ReadInto(T& object, const ByteVector& bytes) {
    auto packer = Holding<Packer>(bytes);
    return object.Read(&packer);
}

/// A new object read from these bytes, which it must give back exactly when written.
template <class T> T Parsed(const ByteVector& bytes) {
    T object;
    EXPECT_TRUE(ReadInto(object, bytes));
    EXPECT_EQ(Written(object), bytes);
    return object;
}

/// The result of the object's `Write`.
template <class T> bool CanWrite(const T& object) {
    CCmdPackager packer;
    return object.Write(&packer);
}

} // namespace test
