#pragma once

#include <vornproto/commands/account/server_info.h>

#define VORNPROTO_ACCOUNT_CLASSES(X)   \
    X(COMMAND, CCmdServerEcho)         \
    X(COMMAND, CCmdServerEchoReply)    \
    X(COMMAND, CCmdServerInfoRequest)  \
    X(COMMAND, CCmdServerInfoResponse) \
    X(COMMAND, CCmdHostnameRequest)    \
    X(COMMAND, CCmdHostnameResponse)
