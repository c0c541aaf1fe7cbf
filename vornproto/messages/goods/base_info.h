#pragma once

#include <vornproto/messages/goods/repertory.h>

// The four lists of base information, which the goods tool and the member tool both fetch.

/// A row of the first base-information list.
struct BaseInfoItemA {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    int m_Value1 = -1;
    vorn::String m_Text5;

    VORNPROTO_FIELDS(m_Text1, m_Text2, m_Text3, m_Text4, m_Value1, m_Text5)
};

/// A row of the second base-information list.
struct BaseInfoItemB {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;

    VORNPROTO_FIELDS(m_Text1, m_Text2, m_Value1)
};

/// A row of the third base-information list.
struct BaseInfoItemC {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6;
    int m_Value1 = 0;
    vorn::String m_Text7 = L"0", m_Text8 = L"1", m_Text9 = L"1", m_Text10 = L"1", m_Text11;

    VORNPROTO_FIELDS(m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Value1, m_Text8, m_Text9, m_Text10,
                     m_Text7, m_Text11)
};

namespace vornproto {

/// A message's four lists of base information as one field. Each row of the first travels with a text of `textsA`.
template <class ListA, class Texts, class ListB, class ListC, class Repertory> struct BaseInfoLists {
    ListA& listA;
    Texts& textsA;
    ListB& listB;
    ListC& listC;
    Repertory& repertory;

    VORNPROTO_FIELDS(CountsFirst(Rows(listA, textsA), Rows(listB)), Rows(listC), Rows(repertory))
};

template <class... Lists> BaseInfoLists(Lists&...) -> BaseInfoLists<Lists...>;

} // namespace vornproto

/// Asks for the base information.
struct GT_BaseInformation_Request {
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Value1)
};

/// The lists of base information.
struct GT_BaseInformation_Reply {
    vorn::String m_Text1;
    std::vector<BaseInfoItemA> m_List1;
    std::vector<vorn::String> m_Column1;
    std::vector<BaseInfoItemB> m_List2;
    std::vector<BaseInfoItemC> m_List3;
    std::vector<RepertoryItem> m_List4;

    VORNPROTO_MESSAGE(m_Text1, vornproto::BaseInfoLists{m_List1, m_Column1, m_List2, m_List3, m_List4})
};
