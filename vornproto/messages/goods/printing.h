#pragma once

#include <vornproto/framework/core/log.h>
#include <vornproto/wire/fields.h>

#include <string>

// The goods tool's print locks, reprints and print jobs.

/// Checks one print lock.
struct GT_PrintLockCheck_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2)
};

/// Gives the result of checking a print lock.
struct GT_PrintLockCheck_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Checks many print locks at once.
struct GT_BulkPrintLockCheck_Request {
    int m_Value1 = 0;
    std::vector<vorn::String> m_Column1;

    VORNPROTO_MESSAGE(m_Value1, Rows(m_Column1))
};

/// Gives the result of checking many print locks.
struct GT_BulkPrintLockCheck_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Frees a print lock. The value travels twice, and `Read` keeps the second.
struct GT_PrintFreeLock_Notice {
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Value1, m_Value1)
};

/// Asks for the orders to reprint.
struct GT_ReprintOrder_Request {
    int m_Value1 = 0;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Value1, m_Text1, m_Text2)
};

/// Rows of orders to reprint.
struct GT_ReprintOrder_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7,
                                    m_Column8, m_Column9, m_Column10))
};

/// Asks the server to act on an order to reprint.
struct GT_HandleReprintOrder_Request {
    int m_Value1 = 0, m_Value2 = 0;
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8, m_Text9, m_Text10;

    VORNPROTO_MESSAGE(m_Value1, m_Value2, m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Text7, m_Text8,
                      m_Text9, m_Text10)
};

/// Answers an action on an order to reprint.
struct GT_HandleReprintOrder_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

namespace vornproto {

/// A narrow text as its length and its bytes, in whatever encoding they are.
///
/// `Read` logs the length and ends the text at a zero byte. A text too long to be read back is still written.
template <class Text> struct PrintText : Form {
    static constexpr int kMaxLength = 34'999;

    explicit PrintText(Text& bytes) : text(bytes) {}

    template <class Out> bool Write(Out& out) const {
        return out.WriteCount(text.size()) && out.WriteBytes(text.data(), static_cast<int>(text.size()));
    }
    template <class In> bool Read(In& in) const {
        int length = 0;
        if (!in.ReadCount(length)) return false;
        vorn::Log::message(L"%d", length);
        const unsigned char* bytes = length <= kMaxLength ? in.TakeBytes(length) : nullptr;
        if (bytes) text.assign(bytes, std::find(bytes, bytes + length, 0));
        return bytes != nullptr;
    }

    Text& text;
};

} // namespace vornproto

/// Hands over a print job as one narrow text.
struct GT_AspNetPrint_Request {
    std::string m_Text1;

    VORNPROTO_MESSAGE(vornproto::PrintText(m_Text1))
};

/// Answers a print job.
struct GT_AspNetPrint_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};
