#pragma once

#include <vornproto/framework/core/text.h>

// What a payment buys: diamonds, or one of four VIP grades.
extern const vorn::String g_PayType_Diamond;
extern const vorn::String g_PayType_Vip1;
extern const vorn::String g_PayType_Vip2;
extern const vorn::String g_PayType_Vip3;
extern const vorn::String g_PayType_Vip4;

// The kinds of paying device.
extern const vorn::String g_DeviceType_TV;
extern const vorn::String g_DeviceType_Mobile;
extern const vorn::String g_DeviceType_QRCode;
