#pragma once

#include <vornproto/records/account_data.h>
#include <vornproto/wire/command.h>

// Currency, orders, bills, pay tokens and cards.

/// Asks about a player's currency.
struct CCmdCurrencyQuery : CCmdPlatform {
    int m_Value = 0;

    VORNPROTO_COMMAND(CCmdCurrencyQuery, CCmdPlatform, 0x002f, m_Value)
};

/// Answers a currency query, with the account record.
struct CCmdCurrencyReply : CCmdPlatform {
    int m_Value = 0;
    bool m_Flag = true;
    vorn::String m_Text;
    AccountData m_AccountData;

    VORNPROTO_COMMAND(CCmdCurrencyReply, CCmdPlatform, 0x0030, m_Value, m_Flag, m_Text, m_AccountData)
};

/// Adds currency.
struct CCmdCurrencyAdd : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_COMMAND(CCmdCurrencyAdd, CCmdPlatform, 0x0044, m_Value2, m_Value1)
};

/// Places an order.
struct CCmdOrderRequest : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7;

    VORNPROTO_COMMAND(CCmdOrderRequest, CCmdPlatform, 0x002d, m_Value1, m_Value2, m_Value3, m_Value4, m_Text1, m_Text2,
                      m_Text3, m_Text4, m_Text5, m_Text6, m_Text7)
};

/// Answers an order.
struct CCmdOrderReturn : CCmdPlatform {
    bool m_Flag = true;
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7;

    VORNPROTO_COMMAND(CCmdOrderReturn, CCmdPlatform, 0x002e, m_Flag, m_Text1, m_Value1, m_Value2, m_Value3, m_Value4,
                      m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7)
};

/// Tells of a successful bill, with the account record.
struct CCmdBillSuccess : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;
    bool m_Flag = false;
    AccountData m_AccountData;

    VORNPROTO_COMMAND(CCmdBillSuccess, CCmdPlatform, 0x004b, m_Text1, m_Text2, m_Text3, m_Value2, m_Value3, m_Value4,
                      m_Value5, m_Flag, m_Value1, m_Text4, m_AccountData)
};

/// Asks about a pay order.
struct CCmdPayOrderQuery : CCmdPlatform {
    VORNPROTO_COMMAND(CCmdPayOrderQuery, CCmdPlatform, 0x081e)
};

/// Answers a pay-order query.
struct CCmdPayOrderReply : CCmdPlatform {
    int m_Value = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_COMMAND(CCmdPayOrderReply, CCmdPlatform, 0x081f, m_Value, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5)
};

/// Names a price.
struct CCmdPayPrice : CCmdPlatform {
    int m_Value = 0;

    VORNPROTO_COMMAND(CCmdPayPrice, CCmdPlatform, 0x0820, m_Value)
};

/// Asks for a pay token.
struct CCmdRequestPaytoKen : CCmdPlatform {
    VORNPROTO_COMMAND(CCmdRequestPaytoKen, CCmdPlatform, 0x0826)
};

/// Gives a pay token.
struct CCmdReplayPaytoKen : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7;

    VORNPROTO_COMMAND(CCmdReplayPaytoKen, CCmdPlatform, 0x0827, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6,
                      m_Text7)
};

/// Makes a card request, with the account record.
struct CCmdXCardRequest : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3;
    int m_Value = 0;
    AccountData m_AccountData;

    VORNPROTO_COMMAND(CCmdXCardRequest, CCmdPlatform, 0x0050, m_Text1, m_Text2, m_Text3, m_Value, m_AccountData)
};

/// Answers a card request, with the account record.
struct CCmdXCardReply : CCmdPlatform {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;
    int m_Value1 = 0, m_Value2 = 0;
    AccountData m_AccountData;

    VORNPROTO_COMMAND(CCmdXCardReply, CCmdPlatform, 0x0051, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Value1,
                      m_Value2, m_AccountData)
};

/// Asks for the partner Vantrel's information.
struct CCmdVantrelInfoRequest : CCmdPlatform {
    vorn::String m_Text;

    VORNPROTO_COMMAND(CCmdVantrelInfoRequest, CCmdPlatform, 0x0811, m_Text)
};

/// Gives the partner Vantrel's information.
struct CCmdVantrelInfoResponse : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_COMMAND(CCmdVantrelInfoResponse, CCmdPlatform, 0x0824, m_Value1, m_Value2, m_Value3, m_Value4, m_Text1,
                      m_Text2)
};
