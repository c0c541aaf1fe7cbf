#pragma once

#include <vornproto/messages/member/base_info.h>
#include <vornproto/messages/member/cards.h>
#include <vornproto/messages/member/carriers.h>
#include <vornproto/messages/member/destruction.h>
#include <vornproto/messages/member/key_tool.h>
#include <vornproto/messages/member/login.h>
#include <vornproto/messages/member/payments.h>
#include <vornproto/messages/member/phones.h>
#include <vornproto/messages/member/qmb_cards.h>
#include <vornproto/messages/member/tables.h>
#include <vornproto/messages/member/tamsel_tool.h>
#include <vornproto/messages/member/tool_update.h>
#include <vornproto/messages/member/users.h>

#define VORNPROTO_MEMBER_CLASSES(X)                   \
    X(COMMAND, CmdMemberManagementToolRequest)        \
    X(COMMAND, CmdMemberManagementToolReply)          \
    X(COMMAND, CCmdCDKeyToolRequest)                  \
    X(COMMAND, CCmdCDKeyToolReply)                    \
    X(COMMAND, CCmdTamselToolRequest)                 \
    X(COMMAND, CCmdTamselToolReply)                   \
    X(COMMAND, CCmdToolUpdateRequest)                 \
    X(COMMAND, CCmdToolUpdateReply)                   \
    X(MESSAGE, ToolUser)                              \
    X(MESSAGE, UserAcountData)                        \
    X(MESSAGE, MMT_HandleAccountManage_Request)       \
    X(MESSAGE, MMT_HandleAccountManage_Reply)         \
    X(MESSAGE, MMT_Login_Requst)                      \
    X(MESSAGE, MMT_Login_Reply)                       \
    X(MESSAGE, MMT_LoginRecord_Requst)                \
    X(MESSAGE, MMT_LoginRecord_Reply)                 \
    X(MESSAGE, MMT_CheckVersion_Request)              \
    X(MESSAGE, MMT_CheckVersion_Reply)                \
    X(MESSAGE, CheckCodeInfo)                         \
    X(MESSAGE, MMT_SendCheckCode_Request)             \
    X(MESSAGE, MMT_SendCheckCode_Reply)               \
    X(MESSAGE, MMT_BindPhone_Requst)                  \
    X(MESSAGE, MMT_BindPhoneInfo)                     \
    X(MESSAGE, MMT_BindPhoneInfo_Requst)              \
    X(MESSAGE, MMT_BindPhoneInfo_Reply)               \
    X(MESSAGE, XCardData)                             \
    X(MESSAGE, XCardBatchData)                        \
    X(MESSAGE, XCardChannelData)                      \
    X(MESSAGE, XCardCooperData)                       \
    X(MESSAGE, MMT_CreateCard_Request)                \
    X(MESSAGE, MMT_CreateCard_Reply)                  \
    X(MESSAGE, MMT_HandleXCardBatch_Request)          \
    X(MESSAGE, MMT_HandleXCardBatch_Reply)            \
    X(MESSAGE, MMT_HandleXCardChannel_Request)        \
    X(MESSAGE, MMT_HandleXCardChannel_Reply)          \
    X(MESSAGE, MMT_HandleXCardCooper_Request)         \
    X(MESSAGE, MMT_HandleXCardCooper_Reply)           \
    X(MESSAGE, QMBCardBasicInfo)                      \
    X(MESSAGE, QMBCardRecordInfo)                     \
    X(MESSAGE, MMT_QMBCardQuery_Request)              \
    X(MESSAGE, MMT_QMBCardQuery_Reply)                \
    X(MESSAGE, MMT_GetQMBCardRecord_Request)          \
    X(MESSAGE, MMT_GetQMBCardRecord_Reply)            \
    X(MESSAGE, MMT_CancelCloudTime_Request)           \
    X(MESSAGE, MMT_CancelCloudTime_Reply)             \
    X(MESSAGE, MMT_ResetCloudTime_Request)            \
    X(MESSAGE, MMT_ResetCloudTime_Reply)              \
    X(MESSAGE, MMT_DestoryByUid_Requst)               \
    X(MESSAGE, MMT_DestoryByUid_Reply)                \
    X(MESSAGE, MMT_DestoryByCard_Requst)              \
    X(MESSAGE, MMT_DestoryByCard_Reply)               \
    X(MESSAGE, MMT_SelectDestoryRecord_Requst)        \
    X(MESSAGE, MMT_SelectDestoryRecord_Reply)         \
    X(MESSAGE, MMT_PaymentDetail_Request)             \
    X(MESSAGE, MMT_PaymentDetail_Reply)               \
    X(MESSAGE, MMT_PaymentOverview_Request)           \
    X(MESSAGE, MMT_PaymentOverview_Reply)             \
    X(MESSAGE, MMT_HandleDetailSelectChannel_Request) \
    X(MESSAGE, MMT_HandleDetailSelectChannel_Reply)   \
    X(MESSAGE, MMT_HandleOverviewShowChannel_Request) \
    X(MESSAGE, MMT_HandleOverviewShowChannel_Reply)   \
    X(MESSAGE, MMT_ReadGoodsTable_Request)            \
    X(MESSAGE, MMT_ReadGoodsTable_Reply)              \
    X(MESSAGE, MMT_ReadChannelTable_Request)          \
    X(MESSAGE, MMT_ReadChannelTable_Reply)            \
    X(MESSAGE, MMT_ReadSetMealTable_Request)          \
    X(MESSAGE, MMT_ReadSetMealTable_Reply)            \
    X(MESSAGE, MMT_ReadRepertory_Request)             \
    X(MESSAGE, MMT_ReadRepertory_Reply)               \
    X(MESSAGE, MMT_BrenmorMappingTab_Request)         \
    X(MESSAGE, MMT_BrenmorMappingTab_Reply)           \
    X(MESSAGE, MMT_TaobaoMappingTab_Request)          \
    X(MESSAGE, MMT_TaobaoMappingTab_Reply)            \
    X(MESSAGE, MMT_GetBaseInfo_Reply)                 \
    X(MESSAGE, CDKey_Login_Request)                   \
    X(MESSAGE, CDKey_Login_Reply)                     \
    X(MESSAGE, CDKey_CheckVersion_Request)            \
    X(MESSAGE, CDKey_CheckVersion_Reply)              \
    X(MESSAGE, CDKey_Create_Request)                  \
    X(MESSAGE, CDKey_Create_Reply)                    \
    X(MESSAGE, CDKey_Insert_Request)                  \
    X(MESSAGE, CDKey_Insert_Reply)                    \
    X(MESSAGE, CDKey_Query_Request)                   \
    X(MESSAGE, CDKey_Query_Reply)                     \
    X(MESSAGE, CDKey_UpdateCDKeyState_Request)        \
    X(MESSAGE, CDKey_UpdateCDKeyState_Reply)          \
    X(MESSAGE, Tamsel_Login_Request)                  \
    X(MESSAGE, Tamsel_Login_Reply)                    \
    X(MESSAGE, Tamsel_CheckVersion_Request)           \
    X(MESSAGE, Tamsel_CheckVersion_Reply)             \
    X(MESSAGE, Tamsel_Create_Request)                 \
    X(MESSAGE, Tamsel_Create_Reply)                   \
    X(MESSAGE, Tamsel_Insert_Request)                 \
    X(MESSAGE, Tamsel_Insert_Reply)                   \
    X(MESSAGE, Tamsel_Query_Request)                  \
    X(MESSAGE, Tamsel_Query_Reply)                    \
    X(MESSAGE, Tamsel_QueryCondition_Reply)           \
    X(MESSAGE, Tamsel_HandleOrder_Request)            \
    X(MESSAGE, Tamsel_HandleOrder_Reply)              \
    X(MESSAGE, Tamsel_AddType_Request)                \
    X(MESSAGE, Tamsel_AddType_Reply)                  \
    X(MESSAGE, Tamsel_AddExpressCompany_Request)      \
    X(MESSAGE, Tamsel_AddExpressCompany_Reply)        \
    X(MESSAGE, Tamsel_QueryPayOrder_Request)          \
    X(MESSAGE, Tamsel_QueryPayOrder_Reply)            \
    X(MESSAGE, Tamsel_GetProducts_Request)            \
    X(MESSAGE, Tamsel_GetProducts_Reply)              \
    X(MESSAGE, Tamsel_HandleProduct_Request)          \
    X(MESSAGE, Tamsel_HandleProduct_Reply)            \
    X(MESSAGE, Tamsel_NewQavoKey_Request)             \
    X(MESSAGE, Tamsel_NewQavoKey_Reply)               \
    X(MESSAGE, Tamsel_SentGoodsImport_Request)        \
    X(MESSAGE, Tamsel_SentGoodsImport_Reply)          \
    X(MESSAGE, Tamsel_StateChange_Request)            \
    X(MESSAGE, Tamsel_StateChange_Reply)              \
    X(MESSAGE, Award_StateChange_Request)             \
    X(MESSAGE, Award_StateChange_Reply)               \
    X(MESSAGE, TU_ToolListRequest)                    \
    X(MESSAGE, TU_ToolListReply)                      \
    X(MESSAGE, TU_ToolCheckUpdateRequest)             \
    X(MESSAGE, TU_ToolCheckUpdateReply)               \
    X(MESSAGE, TU_ToolFileBlockReply)                 \
    X(MESSAGE, Cmd_Tools_RequestMD5Check)             \
    X(MESSAGE, Cmd_Tools_ReplyToolsList)              \
    X(MESSAGE, Cmd_Tools_ReplyMD5Check)
