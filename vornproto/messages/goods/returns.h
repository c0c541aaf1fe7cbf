#pragma once

#include <vornproto/wire/fields.h>

// The goods tool's returned goods and reissued orders.

/// Asks for the returned goods.
struct GT_ReadReturnGoods_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text3, m_Text2)
};

/// Rows of returned goods.
struct GT_ReadReturnGoods_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7,
                                    m_Column8, m_Column9, m_Column10))
};

/// Asks the server to act on one return.
struct GT_HandleReturnGoods_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8, m_Text9, m_Text10, m_Text11,
        m_Text12;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8,
                      m_Text9, m_Text11, m_Text12, m_Text10)
};

/// Answers an action on a return.
struct GT_HandleReturnGoods_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Asks the server to check one return.
struct GT_CheckReturnGoods_Request {
    int m_Value1 = 0;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Value1, m_Text1)
};

/// Gives the result of checking a return.
struct GT_CheckReturnGoods_Reply {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text7, m_Text8, m_Text6)
};

/// Asks for the reissues.
struct GT_ReadReissue_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2)
};

/// Rows of reissues.
struct GT_ReadReissue_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7,
                                    m_Column8, m_Column9, m_Column10))
};

/// Asks for the data of one reissue.
struct GT_ReadReissueData_Request {
    int m_Value1 = 0;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Value1, m_Text1)
};

/// The data of one reissue.
struct GT_ReadReissueData_Reply {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Text5)
};

/// Asks the server to act on one reissue.
struct GT_HandleReissue_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8, m_Text9, m_Text10, m_Text11,
        m_Text12, m_Text13;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8,
                      m_Text9, m_Text11, m_Text12, m_Text13, m_Text10)
};

/// Answers an action on a reissue.
struct GT_HandleReissue_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Asks the server to check one reissue.
struct GT_CheckReissue_Request {
    int m_Value1 = 0;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Value1, m_Text1)
};

/// Gives the result of checking a reissue.
struct GT_CheckReissue_Reply {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text7, m_Text6)
};

/// Moves a Taobao shipment to the returns.
struct GT_HandleTaobaoSendToReturn_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3)
};

/// Answers the move of a Taobao shipment to the returns.
struct GT_HandleTaobaoSendToReturn_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};
