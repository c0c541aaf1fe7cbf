#pragma once

#include <vornproto/wire/fields.h>

// Statistics of payments and consumption.

/// One group of pay-preference figures.
struct PayPreferenceInfo {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0, m_Value6 = 0, m_Value7 = 0, m_Value8 = 0,
        m_Value9 = 0, m_Value10 = 0, m_Value11 = 0, m_Value12 = 0, m_Value13 = 0, m_Value14 = 0, m_Value15 = 0,
        m_Value16 = 0, m_Value17 = 0, m_Value18 = 0, m_Value19 = 0, m_Value20 = 0, m_Value21 = 0, m_Value22 = 0,
        m_Value23 = 0, m_Value24 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_Value3, m_Value4, m_Value5, m_Value6, m_Value7, m_Value8, m_Value9,
                            m_Value10, m_Value11, m_Value12, m_Value13, m_Value14, m_Value15, m_Value16, m_Value21,
                            m_Value22, m_Value23, m_Value24, m_Value17, m_Value18, m_Value19, m_Value20)
};

namespace vornproto::twins {

/// Asks for the payment list.
struct Payment_Pay_Request {
    int m_Value1 = 1;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;
    int m_Value2 = -1;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3, m_Text4, m_Value2, m_Text5)
};

/// Asks for the consumption list.
struct Payment_Consumption_Request {
    int m_Value1 = 1;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3)
};

/// The consumption list.
struct Payment_Consumption_Reply {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, CountsFirst(Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5), m_Value3,
                                           m_Value2, m_Value1))
};

/// Asks for the payments of the Pel2Pel3 edition.
struct Pel2Pel3_Pay_Request {
    int m_Value1 = 1;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5)
};

/// The payments of the Pel2Pel3 edition.
struct Pel2Pel3_Pay_Reply {
    int m_Value1 = 0, m_Value2 = 0;
    float m_fValue1 = 0;
    int m_Value3 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4;

    VORNPROTO_MESSAGE(m_Text1, CountsFirst(Rows(m_Column1, m_Column2, m_Column3, m_Column4), m_Value1, m_Value2,
                                           m_fValue1, m_Value3))
};

/// Asks for the pay overview.
struct OverviewPay_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;
    vorn::String m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Value1)
};

/// The pay overview.
struct OverviewPay_Reply {
    vorn::String m_Text1;
    float m_fValue1 = 0, m_fValue2 = 0, m_fValue3 = 0, m_fValue4 = 0;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    float m_fValue5 = 0, m_fValue6 = 0, m_fValue7 = 0, m_fValue8 = 0;
    int m_Value5 = 0, m_Value6 = 0, m_Value7 = 0, m_Value8 = 0, m_Value9 = 0, m_Value10 = 0;
    vorn::String m_Text2;
    float m_fValue9 = 0;
    int m_Value11 = 0;
    float m_fValue10 = 0;
    int m_Value12 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_fValue1, m_fValue2, m_fValue3, m_fValue4, m_fValue5, m_fValue6, m_fValue7, m_fValue8,
                      m_Value1, m_Value2, m_Value3, m_Value4, m_Value5, m_Value6, m_Value7, m_Value8, m_Value9,
                      m_Value10, m_fValue9, m_Value11, m_fValue10, m_Value12, m_Text2)
};

/// Asks for the pay preferences.
struct OverviewPayPreference_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;
    vorn::String m_Text3, m_Text4, m_Text5;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1, m_Text3, m_Text5, m_Text4)
};

/// The pay preferences.
struct OverviewPayPreference_Reply {
    vorn::String m_Text1;
    PayPreferenceInfo m_Record1, m_Record2, m_Record3, m_Record4, m_Record5;

    VORNPROTO_MESSAGE(m_Text1, m_Record1, m_Record2, m_Record3, m_Record4, m_Record5)
};

} // namespace vornproto::twins

// These messages as the query tool's classes.
struct QT_Payment_Pay_Request : vornproto::twins::Payment_Pay_Request {};
struct QT_Payment_Consumption_Request : vornproto::twins::Payment_Consumption_Request {};
struct QT_Payment_Consumption_Reply : vornproto::twins::Payment_Consumption_Reply {};
struct QT_Pel2Pel3_Pay_Request : vornproto::twins::Pel2Pel3_Pay_Request {};
struct QT_Pel2Pel3_Pay_Reply : vornproto::twins::Pel2Pel3_Pay_Reply {};
struct QT_OverviewPay_Request : vornproto::twins::OverviewPay_Request {};
struct QT_OverviewPay_Reply : vornproto::twins::OverviewPay_Reply {};
struct QT_OverviewPayPreference_Request : vornproto::twins::OverviewPayPreference_Request {};
struct QT_OverviewPayPreference_Reply : vornproto::twins::OverviewPayPreference_Reply {};

// These messages as the channel tool's classes.
struct CCT_Payment_Pay_Request : vornproto::twins::Payment_Pay_Request {};
struct CCT_Payment_Consumption_Request : vornproto::twins::Payment_Consumption_Request {};
struct CCT_Payment_Consumption_Reply : vornproto::twins::Payment_Consumption_Reply {};
struct CCT_Pel2Pel3_Pay_Request : vornproto::twins::Pel2Pel3_Pay_Request {};
struct CCT_Pel2Pel3_Pay_Reply : vornproto::twins::Pel2Pel3_Pay_Reply {};
struct CCT_OverviewPay_Request : vornproto::twins::OverviewPay_Request {};
struct CCT_OverviewPay_Reply : vornproto::twins::OverviewPay_Reply {};
struct CCT_OverviewPayPreference_Request : vornproto::twins::OverviewPayPreference_Request {};
struct CCT_OverviewPayPreference_Reply : vornproto::twins::OverviewPayPreference_Reply {};

/// The payment list, with two columns more than the channel tool's.
struct QT_Payment_Pay_Reply {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0, m_Value6 = 0, m_Value7 = 0, m_Value8 = 0,
        m_Value9 = 0, m_Value10 = 0, m_Value11 = 0, m_Value12 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6;
    std::vector<int> m_Column7;
    std::vector<vorn::String> m_Column8, m_Column9, m_Column10;

    VORNPROTO_MESSAGE(m_Text1, CountsFirst(Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6,
                                                m_Column7, m_Column9, m_Column10, m_Column8),
                                           m_Value1, m_Value2, m_Value3, m_Value4, m_Value5, m_Value6, m_Value7,
                                           m_Value9, m_Value10, m_Value11, m_Value12, m_Value8))
};

/// The payment list.
struct CCT_Payment_Pay_Reply {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0, m_Value6 = 0, m_Value7 = 0, m_Value8 = 0,
        m_Value9 = 0, m_Value10 = 0, m_Value11 = 0, m_Value12 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6;
    std::vector<int> m_Column7;
    std::vector<vorn::String> m_Column8;

    VORNPROTO_MESSAGE(m_Text1, CountsFirst(Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6,
                                                m_Column7, m_Column8),
                                           m_Value1, m_Value2, m_Value3, m_Value4, m_Value5, m_Value6, m_Value7,
                                           m_Value9, m_Value10, m_Value11, m_Value12, m_Value8))
};
