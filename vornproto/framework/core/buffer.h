#pragma once

#include <vornproto/framework/core/bytes.h>

#include <vector>

namespace vorn {

/// A block of bytes, copied by value.
class Buffer {
public:
    Buffer() = default;
    explicit Buffer(Bytes bytes) : m_bytes(bytes.begin(), bytes.end()) {}

    /// Keeps the bytes that fit and adds zeroes. A negative size empties the buffer.
    void setBufferSize(int size) { m_bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0); }
    int getBufferSize() const { return static_cast<int>(m_bytes.size()); }
    unsigned char* getBuffer() { return m_bytes.data(); }
    const unsigned char* getBuffer() const { return m_bytes.data(); }
    Bytes view() const { return m_bytes; }

    bool operator==(const Buffer&) const = default;

private:
    std::vector<unsigned char> m_bytes;
};

} // namespace vorn
