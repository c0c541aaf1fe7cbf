#include <vornproto/records/item.h>

#include <vornproto/records/rule_support.h>

using namespace vornproto;

bool FGameItem::IsValid() const {
    return m_iItemID > 0 && m_iCount > 0 && (m_ExpireTime.isEmpty() || SecondsUntil(m_ExpireTime) > 0);
}

FGameItem* FGameShop::GetShopItem(int position) { return EntryAt(m_ShopItems, position); }

FGameItem* FGameShop::GetShopPay(int position) { return EntryAt(m_ShopPays, position); }
