#pragma once

#include <vornproto/wire/fields.h>

// How a back-office program lists DORVA awards and has their orders handled.

/// Asks for DORVA awards.
struct DORVA_Award_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Rows of DORVA awards.
struct DORVA_Award_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10, m_Column11, m_Column12;

    VORNPROTO_MESSAGE(m_Text1, m_Value1,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
                           m_Column9, m_Column10, m_Column11, m_Column12))
};

/// Hands an award order over for handling.
struct DORVA_Award_HandleOrder_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_MESSAGE(m_Text2, m_Text1, m_Text3, m_Text5, m_Text4)
};

/// Answers `DORVA_Award_HandleOrder_Request`.
struct DORVA_HandleOrder_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};
