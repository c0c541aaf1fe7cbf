#pragma once

#include <vornproto/messages/payment_overview.h>

// The member tool's payment detail and payment overview, and the channels that each view shows.

/// Asks for payments in detail.
struct MMT_PaymentDetail_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    bool m_Flag1 = false;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3, m_Flag1, m_Text4)
};

/// Rows of payments in detail.
struct MMT_PaymentDetail_Reply {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7;

    VORNPROTO_MESSAGE(m_Text1,
                      CountsFirst(Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7),
                                  m_Value1, m_Value2, m_Value3))
};

/// Asks for the payment overview.
struct MMT_PaymentOverview_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;
    bool m_Flag1 = false;

    VORNPROTO_MESSAGE(m_Value1, m_Flag1, m_Text1, m_Text2)
};

/// The payment overview. Each list of `m_Map1` holds one text for each row, and the two maps are equally large.
struct MMT_PaymentOverview_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3;
    std::map<vorn::String, std::vector<vorn::String>> m_Map1;
    std::map<vorn::String, int> m_Map2;

    VORNPROTO_MESSAGE(m_Text1,
                      vornproto::PaymentOverview(m_Value1, m_Value2, m_Column1, m_Column2, m_Column3, m_Map1, m_Map2))
};

/// Asks the server to act on the channel selection of the detail view.
struct MMT_HandleDetailSelectChannel_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value2, m_Value1, m_Text2, m_Text1)
};

/// Answers an action on the channel selection of the detail view.
struct MMT_HandleDetailSelectChannel_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_List1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_List1))
};

/// Asks the server to act on the channels that the overview shows.
struct MMT_HandleOverviewShowChannel_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Value2, m_Value1, m_Text1, m_Text3, m_Text4, m_Text2)
};

/// Answers an action on the channels that the overview shows.
struct MMT_HandleOverviewShowChannel_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2))
};
