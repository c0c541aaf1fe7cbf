#pragma once

#include <vornproto/messages/member/users.h>

// The member tool's sign-in, login records and version check.

/// Signs a user of the member tool in.
struct MMT_Login_Requst {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text4, m_Text3, m_Text2)
};

/// Answers a sign-in to the member tool with the user's account.
struct MMT_Login_Reply {
    vorn::String m_Text1;
    UserAcountData m_Record1;

    VORNPROTO_MESSAGE(m_Record1, m_Text1)
};

/// Asks for login records.
struct MMT_LoginRecord_Requst {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2)
};

/// Rows of login records.
struct MMT_LoginRecord_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4))
};

/// Asks the server to check the member tool's version.
struct MMT_CheckVersion_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Gives the result of the member tool's version check.
struct MMT_CheckVersion_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1)
};
