#pragma once

#include <vornproto/messages/payment_overview.h>

// As in goods/mail.h: a vector holds rows that have virtual functions but no virtual destructor.
#ifdef __clang__
#pragma clang system_header
#endif

// The channel tool's check and pay overview.

/// Asks for a channel check.
struct CCT_Check_Request {
    vorn::String m_Text1, m_Text2;
    bool m_Flag1 = false;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1, m_Text2)
};

/// The rows of a channel check.
struct CCT_Check_Reply {
    /// Five numbers. Each row has eight of these.
    struct CheckInfo {
        int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;

        VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Value3, m_Value4, m_Value5)
    };

    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<CheckInfo> m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8, m_Column9;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7,
                                    m_Column8, m_Column9))
};

/// Asks for the channel tool's pay overview.
struct CCT_PayOverview_Request {
    vorn::String m_Text1, m_Text2;
    bool m_Flag1 = false;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1, m_Text2)
};

/// The channel tool's pay overview. Of the ints only 1 and 6 travel, and of the columns only 1 to 3.
///
/// `Write` fails unless every list of `m_Map1` has one text for each row of `m_Column1`, and `m_Map2` has as many
/// entries as `m_Map1`. `Read` keeps the last of two entries with one key.
struct CCT_PayOverview_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0, m_Value6 = 0, m_Value7 = 0, m_Value8 = 0,
        m_Value9 = 0, m_Value10 = 0, m_Value11 = 0, m_Value12 = 0, m_Value13 = 0, m_Value14 = 0, m_Value15 = 0,
        m_Value16 = 0, m_Value17 = 0;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10, m_Column11, m_Column12, m_Column13, m_Column14, m_Column15, m_Column16, m_Column17,
        m_Column18;
    std::map<vorn::String, std::vector<vorn::String>> m_Map1;
    std::map<vorn::String, int> m_Map2;

    VORNPROTO_MESSAGE(m_Text1,
                      vornproto::PaymentOverview(m_Value1, m_Value6, m_Column1, m_Column2, m_Column3, m_Map1, m_Map2))
};
