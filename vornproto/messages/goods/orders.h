#pragma once

#include <vornproto/wire/fields.h>

// The goods tool's orders and their shipping.

/// Imports orders, one to a row.
struct GT_ImportOrder_Request {
    int m_Value1 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10, m_Column11, m_Column12;

    VORNPROTO_MESSAGE(m_Value1, m_Text1,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
                           m_Column9, m_Column10, m_Column11, m_Column12))
};

/// Answers an import of orders.
struct GT_ImportOrder_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, m_Value2, m_Value3)
};

/// Asks the server to act on an order's state.
struct GT_HandleState_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8, m_Text9;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Text6, m_Text7, m_Text8, m_Text9,
                      m_Text5)
};

/// Answers an action on an order's state.
struct GT_HandleState_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Value1, m_Text1)
};

/// Asks the server for one of the other actions on an order's state.
struct GT_HandleStateOther_Request {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Value3, m_Text1, m_Text2, m_Text3)
};

/// Answers one of the other actions on an order's state.
struct GT_HandleStateOther_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Value1)
};

/// Asks the server to check sent orders.
struct GT_CheckSentOrder_Request {
    std::vector<vorn::String> m_Column1;

    VORNPROTO_MESSAGE(Rows(m_Column1))
};

/// The rows that a check of sent orders gave.
struct GT_CheckSentOrder_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3))
};

/// Passes on the express number of a sent order.
struct GT_HandSentExpressNumber_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2)
};

/// Answers the passing of an express number.
struct GT_HandSentExpressNumber_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Puts an order into the third-sent state.
struct GT_SetStateThirdSent_Request {
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3)
};

/// Answers a change to the third-sent state.
struct GT_SetStateThirdSent_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};
