#include <vornproto/messages/goods/classes.h>

#include <vornproto/wire/define.h>

VORNPROTO_GOODS_CLASSES(VORNPROTO_DEFINE)
