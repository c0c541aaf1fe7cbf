#include <vornproto/framework/core/uuid.h>

#include <unistd.h>

namespace vorn {

bool uuid_create(Uuid& id) {
    if (getentropy(&id, sizeof id) != 0) return false;
    id.head[6] = 0x40 | (id.head[6] & 0x0F); // version 4 and the variant of RFC 4122
    id.head[8] = 0x80 | (id.head[8] & 0x3F);
    return true;
}

} // namespace vorn
