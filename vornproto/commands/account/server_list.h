#pragma once

#include <vornproto/records/account_data.h>
#include <vornproto/records/account_global_data.h>
#include <vornproto/records/item.h>
#include <vornproto/wire/command.h>

// Which servers there are to choose from, and how many players they hold.

/// One server of the list.
struct PlatformServerInfo {
    bool m_Flag = false;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text;
    vorn::uuid_node_t m_Node; ///< the node of the server's id, and the entry's key in `CCmdServerListReply::m_Servers`

    VORNPROTO_RECORD(m_Flag, m_Value1, m_Value2, m_Value3, m_Value4, m_Text, m_Node.bytes)
};

/// Asks for the list of servers.
struct CCmdServerListRequest : CCmdPlatform {
    VORNPROTO_COMMAND(CCmdServerListRequest, CCmdPlatform, 0x0049)
};

/// Gives the list of servers. The receiver files each under its own `m_Node`, whatever its key was.
struct CCmdServerListReply : CCmdPlatform {
    int m_Value = 0;
    std::map<vorn::uuid_node_t, PlatformServerInfo> m_Servers;
    vorn::String m_Text;

    VORNPROTO_COMMAND(CCmdServerListReply, CCmdPlatform, 0x004a, m_Value, m_Text,
                      KeyedBy<&PlatformServerInfo::m_Node, kLenient>(m_Servers))
};

/// Selects a server.
struct CCmdSelectServerRequest : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text;

    VORNPROTO_COMMAND(CCmdSelectServerRequest, CCmdPlatform, 0x0047, m_Value1, m_Value2, m_Text)
};

/// Answers a selection, with the account's records and the shop.
struct CCmdSelectServerReply : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    bool m_Flag = false;
    AccountData m_AccountData;
    AccountGlobalData m_GlobalData;
    FGameShop m_Shop;
    vorn::String m_Text;

    VORNPROTO_COMMAND(CCmdSelectServerReply, CCmdPlatform, 0x0048, m_Text, m_Value3, m_Value1, m_Value2, m_Flag,
                      m_AccountData, m_GlobalData, m_Shop)
};

/// Asks how many players are in a game.
struct CCmdInGamePlayerCountRequest : CCmdPlatform {
    int m_Value = 0;

    VORNPROTO_COMMAND_WITH_ID(CCmdInGamePlayerCountRequest, CCmdPlatform, 0x0200, m_Value)
};

/// Tells how many players are in a game.
struct CCmdInGamePlayerCountResponse : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_COMMAND_WITH_ID(CCmdInGamePlayerCountResponse, CCmdPlatform, 0x0201, m_Value1, m_Value2)
};

/// Asks how many players are online.
struct CCmdPlayerCountOnLineRequest : CCmdPlatform {
    VORNPROTO_COMMAND_WITH_ID(CCmdPlayerCountOnLineRequest, CCmdPlatform, 0x0202)
};

/// Tells how many players are online.
struct CCmdPlayerCountOnLineResponse : CCmdPlatform {
    int m_Count = 0;

    VORNPROTO_COMMAND_WITH_ID(CCmdPlayerCountOnLineResponse, CCmdPlatform, 0x0203, m_Count)
};
