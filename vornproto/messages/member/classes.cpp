#include <vornproto/messages/member/classes.h>

#include <vornproto/wire/define.h>

VORNPROTO_MEMBER_CLASSES(VORNPROTO_DEFINE)
