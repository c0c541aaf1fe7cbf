#pragma once

#define VORNPROTO_MEMBER_CLASSES(X)
