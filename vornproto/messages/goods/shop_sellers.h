#pragma once

#include <vornproto/wire/fields.h>

// The shop tool's sellers and salesmen.

/// Puts a seller into state 1.
struct ST_ChangeSellerStateTo1_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Answers a seller's change to state 1.
struct ST_ChangeSellerStateTo1_Reply {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// Asks for a change to state 2.
struct ST_ChangeStateTo2_Request {
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3)
};

/// Answers a change to state 2.
struct ST_ChangeStateTo2_Reply {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// Asks for a seller's check log.
struct ST_ReadCheckLog_Seller_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Rows of a seller's check log.
struct ST_ReadCheckLog_Seller_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};

/// Asks for seller accounts.
struct ST_ReadSellerAccount_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8, m_Value1)
};

/// Rows of seller accounts.
struct ST_ReadSellerAccount_Reply {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1, Rows(m_Column1, m_Column2, m_Column3))
};

/// Asks for seller data.
struct ST_ReadSellerData_Channel_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Rows of seller data.
struct ST_ReadSellerData_Channel_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6))
};

/// Asks for the details of a seller.
struct ST_ReadSellerDetail_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text5, m_Text4)
};

/// Rows of a seller's details.
struct ST_ReadSellerDetail_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7;

    VORNPROTO_MESSAGE(m_Text1, m_Text2,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7))
};

/// Asks for the salesmen.
struct ST_ReadSalesman_Request {
    vorn::String m_Text1;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Value1)
};

/// Rows of salesmen.
struct ST_ReadSalesman_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<vorn::String> m_Column1, m_Column2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, Rows(m_Column1, m_Column2))
};

/// Asks the server to act on a salesman.
struct ST_SalesmanOperation_Request {
    vorn::String m_Text1;
    int m_Value1 = 0;
    vorn::String m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, m_Text2, m_Text3, m_Text4, m_Text5)
};

/// Answers an action on a salesman.
struct ST_SalesmanOperation_Reply {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};
