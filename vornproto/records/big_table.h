#pragma once

#include <vornproto/wire/fields.h>

/// A prize of the big table.
struct FBigTableItem {
    int m_iItemID = 0;
    int m_iValue1 = 0, m_iValue2 = 0, m_iValue3 = 0;
    int m_iSku1 = 0, m_iSku2 = 0; ///< two stocks; if either is negative the prize is unlimited
    int m_iValue4 = 0;
    vorn::String m_Str1, m_Str2;

    VORNPROTO_RECORD(m_iItemID, m_iValue1, m_iValue2, m_iValue3, m_iSku1, m_iSku2, m_iValue4, m_Str1, m_Str2)

    bool IsHaveSku() const;
    /// Takes one from the first stock, or from the second once the first is used up.
    void SubtractSku();
};

/// The big-table part of an account: its bonuses and prizes.
struct AccountBigTableData {
    int m_iValue1 = 0, m_iValue2 = 0, m_iValue3 = 0, m_iValue4 = 0, m_iValue5 = 0;
    int m_iBonusEnergy = 0, m_iBonusRushLife = 0; ///< spent before the account's own
    std::map<int, FBigTableItem> m_ItemMap;       ///< by `m_iItemID`
    std::vector<FBigTableItem> m_ItemList;

    VORNPROTO_RECORD(m_iValue1, m_iValue2, m_iValue3, m_iValue4, m_iValue5, m_iBonusEnergy, m_iBonusRushLife,
                     KeyedBy<&FBigTableItem::m_iItemID, kEmptyFirst | kLenient>(m_ItemMap),
                     ListWith<kEmptyFirst | kLenient>(m_ItemList))

    AccountBigTableData() = default;
    // Moving copies.
    AccountBigTableData(const AccountBigTableData&) = default;
    AccountBigTableData& operator=(const AccountBigTableData&) = default;
};
