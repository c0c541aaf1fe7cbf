#include <vornproto/commands/account/classes.h>

#include <vornproto/wire/define.h>

VORNPROTO_ACCOUNT_CLASSES(VORNPROTO_DEFINE)
