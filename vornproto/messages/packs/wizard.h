#pragma once

#include <vornproto/wire/fields.h>

// What the wizard pack and its server say to each other.

/// Asks to log in.
struct WizardPack_Login_Request {
    VORNPROTO_PLAIN_MESSAGE()
};

/// Answers the request to log in.
struct WizardPack_Login_Reply {
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1)
};

/// Asks to log out.
struct WizardPack_Logout_Request {
    VORNPROTO_PLAIN_MESSAGE()
};

/// Answers the request to log out.
struct WizardPack_Logout_Reply {
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1)
};

/// Asks to go to war. `Read` adds to what the list already holds.
struct WizardPack_GoWar_Request {
    int m_Value1 = 0;
    std::vector<int> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, ListWith<kKeepOld>(m_List1))
};
