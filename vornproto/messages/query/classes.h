#pragma once

#define VORNPROTO_QUERY_CLASSES(X)
