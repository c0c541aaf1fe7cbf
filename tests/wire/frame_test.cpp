#include <tests/support/bytes.h>
#include <tests/support/log_capture.h>

using namespace test;

namespace {

const vorn::Uuid kFrom{{0xAA}, {}}, kTarget{{}, {{0, 0, 0, 0, 0, 0xBB}}};

struct Example {
    std::size_t payloadSize;
    vorn::Uuid from, target;
    const char* streamHead;
    const char* packedHead;
};

const Example kExamples[] = {
    {0, {}, {}, "45 00 00 00 00 00", "45 00 00"},
    {21, {}, {}, "45 00 54 00 00 00", "45 00 40 54"},
    {21, kFrom, {}, "45 00 55 00 00 00", "45 00 40 55"},
    {100, {}, kTarget, "45 00 92 01 00 00", "45 00 41 92"},
    {70'000, kFrom, kTarget, "45 00 c3 45 04 00", "45 00 84 45 c3"},
};

TEST(Frames, CarryTheIdTheAddressesAndThePayload) {
    CCmdPackager received; // reused, so that nothing of one frame may linger into the next
    for (const Example& example : kExamples) {
        SCOPED_TRACE(example.streamHead);
        const ByteVector payload(example.payloadSize, 0x77);
        CCmdPackager packager = Holding(payload);
        packager.SetCmdID(0x45);
        packager.SetAddress(example.from, example.target);
        const auto address = [](const vorn::Uuid& id) { return id.isNil() ? ByteVector() : Sequence(id); };
        const ByteVector rest = address(example.from) + address(example.target) + payload;
        const auto expectReceived = [&] {
            EXPECT_EQ(received.GetCmdID(), 0x45);
            EXPECT_EQ(received.GetFromAddress(), example.from);
            EXPECT_EQ(received.GetTargetAddress(), example.target);
            EXPECT_EQ(BytesOf(received), payload);
            received.SetCmdID(0);
        };

        vorn::MemoryStream stream;
        ASSERT_TRUE(packager.Send(stream));
        EXPECT_EQ(ByteVector(stream.view().begin(), stream.view().end()), Hex(example.streamHead) + rest);
        ASSERT_TRUE(received.Receive(stream));
        expectReceived();

        const int size = packager.Pack(nullptr, 0);
        ByteVector packed(static_cast<std::size_t>(size));
        EXPECT_EQ(packager.Pack(packed.data(), size - 1), 0);
        EXPECT_EQ(packager.Pack(packed.data(), size), size);
        EXPECT_EQ(packed, Hex(example.packedHead) + rest);
        for (int cut = 0; cut < std::min(size, 200); ++cut) EXPECT_EQ(received.Unpack(packed.data(), cut), 0);
        EXPECT_EQ(received.Unpack((packed + Hex("ee")).data(), size + 1), size);
        expectReceived();

        received = Holding(packed);
        EXPECT_EQ(received.Unpack(received.GetBuffer(), size), size);
        expectReceived();
    }
}

TEST(Frames, ReceiveNamesWhatIsMissingAndClaimsNothingForIt) {
    const std::pair<ByteVector, const char*> cases[] = {
        {Hex("13"), "Error:Read Command ID error!!"},
        {Hex("13 00"), "Error:Read Command Size(19) error!"},
        {Hex("13 00 01 00 00 00") + ByteVector(15), "Error:Read Command(19) Src Address error!"},
        {Hex("13 00 03 00 00 00") + ByteVector(31), "Error:Read Command(19) Dest Address error!"},
        {Hex("13 00 28 00 00 00") + ByteVector(9), "Error:Read Command(19) data error!"},
        {Hex("13 00 fc ff ff 3f"), "Error:Read Command(19) data error!"},
        {Hex("13 00 fc ff ff ff"), "Command Package extends max length limit(268435455)"},
    };
    for (const auto& [bytes, line] : cases) {
        LogCapture log;
        vorn::ViewStream stream(bytes);
        CCmdPackager packager;
        EXPECT_FALSE(packager.Receive(stream));
        EXPECT_EQ(log.Take(), Lines{line});
        EXPECT_EQ(log.TakeWhistles(), 1u);
        EXPECT_EQ(packager.GetBufferSize(), 65536);
    }
}

TEST(Frames, SendFailsOnAnyShortWrite) {
    struct Cramped : vorn::OutputStream {
        std::size_t write(const void*, std::size_t size) override {
            size = std::min(size, room);
            room -= size;
            return size;
        }
        std::size_t room = 0;
    };
    for (const ByteVector& payload : {Hex(""), Hex("01 02")}) {
        LogCapture log;
        Cramped out;
        out.room = 6 + payload.size() - 1;
        EXPECT_FALSE(Holding(payload).Send(out));
        EXPECT_EQ(log.Take(), Lines{"Send Command Package error!"});
    }
}

} // namespace
