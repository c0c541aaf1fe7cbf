#pragma once

#include <vornproto/records/account_data.h>
#include <vornproto/records/account_global_data.h>
#include <vornproto/records/account_match_data.h>
#include <vornproto/wire/command.h>

// What a game and the platform tell each other while a player plays.

/// Asks to finish a mission.
struct CCmdRequestFinishMission : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_COMMAND(CCmdRequestFinishMission, CCmdPlatform, 0x0033, m_Value1, m_Value2)
};

/// Answers the finishing of a mission, with the account record.
struct CCmdReplyFinishMission : CCmdPlatform {
    bool m_Flag1 = true;
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0;
    AccountData m_AccountData;

    VORNPROTO_COMMAND(CCmdReplyFinishMission, CCmdPlatform, 0x0034, m_Text1, m_Flag1, m_Value1, m_Value2, m_AccountData)
};

/// Asks to save today's mission.
struct CCmdRequestSaveTodayMission : CCmdPlatform {
    vorn::String m_Text1;

    VORNPROTO_COMMAND(CCmdRequestSaveTodayMission, CCmdPlatform, 0x0035, m_Text1)
};

/// Answers the saving of today's mission, with the account record.
struct CCmdReplySaveTodayMission : CCmdPlatform {
    vorn::String m_Text1;
    AccountData m_AccountData;

    VORNPROTO_COMMAND(CCmdReplySaveTodayMission, CCmdPlatform, 0x0036, m_Text1, m_AccountData)
};

/// Makes a request about a player's energy.
struct CCmdEnergyRequest : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;

    VORNPROTO_COMMAND(CCmdEnergyRequest, CCmdPlatform, 0x0037, m_Value1, m_Value2, m_Value3, m_Value4)
};

/// Answers an energy request.
struct CCmdEnergyReply : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    float m_fValue1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_COMMAND(CCmdEnergyReply, CCmdPlatform, 0x0038, m_Value1, m_Value2, m_Value3, m_fValue1, m_Text1, m_Text2)
};

/// Sends a message.
struct CCmdMessageSend : CCmdPlatform {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_COMMAND(CCmdMessageSend, CCmdPlatform, 0x0039, m_Value1, m_Text1, m_Text2, m_Text3)
};

/// Delivers a message.
struct CCmdMessageRecv : CCmdPlatform {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_COMMAND(CCmdMessageRecv, CCmdPlatform, 0x003a, m_Value1, m_Text1, m_Text2, m_Text3)
};

/// Asks to start a game.
struct CCmdRequestStartGame : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_COMMAND(CCmdRequestStartGame, CCmdPlatform, 0x003b, m_Value1, m_Value2, m_Value3, m_Value4, m_Value5,
                      m_Text1, m_Text2)
};

/// Answers the start of a game, with the account record.
struct CCmdReplyStartGame : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    AccountData m_AccountData;
    vorn::String m_Text1;

    VORNPROTO_COMMAND(CCmdReplyStartGame, CCmdPlatform, 0x003c, m_Value1, m_Text1, m_Value2, m_Value3, m_AccountData)
};

/// Asks to end a game.
struct CCmdRequestEndGame : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;
    float m_fValue1 = 0, m_fValue2 = 0;
    bool m_Flag1 = false, m_Flag2 = false;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_COMMAND(CCmdRequestEndGame, CCmdPlatform, 0x003d, m_Value1, m_Value2, m_Value3, m_Value4, m_Value5,
                      m_fValue1, m_fValue2, m_Flag1, m_Flag2, m_Text2, m_Text1)
};

/// Answers the end of a game, with the account's records.
struct CCmdReplyEndGame : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    bool m_Flag1 = false, m_Flag2 = false, m_Flag3 = false;
    int m_Value5 = 0, m_Value6 = 0, m_Value7 = 0, m_Value8 = 0, m_Value9 = 0, m_Value10 = 0, m_Value11 = 0;
    int m_Value12 = 0, m_Value13 = 0, m_Value14 = 0, m_Value15 = 0, m_Value16 = 0, m_Value17 = 0;
    vorn::String m_Text1;
    AccountData m_AccountData;
    AccountMatchData3 m_MatchData;
    AccountGlobalData m_GlobalData;

    VORNPROTO_COMMAND(CCmdReplyEndGame, CCmdPlatform, 0x003e, m_Value1, m_Value2, m_Value3, m_Value4, m_Flag1, m_Flag2,
                      m_Value5, m_Value6, m_Value7, m_Value8, m_Value9, m_Value10, m_Value11, m_Value12, m_Value13,
                      m_Value14, m_Value15, m_Value16, m_Value17, m_Flag3, m_AccountData, m_MatchData, m_GlobalData,
                      m_Text1)
};
