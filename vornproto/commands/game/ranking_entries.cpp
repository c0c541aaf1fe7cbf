/*
 * Orders account and Kinect entries by comparing their keys and handing the outcome to the shared
 * RanksBefore.
 */
#include <vornproto/commands/game/ranking_entries.h>

#include <tuple>

bool AccountSortInfo::operator>(const AccountSortInfo& other) const {
    // The tuple compares m_Key1 first, so keys (5, 0, 0) rank before (4, 9, 9).
    const auto keys = [](const AccountSortInfo& entry) { return std::tie(entry.m_Key1, entry.m_Key2, entry.m_Key3); };
    return vornproto::RanksBefore(*this, other, keys(*this) <=> keys(other));
}

bool GameKinectSortInfo::operator>(const GameKinectSortInfo& other) const {
    return vornproto::RanksBefore(*this, other, m_Score <=> other.m_Score);
}
