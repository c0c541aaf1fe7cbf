// The receiving side of a session: arbitrary bytes, in arbitrary pieces, through packets and messages to commands.

#include <fuzz/support/input.h>
#include <vornproto/framework/core/byte_queue.h>
#include <vornproto/framework/core/packet.h>
#include <vornproto/net/net_message.h>

#include <algorithm>

using fuzz::Check;

namespace {

/// Hands out a stream piece by piece. The input's bytes are taken from the front, the pieces' sizes from its back.
class PiecewiseInput final : public vorn::Input {
public:
    explicit PiecewiseInput(vorn::Bytes input) : m_Rest(input) {}

    vorn::Bytes peek() const override { return m_Arrived.view(); }
    void consume(std::size_t count) override { m_Arrived.pop(count); }
    bool fill() override {
        if (m_Rest.empty()) return false;
        const std::size_t size = std::min<std::size_t>(m_Rest.back(), m_Rest.size() - 1);
        m_Arrived.push(m_Rest.first(size));
        m_Rest = m_Rest.subspan(size, m_Rest.size() - size - 1);
        return size > 0;
    }
    bool HasEnded() const { return m_Rest.empty(); }

private:
    vorn::Bytes m_Rest;
    vorn::ByteQueue m_Arrived;
};

void CheckRoundTrip(const vorn::Message& message) {
    vorn::MemoryStream form;
    vorn::writeMessage(form, message);
    const auto again = vorn::readMessage(form);
    Check(again->getClassId() == message.getClassId(), "a message keeps its class");
    const auto& before = dynamic_cast<const NetMessage&>(message);
    const auto& after = dynamic_cast<const NetMessage&>(*again);
    Check(after.m_FromAddress == before.m_FromAddress && after.m_TargetAddress == before.m_TargetAddress,
          "a message keeps its addresses");
    if (const auto* command = dynamic_cast<const Msg_NetCommand*>(&message))
        Check(again.cast<Msg_NetCommand>()->m_Data == command->m_Data, "a message keeps its data");
}

void CheckCommand(const Msg_NetCommand* message) {
    const auto packager = convertToNetCommand(message);
    if (!packager) return;
    const auto again = convertToNetCommand(convertToNetMessage(packager.get()).get());
    Check(again && again->GetCmdID() == packager->GetCmdID(), "a command keeps its id");
    Check(again->GetFromAddress() == packager->GetFromAddress(), "a command keeps its source");
    Check(again->GetTargetAddress() == packager->GetTargetAddress(), "a command keeps its target");
    Check(std::equal(again->GetBuffer(), again->GetBuffer() + again->GetDataSize(), packager->GetBuffer(),
                     packager->GetBuffer() + packager->GetDataSize()),
          "a command keeps its payload");
}

void TakePacket(vorn::InputStream& packet) {
    vorn::Handle<vorn::Message> message;
    try {
        message = vorn::readMessage(packet);
    } catch (const vorn::Exception&) {
        return;
    }
    CheckRoundTrip(*message);
    CheckCommand(message.cast<Msg_NetCommand>().get());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = std::make_shared<PiecewiseInput>(vorn::asBytes(data, size));
    vorn::PacketReader reader;
    reader.attach(input);
    for (;;) {
        vorn::ViewStream packet;
        const auto result = reader.read(packet);
        if (result == vorn::PacketReader::Result::Packet)
            TakePacket(packet);
        else if (result == vorn::PacketReader::Result::Failed || input->HasEnded())
            return 0;
    }
}
