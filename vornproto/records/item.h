#pragma once

#include <vornproto/wire/fields.h>

/// A stack of one kind of item: a slot of the bag, a gift box, or one of a shop's goods or prices.
struct FGameItem {
    int m_iItemID = 0, m_iCount = 0;
    int m_iValue1 = 0;
    int m_iNeedLevel = 0; ///< the player level that may use it
    int m_iValue2 = 0;
    int m_iStackMax = 0; ///< the most that one slot holds
    int m_iValue3 = 0;
    bool m_bNew = false;
    vorn::String m_Str1, m_Str2, m_Str3, m_Str4, m_Str5;
    vorn::String m_ExpireTime; ///< empty for never; a text that is no date counts as long past

    VORNPROTO_RECORD(m_iItemID, m_iCount, m_iValue1, m_iNeedLevel, m_iStackMax, m_Str1, m_Str2, m_Str3, m_Str4, m_Str5,
                     m_iValue3, m_ExpireTime, m_bNew, m_iValue2)

    /// Whether it has an id and a count above 0, and has not expired.
    bool IsValid() const;
};

namespace vornproto {

/// A shop's two lists, each counted. Where the data ends before a count, `Read` succeeds and that list is empty.
template <class Items> struct ShopLists : Form {
    ShopLists(Items& goods, Items& prices) : m_Goods(goods), m_Prices(prices) {}

    template <class Out> bool Write(Out& out) const { return out(forms::List(m_Goods), forms::List(m_Prices)); }
    template <class In> bool Read(In& in) const {
        m_Goods.clear();
        m_Prices.clear();
        return ReadIfPresent(in, m_Goods) && ReadIfPresent(in, m_Prices);
    }

private:
    template <class In> static bool ReadIfPresent(In& in, Items& items) {
        int count = 0;
        return !in.ReadCount(count) || forms::List(items).ReadEntries(in, count);
    }

    Items& m_Goods;
    Items& m_Prices;
};

} // namespace vornproto

/// A shop: the goods on sale and their prices.
struct FGameShop {
    std::vector<FGameItem> m_ShopItems, m_ShopPays;

    VORNPROTO_RECORD(vornproto::ShopLists(m_ShopItems, m_ShopPays))

    FGameShop() = default;
    // Moving copies.
    FGameShop(const FGameShop&) = default;
    FGameShop& operator=(const FGameShop&) = default;

    // Null for a position outside the list; else valid until the list changes.
    FGameItem* GetShopItem(int position);
    FGameItem* GetShopPay(int position);
};
