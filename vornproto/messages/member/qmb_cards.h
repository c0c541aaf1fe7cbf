#pragma once

#include <vornproto/wire/fields.h>

// The member tool's QMB cards and cloud time.

/// The basic data of a QMB card.
struct QMBCardBasicInfo {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;
    int m_Value1 = 0;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Value1)

    void Reset() { *this = {}; }
};

/// A record of a QMB card.
struct QMBCardRecordInfo {
    int m_Value1 = -1;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3, m_Text4)

    void Reset() { *this = {}; }
};

/// Queries QMB cards.
struct MMT_QMBCardQuery_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4)
};

/// The QMB cards that a query found.
struct MMT_QMBCardQuery_Reply {
    vorn::String m_Text1;
    std::vector<QMBCardBasicInfo> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, Rows(m_List1))
};

/// Asks for the records of QMB cards.
struct MMT_GetQMBCardRecord_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Text1, m_Text2, m_Text3, m_Text4)
};

/// The records of QMB cards asked for.
struct MMT_GetQMBCardRecord_Reply {
    vorn::String m_Text1;
    std::vector<QMBCardRecordInfo> m_List1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, Rows(m_List1))
};

/// Cancels cloud time.
struct MMT_CancelCloudTime_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Answers the cancelling of cloud time with a list of QMB cards.
struct MMT_CancelCloudTime_Reply {
    vorn::String m_Text1;
    std::vector<QMBCardBasicInfo> m_List1;
    int m_Value1 = 0;
    vorn::String m_Text2;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Value1, m_Text2, Rows(m_List1))
};

/// Resets cloud time.
struct MMT_ResetCloudTime_Request {
    int m_Value1 = 0;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Value1, m_Text1)
};

/// Answers a reset of cloud time.
struct MMT_ResetCloudTime_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Value1, m_Text1)
};
