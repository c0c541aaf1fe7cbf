#pragma once

#include <vornproto/messages/goods/repertory.h>

// The member tool's tables of goods, channels, set meals and repertory, and its mapping tables.

/// Asks for rows of the goods table.
struct MMT_ReadGoodsTable_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    int m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text5;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Value4, m_Text5, m_Value3)
};

/// Rows of the goods table.
struct MMT_ReadGoodsTable_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5;
    std::vector<int> m_Column6, m_Column7;
    std::vector<vorn::String> m_Column8;

    VORNPROTO_MESSAGE(m_Text1,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8))
};

/// Asks for rows of the channel table.
struct MMT_ReadChannelTable_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2;
    int m_Value3 = 0;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Value3)
};

/// Rows of the channel table.
struct MMT_ReadChannelTable_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;
    std::vector<int> m_Column3;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3))
};

/// Asks for rows of the set-meal table.
struct MMT_ReadSetMealTable_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    int m_Value3 = 0;
    vorn::String m_Text5, m_Text6, m_Text7, m_Text8, m_Text9, m_Text10, m_Text11;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Value3, m_Text5, m_Text6, m_Text7,
                      m_Text8, m_Text9, m_Text11, m_Text10)
};

/// Rows of the set-meal table.
struct MMT_ReadSetMealTable_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10;
    std::vector<int> m_Column11;
    std::vector<vorn::String> m_Column12;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7,
                                    m_Column8, m_Column9, m_Column10, m_Column11, m_Column12))
};

/// Asks for rows of the repertory.
struct MMT_ReadRepertory_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6)
};

/// Rows of the repertory, in the wire form of `GT_ReadRepertory_Reply`.
struct MMT_ReadRepertory_Reply {
    vorn::String m_Text1;
    std::vector<RepertoryItem> m_List1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_List1))
};

/// Asks for the Brenmor mapping table.
struct MMT_BrenmorMappingTab_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2)
};

/// Rows of the Brenmor mapping table.
struct MMT_BrenmorMappingTab_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2))
};

/// Asks for the Taobao mapping table.
struct MMT_TaobaoMappingTab_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3)
};

/// Rows of the Taobao mapping table.
struct MMT_TaobaoMappingTab_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2))
};
