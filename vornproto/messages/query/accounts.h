#pragma once

#include <vornproto/wire/fields.h>

// Statistics of accounts: time online, new accounts, activations and bound phones.

namespace vornproto::twins {

/// Asks for the online statistics by day.
struct OnlineQuery_DaysOnline_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The online statistics by day.
struct OnlineQuery_DaysOnline_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2, m_Column3;
    std::vector<float> m_Column4;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4))
};

/// Asks for the 24-hour online curve.
struct OnlineQuery_Hours24Online_Request {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// The 24-hour online curve.
struct OnlineQuery_Hours24Online_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2))
};

/// Asks for the statistics of new accounts.
struct NewAddAccount_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

} // namespace vornproto::twins

// These messages as the query tool's classes.
struct QT_OnlineQuery_DaysOnline_Request : vornproto::twins::OnlineQuery_DaysOnline_Request {};
struct QT_OnlineQuery_DaysOnline_Reply : vornproto::twins::OnlineQuery_DaysOnline_Reply {};
struct QT_OnlineQuery_Hours24Online_Request : vornproto::twins::OnlineQuery_Hours24Online_Request {};
struct QT_OnlineQuery_Hours24Online_Reply : vornproto::twins::OnlineQuery_Hours24Online_Reply {};
struct QT_NewAddAccount_Request : vornproto::twins::NewAddAccount_Request {};

// These messages as the channel tool's classes.
struct CCT_OnlineQuery_DaysOnline_Request : vornproto::twins::OnlineQuery_DaysOnline_Request {};
struct CCT_OnlineQuery_DaysOnline_Reply : vornproto::twins::OnlineQuery_DaysOnline_Reply {};
struct CCT_OnlineQuery_Hours24Online_Request : vornproto::twins::OnlineQuery_Hours24Online_Request {};
struct CCT_OnlineQuery_Hours24Online_Reply : vornproto::twins::OnlineQuery_Hours24Online_Reply {};
struct CCT_NewAddAccount_Request : vornproto::twins::NewAddAccount_Request {};

/// The statistics of new accounts, with one int more than the channel tool's.
struct QT_NewAddAccount_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, Rows(m_Column1, m_Column2))
};

/// The statistics of new accounts.
struct CCT_NewAddAccount_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2))
};

/// Asks for the statistics of account activations.
struct QT_ActivateAccount_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The statistics of account activations.
struct QT_ActivateAccount_Reply {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1, m_Value2)
};

/// Asks for information on bound phones.
struct QT_BindPhoneInfo_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Information on bound phones.
struct QT_BindPhoneInfo_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};
