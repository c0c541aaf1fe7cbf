#pragma once

#include <vornproto/framework/core/bytes.h>

#include <vector>

namespace vorn {

/// Bytes that go in at the back and out at the front, and lie in one piece meanwhile.
class ByteQueue {
public:
    /// Valid until the next `push` or `trim`, even when popped.
    Bytes view() const { return Bytes(m_bytes).subspan(m_head); }
    std::size_t size() const { return m_bytes.size() - m_head; }
    bool isEmpty() const { return size() == 0; }

    void push(Bytes bytes) {
        if (m_head > 0 && m_head >= size()) dropPopped();
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }
    /// `count` is at most `size()`.
    void pop(std::size_t count) { m_head += count; }
    void clear() { *this = {}; }

    bool isOversized() const { return m_bytes.capacity() > kKeptCapacity && size() <= kKeptCapacity / 4; }
    /// Gives back a large block that is nearly empty.
    void trim() {
        if (!isOversized()) return;
        dropPopped();
        m_bytes.shrink_to_fit();
    }

private:
    static constexpr std::size_t kKeptCapacity = std::size_t{256} << 10;

    void dropPopped() {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_head));
        m_head = 0;
    }

    std::vector<unsigned char> m_bytes;
    std::size_t m_head = 0;
};

} // namespace vorn
