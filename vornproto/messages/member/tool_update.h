#pragma once

#include <vornproto/wire/fields.h>

#include <cstring>

// How a tool asks its update server for the list of tools and for updates, and receives a file.

/// Asks for the list of tools.
struct TU_ToolListRequest {
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Value1)
};

/// The list of tools.
struct TU_ToolListReply {
    vorn::String m_Text1;
    std::vector<vorn::String> m_List1;

    VORNPROTO_MESSAGE(m_Text1, ListWith<kEmptyFirst>(m_List1))
};

/// Asks whether a tool has an update.
struct TU_ToolCheckUpdateRequest {
    vorn::String m_Text1;
    float m_fValue1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_fValue1)
};

/// Tells whether a tool has an update.
struct TU_ToolCheckUpdateReply {
    vorn::String m_Text1;
    int m_Value1 = 0;

    VORNPROTO_MESSAGE(m_Text1, m_Value1)
};

namespace vornproto {

/// The fields of a `TU_ToolFileBlockReply`. One form spans them all, because `Write` refuses a bad length before it
/// writes anything and the length travels apart from its bytes.
template <class Reply> struct FileBlockFields : Form {
    explicit FileBlockFields(Reply& message) : reply(message) {}

    template <class Out> bool Write(Out& out) const {
        return LengthFits() && out(reply.m_Text1, reply.m_BlockLength, reply.m_Text2, reply.m_fValue1) &&
               out.WriteBytes(reply.m_Block.data(), reply.m_BlockLength);
    }
    template <class In> bool Read(In& in) const {
        if (!(in(reply.m_Text1) && in.ReadCount(reply.m_BlockLength) && in(reply.m_Text2, reply.m_fValue1) &&
              LengthFits()))
            return false;
        const auto length = static_cast<std::size_t>(reply.m_BlockLength);
        std::size_t used = 0;
        if (const unsigned char* bytes = in.TakeBytes(reply.m_BlockLength)) {
            std::memcpy(reply.m_Block.data(), bytes, length);
            used = length;
        }
        // Only a block that is cut short gets here with bytes to read. It keeps those that came.
        while (used < length && in(reply.m_Block[used])) ++used;
        std::memset(reply.m_Block.data() + used, 0, reply.m_Block.size() - used);
        return used == length;
    }

private:
    bool LengthFits() const { return reply.m_BlockLength >= 0 && reply.m_BlockLength <= Reply::kBlockSize; }

    Reply& reply;
};

} // namespace vornproto

/// One block of a tool's file. The object takes a little over 4 MiB, so keep it off the stack.
///
/// The first `m_BlockLength` bytes of the block travel, and `Read` zeroes the rest. A length below 0 or beyond the
/// block fails `Write` before it writes anything, and `Read` before it touches the block.
struct TU_ToolFileBlockReply {
    static constexpr int kBlockSize = 4 * 1024 * 1024;

    vorn::String m_Text1;
    int m_BlockLength = 0;
    std::array<char, kBlockSize> m_Block; ///< undefined until it is filled or read
    vorn::String m_Text2;
    float m_fValue1 = 0;

    VORNPROTO_MESSAGE(vornproto::FileBlockFields(*this))

    /// Not `= default`, with which `TU_ToolFileBlockReply()` would zero the block.
    TU_ToolFileBlockReply() {}
};

// The `Cmd_Tools_` messages begin with an id of their own, which `Read` takes as it comes. `Read` also adds to the
// list or map without emptying it.

/// Asks for a check of MD5 digests. Of two entries with one key, `Read` keeps the first.
struct Cmd_Tools_RequestMD5Check {
    int m_MessageId = 0x1001;
    vorn::String m_Text1;
    std::map<vorn::String, vorn::String> m_Map1;

    VORNPROTO_MESSAGE(m_MessageId, m_Text1, MapWith<kKeepOld | kFirstWins>(m_Map1))
};

/// Lists the tools.
struct Cmd_Tools_ReplyToolsList {
    int m_MessageId = 0x2000;
    vorn::String m_Text1;
    std::vector<vorn::String> m_List1;

    VORNPROTO_MESSAGE(m_MessageId, m_Text1, ListWith<kKeepOld>(m_List1))
};

/// Gives the result of a check of MD5 digests.
struct Cmd_Tools_ReplyMD5Check {
    int m_MessageId = 0x2001;
    std::vector<vorn::String> m_List1;

    VORNPROTO_MESSAGE(m_MessageId, ListWith<kKeepOld>(m_List1))
};
