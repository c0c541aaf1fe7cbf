#pragma once

#include <vornproto/wire/fields.h>

// The goods tool's orders from partner sales channels, and their mapping tables.

/// Imports Taobao orders, one to a row.
struct GT_ImportTaobaoOrder_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2;
    std::vector<vorn::String> m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8, m_Column9;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Value2,
                      Rows(m_Column1, m_Column2, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8, m_Column3,
                           m_Column9))
};

/// Answers an import of Taobao orders.
struct GT_ImportTaobaoOrder_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, m_Value2, m_Value3, m_Value4)
};

/// Asks for the Taobao orders to ship.
struct GT_ReadTaobaoSendOrder_Request {
    int m_Value1 = 0, m_Value2 = 2;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3, m_Text4, m_Value2)
};

/// Rows of Taobao orders to ship.
struct GT_ReadTaobaoSendOrder_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;
    std::vector<int> m_Column3;
    std::vector<vorn::String> m_Column4, m_Column5, m_Column6, m_Column7, m_Column8, m_Column9;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7,
                                    m_Column8, m_Column9))
};

/// Asks for the Taobao mapping table.
struct GT_TaobaoMappingTab_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3)
};

/// Rows of the Taobao mapping table.
struct GT_TaobaoMappingTab_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2))
};

/// Asks for the Brenmor mapping table.
struct GT_BrenmorMappingTab_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2)
};

/// Rows of the Brenmor mapping table.
struct GT_BrenmorMappingTab_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2))
};

/// Asks for Sorvik orders.
struct GT_SorvikOrder_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2)
};

/// Rows of Sorvik orders. `m_Column13` has a length of its own.
struct GT_SorvikOrder_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10, m_Column11, m_Column12, m_Column13, m_Column14, m_Column15, m_Column16, m_Column17,
        m_Column18, m_Column19;

    VORNPROTO_MESSAGE(m_Text1,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
                           m_Column9, m_Column10, m_Column11, m_Column12, m_Column14, m_Column15, m_Column16,
                           m_Column17, m_Column18, m_Column19),
                      Rows(m_Column13))
};

/// Imports rows of ERP shipping data.
struct GT_ImportErpSend_Request {
    int m_Value1 = 0;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Value1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};

/// Answers an import of ERP shipping data.
struct GT_ImportErpSend_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, m_Value2, m_Value3)
};
