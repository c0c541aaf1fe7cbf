#include <vornproto/net/net_message.h>

#include <tests/support/bytes.h>
#include <tests/support/log_capture.h>

#include <gmock/gmock.h>

#include <latch>
#include <thread>

namespace test {
namespace {

using Factory = vorn::Unknown::RtFactory;
using vorn::PropertyFactory;
using Targets = std::vector<vorn::Uuid>;

vorn::Uuid Id(unsigned char byte) {
    vorn::Uuid id;
    id.head.fill(byte);
    id.node.bytes.fill(byte);
    return id;
}

ByteVector Exported(const vorn::Message& message) {
    vorn::MemoryStream form;
    message.exportTo(form);
    return {form.view().begin(), form.view().end()};
}

vorn::Handle<Msg_NetCommand> FullMessage() {
    const auto message = Msg_NetCommand::createInstance();
    message->m_FromAddress = Id(1);
    message->m_TargetAddress = {Id(2), Id(3)};
    message->m_Data = vorn::Buffer(Hex("aabb"));
    return message;
}

auto ThrowsText(const char* text) { return testing::ThrowsMessage<vorn::Exception>(testing::StrEq(text)); }

// First in the file, so that nothing has merged the attributes before it.
TEST(NetMessage, ThreadsThatAskFirstAllSeeTheMergedAttributes) {
    std::latch ready(8);
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&ready, isCommand = i % 2 == 1] {
            const auto message = isCommand ? Msg_NetCommand::createMessage_() : NetMessage::createMessage_();
            std::map<vorn::String, vorn::String> seen;
            decltype(seen) expected = {{L"fromAddress", L"From Address."}, {L"targetAddress", L"Target Address."}};
            if (isCommand) expected[L"data"] = L"data";
            ready.arrive_and_wait();
            for (const auto& [name, attribute] : message->getPropertyAttributes())
                seen[name] = attribute->getDescription();
            EXPECT_EQ(seen, expected);
        });
}

TEST(NetMessage, ClassIdsComeFromTheNames) {
    EXPECT_EQ(ClassNameHash(L"abc"), 0x198A1u);
    EXPECT_EQ(ClassNameHash(L""), 0xFFFFFFFFu);
    EXPECT_EQ(ClassNameHash(L"é"), 0xC3u + (0xA9u << 5));
    for (const auto& [id, name] : {std::pair{0xECAC8581u, L"NetMessage"}, {0x98197C6Fu, L"Msg_NetCommand"}}) {
        const auto message = Factory::createInstance(id).cast<vorn::Message>();
        ASSERT_TRUE(message);
        EXPECT_EQ(message->getClassId(), id);
        EXPECT_EQ(message->getClassName(), name);
        EXPECT_EQ(message->getPropertyType(), name);
    }
}

TEST(NetMessage, StreamFormHoldsOnlyWhatIsThere) {
    const ByteVector addresses = Hex("03") + ByteVector(16, 1) + Hex("02") + ByteVector(16, 2) + ByteVector(16, 3);
    EXPECT_EQ(Exported(*Msg_NetCommand::createInstance()), Hex("00 00"));
    EXPECT_EQ(Exported(*FullMessage()), addresses + Hex("02 aabb"));
    EXPECT_EQ(Exported(*FullMessage()->clone()), addresses + Hex("02 aabb"));

    const auto message = NetMessage::createInstance();
    for (const ByteVector& bytes : {addresses, Hex("00")}) { // the second leaves the first in place
        vorn::ViewStream in(bytes);
        message->importFrom(in);
        EXPECT_EQ(Exported(*message), addresses);
    }
}

TEST(NetMessage, FalseCountsClaimNothingAndShortFormsThrow) {
    const auto message = Msg_NetCommand::createInstance();
    const auto import = [&](ByteVector bytes) {
        return [&, bytes] {
            vorn::ViewStream in(bytes);
            message->importFrom(in);
        };
    };
    EXPECT_THAT(import(Hex("02 02") + ByteVector(31)), ThrowsText("std::vector invalid size."));
    EXPECT_THAT(import(Hex("02 ffffffff0f")), ThrowsText("std::vector too long."));
    EXPECT_EQ(message->m_TargetAddress.capacity(), 0u);

    for (ByteVector bytes = Exported(*FullMessage()); !bytes.empty();) {
        bytes.pop_back();
        EXPECT_THROW(import(bytes)(), vorn::Exception) << bytes.size();
    }
}

