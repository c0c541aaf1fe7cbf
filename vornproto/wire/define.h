#pragma once

#include <vornproto/wire/command.h>

// Each family lists its classes once, in its classes.h, as `X(kind, Class)`. The family's source passes
// `VORNPROTO_DEFINE` for `X` to define what the classes declared; tests and fuzzers walk the same list.
//
//   COMMAND      a command or a carrier
//   MESSAGE      `Write` and `Read` on the command packer
//   BODY_RECORD  `Write` and `Read` on the record packer
//   RECORD       `Write` and `Read` on both
//   TWIN         a message that inherits everything, and needs nothing defined
//
// A host defines a class of its own in one of its sources, with `VORNPROTO_DEFINE_COMMAND(Class)` or its like.

#define VORNPROTO_DEFINE(kind, Class) VORNPROTO_DEFINE_##kind(Class)

#define VORNPROTO_DEFINE_MESSAGE(Class) VORNPROTO_DETAIL_DEFINE_PAIR(Class, CCmdPackager)
#define VORNPROTO_DEFINE_BODY_RECORD(Class) VORNPROTO_DETAIL_DEFINE_PAIR(Class, CDataPackager)
#define VORNPROTO_DEFINE_RECORD(Class) VORNPROTO_DEFINE_MESSAGE(Class) VORNPROTO_DEFINE_BODY_RECORD(Class)
#define VORNPROTO_DEFINE_TWIN(Class)

#define VORNPROTO_DEFINE_COMMAND(Class)                                                                           \
    VORNPROTO_DETAIL_DEFINE_COMMAND_PAIR(Class)                                                                   \
    bool Class::Class##_Process(CCmdPackager* packager, vornproto::CommandCallback callback, unsigned long first, \
                                unsigned long second) {                                                           \
        Class command;                                                                                            \
        return vornproto::Process(command, packager, callback, first, second);                                    \
    }                                                                                                             \
    bool Class::Class##_ProcessSocket(CCommandSocket* socket, CCmdPackager* packager,                             \
                                      vornproto::SocketCommandCallback callback, unsigned long first,             \
                                      unsigned long second) {                                                     \
        Class command;                                                                                            \
        return vornproto::ProcessSocket(command, socket, packager, callback, first, second);                      \
    }

#define VORNPROTO_DETAIL_DEFINE_PAIR(Class, Packer)                                            \
    bool Class::Write(Packer* packer) const { return vornproto::WriteFields(*this, *packer); } \
    bool Class::Read(Packer* packer) { return vornproto::ReadFields(*this, *packer); }

#define VORNPROTO_DETAIL_DEFINE_COMMAND_PAIR(Class)                               \
    bool Class::Write(CCmdPackager* packer) const {                               \
        return CCmdHead::Write(packer) && vornproto::WriteFields(*this, *packer); \
    }                                                                             \
    bool Class::Read(CCmdPackager* packer) { return CCmdHead::Read(packer) && vornproto::ReadFields(*this, *packer); }

namespace vornproto {

// The work of the dispatch statics, given a new command.
bool Process(CCmdHead& command, CCmdPackager* packager, CommandCallback callback, unsigned long first,
             unsigned long second);
bool ProcessSocket(CCmdHead& command, CCommandSocket* socket, CCmdPackager* packager, SocketCommandCallback callback,
                   unsigned long first, unsigned long second);

} // namespace vornproto
