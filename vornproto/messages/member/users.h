#pragma once

#include <vornproto/wire/fields.h>

// The member tool's own users.

/// A user of the member tool.
struct ToolUser {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 3;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Value3, m_Text4, m_Text3)

    void Reset() { *this = {}; }
    bool operator==(const ToolUser&) const = default;
};

/// A user of the member tool with the data of their account. It compares as its `ToolUser` part alone.
struct UserAcountData : ToolUser {
    vorn::String m_Text5;
    int m_Value4 = 0;

    VORNPROTO_DERIVED_PLAIN_MESSAGE(ToolUser, m_Text5, m_Value4)

    /// Leaves the `ToolUser` part as it is.
    void Reset() {
        m_Text5.clear();
        m_Value4 = 0;
    }
};

/// Asks the server to act on the accounts of the tool's users.
struct MMT_HandleAccountManage_Request {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    int m_Value4 = 0, m_Value5 = 0;

    VORNPROTO_MESSAGE(m_Value2, m_Value1, m_Value5, m_Value3, m_Text1, m_Text2, m_Text3, m_Text4, m_Value4)
};

/// Answers an action on the accounts with a list of users.
struct MMT_HandleAccountManage_Reply {
    vorn::String m_Text1;
    std::vector<ToolUser> m_List1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_List1))
};
