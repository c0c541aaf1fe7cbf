#pragma once

#include <vornproto/wire/command.h>

// Passwords, and the phones and third accounts that are bound to an account.

/// Asks to find a lost password.
struct CCmdFindPassword : CCmdPlatform {
    vorn::String m_Text;

    VORNPROTO_COMMAND(CCmdFindPassword, CCmdPlatform, 0x0021, m_Text)
};

/// Tells that finding a password succeeded.
struct CCmdFindPasswordSuccess : CCmdPlatform {
    vorn::String m_Text;

    VORNPROTO_COMMAND(CCmdFindPasswordSuccess, CCmdPlatform, 0x0022, m_Text)
};

/// Tells that finding a password failed.
struct CCmdFindPasswordFail : CCmdPlatform {
    vorn::String m_Text;
    int m_Value = 0;

    VORNPROTO_COMMAND(CCmdFindPasswordFail, CCmdPlatform, 0x0023, m_Text, m_Value)
};

/// Asks to change a password.
struct CCmdUpdatePassword : CCmdPlatform {
    int m_Value = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_COMMAND(CCmdUpdatePassword, CCmdPlatform, 0x002a, m_Value, m_Text1, m_Text2)
};

/// Confirms a change of password.
struct CCmdUpdatePasswordSuccess : CCmdPlatform {
    int m_Value = 0;

    VORNPROTO_COMMAND(CCmdUpdatePasswordSuccess, CCmdPlatform, 0x002b, m_Value)
};

/// Refuses a change of password.
struct CCmdUpdatePasswordFail : CCmdPlatform {
    int m_Value = 0;
    vorn::String m_Text;

    VORNPROTO_COMMAND(CCmdUpdatePasswordFail, CCmdPlatform, 0x002c, m_Text, m_Value)
};

/// Asks to bind a phone to the account.
struct CCmdBindPhone : CCmdPlatform {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_COMMAND(CCmdBindPhone, CCmdPlatform, 0x001e, m_Text1, m_Text2)
};

/// Confirms that a phone is bound.
struct CCmdBindPhoneSuccess : CCmdPlatform {
    vorn::String m_Text;

    VORNPROTO_COMMAND(CCmdBindPhoneSuccess, CCmdPlatform, 0x001f, m_Text)
};

/// Refuses to bind a phone.
struct CCmdBindPhoneFail : CCmdPlatform {
    vorn::String m_Text;
    int m_Value = 0;

    VORNPROTO_COMMAND(CCmdBindPhoneFail, CCmdPlatform, 0x0020, m_Text, m_Value)
};

/// Asks about a phone.
struct CCmdQueryPhoneRequest : CCmdPlatform {
    vorn::String m_Text;

    VORNPROTO_COMMAND(CCmdQueryPhoneRequest, CCmdPlatform, 0x0057, m_Text)
};

/// Answers a question about a phone.
struct CCmdQueryPhoneReply : CCmdPlatform {
    vorn::String m_Text1, m_Text2;
    int m_Value = 0;

    VORNPROTO_COMMAND(CCmdQueryPhoneReply, CCmdPlatform, 0x0058, m_Text1, m_Text2, m_Value)
};

/// Asks to bind a third account.
struct CCmdBindThirdAccountRequest : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_COMMAND(CCmdBindThirdAccountRequest, CCmdPlatform, 0x0085, m_Text1, m_Text2, m_Text3)
};

/// Answers a request to bind a third account.
struct CCmdBindThirdAccountReply : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    int m_Value = 0;

    VORNPROTO_COMMAND(CCmdBindThirdAccountReply, CCmdPlatform, 0x0086, m_Text1, m_Text2, m_Text3, m_Text4, m_Value)
};
