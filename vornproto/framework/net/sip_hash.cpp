#include <vornproto/framework/net/sip_hash.h>

#include <bit>

namespace vorn {

std::uint64_t sipHash(const SipKey& key, Bytes message) {
    std::uint64_t v0 = key[0] ^ 0x736f6d6570736575, v1 = key[1] ^ 0x646f72616e646f6d;
    std::uint64_t v2 = key[0] ^ 0x6c7967656e657261, v3 = key[1] ^ 0x7465646279746573;
    const auto mix = [](std::uint64_t& sum, std::uint64_t& term, int bits) {
        sum += term;
        term = std::rotl(term, bits) ^ sum;
    };
    const auto runRounds = [&](int count) {
        for (; count > 0; --count) {
            mix(v0, v1, 13);
            mix(v2, v3, 16);
            v0 = std::rotl(v0, 32);
            mix(v2, v1, 17);
            mix(v0, v3, 21);
            v2 = std::rotl(v2, 32);
        }
    };
    const auto absorb = [&](std::uint64_t word) {
        v3 ^= word;
        runRounds(2);
        v0 ^= word;
    };

    std::uint64_t last = std::uint64_t{message.size()} << 56;
    for (; message.size() >= 8; message = message.subspan(8)) absorb(loadLittleEndian<std::uint64_t>(message.data()));
    for (std::size_t i = 0; i < message.size(); ++i) last |= std::uint64_t{message[i]} << 8 * i;
    absorb(last);
    v2 ^= 0xff;
    runRounds(4);
    return v0 ^ v1 ^ v2 ^ v3;
}

} // namespace vorn
