#pragma once

#define VORNPROTO_GAME_CLASSES(X)
