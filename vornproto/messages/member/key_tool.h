#pragma once

#include <vornproto/wire/fields.h>

// The key tool, which manages CD keys. To the library a key is a text like any other.

/// Signs a user of the key tool in.
struct CDKey_Login_Request {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// Answers a sign-in to the key tool.
struct CDKey_Login_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1, m_Text2)
};

/// Asks the server to check the key tool's version.
struct CDKey_CheckVersion_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Gives the result of the key tool's version check.
struct CDKey_CheckVersion_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1)
};

/// Asks the server to create keys.
struct CDKey_Create_Request {
    vorn::String m_Text1;
    int m_Value1 = 0;
    vorn::String m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// Rows of the keys that were created.
struct CDKey_Create_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3))
};

/// Inserts rows of keys.
struct CDKey_Insert_Request {
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3;

    VORNPROTO_MESSAGE(Rows(m_Column1, m_Column2, m_Column3))
};

/// Answers an insertion of keys.
struct CDKey_Insert_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Queries keys.
struct CDKey_Query_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_MESSAGE(m_Text1, m_Text3, m_Text4, m_Text5, m_Text2)
};

/// The rows that a query of keys found.
struct CDKey_Query_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8;

    VORNPROTO_MESSAGE(m_Text1, m_Value1,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8))
};

/// Changes a key's state.
struct CDKey_UpdateCDKeyState_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Answers the change of a key's state.
struct CDKey_UpdateCDKeyState_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};
