#pragma once

#include <vornproto/messages/goods/base_info.h>
#include <vornproto/messages/goods/carriers.h>
#include <vornproto/messages/goods/login.h>
#include <vornproto/messages/goods/mail.h>
#include <vornproto/messages/goods/orders.h>
#include <vornproto/messages/goods/partners.h>
#include <vornproto/messages/goods/printing.h>
#include <vornproto/messages/goods/repairs.h>
#include <vornproto/messages/goods/repertory.h>
#include <vornproto/messages/goods/returns.h>
#include <vornproto/messages/goods/shop_channels.h>
#include <vornproto/messages/goods/shop_login.h>
#include <vornproto/messages/goods/shop_orders.h>
#include <vornproto/messages/goods/shop_sellers.h>
#include <vornproto/messages/goods/shop_uuids.h>
#include <vornproto/messages/goods/stock.h>
#include <vornproto/messages/goods/tables.h>
#include <vornproto/messages/goods/waiting_orders.h>

#define VORNPROTO_GOODS_CLASSES(X)                           \
    X(COMMAND, CCmdDeskwardRequest)                          \
    X(COMMAND, CCmdDeskwardReply)                            \
    X(COMMAND, CCmdShopControllerRequest)                    \
    X(COMMAND, CCmdShopControllerReply)                      \
    X(MESSAGE, GT_Login_Requst)                              \
    X(MESSAGE, GT_Login_Reply)                               \
    X(MESSAGE, GT_CheckVersion_Request)                      \
    X(MESSAGE, GT_CheckVersion_Reply)                        \
    X(MESSAGE, GT_BaseInformation_Request)                   \
    X(MESSAGE, GT_BaseInformation_Reply)                     \
    X(MESSAGE, WaitForSendInfo)                              \
    X(MESSAGE, GT_GoodsTable_Request)                        \
    X(MESSAGE, GT_GoodsTable_Reply)                          \
    X(MESSAGE, GT_GoodsTable_UpdateWaitforSendOrder_Request) \
    X(MESSAGE, GT_GoodsTable_UpdateWaitforSendOrder_Reply)   \
    X(MESSAGE, GT_ReadGoodsTable_Request)                    \
    X(MESSAGE, GT_ReadGoodsTable_Reply)                      \
    X(MESSAGE, GT_ReadSetMealTable_Request)                  \
    X(MESSAGE, GT_ReadSetMealTable_Reply)                    \
    X(MESSAGE, GT_ReadChannelTable_Request)                  \
    X(MESSAGE, GT_ReadChannelTable_Reply)                    \
    X(MESSAGE, GT_ReadStockAdd_Request)                      \
    X(MESSAGE, GT_ReadStockAdd_Reply)                        \
    X(MESSAGE, GT_HandleStock_Request)                       \
    X(MESSAGE, GT_HandleStock_Reply)                         \
    X(MESSAGE, GT_StockExpend_Request)                       \
    X(MESSAGE, GT_StockExpend_Reply)                         \
    X(MESSAGE, GT_HandleStockExpend_Request)                 \
    X(MESSAGE, GT_HandleStockExpend_Reply)                   \
    X(MESSAGE, GT_StockQuery_Request)                        \
    X(MESSAGE, GT_StockQuery_Reply)                          \
    X(MESSAGE, GT_ReadRepertory_Request)                     \
    X(MESSAGE, GT_ReadRepertory_Reply)                       \
    X(MESSAGE, GT_ReadRepertoryQuery_Request)                \
    X(MESSAGE, GT_ReadRepertoryQuery_Reply)                  \
    X(MESSAGE, GT_ReadRepertoryQuerySave_Request)            \
    X(MESSAGE, GT_ReadRepertoryQuerySave_Reply)              \
    X(MESSAGE, GT_ImportOrder_Request)                       \
    X(MESSAGE, GT_ImportOrder_Reply)                         \
    X(MESSAGE, GT_HandleState_Request)                       \
    X(MESSAGE, GT_HandleState_Reply)                         \
    X(MESSAGE, GT_HandleStateOther_Request)                  \
    X(MESSAGE, GT_HandleStateOther_Reply)                    \
    X(MESSAGE, GT_CheckSentOrder_Request)                    \
    X(MESSAGE, GT_CheckSentOrder_Reply)                      \
    X(MESSAGE, GT_HandSentExpressNumber_Request)             \
    X(MESSAGE, GT_HandSentExpressNumber_Reply)               \
    X(MESSAGE, GT_SetStateThirdSent_Request)                 \
    X(MESSAGE, GT_SetStateThirdSent_Reply)                   \
    X(MESSAGE, GT_SendRepair_Request)                        \
    X(MESSAGE, GT_SendRepair_Reply)                          \
    X(MESSAGE, GT_HandleSendRepair_Request)                  \
    X(MESSAGE, GT_HandleSendRepair_Reply)                    \
    X(MESSAGE, GT_ReadDropGoods_Request)                     \
    X(MESSAGE, GT_ReadDropGoods_Reply)                       \
    X(MESSAGE, GT_ReadReturnGoods_Request)                   \
    X(MESSAGE, GT_ReadReturnGoods_Reply)                     \
    X(MESSAGE, GT_HandleReturnGoods_Request)                 \
    X(MESSAGE, GT_HandleReturnGoods_Reply)                   \
    X(MESSAGE, GT_CheckReturnGoods_Request)                  \
    X(MESSAGE, GT_CheckReturnGoods_Reply)                    \
    X(MESSAGE, GT_ReadReissue_Request)                       \
    X(MESSAGE, GT_ReadReissue_Reply)                         \
    X(MESSAGE, GT_ReadReissueData_Request)                   \
    X(MESSAGE, GT_ReadReissueData_Reply)                     \
    X(MESSAGE, GT_HandleReissue_Request)                     \
    X(MESSAGE, GT_HandleReissue_Reply)                       \
    X(MESSAGE, GT_CheckReissue_Request)                      \
    X(MESSAGE, GT_CheckReissue_Reply)                        \
    X(MESSAGE, GT_HandleTaobaoSendToReturn_Request)          \
    X(MESSAGE, GT_HandleTaobaoSendToReturn_Reply)            \
    X(MESSAGE, GT_PrintLockCheck_Request)                    \
    X(MESSAGE, GT_PrintLockCheck_Reply)                      \
    X(MESSAGE, GT_BulkPrintLockCheck_Request)                \
    X(MESSAGE, GT_BulkPrintLockCheck_Reply)                  \
    X(MESSAGE, GT_PrintFreeLock_Notice)                      \
    X(MESSAGE, GT_ReprintOrder_Request)                      \
    X(MESSAGE, GT_ReprintOrder_Reply)                        \
    X(MESSAGE, GT_HandleReprintOrder_Request)                \
    X(MESSAGE, GT_HandleReprintOrder_Reply)                  \
    X(MESSAGE, GT_AspNetPrint_Request)                       \
    X(MESSAGE, GT_AspNetPrint_Reply)                         \
    X(MESSAGE, GT_ImportTaobaoOrder_Request)                 \
    X(MESSAGE, GT_ImportTaobaoOrder_Reply)                   \
    X(MESSAGE, GT_ReadTaobaoSendOrder_Request)               \
    X(MESSAGE, GT_ReadTaobaoSendOrder_Reply)                 \
    X(MESSAGE, GT_TaobaoMappingTab_Request)                  \
    X(MESSAGE, GT_TaobaoMappingTab_Reply)                    \
    X(MESSAGE, GT_BrenmorMappingTab_Request)                 \
    X(MESSAGE, GT_BrenmorMappingTab_Reply)                   \
    X(MESSAGE, GT_SorvikOrder_Request)                       \
    X(MESSAGE, GT_SorvikOrder_Reply)                         \
    X(MESSAGE, GT_ImportErpSend_Request)                     \
    X(MESSAGE, GT_ImportErpSend_Reply)                       \
    X(MESSAGE, CLetter)                                      \
    X(MESSAGE, GT_MailSend_Request)                          \
    X(MESSAGE, GT_MailSend_Reply)                            \
    X(MESSAGE, GT_MailReceive_Request)                       \
    X(MESSAGE, GT_MailReceive_Reply)                         \
    X(MESSAGE, CSendGoodsMsg)                                \
    X(MESSAGE, GT_SendGoodsMsg_Reply)                        \
    X(MESSAGE, GT_SendGoodsMsgInsert_Request)                \
    X(MESSAGE, GT_SendGoodsMsgUpdate_Request)                \
    X(MESSAGE, ST_Login_Requst)                              \
    X(MESSAGE, ST_Login_Reply)                               \
    X(MESSAGE, ST_CheckVersion_Request)                      \
    X(MESSAGE, ST_CheckVersion_Reply)                        \
    X(MESSAGE, ST_ChangePassword_Request)                    \
    X(MESSAGE, ST_ChangePassword_Reply)                      \
    X(MESSAGE, ST_Server_Notice)                             \
    X(MESSAGE, ST_BaseInformation_Notice)                    \
    X(MESSAGE, ST_ReadUUID_Request)                          \
    X(MESSAGE, ST_ReadUUID_Reply)                            \
    X(MESSAGE, ST_BindUUID_Request)                          \
    X(MESSAGE, ST_BindUUID_Reply)                            \
    X(MESSAGE, ST_ReadOrder_Seller_Request)                  \
    X(MESSAGE, ST_ReadOrder_Seller_Reply)                    \
    X(MESSAGE, ST_ReadOrder_Dastrel_Request)                 \
    X(MESSAGE, ST_ReadOrder_Dastrel_Reply)                   \
    X(MESSAGE, ST_ReadGoodsTable_Request)                    \
    X(MESSAGE, ST_ReadGoodsTable_Reply)                      \
    X(MESSAGE, ST_AddChannel_Request)                        \
    X(MESSAGE, ST_AddChannel_Reply)                          \
    X(MESSAGE, ST_ChangeChannelStateTo1_Request)             \
    X(MESSAGE, ST_ChangeChannelStateTo1_Reply)               \
    X(MESSAGE, ST_ReadAllChannelData_Request)                \
    X(MESSAGE, ST_ReadAllChannelData_Reply)                  \
    X(MESSAGE, ST_ReadChannelAccount_Request)                \
    X(MESSAGE, ST_ReadChannelAccount_Reply)                  \
    X(MESSAGE, ST_ReadChannelData_Channel_Request)           \
    X(MESSAGE, ST_ReadChannelData_Channel_Reply)             \
    X(MESSAGE, ST_ReadChannelDetail_Request)                 \
    X(MESSAGE, ST_ReadChannelDetail_Reply)                   \
    X(MESSAGE, ST_ChangeSellerStateTo1_Request)              \
    X(MESSAGE, ST_ChangeSellerStateTo1_Reply)                \
    X(MESSAGE, ST_ChangeStateTo2_Request)                    \
    X(MESSAGE, ST_ChangeStateTo2_Reply)                      \
    X(MESSAGE, ST_ReadCheckLog_Seller_Request)               \
    X(MESSAGE, ST_ReadCheckLog_Seller_Reply)                 \
    X(MESSAGE, ST_ReadSellerAccount_Request)                 \
    X(MESSAGE, ST_ReadSellerAccount_Reply)                   \
    X(MESSAGE, ST_ReadSellerData_Channel_Request)            \
    X(MESSAGE, ST_ReadSellerData_Channel_Reply)              \
    X(MESSAGE, ST_ReadSellerDetail_Request)                  \
    X(MESSAGE, ST_ReadSellerDetail_Reply)                    \
    X(MESSAGE, ST_ReadSalesman_Request)                      \
    X(MESSAGE, ST_ReadSalesman_Reply)                        \
    X(MESSAGE, ST_SalesmanOperation_Request)                 \
    X(MESSAGE, ST_SalesmanOperation_Reply)
