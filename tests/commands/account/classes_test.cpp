#include <tests/support/class_checks.h>
#include <vornproto/commands/account/classes.h>

const test::Oddities kOddities{.allLenient = true, .endInShop = {"CCmdSelectServerReply"}};
VORNPROTO_ACCOUNT_CLASSES(VORNPROTO_CHECK_CLASS)
