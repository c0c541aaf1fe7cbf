#pragma once

#include <vornproto/messages/packs/match_ranking.h>
#include <vornproto/records/account_data.h>
#include <vornproto/records/account_match_data.h>

// What a game and the match server say to each other, apart from the best-family rounds.

/// Asks for the player list.
struct MatchPack_PlayerList_Request {
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2)
};

/// The player list, and the asker's own entry.
struct MatchPack_PlayerList_Reply {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;
    vorn::String m_Text1;
    std::vector<GameMatchSortInfo> m_List1;
    GameMatchSortInfo m_Entry;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_Value3, m_Text1, m_Value4, m_Value5, m_Entry, List(m_List1))
};

/// Asks to buy a tool.
struct MatchPack_BuyTool_Request {
    int m_Value1 = 0, m_Value2 = 0;
    AccountMatchData3 m_MatchData;
    AccountData m_AccountData;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_AccountData, m_MatchData)
};

/// Answers the request to buy a tool.
struct MatchPack_BuyTool_Reply {
    int m_Value1 = 0, m_Value2 = 0;
    AccountMatchData3 m_MatchData;
    AccountData m_AccountData;
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_MatchData, m_AccountData, m_Value2, m_Text1)
};

/// Asks to draw the final lottery.
struct MatchPack_FinalLottery_Request {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    AccountData m_AccountData;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_Value3, m_AccountData)
};

/// Answers the request to draw the final lottery.
struct MatchPack_FinalLottery_Reply {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    AccountData m_AccountData;
    std::vector<int> m_List1;
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, m_AccountData, m_Value2, m_Value3, List(m_List1))
};

/// Asks for information on the final match.
struct MatchPack_FinalMatchInfo_Request {
    VORNPROTO_PLAIN_MESSAGE()
};

/// Information on the final match.
struct MatchPack_FinalMatchInfo_Reply {
    std::array<int, 4> m_Array1{};
    std::array<vorn::String, 2> m_Array2, m_Array3;
    std::array<AccountMatchData3, 2> m_Array4;
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Array1, m_Array2, m_Array3, m_Array4, m_Text1)
};

/// Asks to finish a schedule.
struct MatchPack_FinishSchedule_Request {
    int m_Value1 = 0;
    std::vector<vorn::String> m_List1;

    VORNPROTO_PLAIN_MESSAGE(Emptied(m_List1), m_Value1, List(m_List1))
};

/// Answers the request to finish a schedule.
struct MatchPack_FinishSchedule_Reply {
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2)
};

/// Asks to place a bet.
struct MatchPack_GiveBet_Request {
    int m_Value1 = 0;
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Value1)
};

/// Answers the request to place a bet.
struct MatchPack_GiveBet_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;
    AccountMatchData3 m_MatchData;
    vorn::String m_Text2;

    VORNPROTO_PLAIN_MESSAGE(m_Text2, m_MatchData, m_Value1, m_Text1)
};

/// Asks to give praise.
struct MatchPack_GivePraise_Request {
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1)
};

/// Answers the request to give praise.
struct MatchPack_GivePraise_Reply {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_Text1)
};

/// Asks to select a brain game.
struct MatchPack_SelectBrainGame_Request {
    int m_Value1 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Value1)
};

/// Answers the request to select a brain game.
struct MatchPack_SelectBrainGame_Reply {
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_Value3, m_Value4, m_Value5, m_Text1, m_Text2)
};

/// Asks to start a brain game.
struct MatchPack_StartBrainGame_Request {
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2)
};

/// Answers the request to start a brain game.
struct MatchPack_StartBrainGame_Reply {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_Text1)
};

/// Asks to take a gift.
struct MatchPack_TakeGift_Request {
    int m_Value1 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Value1)
};

/// Answers the request to take a gift.
struct MatchPack_TakeGift_Reply {
    int m_Value1 = 0;
    AccountData m_AccountData;
    AccountMatchData3 m_MatchData;
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_MatchData, m_AccountData, m_Text1)
};

/// Asks to try a game again.
struct MatchPack_TryAgainGame_Request {
    int m_Value1 = 0, m_Value2 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2)
};

/// Answers the request to try a game again.
struct MatchPack_TryAgainGame_Reply {
    int m_Value1 = 0, m_Value2 = 0;
    AccountData m_AccountData;
    vorn::String m_Text1;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_AccountData, m_Text1)
};

/// Asks to update the state of the baodi task.
struct MatchPack_UpdateBaodiTaskExecState_Request {
    bool m_Flag1 = true;

    VORNPROTO_PLAIN_MESSAGE(m_Flag1)
};
