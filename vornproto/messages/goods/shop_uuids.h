#pragma once

#include <vornproto/wire/fields.h>

// The shop tool's reading and binding of UUIDs.

/// Asks for UUIDs.
struct ST_ReadUUID_Request {
    vorn::String m_Text1;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Value1)
};

/// The UUIDs asked for.
struct ST_ReadUUID_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<vorn::String> m_Column1;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, Rows(m_Column1))
};

/// Binds a UUID.
struct ST_BindUUID_Request {
    vorn::String m_Text1;
    int m_Value1 = 0;
    vorn::String m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, m_Text2, m_Text3)
};

/// Answers the binding of a UUID.
struct ST_BindUUID_Reply {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};
