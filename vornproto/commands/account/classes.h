#pragma once

#include <vornproto/commands/account/credentials.h>
#include <vornproto/commands/account/login.h>
#include <vornproto/commands/account/logs.h>
#include <vornproto/commands/account/maintenance.h>
#include <vornproto/commands/account/payment.h>
#include <vornproto/commands/account/server_info.h>
#include <vornproto/commands/account/server_list.h>
#include <vornproto/commands/account/server_registry.h>

#define VORNPROTO_ACCOUNT_CLASSES(X)          \
    X(COMMAND, CCmdFindPassword)              \
    X(COMMAND, CCmdFindPasswordSuccess)       \
    X(COMMAND, CCmdFindPasswordFail)          \
    X(COMMAND, CCmdUpdatePassword)            \
    X(COMMAND, CCmdUpdatePasswordSuccess)     \
    X(COMMAND, CCmdUpdatePasswordFail)        \
    X(COMMAND, CCmdBindPhone)                 \
    X(COMMAND, CCmdBindPhoneSuccess)          \
    X(COMMAND, CCmdBindPhoneFail)             \
    X(COMMAND, CCmdQueryPhoneRequest)         \
    X(COMMAND, CCmdQueryPhoneReply)           \
    X(COMMAND, CCmdBindThirdAccountRequest)   \
    X(COMMAND, CCmdBindThirdAccountReply)     \
    X(COMMAND, CCmdLogin)                     \
    X(COMMAND, CCmdLoginSuccess)              \
    X(COMMAND, CCmdLoginFail)                 \
    X(COMMAND, CCmdLogout)                    \
    X(COMMAND, CCmdAccountKickOut)            \
    X(COMMAND, CCmdLoginStateRequest)         \
    X(COMMAND, CCmdLoginStateReply)           \
    X(COMMAND, CCmdSwitchAccount)             \
    X(COMMAND, CCmdSwitchAccountSuccess)      \
    X(COMMAND, CCmdSwitchAccountFail)         \
    X(COMMAND, CCmdAddLog)                    \
    X(COMMAND, CCmdLogLobby)                  \
    X(COMMAND, CCmdLogMatch)                  \
    X(COMMAND, CCmdLogPay)                    \
    X(COMMAND, CCmdProfilerUsage)             \
    X(COMMAND, CCmdProfilerEnable)            \
    X(COMMAND, CCmdSaveAccount)               \
    X(COMMAND, CCmdMaintainRequest)           \
    X(COMMAND, CCmdMaintainReply)             \
    X(COMMAND, CCmdCurrencyQuery)             \
    X(COMMAND, CCmdCurrencyReply)             \
    X(COMMAND, CCmdCurrencyAdd)               \
    X(COMMAND, CCmdOrderRequest)              \
    X(COMMAND, CCmdOrderReturn)               \
    X(COMMAND, CCmdBillSuccess)               \
    X(COMMAND, CCmdPayOrderQuery)             \
    X(COMMAND, CCmdPayOrderReply)             \
    X(COMMAND, CCmdPayPrice)                  \
    X(COMMAND, CCmdRequestPaytoKen)           \
    X(COMMAND, CCmdReplayPaytoKen)            \
    X(COMMAND, CCmdXCardRequest)              \
    X(COMMAND, CCmdXCardReply)                \
    X(COMMAND, CCmdVantrelInfoRequest)        \
    X(COMMAND, CCmdVantrelInfoResponse)       \
    X(COMMAND, CCmdServerEcho)                \
    X(COMMAND, CCmdServerEchoReply)           \
    X(COMMAND, CCmdServerInfoRequest)         \
    X(COMMAND, CCmdServerInfoResponse)        \
    X(COMMAND, CCmdHostnameRequest)           \
    X(COMMAND, CCmdHostnameResponse)          \
    X(RECORD, PlatformServerInfo)             \
    X(COMMAND, CCmdServerListRequest)         \
    X(COMMAND, CCmdServerListReply)           \
    X(COMMAND, CCmdSelectServerRequest)       \
    X(COMMAND, CCmdSelectServerReply)         \
    X(COMMAND, CCmdInGamePlayerCountRequest)  \
    X(COMMAND, CCmdInGamePlayerCountResponse) \
    X(COMMAND, CCmdPlayerCountOnLineRequest)  \
    X(COMMAND, CCmdPlayerCountOnLineResponse) \
    X(COMMAND, CCmdServerRegister)            \
    X(COMMAND, CCmdServerRegisterSuccess)     \
    X(COMMAND, CCmdServerRegisterFail)        \
    X(COMMAND, CCmdServerUnregister)          \
    X(COMMAND, CCmdServerHello)               \
    X(COMMAND, CCmdServerHelloReply)          \
    X(COMMAND, CCmdServerNewNotify)           \
    X(COMMAND, CCmdServerFadeNotify)          \
    X(COMMAND, CCmdServerGUIDFade)            \
    X(COMMAND, CCmdServerBusy)
