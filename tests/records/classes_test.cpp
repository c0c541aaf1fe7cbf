/*
 * Applies one shared check to the listed record classes.
 */
#include <tests/support/class_checks.h>
#include <vornproto/records/classes.h>

const test::Oddities kOddities{.allLenient = true, .endInShop = {"FGameShop"}};
VORNPROTO_RECORD_CLASSES(VORNPROTO_CHECK_CLASS)
