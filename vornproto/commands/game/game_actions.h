#pragma once

#include <vornproto/records/account_data.h>
#include <vornproto/records/item.h>
#include <vornproto/wire/fields.h>

// What a player does between games. These records travel in the body of a void-data command.

/// Asks to create the player's character.
struct CmdCreateCharactorRequest {
    vorn::String m_Text1;
    int m_Value1 = 0;
    vorn::String m_Text2;

    VORNPROTO_BODY_RECORD(m_Text1, m_Value1, m_Text2)
};

/// Answers the creation of a character.
struct CmdCreateCharactorReply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text2, m_Text3;

    VORNPROTO_BODY_RECORD(m_Text1, m_Value1, m_Value2, m_Text2, m_Text3)
};

/// Asks for a random nickname.
struct CmdRandomNickRequest {
    bool m_Flag1 = false;

    VORNPROTO_BODY_RECORD(m_Flag1)
};

/// Gives a random nickname.
struct CmdRandomNickReply {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_BODY_RECORD(m_Text1, m_Text2)
};

/// Asks to use an item.
struct CmdUseItemRequest {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;

    VORNPROTO_BODY_RECORD(m_Value1, m_Value2, m_Value3)
};

/// Answers the use of an item, with the account record.
struct CmdUseItemReply {
    vorn::String m_Text1;
    int m_Value1 = 0;
    AccountData m_AccountData;

    VORNPROTO_BODY_RECORD(m_Text1, m_Value1, m_AccountData)
};

/// Asks to use a gift.
struct CmdUseGiftRequest {
    int m_Value1 = 0;

    VORNPROTO_BODY_RECORD(m_Value1)
};

/// Answers the use of a gift, with the account record.
struct CmdUseGiftReply {
    vorn::String m_Text1;
    AccountData m_AccountData;

    VORNPROTO_BODY_RECORD(m_Text1, m_AccountData)
};

/// Asks what the shop sells.
struct CmdShopListRequest {
    int m_Value1 = 0;

    VORNPROTO_BODY_RECORD(m_Value1)
};

/// Gives the shop.
struct CmdShopListReply {
    vorn::String m_Text1;
    FGameShop m_Shop;

    VORNPROTO_BODY_RECORD(m_Text1, m_Shop)

    // Moving copies, as in the records beside it.
    CmdShopListReply() = default;
    CmdShopListReply(const CmdShopListReply&) = default;
    CmdShopListReply& operator=(const CmdShopListReply&) = default;
};

/// Asks to buy an item.
struct CmdBuyItemRequest {
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_BODY_RECORD(m_Value1, m_Value2)
};

/// Answers a purchase, with the account record.
struct CmdBuyItemReply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0;
    AccountData m_AccountData;

    VORNPROTO_BODY_RECORD(m_Text1, m_Value1, m_Value2, m_AccountData)
};

/// Asks to unlock a game, with the account record.
struct CmdUnlockGameRequest {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    AccountData m_AccountData;

    VORNPROTO_VIRTUAL_BODY_RECORD(m_Value1, m_Value2, m_Value3, m_Value4, m_AccountData)
};

/// Answers the unlocking of a game, with the account record.
struct CmdUnlockGameReply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    AccountData m_AccountData;

    VORNPROTO_VIRTUAL_BODY_RECORD(m_Text1, m_Value1, m_Value2, m_Value3, m_AccountData)
};

/// Asks for a reward from the turntable.
struct CmdTurnTableRewardRequest {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_BODY_RECORD(m_Text1, m_Value1, m_Value2)
};

/// Answers a request for a turntable reward, with the account record.
struct CmdTurnTableRewardReply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0;
    AccountData m_AccountData;
    vorn::String m_Text2;

    VORNPROTO_BODY_RECORD(m_Text1, m_Value1, m_Value2, m_AccountData, m_Text2)
};

/// Makes a request of the big table, with the account record.
struct CmdBigTableRequest {
    int m_Value1 = 0, m_Value2 = 0;
    AccountData m_AccountData;
    vorn::String m_Text1;

    VORNPROTO_BODY_RECORD(m_Value1, m_Value2, m_AccountData, m_Text1)
};

/// Answers a big-table request, with the account record.
struct CmdBigTableReply {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    AccountData m_AccountData;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_BODY_RECORD(m_Value1, m_Value2, m_Text1, m_Value3, m_AccountData, m_Text2)
};

/// Makes a request about an activity.
struct CmdActivityRequest {
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_BODY_RECORD(m_Value1, m_Value2)
};

/// Answers an activity request, with the account record.
struct CmdActivityReply {
    int m_Value1 = 0, m_Value2 = 0;
    AccountData m_AccountData;
    vorn::String m_Text1;

    VORNPROTO_BODY_RECORD(m_Value1, m_Value2, m_AccountData, m_Text1)
};

/// Asks for the server's date.
struct CmdServerDateRequest {
    int m_Value1 = 0;

    VORNPROTO_BODY_RECORD(m_Value1)
};

/// Gives the server's date.
struct CmdServerDateReply {
    vorn::String m_Text1;

    VORNPROTO_BODY_RECORD(m_Text1)
};