TEST(NetMessage, PropertiesReachTheirMembers) {
    const auto message = FullMessage();
    EXPECT_EQ(std::any_cast<vorn::Uuid>(message->getProperty(L"fromAddress")), Id(1));
    EXPECT_EQ(std::any_cast<vorn::Buffer>(message->getProperty(L"data")), message->m_Data);
    EXPECT_TRUE(message->setProperty(L"targetAddress", Targets{Id(9)}));
    EXPECT_FALSE(message->setProperty(L"targetAddress", Id(8)));
    EXPECT_EQ(message->m_TargetAddress, Targets{Id(9)});
    EXPECT_FALSE(message->setProperty(L"other", 1));
    EXPECT_FALSE(NetMessage::createInstance()->getProperty(L"data").has_value());
}

TEST(NetMessage, ConvertersCarryHandlesAloneAndInContainers) {
    const auto convert = []<class Value>(const wchar_t* from, const wchar_t* to, const Value& value) {
        vorn::MemoryStream form;
        PropertyFactory::findPropertyConverter(from)->exportValue(form, value);
        return PropertyFactory::findPropertyConverter(to)->importValue(form);
    };
    using Command = vorn::Handle<Msg_NetCommand>;
    using Plain = vorn::Handle<NetMessage>;
    const ByteVector expected = Exported(*FullMessage());
    EXPECT_EQ(Exported(*std::any_cast<Command>(convert(L"Msg_NetCommand", L"Msg_NetCommand", FullMessage()))),
              expected);

    const auto list = std::any_cast<std::list<Command>>(
        convert(L"NetMessageArray", L"Msg_NetCommandList", std::vector<Plain>{FullMessage(), {}}));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Exported(*list.front()), expected);
    EXPECT_FALSE(list.back());

    EXPECT_THROW(convert(L"NetMessage", L"Msg_NetCommand", NetMessage::createInstance()), vorn::Exception);
    EXPECT_THROW(convert(L"NetMessageList", L"NetMessageList", 1), vorn::Exception);
}

template <std::uint32_t kId> struct Visitor : vorn::Message {
    static vorn::String getClassName_() { return kId == 0x98197C6F ? L"Msg_NetCommand" : L"Visitor"; }
    static std::uint32_t getClassId_() { return kId; }
    static auto Register() {
        return vornproto::MessageRegistration::Of<Visitor>([] { return vorn::Handle<vorn::Unknown>(new Visitor); });
    }
};

TEST(NetMessage, ARegistrationUndoesWhatItDidAndNoMore) {
    {
        const auto sameName = Visitor<0x98197C6F>::Register();
        const auto sameId = Visitor<0xECAC8581>::Register();
        EXPECT_FALSE(sameName.HasCreator() || sameId.HasCreator());
    }
    EXPECT_TRUE(Factory::createInstance(0x98197C6F).cast<Msg_NetCommand>());
    EXPECT_TRUE(Factory::createInstance(0xECAC8581).cast<NetMessage>());
    EXPECT_TRUE(PropertyFactory::findPropertyConverter(L"Msg_NetCommandArray"));
    {
        const auto registration = Visitor<7>::Register();
        EXPECT_TRUE(Factory::createInstance(7));
        EXPECT_TRUE(PropertyFactory::findPropertyConverter(L"VisitorList"));
    }
    EXPECT_FALSE(Factory::createInstance(7));
    EXPECT_FALSE(PropertyFactory::findPropertyConverter(L"VisitorList"));
}

TEST(NetMessage, DataIsOneStreamFrame) {
    CCmdPackager packager;
    packager.SetCmdID(0x13);
    vorn::Buffer buffer(ByteVector(50, 0xEE));
    ASSERT_TRUE(CCmdPackager_packageToBuffer(packager, buffer));
    EXPECT_EQ(buffer, vorn::Buffer(Hex("1300 00000000")));

    const auto message = Msg_NetCommand::createInstance();
    LogCapture log;
    EXPECT_FALSE(convertToNetCommand(message.get()));
    EXPECT_FALSE(convertToNetCommand(nullptr));
    EXPECT_FALSE(convertToNetMessage(nullptr));
    EXPECT_EQ(log.Take(), Lines{"Error:Read Command ID error!!"});

    const ByteVector frame = Hex("1300 06000000") + ByteVector(16, 2) + Hex("7f");
    message->m_Data = vorn::Buffer(frame + Hex("ffff"));
    const auto received = convertToNetCommand(message.get());
    ASSERT_TRUE(received);
    EXPECT_EQ(Exported(*convertToNetMessage(received.get())), Hex("00 17") + frame);
}

} // namespace
} // namespace test
