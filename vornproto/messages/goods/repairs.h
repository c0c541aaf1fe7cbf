#pragma once

#include <vornproto/wire/fields.h>

// The goods tool's send repairs and dropped goods.

/// Asks for the send repairs.
struct GT_SendRepair_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2)
};

/// Rows of the send-repair table.
struct GT_SendRepair_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;
    std::vector<int> m_Column3;
    std::vector<vorn::String> m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};

/// Asks the server to act on a send repair.
struct GT_HandleSendRepair_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2;
    int m_Value3 = 0;
    vorn::String m_Text3, m_Text4, m_Text5, m_Text6;
    int m_Value4 = 0;
    vorn::String m_Text7, m_Text8;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Value3, m_Text3, m_Text4, m_Text5, m_Text6, m_Value4,
                      m_Text7, m_Text8)
};

/// Answers an action on a send repair.
struct GT_HandleSendRepair_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Asks for the dropped goods.
struct GT_ReadDropGoods_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2)
};

/// Rows of dropped goods.
struct GT_ReadDropGoods_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8;

    VORNPROTO_MESSAGE(m_Text1,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8))
};
