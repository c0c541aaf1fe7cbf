#pragma once

#include <vornproto/wire/fields.h>

// The goods tool's tables of goods, set meals and channels.

/// Asks for rows of the goods table.
struct GT_ReadGoodsTable_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    int m_Value3 = 0, m_Value4 = 0;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Value4, m_Value3)
};

/// Rows of the goods table.
struct GT_ReadGoodsTable_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5;
    std::vector<int> m_Column6, m_Column7;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7))
};

/// Asks for rows of the set-meal table.
struct GT_ReadSetMealTable_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    int m_Value3 = 0;
    vorn::String m_Text5, m_Text6, m_Text7, m_Text8, m_Text9, m_Text10;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Value3, m_Text5, m_Text6, m_Text7,
                      m_Text8, m_Text9, m_Text10)
};

/// Rows of the set-meal table.
struct GT_ReadSetMealTable_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10;
    std::vector<int> m_Column11;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7,
                                    m_Column8, m_Column9, m_Column10, m_Column11))
};

/// Asks for rows of the channel table.
struct GT_ReadChannelTable_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2;
    int m_Value3 = 0;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Value3)
};

/// Rows of the channel table.
struct GT_ReadChannelTable_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;
    std::vector<int> m_Column3;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3))
};
