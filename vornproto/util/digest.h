#pragma once

#include <vornproto/framework/core/bytes.h>

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// The routines behind `CVORNUtility`, through which hosts reach them.

namespace vornproto {

inline vorn::Bytes AsBytes(std::string_view text) { return vorn::asBytes(text.data(), text.size()); }

/// What MD5 and SHA-1 share: input is gathered into blocks of 64 bytes, each of which `Derived::Compress` takes in.
template <class Derived> class BlockHasher {
public:
    static constexpr std::size_t kBlockSize = 64;

    void Update(vorn::Bytes bytes);

protected:
    /// Ends the input with its padding and its length in bits.
    void Pad(void (*storeLength)(unsigned char*, std::uint64_t));

private:
    std::array<unsigned char, kBlockSize> m_Block{};
    std::uint64_t m_Size = 0;
};

/// MD5, of RFC 1321.
class Md5Hasher : public BlockHasher<Md5Hasher> {
public:
    using BlockHasher::Update;
    /// Takes what can be read of the rest of the file, and closes it. A stream that has failed is left alone.
    void Update(std::ifstream& file);
    /// The digest of the input so far, as 32 lower-case digits.
    std::string HexDigest() const;

private:
    friend BlockHasher;

    void Compress(const unsigned char* block);

    std::array<std::uint32_t, 4> m_State{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
};

using Sha1Digest = std::array<unsigned char, 20>;

/// SHA-1, of RFC 3174.
class Sha1Hasher : public BlockHasher<Sha1Hasher> {
public:
    /// The digest of the input so far.
    Sha1Digest Digest() const;

private:
    friend BlockHasher;

    void Compress(const unsigned char* block);

    std::array<std::uint32_t, 5> m_State{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
};

/// HMAC, of RFC 2104, over SHA-1. Text and key may have any length.
struct HmacSha1Hasher {
    static Sha1Digest Digest(vorn::Bytes text, vorn::Bytes key);
};

/// Base64, of RFC 4648: padded, and without line breaks.
std::string Base64Encode(vorn::Bytes bytes);

} // namespace vornproto
