#pragma once

#include <vornproto/wire/cmd_packager.h>

#include <array>

namespace vornproto {

/// A packager's frame, as two pieces that can be sent without joining them. It is valid while the packager is
/// unchanged.
///
/// The head is the id (16 bits, little-endian), a word of four times the payload size plus 1 for a source and 2 for
/// a target address, and those addresses. The word has 32 bits, little-endian, in the stream frame, and the 30-bit
/// form in the packed frame.
class Frame {
public:
    enum Kind { kStream, kPacked };

    static constexpr std::size_t kMaxHeadSize = 2 + 4 + 2 * sizeof(vorn::Uuid);

    Frame(Kind kind, const CCmdPackager& packager);

    vorn::Bytes Head() const { return {m_Head.data(), m_HeadSize}; }
    vorn::Bytes Payload() const { return m_Payload; }
    std::size_t Size() const { return m_HeadSize + m_Payload.size(); }
    /// Joins the pieces in a place that has room for `Size()` bytes.
    void CopyTo(unsigned char* at) const;

private:
    std::array<unsigned char, kMaxHeadSize> m_Head;
    std::size_t m_HeadSize;
    vorn::Bytes m_Payload;
};

} // namespace vornproto
