#pragma once

#include <vornproto/wire/fields.h>

// Statistics of DORVA.

namespace vornproto::twins {

/// Asks for the match-coin statistics.
struct DORVA_MatchCoin_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The match-coin statistics.
struct DORVA_MatchCoin_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2, m_Column3, m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};

/// Asks for the user-loss statistics.
struct DORVA_UserLoss_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The user-loss statistics.
struct DORVA_UserLoss_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2, m_Column3, m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};

/// Asks for the server-stress statistics.
struct DORVA_ServerStress_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The server-stress statistics.
struct DORVA_ServerStress_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2, m_Column3, m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};

/// Asks for the pay statistics.
struct DORVA_Pay_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The pay statistics.
struct DORVA_Pay_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2, m_Column3;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3))
};

/// Asks for the cumulative-score statistics.
struct DORVA_CumulateScore_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The cumulative-score statistics.
struct DORVA_CumulateScore_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2))
};

/// Asks for the group statistics.
struct DORVA_Group_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The group statistics.
struct DORVA_Group_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7))
};

/// Asks for the entry statistics.
struct DORVA_Enter_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The entry statistics.
struct DORVA_Enter_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8, m_Column9, m_Column10;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column6, m_Column7, m_Column5,
                                    m_Column8, m_Column9, m_Column10))
};

/// Asks for statistics.
struct Statistical_Request {
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3)
};

/// Rows of the statistics table.
struct DORVA_Statistical_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};

/// The figures of the overview.
struct DORVA_Overview_Reply {
    vorn::String m_Text1;
    std::vector<int> m_Column1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1))
};

} // namespace vornproto::twins

// These messages as the query tool's classes.
struct QT_DORVA_MatchCoin_Request : vornproto::twins::DORVA_MatchCoin_Request {};
struct QT_DORVA_MatchCoin_Reply : vornproto::twins::DORVA_MatchCoin_Reply {};
struct QT_DORVA_UserLoss_Request : vornproto::twins::DORVA_UserLoss_Request {};
struct QT_DORVA_UserLoss_Reply : vornproto::twins::DORVA_UserLoss_Reply {};
struct QT_DORVA_ServerStress_Request : vornproto::twins::DORVA_ServerStress_Request {};
struct QT_DORVA_ServerStress_Reply : vornproto::twins::DORVA_ServerStress_Reply {};
struct QT_DORVA_Pay_Request : vornproto::twins::DORVA_Pay_Request {};
struct QT_DORVA_Pay_Reply : vornproto::twins::DORVA_Pay_Reply {};
struct QT_DORVA_CumulateScore_Request : vornproto::twins::DORVA_CumulateScore_Request {};
struct QT_DORVA_CumulateScore_Reply : vornproto::twins::DORVA_CumulateScore_Reply {};
struct QT_DORVA_Group_Request : vornproto::twins::DORVA_Group_Request {};
struct QT_DORVA_Group_Reply : vornproto::twins::DORVA_Group_Reply {};
struct QT_DORVA_Enter_Request : vornproto::twins::DORVA_Enter_Request {};
struct QT_DORVA_Enter_Reply : vornproto::twins::DORVA_Enter_Reply {};
struct QT_Statistical_Request : vornproto::twins::Statistical_Request {};
struct QT_DORVA_Statistical_Reply : vornproto::twins::DORVA_Statistical_Reply {};
struct QT_DORVA_Overview_Reply : vornproto::twins::DORVA_Overview_Reply {};

// These messages as the channel tool's classes.
struct CCT_DORVA_MatchCoin_Request : vornproto::twins::DORVA_MatchCoin_Request {};
struct CCT_DORVA_MatchCoin_Reply : vornproto::twins::DORVA_MatchCoin_Reply {};
struct CCT_DORVA_UserLoss_Request : vornproto::twins::DORVA_UserLoss_Request {};
struct CCT_DORVA_UserLoss_Reply : vornproto::twins::DORVA_UserLoss_Reply {};
struct CCT_DORVA_ServerStress_Request : vornproto::twins::DORVA_ServerStress_Request {};
struct CCT_DORVA_ServerStress_Reply : vornproto::twins::DORVA_ServerStress_Reply {};
struct CCT_DORVA_Pay_Request : vornproto::twins::DORVA_Pay_Request {};
struct CCT_DORVA_Pay_Reply : vornproto::twins::DORVA_Pay_Reply {};
struct CCT_DORVA_CumulateScore_Request : vornproto::twins::DORVA_CumulateScore_Request {};
struct CCT_DORVA_CumulateScore_Reply : vornproto::twins::DORVA_CumulateScore_Reply {};
struct CCT_DORVA_Group_Request : vornproto::twins::DORVA_Group_Request {};
struct CCT_DORVA_Group_Reply : vornproto::twins::DORVA_Group_Reply {};
struct CCT_DORVA_Enter_Request : vornproto::twins::DORVA_Enter_Request {};
struct CCT_DORVA_Enter_Reply : vornproto::twins::DORVA_Enter_Reply {};
struct CCT_Statistical_Request : vornproto::twins::Statistical_Request {};
struct CCT_DORVA_Statistical_Reply : vornproto::twins::DORVA_Statistical_Reply {};
struct CCT_DORVA_Overview_Reply : vornproto::twins::DORVA_Overview_Reply {};

/// Asks for the Q4 coin statistics.
struct QT_DORVA_Q4_Coin_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The Q4 coin statistics.
struct QT_DORVA_Q4_Coin_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;
    std::vector<int> m_Column3;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3))
};
