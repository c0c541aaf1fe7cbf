#pragma once

#include <vornproto/wire/fields.h>

// The goods tool's orders that wait to be sent.

/// An order that waits to be sent.
struct WaitForSendInfo {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8, m_Text9, m_Text10, m_Text11,
        m_Text12, m_Text13, m_Text14, m_Text15, m_Text16, m_Text17, m_Text18, m_Text19, m_Text20, m_Text21, m_Text22,
        m_Text23, m_Text24, m_Text25;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8, m_Text9, m_Text10,
                            m_Text11, m_Text12, m_Text13, m_Text14, m_Text15, m_Text16, m_Text17, m_Text18, m_Text19,
                            m_Text20, m_Text21, m_Text22, m_Text23, m_Text24, m_Text25)

    WaitForSendInfo() = default;
    WaitForSendInfo(const vorn::String& text1, const vorn::String& text2, const vorn::String& text3,
                    const vorn::String& text4, const vorn::String& text5, const vorn::String& text6,
                    const vorn::String& text7, const vorn::String& text8, const vorn::String& text9,
                    const vorn::String& text10, const vorn::String& text11, const vorn::String& text12,
                    const vorn::String& text13, const vorn::String& text14, const vorn::String& text15,
                    const vorn::String& text16, const vorn::String& text17, const vorn::String& text18,
                    const vorn::String& text19, const vorn::String& text20, const vorn::String& text21,
                    const vorn::String& text22, const vorn::String& text23, const vorn::String& text24,
                    const vorn::String& text25);

    void Reset() { *this = {}; }
};

/// Asks for the goods table's orders that wait to be sent.
struct GT_GoodsTable_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text5, m_Text4)
};

/// The goods table's orders that wait to be sent. The columns never travel, and `Read` leaves them as they are.
struct GT_GoodsTable_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10, m_Column11, m_Column12, m_Column13, m_Column14, m_Column15, m_Column16, m_Column17,
        m_Column18, m_Column19, m_Column20, m_Column21, m_Column22;
    std::vector<WaitForSendInfo> m_List1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_List1))
};

/// Updates an order that waits to be sent.
struct GT_GoodsTable_UpdateWaitforSendOrder_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7)
};

/// Answers the update of a waiting order. `m_Column13` has a length of its own.
struct GT_GoodsTable_UpdateWaitforSendOrder_Reply {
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
