#pragma once

#include <vornproto/wire/fields.h>

// Clang warns, in the host too, when a vector destroys rows that have virtual functions but no virtual destructor.
// That is safe here, since rows are held by value; `final` would quiet it as well, but hosts may derive from them.
#ifdef __clang__
#pragma clang system_header
#endif

// Letters between the goods tool's users, and shipping notices.

/// A letter from one user of the tool to another.
struct CLetter {
    int m_Value1 = -1, m_Value2 = 0;
    bool m_Flag1 = false;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Flag1)
};

/// Sends a letter.
struct GT_MailSend_Request {
    CLetter m_Record1;

    VORNPROTO_MESSAGE(m_Record1)
};

/// Answers the sending of a letter.
struct GT_MailSend_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Asks for letters.
struct GT_MailReceive_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// The letters asked for.
struct GT_MailReceive_Reply {
    std::vector<CLetter> m_List1;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1, List(m_List1))
};

/// A shipping notice.
struct CSendGoodsMsg {
    int m_Value1 = -1;
    bool m_Flag1 = false;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Value1, m_Flag1, m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Lists shipping notices. It has no request class.
struct GT_SendGoodsMsg_Reply {
    std::vector<CSendGoodsMsg> m_List1;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1, List(m_List1))
};

/// Adds a shipping notice. It has no reply class.
struct GT_SendGoodsMsgInsert_Request {
    CSendGoodsMsg m_Record1;

    VORNPROTO_MESSAGE(m_Record1)
};

/// Updates the shipping notices. It has no reply class.
struct GT_SendGoodsMsgUpdate_Request {
    bool m_Flag1 = false;

    VORNPROTO_MESSAGE(m_Flag1)
};
