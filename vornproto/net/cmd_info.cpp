#include <vornproto/net/cmd_info.h>

#include <vornproto/framework/core/console.h>

namespace {

constexpr std::uint32_t kStatusMilliseconds = 30'000;

float Ratio(std::uint32_t amount, std::uint32_t divisor) {
    return divisor == 0 ? 0 : static_cast<float>(amount) / static_cast<float>(divisor);
}

} // namespace

vorn::String SystemCmdInfo::ToString() {
    const std::uint32_t seconds = (vorn::getTimeTick() - m_iStartTick) / 1000;
    return vorn::String().format(L"运行:%d天%d时%d分,连接%d,命令%.2f次/秒,平均耗时:%.1fms, FPS:%.1f", seconds / 86400,
                                 seconds % 86400 / 3600, seconds % 3600 / 60, m_iConnectCount,
                                 Ratio(m_iCmdCount, seconds), CheckCmdTime(), m_fFPS);
}

void SystemCmdInfo::Tick(unsigned long elapsedMilliseconds) {
    const auto elapsed = static_cast<std::uint32_t>(elapsedMilliseconds);
    m_iTickSum += elapsed;
    m_fFPS = Ratio(1000, elapsed);
    if (m_iTickSum <= kStatusMilliseconds) return;

    m_iTickSum = 0;
    const vorn::String status = ToString();
    vorn::Console::output(L"\n");
    vorn::Console::setTextAttribute(vorn::Console::kGreen);
    vorn::Console::output(L"%s", status);
    vorn::Console::setTextAttribute(vorn::Console::kNormal);
}

float SystemCmdInfo::CheckCmdTime() const { return Ratio(m_iCmdTimeSum, m_iCmdTimeCount); }
