#include <vornproto/util/confuse.h>

#include <vornproto/framework/core/bytes.h>
#include <vornproto/framework/core/uuid.h>

#include <cstdint>

namespace {

/// Not from `rand`, whose sequence belongs to the host.
int DrawMask() {
    vorn::Uuid random;
    vorn::uuid_create(random);
    return static_cast<int>(vorn::loadBigEndian<std::uint32_t>(random.node.bytes.data()) % INT32_MAX + 1);
}

const int ConfuseMask = DrawMask();

} // namespace

int g_ConfuseData(int value) { return value ^ ConfuseMask; }
int g_UnConfuseData(int value) { return value ^ ConfuseMask; }
