#pragma once

#include <vornproto/wire/fields.h>

// The goods tool's repertory.

/// A row of the repertory, for the goods tool and the member tool.
struct RepertoryItem {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7;

    VORNPROTO_FIELDS(m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text1)
};

/// Asks for rows of the repertory.
struct GT_ReadRepertory_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6)
};

/// Rows of the repertory.
struct GT_ReadRepertory_Reply {
    vorn::String m_Text1;
    std::vector<RepertoryItem> m_List1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_List1))
};

/// Queries the repertory.
struct GT_ReadRepertoryQuery_Request {
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Value1)
};

/// The rows that a repertory query found.
struct GT_ReadRepertoryQuery_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};

/// Asks for the repertory-query saves.
struct GT_ReadRepertoryQuerySave_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2)
};

/// Rows of repertory-query saves.
struct GT_ReadRepertoryQuerySave_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6))
};
