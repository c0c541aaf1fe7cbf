/*
 * Applies VORNPROTO_DEFINE once to each class in the game list.
 */
#include <vornproto/commands/game/classes.h>

#include <vornproto/wire/define.h>

VORNPROTO_GAME_CLASSES(VORNPROTO_DEFINE)
