#pragma once

#include <vornproto/wire/fields.h>

// The players of a match. These records travel in the body of a void-data command.

/// A player of a match. `m_Value1` is the local program's own and never travels.
struct MatchPlayerInfo {
    int m_Value1 = 0;
    float m_fValue1 = 0, m_fValue2 = 0, m_fValue3 = 0;
    vorn::String m_Text1, m_Text2;
    std::map<int, int> m_Map1;

    VORNPROTO_BODY_RECORD(m_Text1, m_Text2, m_fValue1, m_fValue2, m_fValue3, Map(m_Map1))

    // Moving copies, so the source keeps its map.
    MatchPlayerInfo() = default;
    MatchPlayerInfo(const MatchPlayerInfo&) = default;
    MatchPlayerInfo& operator=(const MatchPlayerInfo&) = default;
};

/// Carries one player of a match.
struct CmdMatchPlayerRequest {
    MatchPlayerInfo m_Record1;

    VORNPROTO_BODY_RECORD(m_Record1)
};

/// Gives the players of a match. The receiver files each under its own `m_Text1`, whatever its key was.
struct CmdMatchPlayerReply {
    std::map<vorn::String, MatchPlayerInfo> m_Map1;

    VORNPROTO_BODY_RECORD(KeyedBy<&MatchPlayerInfo::m_Text1>(m_Map1))
};
