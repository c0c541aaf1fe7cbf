/*
 * Looks up, uses and removes entries of the bag and the gift boxes, fills the bag, and finds
 * missions. Bag and boxes share `Fetch` and `Remove`, so positions and spent entries behave alike
 * in both. Entries are handed out as pointers into vectors, so a pointer is good only until its
 * list next grows or shrinks.
 */
#include <vornproto/records/account_data.h>

#include <vornproto/records/rule_support.h>

// The bag, the gift boxes and the missions.

using namespace vornproto;

namespace {

using Slots = std::vector<FGameItem>;

constexpr int kTrainPowerItemID = 407;

void Remove(Slots& slots, int position) {
    // Later entries move down by one, so positions held by a caller no longer match after a
    // removal.
    if (EntryAt(slots, position)) slots.erase(slots.begin() + position);
}

// Deletes an entry with a count of 0 or below and returns null for it, so a mere lookup can
// shorten the list.
FGameItem* Fetch(Slots& slots, int position) {
    FGameItem* slot = EntryAt(slots, position);
    if (!slot || slot->m_iCount > 0) return slot;
    Remove(slots, position);
    return nullptr;
}

/// Moves as many of `rest` into the slot as fit; true when that was all of them.
bool Stack(FGameItem& slot, int& rest) {
    // A full slot takes 0. With a maximum of 10, a count of 8 and a rest of 5, 2 are moved, 3
    // remain, and the caller tries the next slot.
    const int moved = std::min(rest, Deduct(slot.m_iStackMax, slot.m_iCount));
    slot.m_iCount += moved;
    rest -= moved;
    if (rest == 0) slot.m_bNew = true;
    return rest == 0;
}

} // namespace

FGameItem* AccountData::GetItem(int position) { return Fetch(m_Items, position); }

int AccountData::GetItemNum(int itemID) const {
    std::int64_t sum = 0;
    for (const FGameItem& slot : m_Items)
        if (slot.m_iItemID == itemID) sum += slot.m_iCount;
    return Saturate(sum);
}

void AccountData::DelItem(int position) { Remove(m_Items, position); }

bool AccountData::UseItem(int position) {
    FGameItem* slot = GetItem(position);
    if (!slot || m_iLevel < slot->m_iNeedLevel) return false;
    // The count is at least 1 here, because `GetItem` returns no spent slot. After the deletion
    // `slot` must not be used.
    if (--slot->m_iCount == 0) DelItem(position);
    return true;
}

// False does not mean that nothing was added: with room for two slots of 10, adding 25 to an empty
// bag stores 20 and returns false.
bool AccountData::AddItem(FGameItem item) {
    if (!item.IsValid()) return false;
    // Leaves `item` with a count of 0, so that it can be copied as an empty slot below.
    int rest = std::exchange(item.m_iCount, 0);
    for (FGameItem& slot : m_Items)
        if (slot.m_iItemID == item.m_iItemID && Stack(slot, rest)) return true;

    if (item.m_iStackMax < 1) return false; // a new slot could take none of it
    while (std::ssize(m_Items) < m_iBagCapacity)
        if (Stack(m_Items.emplace_back(item), rest)) return true;
    return false;
}

FGameItem* AccountData::GetGiftBox(int position) { return Fetch(m_GiftBoxes, position); }

void AccountData::DelGiftBox(int position) { Remove(m_GiftBoxes, position); }

bool AccountData::UseGiftBox(int position) {
    FGameItem* box = GetGiftBox(position);
    if (!box) return false;
    if (--box->m_iCount == 0) DelGiftBox(position);
    return true;
}

FGameMission* AccountData::GetMission(int gameID) {
    if (gameID <= 0) return nullptr;
    for (FGameMission& mission : m_Missions)
        if (mission.m_iGameID == gameID) return &mission;
    return nullptr;
}

void AccountData::ClearNewFlag() {
    for (FGameItem& slot : m_Items) slot.m_bNew = false;
    for (FGameMission& mission : m_Missions) mission.m_bNew = false;
    for (auto& [id, game] : m_TrainingMap) game.m_bNew = false;
}

vorn::TimeSpan AccountData::GetTrainPowerTime() const {
    // The first matching slot decides, even if another one expires later.
    for (const FGameItem& slot : m_Items)
        if (slot.m_iItemID == kTrainPowerItemID) return vorn::TimeSpan(SecondsUntil(slot.m_ExpireTime));
    return {};
}
