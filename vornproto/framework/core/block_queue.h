#pragma once

#include <vornproto/framework/core/bytes.h>

#include <cstring>
#include <memory>
#include <vector>

namespace vorn {

/// Bytes that go in at the back and out at the front, in blocks of at most 64 KiB. A long queue takes little more
/// memory than its bytes, however it grows, and no byte moves once it is in.
class BlockQueue {
public:
    static constexpr std::size_t kBlockSize = 65536;

    std::size_t size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    /// Points `pieces` at the oldest bytes, a block to a piece, and returns how many it filled. They are valid until
    /// the next `pop`, `cutTo` or `clear`.
    std::size_t front(std::span<Bytes> pieces) const;
    /// After `std::bad_alloc`, a part of the bytes may be in.
    void push(Bytes bytes) {
        if (bytes.empty()) return;
        if (m_blocks.size() > m_first && bytes.size() <= m_blocks.back().capacity - m_blocks.back().end) {
            Block& newest = m_blocks.back();
            std::memcpy(newest.bytes.get() + newest.end, bytes.data(), bytes.size());
            newest.end += bytes.size();
            m_size += bytes.size();
            return;
        }
        pushIntoNewBlocks(bytes);
    }
    /// `count` is at most `size()`.
    void pop(std::size_t count);
    /// Takes back the newest bytes, so that `count` are left.
    void cutTo(std::size_t count);
    void clear() { *this = {}; }

private:
    struct Block {
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t capacity = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    void pushIntoNewBlocks(Bytes bytes);
    /// Frees the oldest block once it is empty, and keeps the last one for what comes next.
    void dropFront();

    std::vector<Block> m_blocks; ///< those before `m_first` are freed
    std::size_t m_first = 0;
    std::size_t m_size = 0;
};

} // namespace vorn
