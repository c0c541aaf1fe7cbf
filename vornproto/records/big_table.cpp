/*
 * Checks and lowers the stock of a prize; comparing with 0 lets a negative, unlimited stock count
 * as available.
 */
#include <vornproto/records/big_table.h>

bool FBigTableItem::IsHaveSku() const { return m_iSku1 != 0 || m_iSku2 != 0; }

void FBigTableItem::SubtractSku() {
    if (m_iSku1 < 0 || m_iSku2 < 0) return;
    int& stock = m_iSku1 > 0 ? m_iSku1 : m_iSku2;
    if (stock > 0) --stock;
}
