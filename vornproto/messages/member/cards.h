#pragma once

#include <vornproto/wire/fields.h>

// The member tool's cards, with their batches, channels and cooperation entries.

/// A card.
struct XCardData {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8, m_Text9, m_Text10;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8, m_Text9, m_Text10)
};

/// A batch of cards.
struct XCardBatchData {
    int m_Value1 = -1, m_Value2 = 0, m_Value3 = 1, m_Value4 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_PLAIN_MESSAGE(m_Value1, m_Value2, m_Value3, m_Value4, m_Text1, m_Text2, m_Text3, m_Text4)

    /// Leaves the texts as they are.
    void Reset() {
        m_Value1 = -1;
        m_Value2 = 0;
        m_Value3 = 1;
        m_Value4 = 0;
    }
};

/// A card channel.
struct XCardChannelData {
    int m_Value1 = -1;
    vorn::String m_Text1, m_Text2;
    int m_Value2 = 0;
    vorn::String m_Text3, m_Text4, m_Text5;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Text2, m_Value2, m_Text3, m_Text4, m_Text5, m_Value1)

    /// Leaves `m_Value2` and the texts as they are.
    void Reset() { m_Value1 = -1; }
};

/// A card cooperation entry.
struct XCardCooperData {
    vorn::String m_Text1;
    int m_Value1 = -1;

    VORNPROTO_PLAIN_MESSAGE(m_Text1, m_Value1)

    void Reset() { *this = {}; }
};

/// Asks the server to create cards.
struct MMT_CreateCard_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;
    int m_Value3 = 0, m_Value4 = 0;
    vorn::String m_Text6, m_Text7, m_Text8, m_Text9;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Value3, m_Value4, m_Text6, m_Text7, m_Text8, m_Text9, m_Text3,
                      m_Text5, m_Text4, m_Text2)
};

/// The cards that were created.
struct MMT_CreateCard_Reply {
    vorn::String m_Text1;
    std::vector<XCardData> m_List1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_List1))
};

/// Asks the server to act on a batch of cards.
struct MMT_HandleXCardBatch_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1;
    XCardBatchData m_Record1;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Record1)
};

/// Answers an action on a batch with lists of batches and of cards.
struct MMT_HandleXCardBatch_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<XCardBatchData> m_List1;
    std::vector<XCardData> m_List2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, Rows(m_List1), Rows(m_List2))
};

/// Asks the server to act on a card channel.
struct MMT_HandleXCardChannel_Request {
    int m_Value1 = 0, m_Value2 = 0;
    XCardChannelData m_Record1;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Record1)
};

/// Answers an action on a card channel with a list of channels.
struct MMT_HandleXCardChannel_Reply {
    vorn::String m_Text1;
    std::vector<XCardChannelData> m_List1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_List1))
};

/// Asks the server to act on a card cooperation entry.
struct MMT_HandleXCardCooper_Request {
    int m_Value1 = 0, m_Value2 = 0;
    XCardCooperData m_Record1;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Record1)
};

/// Answers an action on a cooperation entry with a list of entries.
struct MMT_HandleXCardCooper_Reply {
    vorn::String m_Text1;
    std::vector<XCardCooperData> m_List1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_List1))
};
