#pragma once

#include <vornproto/records/account_data.h>
#include <vornproto/records/account_global_data.h>
#include <vornproto/records/account_match_data.h>
#include <vornproto/wire/command.h>

// Log entries and profiling data.

/// Adds a general log entry.
struct CCmdAddLog : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text6, m_Text7, m_Text8, m_Text9, m_Text10;
    float m_fValue = 0;
    int m_Value5 = 0, m_Value6 = 0, m_Value7 = 0, m_Value8 = 0, m_Value9 = 0;

    VORNPROTO_COMMAND(CCmdAddLog, CCmdPlatform, 0x0054, m_Text1, m_Text2, m_Text3, m_Value1, m_Text4, m_Text5, m_Value2,
                      m_Value3, m_Text6, m_Text7, m_Text8, m_Text9, m_Text10, m_Value4, m_fValue, m_Value5, m_Value6,
                      m_Value7, m_Value8, m_Value9)
};

/// Logs an event of the lobby, with the player's records.
struct CCmdLogLobby : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    AccountGlobalData m_GlobalData;
    AccountData m_AccountData;

    VORNPROTO_COMMAND(CCmdLogLobby, CCmdPlatform, 0x005c, m_Text1, m_Text2, m_Text3, m_Text4, m_GlobalData,
                      m_AccountData)
};

/// Logs an event of a match, with the player's records.
struct CCmdLogMatch : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    AccountData m_AccountData;
    AccountGlobalData m_GlobalData;
    AccountMatchData3 m_MatchData;

    VORNPROTO_COMMAND(CCmdLogMatch, CCmdPlatform, 0x005e, m_Text1, m_Text2, m_Text3, m_Text4, m_AccountData,
                      m_GlobalData, m_MatchData)
};

/// Logs a payment, with the player's records.
struct CCmdLogPay : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text5, m_Text6;
    bool m_Flag = false;
    AccountGlobalData m_GlobalData;
    AccountData m_AccountData;

    VORNPROTO_COMMAND(CCmdLogPay, CCmdPlatform, 0x0060, m_Text1, m_Text2, m_Text3, m_Text4, m_Value1, m_Value2,
                      m_Value3, m_Value4, m_Text5, m_Text6, m_Flag, m_GlobalData, m_AccountData)
};

/// Reports measured values. `Read` adds them to what the lists already hold.
struct CCmdProfilerUsage : CCmdPlatform {
    std::vector<float> m_FloatValues;
    std::vector<unsigned long> m_UintValues;

    VORNPROTO_COMMAND(CCmdProfilerUsage, CCmdPlatform, 0x0900, ListWith<kKeepOld | kLenient>(m_FloatValues),
                      ListWith<kKeepOld | kLenient>(m_UintValues))
};

/// Switches profiling on or off.
struct CCmdProfilerEnable : CCmdPlatform {
    unsigned char m_Enable = 0;

    VORNPROTO_COMMAND(CCmdProfilerEnable, CCmdPlatform, 0x0901, m_Enable)
};
