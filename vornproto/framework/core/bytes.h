#pragma once

#include <cstddef>
#include <span>
#include <type_traits>

namespace vorn {

/// A view of bytes that someone else owns.
using Bytes = std::span<const unsigned char>;

inline Bytes asBytes(const void* data, std::size_t size) { return {static_cast<const unsigned char*>(data), size}; }

// These work on any host and at any alignment. Unrolled, each compiles to one load or store.

template <class T> void storeBigEndian(unsigned char* at, T value) {
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
#pragma GCC unroll 8
    for (std::size_t i = 0; i < sizeof(T); ++i) at[i] = static_cast<unsigned char>(bits >> 8 * (sizeof(T) - 1 - i));
}

template <class T> void storeLittleEndian(unsigned char* at, T value) {
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
#pragma GCC unroll 8
    for (std::size_t i = 0; i < sizeof(T); ++i) at[i] = static_cast<unsigned char>(bits >> 8 * i);
}

template <class T> T loadBigEndian(const unsigned char* at) {
    using Bits = std::make_unsigned_t<T>;
    Bits bits = 0;
#pragma GCC unroll 8
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Bits>(Bits{at[i]} << 8 * (sizeof(T) - 1 - i));
    return static_cast<T>(bits);
}

template <class T> T loadLittleEndian(const unsigned char* at) {
    using Bits = std::make_unsigned_t<T>;
    Bits bits = 0;
#pragma GCC unroll 8
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Bits>(Bits{at[i]} << 8 * i);
    return static_cast<T>(bits);
}

} // namespace vorn
