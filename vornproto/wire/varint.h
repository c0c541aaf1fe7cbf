#pragma once

#include <cstddef>
#include <cstdint>

/// The 30-bit form: one to four bytes, big-endian, where the top two bits of the first say how many follow it.
namespace vornproto::varint30 {

inline constexpr std::uint32_t kMax = 0x3FFFFFFF;

/// The bytes that a value up to `kMax` takes.
constexpr std::size_t SizeOf(std::uint32_t value) {
    return value <= 0x3F ? 1 : value <= 0x3FFF ? 2 : value <= 0x3FFFFF ? 3 : 4;
}

/// The bytes that the value beginning with this byte takes.
constexpr std::size_t SizeFrom(unsigned char first) { return 1 + (first >> 6u); }

/// Returns `SizeOf(value)`.
constexpr std::size_t Store(unsigned char* at, std::uint32_t value) {
    const std::size_t size = SizeOf(value);
    for (std::size_t i = size - 1; i > 0; --i, value >>= 8) at[i] = static_cast<unsigned char>(value);
    at[0] = static_cast<unsigned char>((size - 1) << 6 | value);
    return size;
}

constexpr std::uint32_t Load(const unsigned char* at) {
    std::uint32_t value = at[0] & 0x3Fu;
    for (std::size_t i = 1; i < SizeFrom(at[0]); ++i) value = value << 8 | at[i];
    return value;
}

} // namespace vornproto::varint30
