#pragma once

#include <vornproto/records/account_data.h>
#include <vornproto/records/account_match_data.h>
#include <vornproto/wire/command.h>

// Saving and maintaining an account.

/// Hands over an account record to be saved.
struct CCmdSaveAccount : CCmdPlatform {
    AccountData m_AccountData;

    VORNPROTO_COMMAND(CCmdSaveAccount, CCmdPlatform, 0x0043, m_AccountData)
};

/// Asks for maintenance of an account.
struct CCmdMaintainRequest : CCmdPlatform {
    int m_Value = 0;
    vorn::String m_Text;

    VORNPROTO_COMMAND(CCmdMaintainRequest, CCmdPlatform, 0x0083, m_Value, m_Text)
};

/// Answers a maintenance request, with the account and its match season.
struct CCmdMaintainReply : CCmdPlatform {
    int m_Value = 0;
    vorn::String m_Text1, m_Text2;
    AccountData m_AccountData;
    AccountMatchData3 m_MatchData;

    VORNPROTO_COMMAND(CCmdMaintainReply, CCmdPlatform, 0x0084, m_Value, m_Text2, m_Text1, m_AccountData, m_MatchData)
};
