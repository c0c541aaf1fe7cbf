#pragma once

#include <vornproto/framework/core/text.h>

#include <utility>

// What the entries of all rankings share.

namespace vornproto {

/// Swaps two entries, but leaves each slot its own `m_Rank`. So a list sorted this way keeps its ranks in slot order.
template <class Entry> void ExchangeEntries(Entry& a, Entry& b) {
    std::swap(a, b);
    std::swap(a.m_Rank, b.m_Rank);
}

/// Whether the first date-time text is the earlier. One that does not parse counts as a default `vorn::Time`.
bool IsEarlier(const vorn::String& dateTime, const vorn::String& other);

/// The order of a ranking. `merit` is a `<=>` of the two entries' scores, greater when `entry` has the better one.
/// A tie goes to the earlier `m_DateTime`, which is parsed only then.
template <class Entry> bool RanksBefore(const Entry& entry, const Entry& other, std::strong_ordering merit) {
    return std::is_eq(merit) ? IsEarlier(entry.m_DateTime, other.m_DateTime) : std::is_gt(merit);
}

} // namespace vornproto
