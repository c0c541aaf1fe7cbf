#include <vornproto/util/confuse.h>
#include <vornproto/util/constants.h>

#include <tests/support/log_capture.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Taken while this program's own globals are built.
const int kEarlyMask = g_ConfuseData(0);
const vorn::String kEarlyTexts =
    vorn::String().format(L"%s %s %s %s %s %s %s %s", g_PayType_Diamond, g_PayType_Vip1, g_PayType_Vip2, g_PayType_Vip3,
                          g_PayType_Vip4, g_DeviceType_TV, g_DeviceType_Mobile, g_DeviceType_QRCode);

TEST(Loading, BuildsTheConstantsAndTheMaskBeforeTheHostsGlobals) {
    EXPECT_EQ(kEarlyTexts, L"Diamond VIP1 VIP2 VIP3 VIP4 TVPay MobilePay QRCode");
    EXPECT_GT(kEarlyMask, 0);
    for (const int value : {0, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(g_ConfuseData(value), value ^ kEarlyMask);
        EXPECT_EQ(g_UnConfuseData(g_ConfuseData(value)), value);
    }
}

} // namespace
