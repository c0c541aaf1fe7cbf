/*
 * Applies the shared class check to the query class list, with no oddities set.
 */
#include <tests/support/class_checks.h>
#include <vornproto/messages/query/classes.h>

const test::Oddities kOddities{};
VORNPROTO_QUERY_CLASSES(VORNPROTO_CHECK_CLASS)
