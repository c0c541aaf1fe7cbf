#pragma once

#include <vornproto/records/account_data.h>
#include <vornproto/records/account_global_data.h>
#include <vornproto/records/account_home_data.h>

// What a game's home feature and its server say to each other.

/// Asks to load the home data.
struct HomePack_LoadData_Request {
    AccountData m_AccountData;

    VORNPROTO_PLAIN_MESSAGE(m_AccountData)
};

/// Answers the request to load the home data.
struct HomePack_LoadData_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1;
    AccountHomeData m_HomeData;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Flag1, m_HomeData)
};

/// Asks to save the home data.
struct HomePack_SaveData_Request {
    AccountGlobalData m_GlobalData;
    AccountHomeData m_HomeData;

    VORNPROTO_PLAIN_MESSAGE(m_HomeData, m_GlobalData)
};

/// Answers the request to save the home data.
struct HomePack_SaveData_Reply {
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1)
};

/// Asks to start a home game.
struct HomePack_StartGame_Request {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Value3, m_Value4, m_Value5, m_Text1, m_Text2)
};

/// Answers the request to start a home game.
struct HomePack_StartGame_Reply {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    AccountData m_AccountData;
    AccountHomeData m_HomeData;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Value3, m_AccountData, m_HomeData, m_Text1)
};

/// Asks to end a home game.
struct HomePack_EndGame_Request {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;
    float m_fValue1 = 0, m_fValue2 = 0;
    bool m_Flag1 = false, m_Flag2 = false;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Value3, m_Value4, m_Value5, m_fValue1, m_fValue2, m_Flag1, m_Flag2, m_Text1)
};

/// Answers the request to end a home game.
struct HomePack_EndGame_Reply {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    bool m_Flag1 = false, m_Flag2 = false, m_Flag3 = false;
    int m_Value5 = 0, m_Value6 = 0, m_Value7 = 0, m_Value8 = 0, m_Value9 = 0, m_Value10 = 0, m_Value11 = 0,
        m_Value12 = 0, m_Value13 = 0, m_Value14 = 0, m_Value15 = 0, m_Value16 = 0, m_Value17 = 0;
    vorn::String m_Text1;
    AccountData m_AccountData;
    AccountGlobalData m_GlobalData;
    AccountHomeData m_HomeData;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Value3, m_Value4, m_Flag1, m_Flag2, m_Value5, m_Value6, m_Value7, m_Value8,
                      m_Value9, m_Value10, m_Value11, m_Value12, m_Value13, m_Value14, m_Value15, m_Value16, m_Value17,
                      m_Flag3, m_AccountData, m_GlobalData, m_HomeData, m_Text1)
};

/// Asks for the countdown time.
struct HomePack_CountdownTime_Request {
    VORNPROTO_MESSAGE()
};

/// The countdown time.
struct HomePack_CountdownTime_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0;
    AccountHomeData m_HomeData;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, m_HomeData)
};

/// Asks to jump off.
struct HomePack_JumpOff_Request {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    bool m_Flag1 = false;
    AccountData m_AccountData;
    AccountHomeData m_HomeData;

    VORNPROTO_MESSAGE(m_Value3, m_Flag1, m_Value1, m_Value2, m_Value4, m_AccountData, m_HomeData)
};

/// Answers the request to jump off.
struct HomePack_JumpOff_Reply {
    vorn::String m_Text1;
    bool m_Flag1 = false;
    int m_Value1 = 0;
    AccountData m_AccountData;
    AccountHomeData m_HomeData;

    VORNPROTO_MESSAGE(m_Flag1, m_Value1, m_AccountData, m_HomeData, m_Text1)
};

/// Asks to give a direct reward.
struct HomePack_DirectReWard_Request {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    AccountData m_AccountData;
    AccountHomeData m_HomeData;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Value3, m_AccountData, m_HomeData)
};

/// Answers the request to give a direct reward.
struct HomePack_DirectReWard_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    AccountData m_AccountData;
    AccountHomeData m_HomeData;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, m_Value2, m_Value3, m_AccountData, m_HomeData)
};

/// Asks to unlock a game.
struct HomePack_UnlockGame_Request {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    AccountData m_AccountData;
    AccountHomeData m_HomeData;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Value3, m_AccountData, m_HomeData)
};

/// Answers the request to unlock a game.
struct HomePack_UnlockGame_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    AccountData m_AccountData;
    AccountHomeData m_HomeData;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, m_Value2, m_Value3, m_AccountData, m_HomeData)
};

/// Asks for the player list.
struct HomePack_GetPlayerList_Request {
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Value1)
};

/// The player list.
struct HomePack_GetPlayerList_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0;
    std::array<int, 101> m_Array1{};

    VORNPROTO_MESSAGE(m_Text1, m_Value1, m_Array1)
};

/// Asks for the list of player numbers.
struct HomePack_PlayerNumList_Request {
    VORNPROTO_PLAIN_MESSAGE()
};

/// The list of player numbers.
struct HomePack_PlayerNumList_Reply {
    vorn::String m_Text1;
    std::map<int, int> m_Map1;

    VORNPROTO_PLAIN_MESSAGE(Emptied(m_Map1), m_Text1, Map(m_Map1))
};

/// Asks to do the daily clearing.
struct HomePack_ClearDaily_Request {
    int m_Value1 = 0;
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1)
};

/// Answers the request to do the daily clearing.
struct HomePack_ClearDaily_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;
    AccountHomeData m_HomeData;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, m_Text2, m_HomeData)
};
