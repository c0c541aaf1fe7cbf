#pragma once

#include <vornproto/framework/core/stream.h>
#include <vornproto/wire/addressed.h>
#include <vornproto/wire/packer.h>

/// The packer of commands: a payload, and the command id and addresses that frames carry beside it.
///
/// The first 64 KB lie inside the object, so that an ordinary command needs no heap. Copies are deep.
class CCmdPackager : public vornproto::Packer<CCmdPackager>, public vornproto::Addressed {
public:
    static constexpr int kMaxDataSize = 0x0FFFFFFF;
    static constexpr unsigned long kMaxTextUnits = 1000;
    static constexpr int kMaxBufferSize = 10 * 1024 * 1024;

    CCmdPackager();
    CCmdPackager(const CCmdPackager& other);
    CCmdPackager& operator=(const CCmdPackager& other);
    ~CCmdPackager();

    /// Empties the payload; the id, the addresses and a grown block stay.
    void Clear() { m_iDataSize = m_iReadPointer = 0; }
    /// Rewinds, so that the payload can be read again.
    void Reset() { m_iReadPointer = 0; }
    /// Makes room for `size` more bytes. `GetBufferSize` grows in steps of 64 KB up to `kMaxDataSize`.
    bool Alloc(int size);

    unsigned short GetCmdID() const { return m_CmdID; }
    void SetCmdID(unsigned short id) { m_CmdID = id; }

    using Packer::Read;
    using Packer::Write;
    bool Write(const vorn::uuid_node_t& node) { return Write(&node, sizeof node); }
    bool Read(vorn::uuid_node_t& node) { return Read(&node, sizeof node); }

    /// Writes the stream frame.
    bool Send(vorn::OutputStream& out) const;
    /// Replaces the contents with one stream frame. A failure is logged.
    bool Receive(vorn::InputStream& in);
    /// Writes the packed frame and returns its length, or 0 when it does not fit. A null `buffer` only measures.
    int Pack(void* buffer, int length) const;
    /// Replaces the contents with the packed frame that `data` begins with. Returns its length, or 0.
    int Unpack(const void* data, int length);

private:
    bool Reserve(int capacity);
    /// Also logs a size beyond the limit.
    bool IsWithinLimit(int moreBytes) const;

    int m_iReserved = kBlockSize; ///< the block's real size, which runs ahead of `m_iBufSize`
    unsigned short m_CmdID = 0xFFFF;
};
