#include <tests/support/payloads.h>
#include <vornproto/commands/game/input.h>

#include <cmath>

using namespace test;

namespace {

TEST(SensorEvent, RoundsDownInsideTheRangeAndGivesZeroOutside) {
    const std::pair<float, int> cases[] = {
        {0, 128},     {2.5f, 208},
        {0.1f, 131},  {-0.1f, 124},
        {0.01f, 128}, {-0.01f, 127},
        {3.99f, 255}, {-3.99f, 0},
        {4, 0},       {-4, 0},
        {5, 0},       {INFINITY, 0},
        {NAN, 0},     {std::nextafter(4.0f, 0.0f), 255},
    };
    for (const auto& [acceleration, byte] : cases) {
        CCmdSensorEvent event;
        event.initGSensorData(acceleration, 0, 0);
        EXPECT_EQ(event.m_X, byte) << acceleration;
    }
}

TEST(SensorEvent, KeepsItsAxesApart) {
    CCmdSensorEvent event;
    event.m_Byte1 = 9;
    event.initGSensorData(1, -1, 0.1f);
    EXPECT_EQ(PayloadOf(event), (ByteVector{9, 160, 96, 131}));
    EXPECT_EQ(event.getGSensorX(), 1);
    EXPECT_EQ(event.getGSensorY(), -1);
    EXPECT_EQ(event.getGSensorZ(), 0.09375f);
}

} // namespace
