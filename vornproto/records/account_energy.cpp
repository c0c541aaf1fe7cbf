/*
 * Tracks two pools, energy and rush lives, each split between the account's own amount and a bonus
 * kept in `m_BigTable`. Costs for both go through `Spend`, which uses up the bonus first, while
 * additions go to the own amount. Totals are added up wide and then saturated, so large values
 * cannot wrap.
 */
#include <vornproto/records/account_data.h>

#include <vornproto/records/rule_support.h>

// Energy and rush lives.

using namespace vornproto;

namespace {

constexpr int kEnergyPerActivityCount = 10;
constexpr int kUnlockPriceStep = 5, kHighestUnlockPrice = 50;
constexpr const wchar_t* kDefaultEnergyTime = L"2013-1-1 00:00:00";

void Spend(int amount, int& bonus, int& own) {
    if (amount < 0) return;
    // The own amount pays what the bonus cannot, so this must run before the bonus is lowered: a
    // cost of 5 with a bonus of 3 takes 2 from the own amount and leaves a bonus of 0.
    if (bonus < amount) own = Deduct(own, Wide(amount) - bonus);
    bonus = Deduct(bonus, amount);
}

} // namespace

int AccountData::GetTotalEnergyMax() const {
    const int count = m_Activity.m_bEnable ? m_Activity.m_iCount : 0;
    return Saturate(m_iEnergyMax + kEnergyPerActivityCount * Wide(count));
}

int AccountData::GetTotalEnergyNow() const { return Saturate(Wide(m_iEnergy) + m_BigTable.m_iBonusEnergy); }

void AccountData::CostEnergy(int amount) { Spend(amount, m_BigTable.m_iBonusEnergy, m_iEnergy); }

void AccountData::AddEnergy(int amount) {
    if (amount >= 0) m_iEnergy = AddUpTo(m_iEnergy, amount, GetTotalEnergyMax());
}

void AccountData::RecountEnergyTime() {
    const std::int64_t elapsed = -SecondsUntil(m_EnergyTime.isEmpty() ? kDefaultEnergyTime : m_EnergyTime);
    // A start time in the future counts as 0 seconds elapsed, so the countdown never exceeds one
    // period. With a period of 300, 100 elapsed seconds leave 200, and 300 or more leave 0.
    m_fEnergyCountdown = static_cast<float>(Deduct(m_iEnergyPeriod, std::max(elapsed, Wide(0))));
}

int AccountData::GetTotalRushLife() const { return Saturate(Wide(m_iRushLife) + m_BigTable.m_iBonusRushLife); }

void AccountData::CostRushLife(int amount) { Spend(amount, m_BigTable.m_iBonusRushLife, m_iRushLife); }

void AccountData::AddRushLife(int amount) {
    if (amount >= 0) m_iRushLife = AddUpTo(m_iRushLife, amount, m_iRushLifeMax);
}

int AccountData::GetRushUnlockPrice() const {
    // No unlocks yet gives 5, one gives 10, and from nine on the price stays at 50.
    return std::min(Saturate(kUnlockPriceStep * (Wide(m_iRushUnlockCount) + 1)), kHighestUnlockPrice);
}
