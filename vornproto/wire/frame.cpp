/*
 * Turns a command packager into bytes and back: an id, a word with the payload size and two
 * address flags, the addresses present, then the payload. `Send` and `Pack` both build a `Frame`
 * and differ in how it stores the word. `Receive` and `Unpack` are their counterparts: each clears
 * the packager, then takes the parts in the order in which the `Frame` constructor laid them down.
 */
#include <vornproto/wire/frame.h>

#include <vornproto/framework/core/log.h>
#include <vornproto/wire/varint.h>

#include <algorithm>

using vornproto::Frame;
namespace varint30 = vornproto::varint30;

namespace {

constexpr std::uint32_t kHasFrom = 1;
constexpr std::uint32_t kHasTarget = 2;

// A word of 22 means 5 bytes and, by its low bits, a target. Only 30 bits remain, so the result is
// never negative.
int PayloadSize(std::uint32_t word) { return static_cast<int>(word >> 2); }

bool ReadAll(vorn::InputStream& in, void* data, std::size_t size) { return size == 0 || in.read(data, size) == size; }

// Clearing first makes an absent address nil, which mirrors the writer: it omits a nil address and
// leaves its flag 0.
bool ReadAddress(vorn::InputStream& in, bool isPresent, vorn::Uuid& address) {
    address = {};
    return !isPresent || ReadAll(in, &address, sizeof address);
}

template <class... Args> bool Fail(const wchar_t* format, Args... arguments) {
    vorn::Log::error(format, arguments...);
    vorn::Log::whistle(false);
    return false;
}

} // namespace

Frame::Frame(Kind kind, const CCmdPackager& packager)
    : m_Payload(packager.GetBuffer(), static_cast<std::size_t>(packager.GetDataSize())) {
    const vorn::Uuid& from = packager.GetFromAddress();
    const vorn::Uuid& target = packager.GetTargetAddress();
    const std::uint32_t word = static_cast<std::uint32_t>(m_Payload.size()) << 2 | (from.isNil() ? 0 : kHasFrom) |
                               (target.isNil() ? 0 : kHasTarget);
    vorn::storeLittleEndian<std::uint16_t>(&m_Head[0], packager.GetCmdID());
    // The fixed word lets `Receive` fetch id and word in one read of six bytes; packed, a word of
    // 22 takes one byte.
    if (kind == kStream) {
        vorn::storeLittleEndian(&m_Head[2], word);
        m_HeadSize = 2 + sizeof word;
    } else {
        m_HeadSize = 2 + varint30::Store(&m_Head[2], word);
    }
    const auto append = [this](const vorn::Uuid& address) {
        std::memcpy(&m_Head[m_HeadSize], &address, sizeof address);
        m_HeadSize += sizeof address;
    };
    if (word & kHasFrom) append(from);
    if (word & kHasTarget) append(target);
}

void Frame::CopyTo(unsigned char* at) const {
    for (const vorn::Bytes piece : {Head(), Payload()}) at = std::copy(piece.begin(), piece.end(), at);
}

bool CCmdPackager::Send(vorn::OutputStream& out) const {
    const Frame frame(Frame::kStream, *this);
    for (const vorn::Bytes piece : {frame.Head(), frame.Payload()})
        if (!piece.empty() && out.write(piece.data(), piece.size()) != piece.size())
            return Fail(L"Send Command Package error!");
    return true;
}

bool CCmdPackager::Receive(vorn::InputStream& in) {
    Clear();
    unsigned char bytes[6];
    const std::size_t count = in.read(bytes, sizeof bytes);
    if (count < 2) return Fail(L"Error:Read Command ID error!!");
    // Stored before the next check, so that its log line can name the command.
    m_CmdID = vorn::loadLittleEndian<std::uint16_t>(bytes);
    if (count < sizeof bytes) return Fail(L"Error:Read Command Size(%d) error!", m_CmdID);
    const auto word = vorn::loadLittleEndian<std::uint32_t>(bytes + 2);
    if (!ReadAddress(in, word & kHasFrom, m_FromAddress))
        return Fail(L"Error:Read Command(%d) Src Address error!", m_CmdID);
    if (!ReadAddress(in, word & kHasTarget, m_TargetAddress))
        return Fail(L"Error:Read Command(%d) Dest Address error!", m_CmdID);

    const int size = PayloadSize(word);
    const auto length = static_cast<std::size_t>(size);
    if (!IsWithinLimit(size)) return false;
    // Checked before `Alloc`, so that a size larger than what the stream holds sets no memory
    // aside.
    const bool isThere = length <= in.available();
    if (isThere && !Alloc(size)) return false;
    if (!isThere || !ReadAll(in, m_pBuffer, length)) return Fail(L"Error:Read Command(%d) data error!", m_CmdID);
    // Set last, so that a payload that breaks off is not counted as data.
    m_iDataSize = size;
    return true;
}

int CCmdPackager::Pack(void* buffer, int length) const {
    const Frame frame(Frame::kPacked, *this);
    const auto size = static_cast<int>(frame.Size());
    // Without a buffer the call only measures. A frame has at least an id and a word, so 0 can
    // only mean that `length` is too small.
    if (!buffer) return size;
    if (size > length) return 0;
    frame.CopyTo(static_cast<unsigned char*>(buffer));
    return size;
}

int CCmdPackager::Unpack(const void* data, int length) {
    Clear();
    if (!data || length < 3) return 0;
    const vorn::Bytes frame = vorn::asBytes(data, static_cast<std::size_t>(length));
    m_CmdID = vorn::loadLittleEndian<std::uint16_t>(&frame[0]);
    const std::size_t wordEnd = 2 + varint30::SizeFrom(frame[2]);
    if (frame.size() < wordEnd) return 0;
    const std::uint32_t word = varint30::Load(&frame[2]);

    vorn::ViewStream in(frame.subspan(wordEnd));
    if (!ReadAddress(in, word & kHasFrom, m_FromAddress) || !ReadAddress(in, word & kHasTarget, m_TargetAddress))
        return 0;
    const int size = PayloadSize(word);
    const int left = static_cast<int>(in.available());
    if (size > left || !Write(frame.last(in.available()).data(), size)) return 0;
    // The bytes consumed, since more may follow the frame. With 20 bytes given, a 3-byte head and
    // a payload of 5, `left` is 17 and the result is 8.
    return length - left + size;
}
