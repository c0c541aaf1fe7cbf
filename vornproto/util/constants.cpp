#include <vornproto/util/constants.h>

const vorn::String g_PayType_Diamond = L"Diamond";
const vorn::String g_PayType_Vip1 = L"VIP1";
const vorn::String g_PayType_Vip2 = L"VIP2";
const vorn::String g_PayType_Vip3 = L"VIP3";
const vorn::String g_PayType_Vip4 = L"VIP4";

const vorn::String g_DeviceType_TV = L"TVPay";
const vorn::String g_DeviceType_Mobile = L"MobilePay";
const vorn::String g_DeviceType_QRCode = L"QRCode";
