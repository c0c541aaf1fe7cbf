#pragma once

#include <vornproto/framework/core/bytes.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fuzz {

/// Ends the run with a finding unless the promise holds.
inline void Check(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

/// A fuzzer's bytes, taken from the front. Once they run out, numbers are 0 and pieces empty.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_Rest(data, size) {}

    bool IsEmpty() const { return m_Rest.empty(); }

    vorn::Bytes Take(std::size_t most) {
        const vorn::Bytes piece = m_Rest.first(std::min(most, m_Rest.size()));
        m_Rest = m_Rest.subspan(piece.size());
        return piece;
    }
    vorn::Bytes Rest() { return Take(m_Rest.size()); }
    /// As many bytes as the next one says.
    vorn::Bytes Piece() { return Take(Byte()); }

    unsigned Byte() { return IsEmpty() ? 0 : Take(1)[0]; }
    unsigned Word() {
        const unsigned low = Byte();
        return Byte() << 8 | low;
    }

private:
    vorn::Bytes m_Rest;
};

/// The pieces in which a peer sends a stream: the input's bytes are taken from the front, the pieces' sizes (up to 255)
/// from its back. None is empty.
inline std::vector<vorn::Bytes> Pieces(vorn::Bytes input) {
    std::vector<vorn::Bytes> pieces;
    while (!input.empty()) {
        const std::size_t size = std::min<std::size_t>(input.back(), input.size() - 1);
        if (size > 0) pieces.push_back(input.first(size));
        input = input.subspan(size, input.size() - size - 1);
    }
    return pieces;
}

} // namespace fuzz
