#include <vornproto/records/game.h>

FGameMatch& FGameMatch::operator=(const FGameMatch& other) {
    FGameObject::operator=(other);
    m_fGoal = other.m_fGoal;
    m_bFlag3 = other.m_bFlag3;
    m_iValue4 = other.m_iValue4;
    m_cValue1 = other.m_cValue1;
    return *this;
}

FGameRush& FGameRush::operator=(const FGameRush& other) {
    const auto carried = [](auto& rush) {
        return std::tie(rush.m_fGoal, rush.m_iValue4, rush.m_iValue5, rush.m_iValue6, rush.m_Str7, rush.m_Str8,
                        rush.m_iValue7, rush.m_iValue8, rush.m_bFlag3, rush.m_bFlag4, rush.m_bFlag5);
    };
    FGameObject::operator=(other);
    carried(*this) = carried(other);
    return *this;
}
