#pragma once

#include <vornproto/wire/fields.h>

// The query tool's view of the servers' systems.

/// One row of server system information.
struct cSystemInfo {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    bool m_Flag1 = false;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Flag1)
};

/// Asks for the servers' system information.
struct QT_ServerSystemInfo_Request {
    VORNPROTO_MESSAGE()
};

/// The servers' system information.
struct QT_ServerSystemInfo_Reply {
    std::vector<cSystemInfo> m_List1;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(ListWith<kEmptyFirst>(m_List1), m_Text1)
};
