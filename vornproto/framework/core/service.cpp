/*
 * Supplies a server system's name, with the application's own as fallback, and makes a loop with
 * 4096 short ticks in a row yield its processor once.
 */
#include <vornproto/framework/core/service.h>

#include <vornproto/framework/core/files.h>

#include <thread>

namespace vorn {

String ServiceSystem::getSystemName() const { return m_name.isEmpty() ? getAppName() : m_name; }

void Yield::onTick(unsigned int elapsedMilliseconds) {
    constexpr int kHurriedTicksPerYield = 4096;
    if (elapsedMilliseconds >= System::kTickMilliseconds) {
        m_hurriedTicks = 0;
    } else if (++m_hurriedTicks == kHurriedTicksPerYield) {
        m_hurriedTicks = 0;
        std::this_thread::yield();
    }
}

} // namespace vorn
