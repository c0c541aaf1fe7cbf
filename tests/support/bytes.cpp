/*
 * Turns hex text into bytes and joins byte vectors, so that tests can write an expected payload as
 * a sum of its parts.
 */
#include <tests/support/bytes.h>

namespace test {

ByteVector Hex(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    // An odd number of digits fails the test but does not stop the loop, which then reads the last
    // digit as a byte.
    EXPECT_EQ(digits.size() % 2, 0u) << text;
    ByteVector bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

ByteVector operator+(ByteVector head, const ByteVector& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

} // namespace test
