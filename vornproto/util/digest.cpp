#include <vornproto/util/digest.h>

#include <algorithm>
#include <bit>
#include <fstream>

namespace vornproto {
namespace {

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint32_t kMd5Sines[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};
constexpr int kMd5Shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

using Block = std::array<unsigned char, Sha1Hasher::kBlockSize>;

Sha1Digest HashBehindKey(Block key, unsigned char pad, vorn::Bytes text) {
    for (unsigned char& byte : key) byte ^= pad;
    Sha1Hasher hasher;
    hasher.Update(key);
    hasher.Update(text);
    return hasher.Digest();
}

} // namespace

template <class Derived> void BlockHasher<Derived>::Update(vorn::Bytes bytes) {
    while (!bytes.empty()) {
        const auto filled = static_cast<std::size_t>(m_Size % kBlockSize);
        const std::size_t count = std::min(bytes.size(), kBlockSize - filled);
        std::copy_n(bytes.data(), count, m_Block.data() + filled);
        bytes = bytes.subspan(count);
        m_Size += count;
        if (filled + count == kBlockSize) static_cast<Derived*>(this)->Compress(m_Block.data());
    }
}

template <class Derived> void BlockHasher<Derived>::Pad(void (*storeLength)(unsigned char*, std::uint64_t)) {
    static constexpr unsigned char kPadding[kBlockSize] = {0x80};
    unsigned char length[8];
    storeLength(length, m_Size * 8);
    Update({kPadding, kBlockSize - static_cast<std::size_t>((m_Size + sizeof length) % kBlockSize)});
    Update(length);
}

template class BlockHasher<Md5Hasher>;
template class BlockHasher<Sha1Hasher>;

void Md5Hasher::Update(std::ifstream& file) {
    if (!file) return;
    char block[1024];
    while (file) {
        file.read(block, sizeof block);
        Update(vorn::asBytes(block, static_cast<std::size_t>(file.gcount())));
    }
    file.close();
}

std::string Md5Hasher::HexDigest() const {
    Md5Hasher finished = *this;
    finished.Pad(vorn::storeLittleEndian<std::uint64_t>);
    std::string text;
    for (const std::uint32_t word : finished.m_State)
        for (const int shift : {4, 0, 12, 8, 20, 16, 28, 24}) // low byte first, and its high half first
            text += "0123456789abcdef"[word >> shift & 15];
    return text;
}

void Md5Hasher::Compress(const unsigned char* block) {
    auto [a, b, c, d] = m_State;
#pragma GCC unroll 64
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        const int places[] = {i, 5 * i + 1, 3 * i + 5, 7 * i};
        const auto word = vorn::loadLittleEndian<std::uint32_t>(block + places[round] % 16 * 4);
        const std::uint32_t next = b + std::rotl(a + mixes[round] + kMd5Sines[i] + word, kMd5Shifts[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    m_State = {m_State[0] + a, m_State[1] + b, m_State[2] + c, m_State[3] + d};
}

Sha1Digest Sha1Hasher::Digest() const {
    Sha1Hasher finished = *this;
    finished.Pad(vorn::storeBigEndian<std::uint64_t>);
    Sha1Digest digest;
    for (std::size_t i = 0; i < m_State.size(); ++i) vorn::storeBigEndian(&digest[i * 4], finished.m_State[i]);
    return digest;
}

void Sha1Hasher::Compress(const unsigned char* block) {
    constexpr std::uint32_t kRoundConstants[] = {0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xCA62C1D6};
    std::uint32_t words[80];
    auto [a, b, c, d, e] = m_State;
#pragma GCC unroll 80
    for (int i = 0; i < 80; ++i) {
        const int round = i / 20;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), b ^ c ^ d, (b & c) | (b & d) | (c & d), b ^ c ^ d};
        words[i] = i < 16 ? vorn::loadBigEndian<std::uint32_t>(block + i * 4)
                          : std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
        const std::uint32_t next = std::rotl(a, 5) + mixes[round] + e + kRoundConstants[round] + words[i];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = next;
    }
    m_State = {m_State[0] + a, m_State[1] + b, m_State[2] + c, m_State[3] + d, m_State[4] + e};
}

Sha1Digest HmacSha1Hasher::Digest(vorn::Bytes text, vorn::Bytes key) {
    Block paddedKey{};
    if (key.size() > paddedKey.size()) {
        Sha1Hasher hasher;
        hasher.Update(key);
        const Sha1Digest shortKey = hasher.Digest();
        std::copy(shortKey.begin(), shortKey.end(), paddedKey.begin());
    } else {
        std::copy(key.begin(), key.end(), paddedKey.begin());
    }
    return HashBehindKey(paddedKey, 0x5C, HashBehindKey(paddedKey, 0x36, text));
}

std::string Base64Encode(vorn::Bytes bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    while (!bytes.empty()) {
        const std::size_t count = std::min<std::size_t>(bytes.size(), 3);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[i] : 0);
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? Base64Alphabet[group >> (18 - 6 * i) & 63] : '=';
        bytes = bytes.subspan(count);
    }
    return text;
}

} // namespace vornproto
