// The receiving side of a session: arbitrary bytes, in arbitrary pieces, through packets and messages to commands.

#include <vornproto/framework/core/byte_queue.h>
#include <vornproto/framework/core/packet.h>
#include <vornproto/net/net_message.h>

#include <algorithm>
#include <cstdlib>

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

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
    Require(again->getClassId() == message.getClassId());
    const auto& before = dynamic_cast<const NetMessage&>(message);
    const auto& after = dynamic_cast<const NetMessage&>(*again);
    Require(after.m_FromAddress == before.m_FromAddress && after.m_TargetAddress == before.m_TargetAddress);
    if (const auto* command = dynamic_cast<const Msg_NetCommand*>(&message))
        Require(again.cast<Msg_NetCommand>()->m_Data == command->m_Data);
}

void CheckCommand(const Msg_NetCommand* message) {
    const auto packager = convertToNetCommand(message);
    if (!packager) return;
    const auto again = convertToNetCommand(convertToNetMessage(packager.get()).get());
    Require(again && again->GetCmdID() == packager->GetCmdID());
    Require(again->GetFromAddress() == packager->GetFromAddress());
    Require(again->GetTargetAddress() == packager->GetTargetAddress());
    Require(std::equal(again->GetBuffer(), again->GetBuffer() + again->GetDataSize(), packager->GetBuffer(),
                       packager->GetBuffer() + packager->GetDataSize()));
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
