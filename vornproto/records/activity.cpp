/*
 * Runs the Christmas activity: the clock decides whether it is on, each change of day charges for
 * absence, and the progress is saved as text. `DailyClear` goes by the flag that `CheckEnable`
 * last set and does not look at the clock itself.
 */
#include <vornproto/records/activity.h>

#include <vornproto/records/number_text.h>
#include <vornproto/records/rule_support.h>
#include <vornproto/wire/define.h>

using namespace vornproto;

namespace {

constexpr const wchar_t* kProgressFormat = L"%d|%d|%d";

} // namespace

// Being abstract, it cannot be in the list of classes.
VORNPROTO_DEFINE_RECORD(FGameActivityBase)

bool FGameActivityChristmas::DealActivity(CCmdHead*) { return false; }

vorn::String FGameActivityChristmas::ToString() {
    return vorn::String().format(kProgressFormat, m_iCount, int{m_bToday}, m_iMissDays);
}

void FGameActivityChristmas::FromString(const vorn::String& text) {
    // Starts from the current flag, so a text that ends after the count leaves it unchanged.
    int today = m_bToday;
    ScanNumbers(text.view(), kProgressFormat, {&m_iCount, &today, &m_iMissDays});
    m_bToday = today != 0;
}

bool FGameActivityChristmas::CheckEnable() {
    m_bEnable = false;
    if (m_iActivityType <= 0) return false;
    const vorn::Time now = vorn::time();
    m_iState = now < TimeOf(m_StartTime) ? kNotStarted : now > TimeOf(m_EndTime) ? kOver : kRunning;
    m_bEnable = m_iState == kRunning;
    return m_bEnable;
}

void FGameActivityChristmas::DailyClear() {
    if (m_bEnable) {
        if (!m_bToday) m_iMissDays = Saturate(Wide(m_iMissDays) + 1);
        // From a count of 10, the first missed day leaves 8, the second 5 and the third 0.
        if (m_iMissDays == 1) m_iCount = Deduct(m_iCount, 2);
        if (m_iMissDays == 2) m_iCount = Deduct(m_iCount, 3);
        if (m_iMissDays >= 3) m_iCount = 0;
    }
    // Cleared even while the activity is off, so an old mark cannot hide a missed day later.
    m_bToday = false;
}
