#include <tests/support/class_checks.h>
#include <vornproto/messages/goods/classes.h>

const test::Oddities kOddities{};
VORNPROTO_GOODS_CLASSES(VORNPROTO_CHECK_CLASS)
