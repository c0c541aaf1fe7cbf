#pragma once

#include <vornproto/wire/fields.h>

// The shop tool's channels.

/// Adds a channel.
struct ST_AddChannel_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Answers the adding of a channel.
struct ST_AddChannel_Reply {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// Puts a channel into state 1.
struct ST_ChangeChannelStateTo1_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Answers a channel's change to state 1.
struct ST_ChangeChannelStateTo1_Reply {
    vorn::String m_Text1, m_Text2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2)
};

/// Asks for the data of all channels.
struct ST_ReadAllChannelData_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

namespace vornproto {

/// A matrix that travels row by row without counts, because earlier lists of the message give its height and width.
///
/// `Write` fails when the matrix is smaller than that, and leaves out what lies beyond.
template <class Matrix> struct MatrixCells : Form {
    using Row = typename Matrix::value_type;
    using Texts = std::vector<vorn::String>;

    /// Takes the lists and not their sizes, which a `Read` learns only after the form is made.
    MatrixCells(Matrix& cells, const Texts& asHighAs, const Texts& asWideAs)
        : matrix(cells), down(asHighAs), across(asWideAs) {}

    template <class Out> bool Write(Out& out) const {
        if (matrix.size() < down.size()) return false;
        for (std::size_t i = 0; i < down.size(); ++i)
            if (matrix[i].size() < across.size() || !VisitRow(out, matrix[i])) return false;
        return true;
    }
    template <class In> bool Read(In& in) const {
        matrix.clear();
        if (!in.Claim(static_cast<int>(down.size()), sizeof(Row))) return false;
        matrix.resize(down.size());
        for (Row& place : matrix) {
            if (!in.Claim(static_cast<int>(across.size()), sizeof(typename Row::value_type))) return false;
            Row row(across.size());
            if (!VisitRow(in, row)) return false;
            place = std::move(row);
        }
        return true;
    }

private:
    template <class Visitor, class Cells> bool VisitRow(Visitor& visit, Cells& row) const {
        return std::all_of(row.data(), row.data() + across.size(), std::ref(visit));
    }

    Matrix& matrix;
    const Texts& down;
    const Texts& across;
};

} // namespace vornproto

/// The data of all channels. `m_Column3` has a length of its own.
struct ST_ReadAllChannelData_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3;
    /// One row for each value of `m_Column3`, and in it one text for each value of `m_Column1`.
    std::vector<std::vector<vorn::String>> m_Matrix;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, Rows(m_Column1, m_Column2), Rows(m_Column3),
                      vornproto::MatrixCells(m_Matrix, m_Column3, m_Column1))
};

/// Asks for channel accounts.
struct ST_ReadChannelAccount_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4, m_Text5, m_Text6, m_Value1)
};

/// Rows of channel accounts.
struct ST_ReadChannelAccount_Reply {
    vorn::String m_Text1, m_Text2;
    int m_Value1 = 0;
    std::vector<vorn::String> m_Column1, m_Column2;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Value1, Rows(m_Column1, m_Column2))
};

/// Asks for channel data.
struct ST_ReadChannelData_Channel_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Rows of channel data.
struct ST_ReadChannelData_Channel_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
};

/// Asks for the details of a channel.
struct ST_ReadChannelDetail_Request {
    vorn::String m_Text1, m_Text2, m_Text3, m_Text4;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, m_Text3, m_Text4)
};

/// Rows of a channel's details.
struct ST_ReadChannelDetail_Reply {
    vorn::String m_Text1, m_Text2;
    std::vector<vorn::String> m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6;

    VORNPROTO_MESSAGE(m_Text1, m_Text2, Rows(m_Column1, m_Column2, m_Column3, m_Column4, m_Column5, m_Column6))
};
