#pragma once

#include <vornproto/wire/fields.h>

// The Tamsel promotion tool, and the change of an award's state.

/// Signs a user of the Tamsel tool in.
struct Tamsel_Login_Request {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// Answers a sign-in to the Tamsel tool.
struct Tamsel_Login_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1, m_Text2)
};

/// Asks the server to check the Tamsel tool's version.
struct Tamsel_CheckVersion_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Gives the result of the Tamsel tool's version check.
struct Tamsel_CheckVersion_Reply {
    bool m_Flag1 = false;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Flag1, m_Text1)
};

/// Asks the server to create entries.
struct Tamsel_Create_Request {
    vorn::String m_Text1;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Value1)
};

/// Rows of the entries that were created.
struct Tamsel_Create_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2))
};

/// Inserts rows of entries.
struct Tamsel_Insert_Request {
    std::vector<vorn::String> m_Column1, m_Column2;
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1, Rows(m_Column1, m_Column2))
};

/// Answers an insertion of entries.
struct Tamsel_Insert_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Queries entries.
struct Tamsel_Query_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Text5)
};

/// The rows that a query of entries found.
struct Tamsel_Query_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
        m_Column9, m_Column10, m_Column11, m_Column12, m_Column13, m_Column14, m_Column15, m_Column16;

    VORNPROTO_MESSAGE(m_Text1, m_Value1,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7, m_Column8,
                           m_Column9, m_Column10, m_Column11, m_Column12, m_Column13, m_Column14, m_Column15,
                           m_Column16))
};

namespace vornproto {

/// A sized list within `CountsFirst` that is emptied only when its own entries are due.
template <class Rows> struct InTurn : Rows {
    explicit InTurn(Rows rows) : Rows(rows) {}

    bool DropOld() const { return true; }
    template <class In> bool Prepare(In&, int) const { return true; }
    template <class In> bool ReadEntries(In& in, int count) const {
        return Rows::DropOld() && Rows::Prepare(in, count) && Rows::ReadEntries(in, count);
    }
};

} // namespace vornproto

/// The conditions for querying, in two independent lists. It has no request class.
struct Tamsel_QueryCondition_Reply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_List1, m_List2;

    VORNPROTO_MESSAGE(m_Text1, CountsFirst(Rows(m_List1), vornproto::InTurn(Rows(m_List2))))
};

/// Asks the server to act on an order.
struct Tamsel_HandleOrder_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5;

    VORNPROTO_MESSAGE(m_Text2, m_Text1, m_Text3, m_Text5, m_Text4)
};

/// Answers an action on an order.
struct Tamsel_HandleOrder_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Adds a type.
struct Tamsel_AddType_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Answers the adding of a type.
struct Tamsel_AddType_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Adds an express company.
struct Tamsel_AddExpressCompany_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Answers the adding of an express company.
struct Tamsel_AddExpressCompany_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Queries pay orders.
struct Tamsel_QueryPayOrder_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// The rows that a query of pay orders found.
struct Tamsel_QueryPayOrder_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6, m_Column7;

    VORNPROTO_MESSAGE(m_Text1, m_Value1,
                      Rows(m_Column1, m_Column2, m_Column3, m_Column5, m_Column4, m_Column6, m_Column7))
};

/// Asks for products.
struct Tamsel_GetProducts_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Rows of products.
struct Tamsel_GetProducts_Reply {
    int m_Value1 = 0;
    vorn::String m_Text1;
    std::vector<vorn::String> m_Column1, m_Column2;
    std::vector<int> m_Column3, m_Column4, m_Column5, m_Column6;

    VORNPROTO_MESSAGE(m_Text1, m_Value1, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6))
};

/// Edits a product.
struct Tamsel_HandleProduct_Request {
    vorn::String m_Text1, m_Text2, m_Text3;
    int m_Value1 = 0, m_Value2 = 0, m_Value3 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Value1, m_Value2, m_Value3)
};

/// Answers the editing of a product.
struct Tamsel_HandleProduct_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Asks for a new Qavo key.
struct Tamsel_NewQavoKey_Request {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Answers the request for a new Qavo key.
struct Tamsel_NewQavoKey_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Imports rows of sent goods.
struct Tamsel_SentGoodsImport_Request {
    int m_Value1 = 0;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3;

    VORNPROTO_MESSAGE(m_Value1, Rows(m_Column1, m_Column2, m_Column3))
};

/// Answers an import of sent goods.
struct Tamsel_SentGoodsImport_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Asks for a change of state.
struct Tamsel_StateChange_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Answers a change of state.
struct Tamsel_StateChange_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};

/// Changes an award's state. The two programs choose its carrier.
struct Award_StateChange_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Answers the change of an award's state.
struct Award_StateChange_Reply {
    vorn::String m_Text1;

    VORNPROTO_MESSAGE(m_Text1)
};
