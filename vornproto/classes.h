#pragma once

#include <vornproto/commands/account/classes.h>
#include <vornproto/commands/game/classes.h>
#include <vornproto/messages/goods/classes.h>
#include <vornproto/messages/member/classes.h>
#include <vornproto/messages/packs/classes.h>
#include <vornproto/messages/query/classes.h>
#include <vornproto/records/classes.h>

/// Every class that has a wire form, as `X(kind, Class)`; see wire/define.h.
#define VORNPROTO_ALL_CLASSES(X) \
    VORNPROTO_RECORD_CLASSES(X)  \
    VORNPROTO_ACCOUNT_CLASSES(X) \
    VORNPROTO_GAME_CLASSES(X)    \
    VORNPROTO_PACK_CLASSES(X)    \
    VORNPROTO_GOODS_CLASSES(X)   \
    VORNPROTO_QUERY_CLASSES(X)   \
    VORNPROTO_MEMBER_CLASSES(X)
