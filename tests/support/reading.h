#pragma once

#include <tests/support/bytes.h>

namespace test {

/// The result of the object's `Read` on these bytes.
template <class T> bool ReadInto(T& object, const ByteVector& bytes) {
    CCmdPackager packer = Holding(bytes);
    return object.Read(&packer);
}

/// A new object read from these bytes, which it must give back exactly when written.
template <class T> T Parsed(const ByteVector& bytes) {
    T object;
    EXPECT_TRUE(ReadInto(object, bytes));
    EXPECT_EQ(Written(object), bytes);
    return object;
}

} // namespace test
