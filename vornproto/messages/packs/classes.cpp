#include <vornproto/messages/packs/classes.h>

#include <vornproto/wire/define.h>

VORNPROTO_PACK_CLASSES(VORNPROTO_DEFINE)
