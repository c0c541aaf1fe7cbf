#pragma once

#include <vornproto/records/account_data.h>
#include <vornproto/records/account_global_data.h>
#include <vornproto/wire/command.h>

// How a player comes and goes.

/// Logs a player in.
struct CCmdLogin : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_COMMAND(CCmdLogin, CCmdPlatform, 0x0013, m_Text2, m_Text3, m_Text4, m_Text1, m_Text5)
};

/// Accepts a login, with the account-wide record.
struct CCmdLoginSuccess : CCmdPlatform {
    vorn::Uuid m_Uuid;
    AccountGlobalData m_GlobalData;
    int m_Value = 0;

    VORNPROTO_COMMAND(CCmdLoginSuccess, CCmdPlatform, 0x0014, m_Uuid, m_GlobalData, m_Value)
};

/// Refuses a login.
struct CCmdLoginFail : CCmdPlatform {
    vorn::String m_Text;
    int m_Value = 0;

    VORNPROTO_COMMAND(CCmdLoginFail, CCmdPlatform, 0x0015, m_Text, m_Value)
};

/// Logs a player out, with the account's records.
struct CCmdLogout : CCmdPlatform {
    int m_Value = 0;
    vorn::String m_Text;
    AccountData m_AccountData;
    AccountGlobalData m_GlobalData;

    VORNPROTO_COMMAND_WITH_ID(CCmdLogout, CCmdPlatform, 0x0016, m_Value, m_Text, m_GlobalData, m_AccountData)
};

/// Kicks an account out.
struct CCmdAccountKickOut : CCmdPlatform {
    VORNPROTO_COMMAND_WITH_ID(CCmdAccountKickOut, CCmdPlatform, 0x0017)
};

/// Asks about a login's state.
struct CCmdLoginStateRequest : CCmdPlatform {
    VORNPROTO_COMMAND(CCmdLoginStateRequest, CCmdPlatform, 0x0045)
};

/// Answers the question about a login's state.
struct CCmdLoginStateReply : CCmdPlatform {
    VORNPROTO_COMMAND(CCmdLoginStateReply, CCmdPlatform, 0x0046)
};

/// Asks to switch to another account.
struct CCmdSwitchAccount : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6;
    int m_Value1 = 0, m_Value2 = 0;
    bool m_Flag = false;

    VORNPROTO_COMMAND(CCmdSwitchAccount, CCmdPlatform, 0x0024, m_Text2, m_Text3, m_Value2, m_Text1, m_Text4, m_Text5,
                      m_Text6, m_Flag, m_Value1)
};

/// Confirms a switch of account, with the account-wide record.
struct CCmdSwitchAccountSuccess : CCmdPlatform {
    vorn::Uuid m_Uuid;
    AccountGlobalData m_GlobalData;
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_COMMAND(CCmdSwitchAccountSuccess, CCmdPlatform, 0x0025, m_Uuid, m_Value1, m_GlobalData, m_Value2)
};

/// Refuses a switch of account.
struct CCmdSwitchAccountFail : CCmdPlatform {
    vorn::String m_Text;
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_COMMAND(CCmdSwitchAccountFail, CCmdPlatform, 0x0026, m_Text, m_Value2, m_Value1)
};
