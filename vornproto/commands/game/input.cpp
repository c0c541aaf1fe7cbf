#include <vornproto/commands/game/input.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSensorRange = 4;
constexpr float kStepsPerUnit = 32;

} // namespace

void CCmdSensorEvent::initGSensorData(float x, float y, float z) {
    m_X = convertGSensor2Byte(x);
    m_Y = convertGSensor2Byte(y);
    m_Z = convertGSensor2Byte(z);
}

unsigned char CCmdSensorEvent::convertGSensor2Byte(float acceleration) const {
    const bool isInRange = std::fabs(acceleration) < kSensorRange; // false for a NaN
    if (!isInRange) return 0;
    // Just below the top of the range the sum rounds up, to a step that no byte holds.
    return static_cast<unsigned char>(std::min((acceleration + kSensorRange) * kStepsPerUnit, 255.0f));
}

float CCmdSensorEvent::convertByte2GSensor(unsigned char byte) const { return byte / kStepsPerUnit - kSensorRange; }
