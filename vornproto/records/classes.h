#pragma once

#define VORNPROTO_RECORD_CLASSES(X)
