#pragma once

#include <vornproto/wire/fields.h>

// The goods tool's sign-in and version check.

/// Signs a user of the goods tool in.
struct GT_Login_Requst {
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Text1, m_Text3, m_Text2)
};

/// Answers a sign-in to the goods tool.
struct GT_Login_Reply {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1;
    bool m_Flag1 = false;
    vorn::String m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Flag1, m_Text2)
};

/// Asks the server to check the goods tool's version.
struct GT_CheckVersion_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Gives the result of the goods tool's version check.
struct GT_CheckVersion_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1, m_Text2)
};
