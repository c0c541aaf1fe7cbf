#include <vornproto/framework/core/block_queue.h>

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <random>

namespace {

/// The bytes that `front` shows, in order.
std::vector<unsigned char> Front(const vorn::BlockQueue& queue) {
    std::array<vorn::Bytes, 8> pieces;
    std::vector<unsigned char> bytes;
    for (const vorn::Bytes piece : std::span(pieces).first(queue.front(pieces)))
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    return bytes;
}

// Pushes, pops and cuts of every size, against a plain deque: across block borders, and down to empty and back.
TEST(BlockQueue, KeepsItsBytesInOrderWhateverItIsAsked) {
    std::mt19937 random(7);
    vorn::BlockQueue queue;
    std::deque<unsigned char> model;
    unsigned char next = 0;
    for (int step = 0; step < 3000; ++step) {
        const auto pick = [&](std::size_t most) { return std::uniform_int_distribution<std::size_t>(0, most)(random); };
        switch (pick(3)) {
        case 0:
        case 1: {
            std::vector<unsigned char> bytes(pick(1) ? pick(300) : pick(200'000));
            for (unsigned char& byte : bytes) byte = next++;
            queue.push(bytes);
            model.insert(model.end(), bytes.begin(), bytes.end());
            break;
        }
        case 2: {
            const std::size_t count = pick(model.size());
            queue.pop(count);
            model.erase(model.begin(), model.begin() + static_cast<std::ptrdiff_t>(count));
            break;
        }
        default: {
            const std::size_t count = pick(model.size());
            queue.cutTo(count);
            model.resize(count);
        }
        }
        ASSERT_EQ(queue.size(), model.size());
        ASSERT_EQ(queue.isEmpty(), model.empty());
        const std::vector<unsigned char> front = Front(queue);
        ASSERT_LE(front.size(), model.size());
        ASSERT_TRUE(model.empty() || !front.empty());
        ASSERT_TRUE(std::equal(front.begin(), front.end(), model.begin())) << "at step " << step;
    }
    queue.clear();
    EXPECT_TRUE(queue.isEmpty() && Front(queue).empty());
}

} // namespace
