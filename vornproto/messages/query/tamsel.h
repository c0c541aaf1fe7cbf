#pragma once

#include <vornproto/wire/fields.h>

// The figures of the Tamsel business line.

/// The detail lists of one row of Tamsel figures.
struct TamselDetailLists {
    std::vector<vorn::String> m_List1, m_List2, m_List3, m_List4, m_List5;

    VORNPROTO_PLAIN_MESSAGE(CountsFirst(Rows(m_List1), Rows(m_List2), Rows(m_List3), Rows(m_List4), Rows(m_List5)))

    TamselDetailLists() = default;
    // Moving copies.
    TamselDetailLists(const TamselDetailLists&) = default;
    TamselDetailLists& operator=(const TamselDetailLists&) = default;
};

namespace vornproto::twins {

/// Asks for the Tamsel figures.
struct Tamsel_Request {
    vorn::String m_Text1, m_Text2, m_Text3;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1, m_Text3)
};

/// The Tamsel figures.
struct Tamsel_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7;
    std::vector<int> m_Column8, m_Column9, m_Column10, m_Column11, m_Column12, m_Column13, m_Column14;
    std::vector<TamselDetailLists> m_Column15;

    VORNPROTO_MESSAGE(m_Text1,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
                           m_Column9, m_Column10, m_Column11, m_Column12, m_Column13, m_Column14, m_Column15))
};

} // namespace vornproto::twins

// These messages as the query tool's classes.
struct QT_Tamsel_Request : vornproto::twins::Tamsel_Request {};
struct QT_Tamsel_Reply : vornproto::twins::Tamsel_Reply {};

// These messages as the channel tool's classes.
struct CCT_Tamsel_Request : vornproto::twins::Tamsel_Request {};
struct CCT_Tamsel_Reply : vornproto::twins::Tamsel_Reply {};
