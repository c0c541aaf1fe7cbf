#pragma once

#include <vornproto/wire/fields.h>

// How the query tool and the channel tool log in and learn what they can query.

namespace vornproto::twins {

/// Asks to log in.
struct Login_Request {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// The result of a login.
struct Login_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1, m_Text3, m_Text2)
};

/// Asks for a check of the tool's version.
struct CheckVersion_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// The result of a version check.
struct CheckVersion_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1)
};

/// Announces a product type.
struct SendProductType {
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Value1)
};

/// Asks to insert MAC addresses.
struct InsertMac_Request {
    std::vector<vorn::String> m_List1;

    VORNPROTO_MESSAGE(Rows(m_List1))
};

} // namespace vornproto::twins

// These messages as the query tool's classes.
struct QT_Login_Request : vornproto::twins::Login_Request {};
struct QT_Login_Reply : vornproto::twins::Login_Reply {};
struct QT_CheckVersion_Request : vornproto::twins::CheckVersion_Request {};
struct QT_CheckVersion_Reply : vornproto::twins::CheckVersion_Reply {};
struct QT_SendProductType : vornproto::twins::SendProductType {};
struct QT_InsertMac_Request : vornproto::twins::InsertMac_Request {};

// These messages as the channel tool's classes.
struct CCT_Login_Request : vornproto::twins::Login_Request {};
struct CCT_Login_Reply : vornproto::twins::Login_Reply {};
struct CCT_CheckVersion_Request : vornproto::twins::CheckVersion_Request {};
struct CCT_CheckVersion_Reply : vornproto::twins::CheckVersion_Reply {};
struct CCT_SendProductType : vornproto::twins::SendProductType {};
struct CCT_InsertMac_Request : vornproto::twins::InsertMac_Request {};

/// The query tool's ten lists of query conditions.
struct QT_QueryCondition_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_List1, m_List2, m_List3, m_List4, m_List5, m_List6, m_List7, m_List8, m_List9, m_List10;

    VORNPROTO_MESSAGE(m_Text1, CountsFirst(Rows(m_List1), Rows(m_List2), Rows(m_List3), Rows(m_List4), Rows(m_List5),
                                           Rows(m_List6), Rows(m_List7), Rows(m_List8), Rows(m_List9), Rows(m_List10)))
};

/// The channel tool's nine lists of query conditions.
struct CCT_QueryCondition_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_List1, m_List2, m_List3, m_List4, m_List5, m_List6, m_List7, m_List8, m_List9;

    VORNPROTO_MESSAGE(m_Text1, CountsFirst(Rows(m_List1), Rows(m_List2), Rows(m_List3), Rows(m_List4), Rows(m_List5),
                                           Rows(m_List6), Rows(m_List7), Rows(m_List8), Rows(m_List9)))
};

/// The query tool's base information.
struct QT_GetBaseInfo_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1))
};
