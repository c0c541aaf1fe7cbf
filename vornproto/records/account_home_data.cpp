/*
 * Sets the rush lives at the daily reset and when VIP starts or ends, and prices the next purchase
 * from the counters that the reset clears.
 */
#include <vornproto/records/account_home_data.h>

#include <vornproto/records/rule_support.h>

using namespace vornproto;

namespace {

constexpr int kLives = 3, kVipLives = 5;

// With a first price of 50, the first two purchases cost 50 each, the next four 100, and all later
// ones 200.
int PriceAfter(int purchases, int firstPrice) { return firstPrice * (purchases < 2 ? 1 : purchases < 6 ? 2 : 4); }

} // namespace

void AccountHomeData::ResetHomData(int vip) {
    m_iValue2 = m_iValue4 = m_iRushUnlockCount = m_iJumpOffCount = 0;
    m_iRushLife = m_iRushLifeMax = vip != 0 ? kVipLives : kLives;
    m_Str1.clear();
}

void AccountHomeData::OnGetVIP() {
    // The maximum must change first, as it caps the next line: 2 lives become 5, not 7.
    m_iRushLifeMax = kVipLives;
    m_iRushLife = AddUpTo(m_iRushLife, kVipLives, m_iRushLifeMax);
}

void AccountHomeData::OnLostVIP() {
    m_iRushLifeMax = kLives;
    m_iRushLife = std::min(m_iRushLife, m_iRushLifeMax);
}

void AccountHomeData::CostRushLife(int amount) { m_iRushLife = Deduct(m_iRushLife, amount); }

int AccountHomeData::GetHomeJumpOffCostDiamond() const { return PriceAfter(m_iJumpOffCount, 50); }

int AccountHomeData::GetHomeRushUnlockPrice() const { return PriceAfter(m_iRushUnlockCount, 10); }
