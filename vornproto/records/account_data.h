#pragma once

#include <vornproto/framework/core/time.h>
#include <vornproto/records/activity.h>
#include <vornproto/records/big_table.h>
#include <vornproto/records/game.h>
#include <vornproto/records/item.h>

namespace vornproto {

/// The values under the keys 0 to 99 of a map, with no count and with 0 for a key that it lacks. Other keys do not
/// travel, and `Read` leaves them.
template <class Values> struct HundredSlots : Form {
    explicit HundredSlots(Values& values) : m_Values(values) {}

    template <class Out> bool Write(Out& out) const {
        std::array<int, kCount> slots{};
        for (auto at = m_Values.lower_bound(0); at != m_Values.end() && at->first < kCount; ++at)
            slots[static_cast<std::size_t>(at->first)] = at->second;
        return out(slots);
    }
    template <class In> bool Read(In& in) const {
        auto next = m_Values.lower_bound(0);
        for (int key = 0; key < kCount; ++key) {
            int value = 0;
            if (!in(value)) return false;
            next = std::next(m_Values.insert_or_assign(next, key, value));
        }
        return true;
    }

private:
    static constexpr int kCount = 100;

    Values& m_Values;
};

/// A map of games as its records, which `Read` files under their ids.
template <class Games> auto ByGameID(Games& games) {
    return forms::KeyedBy<&FGameObject::m_iGameID, kEmptyFirst | kLenient>(games);
}

} // namespace vornproto

/// A player's account: energy, VIP, daily allowances, items and the progress in every game.
///
/// The host decides when each rule runs. No rule reports or logs anything: a request that does not apply changes
/// nothing. A sum that would overflow is held at the limit of `int`.
struct AccountData {
    /// Names for the host's use, which it may change.
    static vorn::String m_Tag, m_CharactorEquipTag;

    int m_iEnergyMax = 0, m_iEnergy = 0, m_iRushLife = 0;
    vorn::String m_Str1, m_Str2, m_Str3;
    vorn::String m_EnergyTime; ///< when the energy countdown began
    vorn::String m_Str4;       ///< carried, but neither assigned nor reset
    vorn::String m_Str5, m_VipEndTime;
    int m_iValue1 = 0, m_iLevel = 1;
    int m_iValue2 = 0, m_iValue3 = 0, m_iValue4 = 0, m_iValue5 = 0, m_iValue6 = 0;
    int m_iEnergyPeriod = 86400; ///< the countdown's length in seconds; it travels twice, and the second stands
    int m_iValue7 = 0;
    int m_iNewbieFlags = 0, m_iMusicNewbieFlags = 0;
    int m_iBagCapacity = 0; ///< in slots
    int m_iValue8 = 0;
    int m_iVip = 0, m_iVipDaysLeft = 0;
    int m_iValue9 = 0, m_iValue10 = 0;
    int m_iRushUnlockCount = 0; ///< bought since the last `ResetRushMap`
    int m_iRushLifeMax = 0;
    int m_iValue11 = 0;
    int m_iTrainingPlaysMax = 0, m_iBrainPlaysMax = 0, m_iMusicPlaysMax = 0; ///< a day, for each game
    int m_iExtraCalorie = 0, m_iExtraWeekCalorie = 0;                        ///< burnt outside the training games
    int m_iValue12 = 0, m_iValue13 = 0, m_iValue14 = 0, m_iValue15 = 0, m_iValue16 = 0;
    vorn::String m_Str6, m_Str7;
    FGameActivityChristmas m_Activity;
    int m_iValue17 = 0, m_iValue18 = 0;
    float m_fEnergyCountdown = 0; ///< seconds left
    float m_fValue1 = 0;
    std::vector<FGameItem> m_GiftBoxes, m_Items;
    std::vector<FGameMission> m_Missions;       ///< today's
    std::map<int, FGameTraining> m_TrainingMap; ///< by game id, like the other maps of games
    std::map<int, int> m_ValueMap;              ///< keys 0 to 99
    std::map<int, FGameMusic> m_MusicMap;
    std::map<int, FGameBrain> m_BrainMap;
    std::map<int, FGameKinect> m_KinectMap;
    AccountBigTableData m_BigTable;

    VORNPROTO_RECORD(m_iValue1, m_Str1, m_Str2, m_Str3, m_EnergyTime, m_Str4, m_Str5, m_iValue13, m_iValue14,
                     m_iValue15, m_iLevel, m_iValue2, m_iValue3, m_iValue4, m_iValue5, m_iValue6, m_iEnergy,
                     m_iEnergyMax, m_iEnergyPeriod, m_iEnergyPeriod, m_iValue18, m_fEnergyCountdown, m_fValue1,
                     m_iValue7, m_iNewbieFlags, m_iMusicNewbieFlags, m_iBagCapacity, m_iValue8, m_iVip, m_iVipDaysLeft,
                     m_iValue17, m_VipEndTime, m_iValue9, m_iRushLife, m_Str7, m_iValue10, m_iRushUnlockCount,
                     m_iValue11, m_iValue16, m_Str6, m_iRushLifeMax, m_iTrainingPlaysMax, m_iBrainPlaysMax,
                     m_iMusicPlaysMax, m_iExtraCalorie, m_iExtraWeekCalorie, m_iValue12, m_Activity,
                     ListWith<kEmptyFirst | kLenient>(m_Missions), vornproto::ByGameID(m_TrainingMap),
                     vornproto::ByGameID(m_KinectMap), vornproto::ByGameID(m_MusicMap),
                     ListWith<kEmptyFirst | kLenient>(m_Items), ListWith<kEmptyFirst | kLenient>(m_GiftBoxes),
                     vornproto::HundredSlots(m_ValueMap), vornproto::ByGameID(m_BrainMap), m_BigTable)

