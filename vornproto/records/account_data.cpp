#include <vornproto/records/account_data.h>

vorn::String AccountData::m_Tag = L"AccountData";
vorn::String AccountData::m_CharactorEquipTag = L"CharactorEquip";

AccountData& AccountData::operator=(const AccountData& other) & {
    const vorn::String kept = m_Str4;
    std::move(*this) = other;
    m_Str4 = kept;
    return *this;
}

void AccountData::Reset() {
    const auto lasting = [](AccountData& data) {
        return std::tie(data.m_VipEndTime, data.m_Str6, data.m_Str7, data.m_iRushUnlockCount, data.m_Activity,
                        data.m_ValueMap, data.m_MusicMap, data.m_BrainMap, data.m_BigTable);
    };
    // Swapped out and back, not copied, so that references into the maps stay valid.
    AccountData aside;
    auto mine = lasting(*this), saved = lasting(aside);
    mine.swap(saved);
    *this = AccountData();
    mine.swap(saved);
}
