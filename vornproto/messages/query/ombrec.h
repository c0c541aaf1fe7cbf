#pragma once

#include <vornproto/messages/query/ombrec_items.h>

// The query tool's statistics of Ombrec.

/// Asks for one player's details.
struct QT_OmbrecPlayer_Request {
    vorn::String m_Text1, m_Text2;
    unsigned short m_Word1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Word1)
};

/// One player's details.
struct QT_OmbrecPlayer_Reply {
    vorn::String m_Text1;
    std::vector<CPlayerInfoItem> m_List1;
    unsigned short m_Word1 = 0;
    std::uint32_t m_Dword1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Word1, m_Dword1, List(m_List1))
};

/// Asks for the ranking.
struct QT_OmbrecRank_Request {
    unsigned short m_Word1 = 0, m_Word2 = 0;

    VORNPROTO_MESSAGE(m_Word1, m_Word2)
};

/// The ranking.
struct QT_OmbrecRank_Reply {
    vorn::String m_Text1;
    std::vector<CRankItem> m_List1;
    unsigned short m_Word1 = 0, m_Word2 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Word1, m_Word2, List(m_List1))
};

/// Asks for the statistics of activated players.
struct QT_Ombrec_ActivatePlayer_Request {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2)
};

/// The statistics of activated players.
struct QT_Ombrec_ActivatePlayer_Reply {
    vorn::String m_Text1;
    std::vector<CPlayerItem> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, Rows(m_List1))
};

/// Asks for the statistics of new players.
struct QT_Ombrec_NewPlayer_Request {
    vorn::String m_Text1, m_Text2;
    unsigned char m_Byte1 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Byte1)
};

/// The statistics of new players.
struct QT_Ombrec_NewPlayer_Reply {
    vorn::String m_Text1;
    std::vector<CPlayerItem> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, Rows(m_List1))
};

/// Asks for the statistics of recharge counts.
struct QT_Ombrec_RechargeCount_Request {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2)
};

/// The statistics of recharge counts.
struct QT_Ombrec_RechargeCount_Reply {
    vorn::String m_Text1;
    std::vector<CRechargeCountItem> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, Rows(m_List1))
};

/// Asks for the statistics of batter counts.
struct QT_Ombrec_BatterCount_Request {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2)
};

/// The statistics of batter counts.
struct QT_Ombrec_BatterCount_Reply {
    vorn::String m_Text1;
    std::vector<CBatterCountItem> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, Rows(m_List1))
};

/// Asks for the statistics of movie upgrades.
struct QT_Ombrec_MovieUpgrade_Request {
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Text3)
};

/// The statistics of movie upgrades.
struct QT_Ombrec_MovieUpgrade_Reply {
    vorn::String m_Text1;
    std::vector<CMovieUpgradeItem> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, Rows(m_List1))
};

/// Asks for the statistics of diamonds gained.
struct QT_Ombrec_DiamondsGain_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3)
};

/// The statistics of diamonds gained.
struct QT_Ombrec_DiamondsGain_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;
    std::vector<CDiamondsGainItem> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, Rows(m_List1))
};

/// Asks for the statistics of diamonds consumed.
struct QT_Ombrec_DiamondsConsume_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3)
};

/// The statistics of diamonds consumed.
struct QT_Ombrec_DiamondsConsume_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;
    std::vector<CDiamondsConsumeItem> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, Rows(m_List1))
};

/// Asks for the statistics of U-fragments gained.
struct QT_Ombrec_UFragmentsGain_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3)
};

/// The statistics of U-fragments gained.
struct QT_Ombrec_UFragmentsGain_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;
    std::vector<CUFragmentsGainItem> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, Rows(m_List1))
};

/// Asks for the statistics of U-fragments consumed.
struct QT_Ombrec_UFragmentsConsume_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3)
};

/// The statistics of U-fragments consumed.
struct QT_Ombrec_UFragmentsConsume_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;
    std::vector<CUFragmentsConsumeItem> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, Rows(m_List1))
};
