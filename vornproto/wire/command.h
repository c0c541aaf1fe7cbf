#pragma once

#include <vornproto/wire/fields.h>

#include <cstdio>

class CCmdHead;
class CCommandSocket;

namespace vornproto {

// A host's callback gets the command, which lives only for the call, and two context values; each can hold a pointer.
using CommandCallback = void (*)(CCmdHead*, unsigned long, unsigned long);
using SocketCommandCallback = void (*)(CCommandSocket*, CCmdHead*, unsigned long, unsigned long);

} // namespace vornproto

/// The root of all commands. The id and the addresses travel in the frame, the version and the index in the payload.
class CCmdHead : public vornproto::Addressed {
public:
    explicit CCmdHead(unsigned short id) : m_ID(id) {}
    CCmdHead(const CCmdHead&) = default;
    CCmdHead& operator=(const CCmdHead&) = default;
    virtual ~CCmdHead();

    // A command that is neither a platform nor a system command has no client address and no account name.
    virtual void SetClientAddress(const vorn::Uuid&) {}
    virtual void SetAccountName(const vorn::String&) {}
    virtual vorn::Uuid GetClientAddress() const { return {}; }
    virtual vorn::String GetAccountName() const { return {}; }

    /// Appends the payload, and gives the packager the command's id and addresses.
    virtual bool Write(CCmdPackager* packager) const;
    /// Fails for a packager with another id and for another head version. It may leave bytes unread.
    virtual bool Read(CCmdPackager* packager);
    /// Prints the fields of the few commands that override it.
    virtual void OutDebug(std::FILE*) const {}

    /// False without a socket.
    bool Send(CCommandSocket* socket) const;

    unsigned short GetID() const { return m_ID; }
    unsigned short GetClientIndex() const { return m_ClientIndex; }
    void SetClientIndex(unsigned short index) { m_ClientIndex = index; }

    unsigned short m_HeadVersion = 2;
    unsigned short m_ID;
    unsigned short m_ClientIndex = 0;

    // A command's field list is what follows the head.
    VORNPROTO_FIELDS()
};

namespace vornproto {

/// A command that travels on behalf of a client.
class ClientCommand : public CCmdHead {
public:
    explicit ClientCommand(unsigned short id) : CCmdHead(id) {}

    void SetClientAddress(const vorn::Uuid& address) override { m_ClientAddress = address; }
    void SetAccountName(const vorn::String& name) override { m_AccountName = name; }
    vorn::Uuid GetClientAddress() const override { return m_ClientAddress; }
    vorn::String GetAccountName() const override { return m_AccountName; }

    vorn::Uuid m_ClientAddress;
    vorn::String m_AccountName;

    VORNPROTO_FIELDS(m_ClientAddress, m_AccountName)
    VORNPROTO_DETAIL_PAIR(, CCmdPackager, override)
};

} // namespace vornproto

/// The base of the commands between clients and the platform.
class CCmdPlatform : public vornproto::ClientCommand {
public:
    using ClientCommand::ClientCommand;
};

/// The base of the commands between servers.
class CCmdSystem : public vornproto::ClientCommand {
public:
    using ClientCommand::ClientCommand;
};

/// A command with a fixed id, whose fields follow those of `Base`.
///
/// It gets `kID`, a default constructor, copies in place of moves, `Write`, `Read`, and the statics to install in the
/// dispatchers: `Class_Process` and `Class_ProcessSocket`. Those build the command on the stack, read it, insist that
/// no byte is left, and call the callback; or else log a parse error and return false.
#define VORNPROTO_COMMAND(Class, Base, id, ...)                                                                        \
    Class() : Base(id) {}                                                                                              \
    static constexpr unsigned short kID = id;                                                                          \
    Class(const Class&) = default;                                                                                     \
    Class& operator=(const Class&) = default;                                                                          \
    VORNPROTO_DERIVED_FIELDS(Base, __VA_ARGS__)                                                                        \
    VORNPROTO_DETAIL_PAIR(, CCmdPackager, override)                                                                    \
    static bool Class##_Process(CCmdPackager*, vornproto::CommandCallback, unsigned long, unsigned long);              \
    static bool Class##_ProcessSocket(CCommandSocket*, CCmdPackager*, vornproto::SocketCommandCallback, unsigned long, \
                                      unsigned long);

/// The same with a constructor that takes the id, so that the payload can travel under another.
#define VORNPROTO_COMMAND_WITH_ID(Class, Base, id, ...)           \
    explicit Class(unsigned short commandId) : Base(commandId) {} \
    VORNPROTO_COMMAND(Class, Base, id, __VA_ARGS__)
