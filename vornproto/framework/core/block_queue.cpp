#include <vornproto/framework/core/block_queue.h>

#include <algorithm>
#include <bit>

namespace vorn {
namespace {

/// Small queues grow as they did in one piece, by doubling, so that a connection that sends little keeps little.
constexpr std::size_t kSmallestBlock = 256;

} // namespace

std::size_t BlockQueue::front(std::span<Bytes> pieces) const {
    std::size_t filled = 0;
    for (std::size_t i = m_first; i < m_blocks.size() && filled < pieces.size(); ++i) {
        const Block& block = m_blocks[i];
        if (block.begin < block.end) pieces[filled++] = {block.bytes.get() + block.begin, block.end - block.begin};
    }
    return filled;
}

void BlockQueue::pushIntoNewBlocks(Bytes bytes) {
    while (!bytes.empty()) {
        if (m_blocks.size() == m_first || m_blocks.back().end == m_blocks.back().capacity) {
            const std::size_t capacity = std::clamp(std::bit_ceil(m_size + bytes.size()), kSmallestBlock, kBlockSize);
            m_blocks.push_back({std::make_unique_for_overwrite<unsigned char[]>(capacity), capacity});
        }
        Block& newest = m_blocks.back();
        const std::size_t count = std::min(bytes.size(), newest.capacity - newest.end);
        std::memcpy(newest.bytes.get() + newest.end, bytes.data(), count);
        newest.end += count;
        m_size += count;
        bytes = bytes.subspan(count);
    }
}

void BlockQueue::pop(std::size_t count) {
    m_size -= count;
    while (count > 0) {
        Block& oldest = m_blocks[m_first];
        const std::size_t taken = std::min(count, oldest.end - oldest.begin);
        oldest.begin += taken;
        count -= taken;
        if (oldest.begin == oldest.end) dropFront();
    }
}

void BlockQueue::cutTo(std::size_t count) {
    for (std::size_t excess = m_size - count; excess > 0;) {
        Block& newest = m_blocks.back();
        const std::size_t cut = std::min(excess, newest.end - newest.begin);
        newest.end -= cut;
        excess -= cut;
        if (newest.begin < newest.end) continue;
        m_blocks.pop_back();
        if (m_blocks.size() == m_first) clear();
    }
    m_size = count;
}

void BlockQueue::dropFront() {
    Block& oldest = m_blocks[m_first];
    if (m_first + 1 < m_blocks.size()) {
        oldest.bytes.reset();
        ++m_first;
    } else {
        oldest.begin = oldest.end = 0; // kept for what comes next
    }
    if (m_first > 0 && 2 * m_first >= m_blocks.size()) {
        m_blocks.erase(m_blocks.begin(), m_blocks.begin() + static_cast<std::ptrdiff_t>(m_first));
        m_first = 0;
    }
}

} // namespace vorn
