#pragma once

#include <vornproto/framework/core/text.h>

#include <array>
#include <compare>

namespace vorn {

/// An IPv4 address: its four numbers in the order in which they are written and travel.
using IpAddress = std::array<unsigned char, 4>;

/// One end of a connection.
struct Endpoint {
    IpAddress address{};
    unsigned short port = 0;

    /// "127.0.0.1:8000".
    String toString() const {
        return String().format(L"%d.%d.%d.%d:%d", address[0], address[1], address[2], address[3], port);
    }

    bool operator==(const Endpoint&) const = default;
    std::strong_ordering operator<=>(const Endpoint&) const = default;
};

/// The way of a datagram.
struct Route {
    Endpoint peer;
    IpAddress local{}; ///< which of this machine's addresses; zeroes leave the choice to the system
};

} // namespace vorn
