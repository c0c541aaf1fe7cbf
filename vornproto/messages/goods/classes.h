#pragma once

#include <vornproto/messages/goods/carriers.h>
#include <vornproto/messages/goods/tables.h>

#define VORNPROTO_GOODS_CLASSES(X)        \
    X(COMMAND, CCmdDeskwardRequest)       \
    X(COMMAND, CCmdDeskwardReply)         \
    X(COMMAND, CCmdShopControllerRequest) \
    X(COMMAND, CCmdShopControllerReply)   \
    X(MESSAGE, GT_ReadGoodsTable_Request) \
    X(MESSAGE, GT_ReadGoodsTable_Reply)
