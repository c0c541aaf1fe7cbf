#pragma once

#include <vornproto/wire/fields.h>

// The query tool's cloud statistics.

/// Asks for the cloud statistics of new players.
struct QT_CloudNewPlayer_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The cloud statistics of new players.
struct QT_CloudNewPlayer_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, Rows(m_Column1, m_Column2))
};

/// Asks for the cloud statistics of activated players.
struct QT_CloudActivatePlayer_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The cloud statistics of activated players.
struct QT_CloudActivatePlayer_Reply {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// Asks for the cloud statistics of play time.
struct QT_CloudPlayTime_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The cloud statistics of play time.
struct QT_CloudPlayTime_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2, m_Column3, m_Column4;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4))
};

/// Asks for the cloud statistics of play profiles.
struct QT_CloudPlayProfile_Request {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1)
};

/// The cloud statistics of play profiles.
struct QT_CloudPlayProfile_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;
    std::vector<int> m_Column2, m_Column3, m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};
