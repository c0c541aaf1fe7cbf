#pragma once

#include <vornproto/commands/game/ranking_entries.h>
#include <vornproto/wire/command.h>

// Requests for rankings, and their replies. `m_Entry` is the asker's own entry, and `m_List1` the ranking.

namespace vornproto {

/// What the requests for the calorie, music and brain rankings hold.
template <class Entry> struct GameSortRequest : CCmdPlatform {
    explicit GameSortRequest(unsigned short id) : CCmdPlatform(id) {}

    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text1;
    Entry m_Entry;

    VORNPROTO_DERIVED_FIELDS(CCmdPlatform, m_Value1, m_Value3, m_Value2, m_Value4, m_Text1, m_Entry)
};

/// What their replies hold.
template <class Entry> struct GameSortReply : CCmdPlatform {
    explicit GameSortReply(unsigned short id) : CCmdPlatform(id) {}

    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0, m_Value6 = 0;
    vorn::String m_Text1;
    Entry m_Entry;
    std::vector<Entry> m_List1;

    VORNPROTO_DERIVED_FIELDS(CCmdPlatform, m_Value3, m_Value2, m_Value1, m_Value4, m_Value5, m_Value6, m_Entry, m_Text1,
                             List(m_List1))
};

} // namespace vornproto

/// Asks for the account ranking.
struct CCmdRequestSortAccount : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    AccountSortInfo m_Entry;

    VORNPROTO_COMMAND(CCmdRequestSortAccount, CCmdPlatform, 0x003f, m_Value1, m_Value2, m_Value3, m_Entry)
};

/// Gives the account ranking.
struct CCmdReplySortAccount : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;
    float m_fValue1 = 0;
    vorn::String m_Text1;
    AccountSortInfo m_Entry;
    std::vector<AccountSortInfo> m_List1;

    VORNPROTO_COMMAND(CCmdReplySortAccount, CCmdPlatform, 0x0040, m_Value1, m_Value2, m_Value3, m_Value4, m_Value5,
                      m_fValue1, m_Text1, m_Entry, List(m_List1))
};

/// Asks for the calorie ranking.
struct CCmdRequestSortCalorie : vornproto::GameSortRequest<GameCalorieSortInfo> {
    VORNPROTO_COMMAND(CCmdRequestSortCalorie, vornproto::GameSortRequest<GameCalorieSortInfo>, 0x004c)
};

/// Gives the calorie ranking.
struct CCmdReplySortCalorie : vornproto::GameSortReply<GameCalorieSortInfo> {
    VORNPROTO_COMMAND(CCmdReplySortCalorie, vornproto::GameSortReply<GameCalorieSortInfo>, 0x004d)
};

/// Asks for the rush ranking.
struct CCmdRequestSortRush : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    GameRushSortInfo m_Entry;

    VORNPROTO_COMMAND(CCmdRequestSortRush, CCmdPlatform, 0x004e, m_Value1, m_Value2, m_Value3, m_Entry)
};

/// Gives the rush ranking. The array travels between the list's count and its entries.
struct CCmdReplySortRush : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;
    std::array<int, 101> m_Array1{};
    float m_fValue1 = 0;
    vorn::String m_Text1;
    GameRushSortInfo m_Entry;
    std::vector<GameRushSortInfo> m_List1;

    VORNPROTO_COMMAND(CCmdReplySortRush, CCmdPlatform, 0x004f, m_Value2, m_Value1, m_Value3, m_Value4, m_Value5,
                      m_fValue1, m_Entry, m_Text1, CountsFirst(List(m_List1), m_Array1))
};

/// Asks for the music ranking.
struct CCmdRequestSortMusic : vornproto::GameSortRequest<GameMusicSortInfo> {
    VORNPROTO_COMMAND(CCmdRequestSortMusic, vornproto::GameSortRequest<GameMusicSortInfo>, 0x0052)
};

/// Gives the music ranking.
struct CCmdReplySortMusic : vornproto::GameSortReply<GameMusicSortInfo> {
    VORNPROTO_COMMAND(CCmdReplySortMusic, vornproto::GameSortReply<GameMusicSortInfo>, 0x0053)
};

/// Asks for the brain ranking.
struct CCmdRequestSortBrain : vornproto::GameSortRequest<GameBrainSortInfo> {
    VORNPROTO_COMMAND(CCmdRequestSortBrain, vornproto::GameSortRequest<GameBrainSortInfo>, 0x0055)
};

/// Gives the brain ranking.
struct CCmdReplySortBrain : vornproto::GameSortReply<GameBrainSortInfo> {
    VORNPROTO_COMMAND(CCmdReplySortBrain, vornproto::GameSortReply<GameBrainSortInfo>, 0x0056)
};

/// Asks for the Kinect ranking.
struct CCmdRequestSortKinect : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    vorn::String m_Text1;
    GameKinectSortInfo m_Entry;

    VORNPROTO_COMMAND(CCmdRequestSortKinect, CCmdPlatform, 0x0081, m_Value2, m_Value1, m_Value3, m_Text1, m_Entry)
};

/// Gives the Kinect ranking.
struct CCmdReplySortKinect : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;
    vorn::String m_Text1;
    GameKinectSortInfo m_Entry;
    std::vector<GameKinectSortInfo> m_List1;

    VORNPROTO_COMMAND(CCmdReplySortKinect, CCmdPlatform, 0x0082, m_Value2, m_Value1, m_Value3, m_Value4, m_Value5,
                      m_Entry, m_Text1, List(m_List1))
};

/// Asks for the Mubo-calorie ranking.
struct CCmdRequestSortMuboCalorie : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0;
    GameCalorieSortInfo m_Entry;

    VORNPROTO_COMMAND(CCmdRequestSortMuboCalorie, CCmdPlatform, 0x0087, m_Value1, m_Value2, m_Entry)
};

/// Gives the Mubo-calorie ranking.
struct CCmdReplySortMuboCalorie : CCmdPlatform {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text1;
    GameCalorieSortInfo m_Entry;
    std::vector<GameCalorieSortInfo> m_List1;

    VORNPROTO_COMMAND(CCmdReplySortMuboCalorie, CCmdPlatform, 0x0088, m_Value1, m_Value2, m_Value3, m_Value4, m_Entry,
                      m_Text1, List(m_List1))
};
