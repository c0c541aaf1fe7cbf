#pragma once

#include <vornproto/records/account_data.h>
#include <vornproto/records/account_match_data.h>

// The match pack's best-family rounds.

/// Asks to enter the best-family rounds.
struct MatchPack_EnterBestFamily_Request {
    bool m_Flag1 = false;
    vorn::String m_Text1;
    AccountData m_AccountData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_AccountData, m_Flag1)
};

/// Answers the request to enter the best-family rounds.
struct MatchPack_EnterBestFamily_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1, m_Text2;
    AccountData m_AccountData;
    AccountMatchData3 m_MatchData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_AccountData, m_MatchData, m_Flag1)
};

/// Asks to leave the best-family rounds.
struct MatchPack_ExitBestFamily_Request {
    vorn::String m_Text1;
    AccountMatchData3 m_MatchData;
    AccountData m_AccountData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_MatchData, m_AccountData)
};

/// Answers the request to leave the best-family rounds.
struct MatchPack_ExitBestFamily_Reply {
    vorn::String m_Text1, m_Text2;
    AccountMatchData3 m_MatchData;
    AccountData m_AccountData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_MatchData, m_AccountData)
};

/// Asks to check a game result.
struct MatchPack_BestFamilyCheckGameResult_Request {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0;
    char m_Byte1 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Value2, m_Value1, m_Byte1)
};

/// Answers the request to check a game result.
struct MatchPack_BestFamilyCheckGameResult_Reply {
    vorn::String m_Text1, m_Text2;
    AccountMatchData3 m_MatchData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_MatchData)
};

/// Asks for the countdown time.
struct MatchPack_BestFamilyCountDownTime_Request {
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1)
};

/// The countdown time.
struct MatchPack_BestFamilyCountDownTime_Reply {
    vorn::String m_Text1, m_Text2;
    AccountMatchData3 m_MatchData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_MatchData)
};

/// Tells of a changed countdown time.
struct MatchPack_ModifyCountDownTime_Reply {
    vorn::String m_Text1, m_Text2;
    AccountMatchData3 m_MatchData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_MatchData)
};

/// Asks to play the tiger machine.
struct MatchPack_BestFamilyTigerMachine_Request {
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1)
};

/// Answers the request to play the tiger machine.
struct MatchPack_BestFamilyTigerMachine_Reply {
    vorn::String m_Text1, m_Text2;
    AccountMatchData3 m_MatchData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_MatchData)
};

/// A request about a best-family task.
struct MatchPack_BestFamilyTask_Request {
    vorn::String m_Text1;
    int m_Value1 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Value1)
};

/// Answers a request about a best-family task.
struct MatchPack_BestFamilyTask_Reply {
    vorn::String m_Text1, m_Text2;
    AccountMatchData3 m_MatchData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_MatchData)
};

/// Asks to throw random dice.
struct MatchPack_BestFamilyRandomDice_Request {
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1)
};

/// Answers the request to throw random dice.
struct MatchPack_BestFamilyRandomDice_Reply {
    vorn::String m_Text1, m_Text2;
    AccountMatchData3 m_MatchData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_MatchData)
};

/// Asks to set the dice.
struct MatchPack_BestFamilySetDice_Request {
    vorn::String m_Text1;
    int m_Value1 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Value1)
};

/// Answers the request to set the dice.
struct MatchPack_BestFamilySetDice_Reply {
    vorn::String m_Text1, m_Text2;
    AccountMatchData3 m_MatchData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_MatchData)
};
