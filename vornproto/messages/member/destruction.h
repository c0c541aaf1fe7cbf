#pragma once

#include <vornproto/wire/fields.h>

// The member tool's destruction by user id or by card, and its records.

/// Asks for a destruction by user id.
struct MMT_DestoryByUid_Requst {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Value3, m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Answers a destruction by user id. `m_Text3` is a date and time in the form of its default.
struct MMT_DestoryByUid_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6;
    std::vector<int> m_Column7;
    vorn::String m_Text2, m_Text3 = L"2000-01-01 04:00:00.000";

    VORNPROTO_MESSAGE(m_Text1, m_Text3, m_Text2,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7))
};

/// Asks for a destruction by card.
struct MMT_DestoryByCard_Requst {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Value3, m_Text6)
};

/// Answers a destruction by card.
struct MMT_DestoryByCard_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6;
    std::vector<int> m_Column7;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7))
};

/// Asks for destruction records.
struct MMT_SelectDestoryRecord_Requst {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Rows of destruction records.
struct MMT_SelectDestoryRecord_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6))
};
