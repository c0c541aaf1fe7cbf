#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>

namespace vorn {

/// The last six bytes of a `Uuid`, by which servers are filed.
struct uuid_node_t {
    std::array<unsigned char, 6> bytes{};

    /// Negative, zero or positive as this node sorts before, with or after the other.
    int compare(const uuid_node_t& other) const { return (*this > other) - (*this < other); }

    bool operator==(const uuid_node_t&) const = default;
    std::strong_ordering operator<=>(const uuid_node_t&) const = default;
};

/// The identifier of a server, client, account or session. Its 16 bytes travel as they lie here.
struct Uuid {
    std::array<unsigned char, 10> head{};
    uuid_node_t node;

    bool isNil() const {
        const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(*this);
        return (halves[0] | halves[1]) == 0;
    }

    bool operator==(const Uuid&) const = default;
    std::strong_ordering operator<=>(const Uuid&) const = default;
};

static_assert(sizeof(uuid_node_t) == 6 && sizeof(Uuid) == 16);

/// Fills `id` with a new random identifier; false when the system has no random bytes to give.
bool uuid_create(Uuid& id);

} // namespace vorn
