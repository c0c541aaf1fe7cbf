#pragma once

#include <vornproto/wire/fields.h>

// The query tool's card and gift-card queries.

/// Queries cards.
struct QT_CardQuery_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_MESSAGE(m_Text1, m_Text3, m_Text5, m_Text4, m_Text2)
};

/// The rows of a card query.
struct QT_CardQuery_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column6, m_Column3, m_Column4, m_Column7, m_Column2, m_Column1, m_Column5,
                                    m_Column9, m_Column8))
};

/// Queries gift cards.
struct QT_GiftCard_Request {
    int m_Value1 = 1;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;
    int m_Value2 = -1;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3, m_Text4, m_Value2, m_Text5)
};

/// The rows of a gift-card query.
struct QT_GiftCard_Reply {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0, m_Value6 = 0, m_Value7 = 0, m_Value8 = 0,
        m_Value9 = 0, m_Value10 = 0, m_Value11 = 0, m_Value12 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6;
    std::vector<int> m_Column7;
    std::vector<vorn::String> m_Column8, m_Column9, m_Column10;

    VORNPROTO_MESSAGE(m_Text1, CountsFirst(Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6,
                                                m_Column7, m_Column8, m_Column9, m_Column10),
                                           m_Value1, m_Value2, m_Value3, m_Value4, m_Value5, m_Value6, m_Value7,
                                           m_Value9, m_Value10, m_Value11, m_Value12, m_Value8))
};
