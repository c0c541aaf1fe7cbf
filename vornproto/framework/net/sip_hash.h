#pragma once

#include <vornproto/framework/core/bytes.h>

#include <array>
#include <cstdint>

namespace vorn {

/// The 16 bytes of a key, as two little-endian numbers.
using SipKey = std::array<std::uint64_t, 2>;

/// SipHash-2-4 (Aumasson and Bernstein, 2012), which nobody can compute or guess without the key.
std::uint64_t sipHash(const SipKey& key, Bytes message);

} // namespace vorn
