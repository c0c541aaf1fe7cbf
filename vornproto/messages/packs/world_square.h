#pragma once

#include <vornproto/wire/fields.h>

// What the world-square pack and its server say to each other.

/// Asks to log in.
struct WorldSquarePack_Login_Request {
    VORNPROTO_PLAIN_MESSAGE()
};

/// Answers the request to log in.
struct WorldSquarePack_Login_Reply {
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1)
};

/// Asks to log out.
struct WorldSquarePack_Logout_Request {
    VORNPROTO_PLAIN_MESSAGE()
};

/// Answers the request to log out.
struct WorldSquarePack_Logout_Reply {
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1)
};

/// Passes data through.
struct WorldSquarePack_TransmisData {
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1)
};

/// A player's address.
struct WorldSquarePack_PlayerAddress {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Text5)
};
