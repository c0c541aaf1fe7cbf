#pragma once

#include <vornproto/framework/core/time.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

// What the records' rules share. Any member may have come from a peer, so the rules compute wide and never overflow.

namespace vornproto {

constexpr std::int64_t Wide(int value) { return value; }

/// The value, held at the limits of `int`.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

/// What is left of a stock after taking an amount from it: never below 0.
constexpr int Deduct(int stock, std::int64_t amount) { return std::max(Saturate(stock - amount), 0); }

/// A stock with an amount added: never above `most`, even if it was before.
constexpr int AddUpTo(int stock, int amount, int most) { return std::min(Saturate(Wide(stock) + amount), most); }

/// Null for a position outside the list.
template <class List> auto* EntryAt(List& list, int position) {
    return position >= 0 && position < std::ssize(list) ? list.data() + position : nullptr;
}

/// The moment that a date-time text names. Any other text gives the default time, which is long past.
inline vorn::Time TimeOf(const vorn::String& text) {
    vorn::Time moment;
    moment.convertFromString(text.getBuffer());
    return moment;
}

/// Negative once the moment has passed.
inline std::int64_t SecondsUntil(const vorn::String& text) { return (TimeOf(text) - vorn::time()).getTotalSeconds(); }

} // namespace vornproto
