#include <tests/support/class_checks.h>
#include <vornproto/messages/member/classes.h>

const test::Oddities kOddities{};
VORNPROTO_MEMBER_CLASSES(VORNPROTO_CHECK_CLASS)
