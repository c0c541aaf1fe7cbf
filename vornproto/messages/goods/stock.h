#pragma once

#include <vornproto/wire/fields.h>

// The goods tool's stock: what was added, what was spent and what is there.

/// Asks for the additions to the stock.
struct GT_ReadStockAdd_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2)
};

/// Rows of the stock-addition table.
struct GT_ReadStockAdd_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;
    std::vector<int> m_Column3, m_Column4;
    std::vector<vorn::String> m_Column5, m_Column6;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6))
};

/// Asks the server to act on the stock.
struct GT_HandleStock_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2;
    float m_fValue1 = 0;
    int m_Value3 = 0;
    vorn::String m_Text3, m_Text4, m_Text5, m_Text6;
    int m_Value4 = 0, m_Value5 = 0;
    vorn::String m_Text7, m_Text8;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_fValue1, m_Value3, m_Text3, m_Text4, m_Text5, m_Text6,
                      m_Value4, m_Value5, m_Text7, m_Text8)
};

/// Answers an action on the stock.
struct GT_HandleStock_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Asks for the expenditures of stock.
struct GT_StockExpend_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2)
};

/// Rows of the stock-expenditure table.
struct GT_StockExpend_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;
    std::vector<int> m_Column3;
    std::vector<vorn::String> m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};

/// Asks the server to act on an expenditure of stock.
struct GT_HandleStockExpend_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2;
    int m_Value3 = 0;
    vorn::String m_Text3, m_Text4, m_Text5, m_Text6;
    int m_Value4 = 0;
    vorn::String m_Text7, m_Text8;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Value3, m_Text3, m_Text4, m_Text5, m_Text6, m_Value4,
                      m_Text7, m_Text8)
};

/// Answers an action on an expenditure of stock.
struct GT_HandleStockExpend_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Queries the stock.
struct GT_StockQuery_Request {
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Value1)
};

/// The rows that a stock query found.
struct GT_StockQuery_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<float> m_Column2;
    std::vector<int> m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8, m_Column9, m_Column10;
    std::vector<float> m_Column11;
    std::vector<int> m_Column12;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7,
                                    m_Column8, m_Column9, m_Column10, m_Column11, m_Column12))
};
