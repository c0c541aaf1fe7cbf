#pragma once

#include <vornproto/wire/fields.h>

// Loading, saving and buying a player's avatar data. These records travel in the body of a void-data command.

namespace vornproto {

/// An array of lists or of maps, each behind its own count. `Read` empties each before it reads that count.
template <class Array> struct EachCounted : Form {
    explicit EachCounted(Array& all) : containers(all) {}

    template <class Out> bool Write(Out& out) const { return Visit(out); }
    template <class In> bool Read(In& in) const { return Visit(in); }

private:
    template <class Visitor> bool Visit(Visitor& visit) const {
        return std::all_of(containers.begin(), containers.end(), [&](auto& container) {
            if constexpr (requires { typename Array::value_type::key_type; })
                return visit(forms::MapWith<kEmptyFirst>(container));
            else
                return visit(forms::ListWith<kEmptyFirst>(container));
        });
    }

    Array& containers;
};

} // namespace vornproto

/// An item for an avatar.
struct AvatarItemInfo {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7;
    int m_Value2 = 0, m_Value3 = 0, m_Value4 = 0;

    VORNPROTO_BODY_RECORD(m_Value1, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Value2, m_Value3,
                          m_Value4)
};

/// Asks for a player's avatar data.
struct CmdAvatarLoadDataRequest {
    int m_Value1 = 0;

    VORNPROTO_BODY_RECORD(m_Value1)
};

/// Gives a player's avatar data.
struct CmdAvatarLoadDataReply {
    int m_Value1 = 0;
    std::array<std::vector<AvatarItemInfo>, 10> m_ItemLists;
    std::array<std::map<int, int>, 6> m_Maps;
    std::vector<int> m_List1;
    vorn::String m_Text1;

    VORNPROTO_BODY_RECORD(m_Value1, m_Text1, vornproto::EachCounted(m_ItemLists), vornproto::EachCounted(m_Maps),
                          ListWith<kEmptyFirst>(m_List1))
};

/// Asks to save an avatar's maps.
struct CmdAvatarSaveDataRequest {
    int m_Value1 = 0;
    std::array<std::map<int, int>, 6> m_Maps;

    VORNPROTO_BODY_RECORD(m_Value1, vornproto::EachCounted(m_Maps))
};

/// Answers the saving of an avatar's maps.
struct CmdAvatarSaveDataReply {
    int m_Value1 = 0;
    vorn::String m_Text1;

    VORNPROTO_BODY_RECORD(m_Value1, m_Text1)
};

/// Asks to buy something for an avatar.
struct CmdAvatarBuyDataRequest {
    int m_Value1 = 0, m_Value2 = 0;
    std::vector<int> m_List1;

    VORNPROTO_BODY_RECORD(m_Value1, m_Value2, ListWith<kEmptyFirst>(m_List1))
};

/// Answers a purchase for an avatar.
struct CmdAvatarBuyDataReply {
    int m_Value1 = 0;
    std::vector<int> m_List1;
    int m_Value2 = 0;
    vorn::String m_Text1;

    VORNPROTO_BODY_RECORD(m_Value1, m_Value2, m_Text1, ListWith<kEmptyFirst>(m_List1))
};
