#pragma once

#include <vornproto/framework/core/member_table.h>
#include <vornproto/net/message_class.h>
#include <vornproto/wire/cmd_packager.h>

/// A session message with a source and any number of targets: the properties "fromAddress" and "targetAddress".
class NetMessage : public vorn::Message {
public:
    const wchar_t* getClassTimestamp() const override { return L"Wed Oct 25 11:22:55 2023"; }

    vorn::Uuid m_FromAddress;
    std::vector<vorn::Uuid> m_TargetAddress;

    VORNPROTO_MESSAGE_CLASS(NetMessage)

protected:
    NetMessage() = default;
};

// A flags byte; with its bit 0 the source, unless that is nil; with its bit 1 a `vorn::Varint` count and the targets,
// unless there are none. Reading leaves an absent part as it was. Both throw `vorn::Exception`.
vorn::OutputStream& operator<<(vorn::OutputStream& out, const NetMessage& message);
vorn::InputStream& operator>>(vorn::InputStream& in, NetMessage& message);

/// The message in which a command crosses a session. Its property "data" holds the command's stream frame.
class Msg_NetCommand : public NetMessage {
public:
    vorn::Buffer m_Data;

    VORNPROTO_MESSAGE_CLASS(Msg_NetCommand)

private:
    Msg_NetCommand() = default;

    static const vorn::MemberEntry<Msg_NetCommand> _mtbl[];
};

/// Replaces the buffer's bytes with the packager's stream frame. False when memory runs out.
bool CCmdPackager_packageToBuffer(const CCmdPackager& packager, vorn::Buffer& buffer);
/// Reads the stream frame that the buffer begins with. A failure is logged.
bool CCmdPackager_bufferToPackage(const vorn::Buffer& buffer, CCmdPackager& packager);

/// Empty for a null packager. The command's addresses travel in the frame, so those of the message stay empty.
vorn::Handle<Msg_NetCommand> convertToNetMessage(const CCmdPackager* packager);
/// Empty for a null message, and for one whose data does not begin with a whole frame.
vorn::SharedPtr<CCmdPackager> convertToNetCommand(const Msg_NetCommand* message);
