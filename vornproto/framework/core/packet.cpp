#include <vornproto/framework/core/packet.h>

#include <vornproto/framework/core/log.h>

namespace vorn {
namespace {

constexpr std::size_t kPrefixSize = sizeof(std::uint32_t);

} // namespace

PacketReader::Result PacketReader::read(ViewStream& packet) {
    if (!m_input) return Result::Failed;
    do {
        const Bytes waiting = m_input->peek();
        if (waiting.size() < kPrefixSize) continue;
        const auto length = loadLittleEndian<std::uint32_t>(waiting.data());
        if (length > kMaxPacketSize) {
            Log::error(L"A packet of %u bytes exceeds the limit", length);
            return Result::Failed;
        }
        if (waiting.size() - kPrefixSize < length) continue;
        packet = ViewStream(waiting.subspan(kPrefixSize, length));
        m_input->consume(kPrefixSize + length);
        return Result::Packet;
    } while (m_input->fill());
    return Result::Waiting;
}

bool PacketWriter::write(Bytes head, Bytes rest) {
    const std::size_t length = head.size() + rest.size();
    if (!m_output || length > kMaxPacketSize) return false;
    unsigned char prefix[kPrefixSize];
    storeLittleEndian(prefix, static_cast<std::uint32_t>(length));
    return m_output->put({prefix, head, rest});
}

} // namespace vorn
