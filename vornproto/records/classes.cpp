/*
 * Applies `VORNPROTO_DEFINE` to the whole class list, so a new class needs no change here.
 */
#include <vornproto/records/classes.h>

#include <vornproto/wire/define.h>

VORNPROTO_RECORD_CLASSES(VORNPROTO_DEFINE)
