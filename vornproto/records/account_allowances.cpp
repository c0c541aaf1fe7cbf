#include <vornproto/records/account_data.h>

#include <vornproto/records/rule_support.h>

// What a player may do in a day, with and without VIP, and the daily and weekly resets.

using namespace vornproto;

namespace {

struct Limits {
    int energy, rushLives, plays;
};

constexpr Limits kPlainLimits{.energy = 100, .rushLives = 2, .plays = 6};
constexpr Limits kVipLimits{.energy = 1000, .rushLives = 3, .plays = 100};
constexpr int kSecondsPerDay = 86400;

/// Calls `use(value, maximum)` for everything that has a maximum.
template <class Use> void ForEachAllowance(AccountData& data, Use use) {
    use(data.m_iEnergy, data.GetTotalEnergyMax());
    use(data.m_iRushLife, data.m_iRushLifeMax);
    for (auto& [id, game] : data.m_TrainingMap) use(game.m_iPlaysLeft, data.m_iTrainingPlaysMax);
    for (auto& [id, game] : data.m_BrainMap) use(game.m_iPlaysLeft, data.m_iBrainPlaysMax);
    for (auto& [id, game] : data.m_MusicMap)
        for (int& plays : game.m_iPlaysLeftByIndex) use(plays, data.m_iMusicPlaysMax);
}

template <class Game> Game* Find(std::map<int, Game>& games, int id) {
    const auto found = games.find(id);
    return found == games.end() ? nullptr : &found->second;
}

int SumCalories(const std::map<int, FGameTraining>& games, int FGameObject::*calories, int extra) {
    std::int64_t sum = extra;
    for (const auto& [id, game] : games) sum += game.*calories;
    return Saturate(sum);
}

} // namespace

void AccountData::CheckVIP() {
    const std::int64_t left = SecondsUntil(m_VipEndTime);
    const bool isVip = left > 0;
    if (!isVip) m_iVip = 0;
    m_iVipDaysLeft = isVip ? Saturate(left / kSecondsPerDay) : 0;

    const Limits& limits = isVip ? kVipLimits : kPlainLimits;
    m_iEnergyMax = limits.energy;
    m_iRushLifeMax = limits.rushLives;
    m_iTrainingPlaysMax = m_iBrainPlaysMax = m_iMusicPlaysMax = limits.plays;
}

void AccountData::OnGetVIP() {
    CheckVIP();
    ForEachAllowance(*this, [](int& value, int maximum) { value = maximum; });
}

void AccountData::CheckMaxData() {
    ForEachAllowance(*this, [](int& value, int maximum) { value = std::min(value, maximum); });
}

void AccountData::ResetTrainingMap() {
    for (auto& [id, game] : m_TrainingMap) {
        game.m_iPlaysLeft = m_iTrainingPlaysMax;
        game.m_fBest = FGameObject::kNoResult;
        game.m_bUnlockToday = false;
    }
}

void AccountData::ResetMusicMap() {
    for (auto& [id, game] : m_MusicMap) game.m_iPlaysLeftByIndex.fill(m_iMusicPlaysMax);
}

void AccountData::ResetBrainMap() {
    for (auto& [id, game] : m_BrainMap) game.m_iPlaysLeft = m_iBrainPlaysMax;
}

void AccountData::ResetRushMap() {
    m_iRushLife = m_iRushLifeMax;
    m_iRushUnlockCount = 0;
}

void AccountData::ResetActivityMap(const FGameActivityChristmas& current) {
    m_Activity.m_bEnable = current.m_bEnable;
    m_Activity.m_bFlag2 = current.m_bFlag2;
    m_Activity.m_iState = current.m_iState;
    m_Activity.DailyClear();
    m_iEnergy = std::min(m_iEnergy, GetTotalEnergyMax());
}

void AccountData::UnLock(int gameType, int gameID, int index) {
    switch (gameType) {
    case FGameTraining::kGameType:
        if (FGameTraining* game = Find(m_TrainingMap, gameID)) game->m_iPlaysLeft = m_iTrainingPlaysMax;
        break;
    case FGameBrain::kGameType:
        if (FGameBrain* game = Find(m_BrainMap, gameID)) game->m_iPlaysLeft = m_iBrainPlaysMax;
        break;
    case FGameMusic::kGameType:
        if (FGameMusic* game = Find(m_MusicMap, gameID))
            if (int* plays = EntryAt(game->m_iPlaysLeftByIndex, index)) *plays = m_iMusicPlaysMax;
        break;
    case FGameRush::kGameType: m_iRushLife = Saturate(Wide(m_iRushLife) + 1); break;
    }
}

void AccountData::ResetCalorie() {
    for (auto& [id, game] : m_TrainingMap) game.m_iWeekCalorie = 0;
}

int AccountData::GetAllTotalCalorie() const {
    return SumCalories(m_TrainingMap, &FGameObject::m_iTotalCalorie, m_iExtraCalorie);
}

int AccountData::GetAllWeekCalorie() const {
    return SumCalories(m_TrainingMap, &FGameObject::m_iWeekCalorie, m_iExtraWeekCalorie);
}
