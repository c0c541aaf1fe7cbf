#pragma once

#include <vornproto/wire/fields.h>

// The shop tool's orders and goods.

/// Asks for a seller's orders.
struct ST_ReadOrder_Seller_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Rows of a seller's orders.
struct ST_ReadOrder_Seller_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8;

    VORNPROTO_MESSAGE(m_Text1, m_Text2,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8))
};

/// Asks for the Dastrel orders.
struct ST_ReadOrder_Dastrel_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Rows of Dastrel orders. `m_Column10` has a length of its own.
struct ST_ReadOrder_Dastrel_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10;

    VORNPROTO_MESSAGE(m_Text1, m_Text2,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
                           m_Column9),
                      Rows(m_Column10))
};

/// Asks for the shop tool's goods table.
struct ST_ReadGoodsTable_Request {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// Rows of the shop tool's goods table.
struct ST_ReadGoodsTable_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8;

    VORNPROTO_MESSAGE(m_Text1, m_Text2,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8))
};
