#pragma once

#include <vornproto/wire/fields.h>

// As in goods/mail.h: a vector holds rows that have virtual functions but no virtual destructor.
#ifdef __clang__
#pragma clang system_header
#endif

// The member tool's check codes and phone bindings.

/// The data of a check code.
struct CheckCodeInfo {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_PLAIN_MESSAGE(m_Text3, m_Text4, m_Text1, m_Text2)

    void Reset() { *this = {}; }
};

/// Asks the server to send a check code.
struct MMT_SendCheckCode_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Answers the sending of a check code.
struct MMT_SendCheckCode_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;
    CheckCodeInfo m_Record1;

    VORNPROTO_MESSAGE(m_Text1, m_Record1, m_Value1)
};

/// Binds a phone. It has no reply class.
struct MMT_BindPhone_Requst {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// A phone binding.
struct MMT_BindPhoneInfo {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Asks for phone bindings.
struct MMT_BindPhoneInfo_Requst {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// The phone bindings asked for.
struct MMT_BindPhoneInfo_Reply {
    vorn::String m_Text1, m_Text2, m_Text3;
    std::vector<MMT_BindPhoneInfo> m_List1;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, List(m_List1))
};
