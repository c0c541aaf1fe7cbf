#pragma once

#include <tests/support/bytes.h>
#include <vornproto/wire/command.h>

#include <string>

namespace test {

/// Gives the members the values 1, 2, 3... in the order named, a text as its digits. An expected `Sequence` then
/// reads as a permutation.
template <class... Members> void Enumerate(Members&... members) {
    const auto set = []<class T>(T& member, int number) {
        if constexpr (std::same_as<T, vorn::String>)
            member = std::to_wstring(number);
        else
            member = static_cast<T>(number);
    };
    int number = 0;
    (set(members, ++number), ...);
}

/// What a command with no client and no account writes after its platform part.
inline ByteVector PayloadOf(const CCmdHead& command) {
    const ByteVector all = Written(command), start = EmptyPlatformPart();
    const auto ends = std::mismatch(start.begin(), start.end(), all.begin(), all.end());
    EXPECT_TRUE(ends.first == start.end());
    return {ends.second, all.end()};
}

/// Reads a command from what follows an empty platform part.
inline bool ReadPayload(CCmdHead& command, const ByteVector& payload) {
    CCmdPackager packager = Holding(EmptyPlatformPart() + payload);
    packager.SetCmdID(command.GetID());
    return command.Read(&packager);
}

} // namespace test
