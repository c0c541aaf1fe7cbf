#include <vornproto/records/activity.h>
#include <vornproto/records/game.h>

#include <gtest/gtest.h>

#include <bit>

namespace {

/// With GCC and Clang, a pointer to a virtual function begins with the offset of its slot.
template <class Record, class Function> std::size_t SlotOf(Function Record::*function) {
    return std::bit_cast<std::array<std::size_t, 2>>(function)[0] / sizeof(void*);
}

template <class Record> std::array<std::size_t, 4> SlotsOf() {
    return {SlotOf<Record, bool(CCmdPackager*) const>(&Record::Write),
            SlotOf<Record, bool(CDataPackager*) const>(&Record::Write),
            SlotOf<Record, bool(CCmdPackager*)>(&Record::Read), SlotOf<Record, bool(CDataPackager*)>(&Record::Read)};
}

TEST(VirtualSlots, RunWriteWriteReadRead) {
    for (const auto& slots : {SlotsOf<FGameObject>(), SlotsOf<FGameActivityBase>()})
        EXPECT_EQ(slots, (std::array<std::size_t, 4>{0, 1, 2, 3}));
}

} // namespace