    AccountData() = default;
    AccountData(const AccountData&) = default;
    /// Leaves `m_Str4` as it is.
    AccountData& operator=(const AccountData& other) &;

    /// Restores the defaults of all but `m_Str4`, `m_Str6`, `m_Str7`, the VIP end time, the rush unlock count, the
    /// activity, the value, music and brain maps, and the big table.
    void Reset();

    // Energy and rush lives. A cost takes from the big table's bonus first and stops at 0; an addition stops at the
    // maximum. Both ignore a negative amount.

    int GetEnergy() const { return m_iEnergy; }
    void SetEnergy(int energy) { m_iEnergy = energy; }
    int GetNormalEnergyMax() const { return m_iEnergyMax; }
    /// With 10 more for each of the activity's count, while that runs.
    int GetTotalEnergyMax() const;
    /// With the bonus.
    int GetTotalEnergyNow() const;
    void CostEnergy(int amount);
    void AddEnergy(int amount);
    /// Sets `m_fEnergyCountdown` to what is now left of the period.
    void RecountEnergyTime();

    int GetRushLife() const { return m_iRushLife; }
    void SetRushLife(int lives) { m_iRushLife = lives; }
    /// With the bonus.
    int GetTotalRushLife() const;
    void CostRushLife(int amount);
    void AddRushLife(int amount);
    /// 5, and 5 more for each unlock bought, up to 50.
    int GetRushUnlockPrice() const;

    // VIP and the daily allowances.

    /// Sets the maxima and the days left by whether `m_VipEndTime` is still ahead; if it is not, clears `m_iVip`.
    void CheckVIP();
    /// `CheckVIP`, then fills energy, rush lives and all plays. The host sets `m_VipEndTime` first.
    void OnGetVIP();
    /// Lowers energy, rush lives and all plays to their maxima.
    void CheckMaxData();
    /// Refills the plays, and forgets the best results and the unlocks for the day.
    void ResetTrainingMap();
    void ResetMusicMap();
    void ResetBrainMap();
    /// Refills the rush lives and restores the lowest unlock price.
    void ResetRushMap();
    /// Takes over whether and in what state `current` runs, does the activity's change of day, and lowers the energy
    /// to the maximum that results.
    void ResetActivityMap(const FGameActivityChristmas& current);
    /// Refills the plays of one training or brain game, or counter `index` of a music game. For the rush type it adds
    /// a life, even beyond the maximum.
    void UnLock(int gameType, int gameID, int index);

    /// Clears the training games' week calories, but not `m_iExtraWeekCalorie`.
    void ResetCalorie();
    int GetAllTotalCalorie() const;
    int GetAllWeekCalorie() const;

    bool HasNewbieFlag(int flags) const { return (m_iNewbieFlags & flags) != 0; }
    void AddNewbieFlag(int flags) { m_iNewbieFlags |= flags; }
    bool HasMusicNewbieFlag(int flags) const { return (m_iMusicNewbieFlags & flags) != 0; }
    void AddMusicNewbieFlag(int flags) { m_iMusicNewbieFlags |= flags; }

    // The bag, the gift boxes and the missions. A pointer is valid until its list changes.

    /// Null outside the bag, and for an empty slot, which it removes.
    FGameItem* GetItem(int position);
    /// How many of an item all slots hold.
    int GetItemNum(int itemID) const;
    void DelItem(int position);
    /// Takes one from the slot if the player's level allows it. The last one takes the slot with it.
    bool UseItem(int position);
    /// Tops up the item's stacks and then opens new slots, and marks as new the one that takes the last of it. False
    /// for an invalid item, and when some of it finds no room; what found room stays in the bag.
    bool AddItem(FGameItem item);

    // As for the bag, but any level may use a gift box.
    FGameItem* GetGiftBox(int position);
    void DelGiftBox(int position);
    bool UseGiftBox(int position);
    // These three do nothing.
    void AddGiftBox(FGameItem) {}
    void CheckGiftOutOfDate() {}
    int GetGiftBoxLeftDay(int) const { return 0; }

    /// The first mission of that game; null when there is none or the id is not above 0.
    FGameMission* GetMission(int gameID);
    void ResetMissionMap() { m_Missions.clear(); }
    /// Of the bag, the missions and the training games.
    void ClearNewFlag();
    /// Until the training-power item expires: negative once it has, 0 without one.
    vorn::TimeSpan GetTrainPowerTime() const;

    // Lists as compact texts, which carry only the members named. Loading drops a game whose id is not valid, and
    // gives the other members of a loaded game their defaults.

    /// "id|state|_" for each mission; empty unless there are exactly five.
    vorn::String SaveStringFromMission() const;
    /// Replaces the missions, unless the text is empty.
    void LoadMissionFromString(const vorn::String& text);
    /// "id|plays left|unlocked_" for each valid game.
    vorn::String SaveStringFromTraining();
    /// Replaces the games that the text names, and keeps the others.
    void LoadTrainingFromString(const vorn::String& text);
    /// "id|plays|plays|plays|plays_" for each valid game.
    vorn::String SaveStringFromMusic();
    /// Replaces the games that the text names, and keeps the others.
    void LoadMusicFromString(const vorn::String& text);
    // Gift boxes have no text.
    vorn::String SaveStringFromGift() const { return {}; }
    void LoadGiftFromString(const vorn::String&) {}

private:
    /// The compiler's assignment, which the public one builds on so that no member can be forgotten.
    AccountData& operator=(const AccountData&) && = default;
};
