#pragma once

#include <vornproto/wire/fields.h>

// What the match tool and its server say to each other.

/// Asks to log in.
struct MT_Login_Request {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// The result of a login.
struct MT_Login_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1, m_Text3, m_Text2)
};

/// Asks for a check of the tool's version.
struct MT_CheckVersion_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// The result of a version check.
struct MT_CheckVersion_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1)
};

/// Announces a product type.
struct MT_SendProductType {
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Value1)
};

/// The nine lists of match conditions.
struct MT_MatchCondition_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_List1, m_List2, m_List3, m_List4, m_List5, m_List6, m_List7, m_List8, m_List9;

    VORNPROTO_MESSAGE(m_Text1, CountsFirst(Rows(m_List1), Rows(m_List2), Rows(m_List3), Rows(m_List4), Rows(m_List5),
                                           Rows(m_List6), Rows(m_List7), Rows(m_List8), Rows(m_List9)))
};

/// Sends time configurations.
struct MT_TimeCfg_Request {
    std::vector<int> m_Column1;
    std::vector<vorn::String> m_Column2, m_Column3;

    VORNPROTO_MESSAGE(Rows(m_Column1, m_Column2, m_Column3))
};

/// Answers the time configurations.
struct MT_TimeCfg_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Asks for the figures of the 201701 season.
struct MT_Match201701_Request {
    int m_Value1 = 1, m_Value2 = 0;

    VORNPROTO_MESSAGE(m_Value1, m_Value2)
};

namespace vornproto {

/// A map of maps. Each entry is the inner map's count, then the outer key, then the inner map's pairs.
template <class Entries> struct MapOfMaps : CountedForm<MapOfMaps<Entries>, kEmptyFirst> {
    explicit MapOfMaps(Entries& entries) : map(entries) {}

    std::size_t Size() const { return map.size(); }
    template <class Out> bool WriteEntries(Out& out) const {
        for (const auto& [key, inner] : map)
            if (!out(forms::CountsFirst(forms::Map(inner), key))) return false;
        return true;
    }

    void Clear() const { map.clear(); }
    template <class In> bool ReadEntries(In& in, int count) const {
        for (int i = 0; i < count; ++i) {
            typename Entries::key_type key{};
            typename Entries::mapped_type inner;
            if (!in(forms::CountsFirst(forms::Map(inner), key))) return false;
            map[key] = std::move(inner);
        }
        return true;
    }

private:
    Entries& map;
};

} // namespace vornproto

/// The figures of the 201701 season.
struct MT_Match201701_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;
    std::map<int, std::map<int, int>> m_Map1;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, m_Value2, m_Value3, vornproto::MapOfMaps(m_Map1))
};

/// Asks for a player's game log of the 201701 season.
struct MT_Player201701GameLog_Request {
    int m_Value1 = 0;
    vorn::String m_Text1;
    int m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0, m_Value6 = 0;
    vorn::String m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Value2, m_Value3, m_Value4, m_Value5, m_Value6, m_Text2, m_Text3)
};

/// A player's game log of the 201701 season.
struct MT_Player201701GameLog_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3;
    std::vector<int> m_Column4, m_Column5, m_Column6;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6))
};

/// Asks for a player's match log of the 201701 season.
struct MT_Player201701MatchLog_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3)
};

/// A player's match log of the 201701 season.
struct MT_Player201701MatchLog_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0;
    vorn::String m_Text2;
    int m_Value2 = 0, m_Value3 = 0, m_Value4 = 0, m_Value5 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, m_Text2, m_Value2, m_Value3, m_Value4, m_Value5)
};

/// Asks for a player's prize log of the 201701 season.
struct MT_Player201701PrizeLog_Request {
    int m_Value1 = 0;
    vorn::String m_Text1;
    int m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text2, m_Text3;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Value2, m_Value3, m_Value4, m_Text2, m_Text3)
};

/// A player's prize log of the 201701 season.
struct MT_Player201701PrizeLog_Reply {
    vorn::String m_Text1;
    int m_Value1 = 0;
    std::vector<vorn::String> m_Column1, m_Column2;
    std::vector<int> m_Column3, m_Column4, m_Column5, m_Column6;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6))
};
