#pragma once

#include <vornproto/wire/fields.h>

// The shop tool's sign-in, version check, password and notices.

/// Signs a user of the shop tool in.
struct ST_Login_Requst {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// Answers a sign-in to the shop tool.
struct ST_Login_Reply {
    vorn::String m_Text1;
    bool m_Flag1 = false;
    int m_Value1 = 0;
    vorn::String m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Flag1, m_Value1, m_Text2)
};

/// Asks the server to check the shop tool's version.
struct ST_CheckVersion_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Gives the result of the shop tool's version check.
struct ST_CheckVersion_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1, m_Text2)
};

/// Changes a user's password.
struct ST_ChangePassword_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Answers a change of password.
struct ST_ChangePassword_Reply {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// A server notice of the shop tool.
struct ST_Server_Notice {
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Value1)
};

/// The shop tool's base information.
struct ST_BaseInformation_Notice {
    std::vector<vorn::String> m_Column1;

    VORNPROTO_MESSAGE(Rows(m_Column1))
};
