#pragma once

#include <tests/support/bytes.h>

namespace test {

/// Bytes in which a piece that is missing, doubled or out of place shows.
inline ByteVector StreamBytes(std::size_t size, std::uint32_t seed = 1) {
    ByteVector bytes(size);
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>((seed = seed * 1664525 + 1013904223) >> 24);
    return bytes;
}

} // namespace test
