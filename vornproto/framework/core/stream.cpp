/*
 * Moves bytes, counts, ids and sized buffers through the abstract streams. The operators all end
 * in `writeAll` or `readAll`, which turn a short transfer into an exception, so calls can be
 * chained without checks. Nothing is rolled back: what moved before a failure stays written or
 * consumed.
 */
#include <vornproto/framework/core/stream.h>

#include <vornproto/framework/core/exception.h>

#include <algorithm>
#include <climits>

namespace vorn {
namespace {

constexpr const char* kEndOfStream = "Unexpected end of stream.";

OutputStream& writeAll(OutputStream& out, const void* data, std::size_t size) {
    if (size > 0 && out.write(data, size) != size) throw Exception("The stream is full.");
    return out;
}

InputStream& readAll(InputStream& in, void* data, std::size_t size) {
    if (size > 0 && in.read(data, size) != size) throw Exception(kEndOfStream);
    return in;
}

} // namespace

std::size_t ViewStream::read(void* data, std::size_t size) {
    size = std::min(size, m_rest.size());
    std::copy_n(m_rest.data(), size, static_cast<unsigned char*>(data));
    m_rest = m_rest.subspan(size);
    return size;
}

std::size_t MemoryStream::read(void* data, std::size_t size) {
    // A temporary view does the clamping and copying. Only `m_position` moves, so bytes already
    // read stay in `m_bytes`.
    size = ViewStream(view()).read(data, size);
    m_position += size;
    return size;
}

std::size_t MemoryStream::write(const void* data, std::size_t size) {
    const Bytes bytes = asBytes(data, size);
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return size;
}

OutputStream& operator<<(OutputStream& out, unsigned char byte) { return writeAll(out, &byte, 1); }

OutputStream& operator<<(OutputStream& out, Varint count) {
    // The cast keeps the low eight bits, and 0x80 says that more follow: 300 goes out as 0xAC,
    // 0x02.
    for (; count.value >= 0x80; count.value >>= 7) out << static_cast<unsigned char>(count.value | 0x80);
    return out << static_cast<unsigned char>(count.value);
}

OutputStream& operator<<(OutputStream& out, const Uuid& id) { return writeAll(out, &id, sizeof id); }

OutputStream& operator<<(OutputStream& out, const Buffer& buffer) {
    out << Varint{static_cast<std::uint32_t>(buffer.getBufferSize())};
    return writeAll(out, buffer.getBuffer(), buffer.view().size());
}

InputStream& operator>>(InputStream& in, unsigned char& byte) { return readAll(in, &byte, 1); }

InputStream& operator>>(InputStream& in, Varint& count) {
    std::uint32_t value = 0;
    for (int shift = 0;; shift += 7) {
        unsigned char byte = 0;
        in >> byte;
        // The fifth byte has room for four bits only. The limit also excludes its top bit, so the
        // loop ends here at the latest.
        if (shift == 28 && byte > 0x0F) throw Exception("A count exceeds 32 bits.");
        value |= std::uint32_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) break;
    }
    count.value = value;
    return in;
}

InputStream& operator>>(InputStream& in, Uuid& id) { return readAll(in, &id, sizeof id); }

InputStream& operator>>(InputStream& in, Buffer& buffer) {
    Varint size;
    in >> size;
    // Both checks come before the resize, so a refused size leaves the buffer as it was, and the
    // cast to `int` cannot turn negative.
    if (size.value > INT_MAX || size.value > in.available()) throw Exception(kEndOfStream);
    buffer.setBufferSize(static_cast<int>(size.value));
    return readAll(in, buffer.getBuffer(), size.value);
}

} // namespace vorn
