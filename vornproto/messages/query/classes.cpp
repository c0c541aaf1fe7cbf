#include <vornproto/messages/query/classes.h>

#include <vornproto/wire/define.h>

VORNPROTO_QUERY_CLASSES(VORNPROTO_DEFINE)
