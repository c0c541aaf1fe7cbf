#pragma once

#include <vornproto/framework/core/time.h>
#include <vornproto/wire/command.h>

#include <cstdint>

/// A server's statistics, and the status line that it prints every 30 seconds. It knows only what the host reports
/// to it, and has no lock.
class SystemCmdInfo {
public:
    SystemCmdInfo() = default;
    SystemCmdInfo(const SystemCmdInfo&) = default;
    SystemCmdInfo& operator=(const SystemCmdInfo&) = default;
    virtual ~SystemCmdInfo() = default;

    /// Uptime, open connections, commands a second over the whole uptime, their average time, and ticks a second.
    /// A rate over no time is 0.
    virtual vorn::String ToString();
    /// Prints the status line whenever more than 30 seconds of ticks have gathered.
    virtual void Tick(unsigned long elapsedMilliseconds);
    virtual void AddCmd(CCmdHead* /*command*/) { ++m_iCmdCount; }
    /// Where a derived class that times its commands adds to `m_iCmdTimeSum` and `m_iCmdTimeCount`.
    virtual void EndCmd(CCmdHead* /*command*/) {}
    /// The average time of a command in milliseconds; 0 when none was timed.
    virtual float CheckCmdTime() const;

    void AddConnect() { ++m_iConnectCount; }
    void DelConnect() { --m_iConnectCount; }

protected:
    std::uint32_t m_iCmdCount = 0;
    int m_iConnectCount = 0;
    std::uint32_t m_iTickSum = 0; ///< milliseconds since the last status line
    std::uint32_t m_iStartTick = vorn::getTimeTick();
    std::uint32_t m_iCmdTimeSum = 0, m_iCmdTimeCount = 0;
    float m_fFPS = 0; ///< from the last tick alone
};
