#include <vornproto/records/game.h>

// The templates arrive with the record, so a peer chooses them.

namespace {

constexpr int kMaxWidth = 1000;

bool TakeOneOf(std::wstring_view& text, std::wstring_view characters) {
    if (text.empty() || characters.find(text[0]) == characters.npos) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes a width or a precision, which may be missing; false when it is too large.
bool TakeWidth(std::wstring_view& text) {
    for (int width = 0; !text.empty() && text[0] >= L'0' && text[0] <= L'9'; text.remove_prefix(1)) {
        width = width * 10 + (text[0] - L'0');
        if (width > kMaxWidth) return false;
    }
    return true;
}

/// Takes what follows the percent sign of a floating-point conversion; false for any other.
bool TakeConversion(std::wstring_view& text) {
    while (TakeOneOf(text, L"-+ #0")) {
    }
    if (!TakeWidth(text) || (TakeOneOf(text, L".") && !TakeWidth(text))) return false;
    TakeOneOf(text, L"l");
    return TakeOneOf(text, L"fFeEgGaA");
}

bool IsAcceptable(std::wstring_view text) {
    int conversions = 0;
    for (std::size_t percent; (percent = text.find(L'%')) != text.npos;) {
        text.remove_prefix(percent + 1);
        if (TakeOneOf(text, L"%")) continue;
        if (++conversions > 1 || !TakeConversion(text)) return false;
    }
    return true;
}

vorn::String Describe(const vorn::String& pattern, double value) {
    vorn::String description;
    if (IsAcceptable(pattern.view())) description.format(pattern.getBuffer(), value);
    return description;
}

} // namespace

vorn::String FGameObject::GetScoreDescription() const { return Describe(m_ScoreFormat, m_fResult); }
vorn::String FGameObject::GetBestDescription() const { return Describe(m_ScoreFormat, m_fBest); }
vorn::String FGameMission::GetGoldenDescription() const { return Describe(m_GoalFormat, m_fGolden); }
vorn::String FGameMission::GetSilverDescription() const { return Describe(m_GoalFormat, m_fSilver); }
vorn::String FGameMission::GetCopperDescription() const { return Describe(m_GoalFormat, m_fCopper); }
vorn::String FGameMatch::GetMatchDescription() const { return Describe(m_GoalFormat, m_fGoal); }
vorn::String FGameRush::GetRushDescription() const { return Describe(m_GoalFormat, m_fGoal); }
