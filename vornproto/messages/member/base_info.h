#pragma once

#include <vornproto/messages/goods/base_info.h>
#include <vornproto/messages/member/cards.h>
#include <vornproto/messages/member/users.h>

/// The member tool's base information, and then the goods tool's. It has no request class.
///
/// The second half is a whole `GT_BaseInformation_Reply`, so `m_Text1` travels twice; `Read` keeps the second.
struct MMT_GetBaseInfo_Reply {
    vorn::String m_Text1;
    std::vector<ToolUser> m_List1;
    std::vector<XCardCooperData> m_List2;
    std::vector<XCardChannelData> m_List3;
    std::vector<XCardBatchData> m_List4;
    std::vector<vorn::String> m_List5, m_Column1, m_Column2;
    std::vector<BaseInfoItemA> m_List7;
    std::vector<vorn::String> m_Column3;
    std::vector<BaseInfoItemB> m_List8;
    std::vector<BaseInfoItemC> m_List9;
    std::vector<RepertoryItem> m_List10;

    VORNPROTO_MESSAGE(m_Text1,
                      CountsFirst(Rows(m_List1), Rows(m_List2), Rows(m_List3), Rows(m_List4), Rows(m_List5),
                                  Rows(m_Column1, m_Column2)),
                      m_Text1, vornproto::BaseInfoLists{m_List7, m_Column3, m_List8, m_List9, m_List10})
};
