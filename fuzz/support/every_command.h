#pragma once

#include <vornproto/classes.h>
#include <vornproto/wire/analyser.h>

namespace fuzz {

/// Both dispatchers, with every command installed. A command that is delivered is written again.
struct EveryCommand {
    EveryCommand() {
#define INSTALL(kind, Class) INSTALL_##kind(Class)
#define INSTALL_MESSAGE(Class)
#define INSTALL_TWIN(Class)
#define INSTALL_RECORD(Class)
#define INSTALL_BODY_RECORD(Class)
#define INSTALL_COMMAND(Class)                                    \
    plain.Install(Class::kID, Class::Class##_Process, OnCommand); \
    stream.Install(Class::kID, Class::Class##_ProcessSocket, OnSocketCommand);
        VORNPROTO_ALL_CLASSES(INSTALL)
    }

    static void OnCommand(CCmdHead* command, unsigned long, unsigned long) {
        ++delivered;
        CCmdPackager packager;
        command->Write(&packager);
    }
    static void OnSocketCommand(CCommandSocket* socket, CCmdHead* command, unsigned long, unsigned long) {
        ++delivered;
        command->Send(socket);
    }

    static inline unsigned delivered = 0;
    CCmdAnalyser plain;
    CCmdAnalyserSocket stream;
};

} // namespace fuzz
