#pragma once

#define VORNPROTO_PACK_CLASSES(X)
