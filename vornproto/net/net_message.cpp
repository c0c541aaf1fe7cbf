#include <vornproto/net/net_message.h>

#include <vornproto/wire/frame.h>

#include <algorithm>

using vorn::PropertyAttributeHelper;
using vornproto::Frame;

namespace {

constexpr unsigned char kHasFrom = 1;
constexpr unsigned char kHasTargets = 2;

void CheckTargetCount(std::size_t count) {
    if (count > std::min<std::size_t>(0x7FFFFFFF, std::vector<vorn::Uuid>().max_size()))
        throw vorn::Exception("std::vector too long.");
}

} // namespace

VORNPROTO_DEFINE_MESSAGE_CLASS(NetMessage, vorn::Message)

bool NetMessage::registerProperty_() {
    PropertyAttributeHelper::registerPropertyAttribute(g_propertyAttributes_, L"fromAddress",
                                                       &NetMessage::m_FromAddress, L"From Address.");
    PropertyAttributeHelper::registerPropertyAttribute(g_propertyAttributes_, L"targetAddress",
                                                       &NetMessage::m_TargetAddress, L"Target Address.");
    return true;
}

void NetMessage::importFrom(vorn::InputStream& in) { in >> *this; }
void NetMessage::exportTo(vorn::OutputStream& out) const { out << *this; }

vorn::OutputStream& operator<<(vorn::OutputStream& out, const NetMessage& message) {
    const std::vector<vorn::Uuid>& targets = message.m_TargetAddress;
    const unsigned char flags = (message.m_FromAddress.isNil() ? 0 : kHasFrom) | (targets.empty() ? 0 : kHasTargets);
    out << flags;
    if (flags & kHasFrom) out << message.m_FromAddress;
    if (flags & kHasTargets) {
        CheckTargetCount(targets.size());
        out << vorn::Varint{static_cast<std::uint32_t>(targets.size())};
        for (const vorn::Uuid& target : targets) out << target;
    }
    return out;
}

vorn::InputStream& operator>>(vorn::InputStream& in, NetMessage& message) {
    unsigned char flags = 0;
    in >> flags;
    if (flags & kHasFrom) in >> message.m_FromAddress;
    if (flags & kHasTargets) {
        vorn::Varint count;
        in >> count;
        CheckTargetCount(count.value);
        if (count.value > in.available() / sizeof(vorn::Uuid)) throw vorn::Exception("std::vector invalid size.");
        message.m_TargetAddress.resize(count.value);
        for (vorn::Uuid& target : message.m_TargetAddress) in >> target;
    }
    return in;
}

VORNPROTO_DEFINE_MESSAGE_CLASS(Msg_NetCommand, NetMessage)

const vorn::MemberEntry<Msg_NetCommand> Msg_NetCommand::_mtbl[] = {
    vorn::MemberEntry<Msg_NetCommand>::base<NetMessage>(),
    vorn::MemberEntry<Msg_NetCommand>::member<&Msg_NetCommand::m_Data>(),
    {},
};

bool Msg_NetCommand::registerProperty_() {
    PropertyAttributeHelper::registerPropertyAttribute(g_propertyAttributes_, L"data", &Msg_NetCommand::m_Data,
                                                       L"data");
    return true;
}

void Msg_NetCommand::importFrom(vorn::InputStream& in) { vorn::readMtbl(in, *this, _mtbl); }
void Msg_NetCommand::exportTo(vorn::OutputStream& out) const { vorn::writeMtbl(out, *this, _mtbl); }

bool CCmdPackager_packageToBuffer(const CCmdPackager& packager, vorn::Buffer& buffer) {
    const Frame frame(Frame::kStream, packager);
    try {
        buffer.setBufferSize(static_cast<int>(frame.Size()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    frame.CopyTo(buffer.getBuffer());
    return true;
}

bool CCmdPackager_bufferToPackage(const vorn::Buffer& buffer, CCmdPackager& packager) {
    vorn::ViewStream in(buffer.view());
    return packager.Receive(in);
}

vorn::Handle<Msg_NetCommand> convertToNetMessage(const CCmdPackager* packager) {
    if (!packager) return {};
    const auto message = Msg_NetCommand::createInstance();
    return message && CCmdPackager_packageToBuffer(*packager, message->m_Data) ? message : nullptr;
}

vorn::SharedPtr<CCmdPackager> convertToNetCommand(const Msg_NetCommand* message) {
    if (!message) return {};
    try {
        const auto packager = std::make_shared<CCmdPackager>();
        return CCmdPackager_bufferToPackage(message->m_Data, *packager) ? packager : nullptr;
    } catch (const std::bad_alloc&) {
        return {};
    }
}
