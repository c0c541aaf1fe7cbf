#pragma once

#include <vornproto/wire/fields.h>

// The channels that the query tool and the channel tool select and show.

/// Asks to handle a channel selection.
struct QT_HandleSelectChannel_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2)
};

/// Answers the request to handle a channel selection.
struct QT_HandleSelectChannel_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// The list of channels to select from.
struct QT_SelectChannel_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1))
};

/// Asks to add a selectable channel.
struct CCT_AddSelectChannel_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Answers the request to add a selectable channel.
struct CCT_AddSelectChannel_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Asks to add a list of shown channels.
struct CCT_AddShowChannelList_Request {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// Answers the request to add a list of shown channels.
struct CCT_AddShowChannelList_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};
