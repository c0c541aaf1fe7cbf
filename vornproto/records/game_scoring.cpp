#include <vornproto/records/game.h>

#include <cmath>

bool FGameObject::IsValid() { return m_iGameID >= 1 && m_iGameID <= 99 && m_iGameID != 5; }

bool FGameMusic::IsValid() { return m_iGameID >= 1000; }

void FGameObject::SetBetterScore(float result) {
    const bool isBetter =
        (m_iOrder == kHigherIsBetter && result > m_fBest) || (m_iOrder == kLowerIsBetter && result < m_fBest);
    if (m_fBest == kNoResult || isBetter) m_fBest = result;
}

int FGameObject::CaculateGameScore(float result) {
    // In floats, 53 out of 100 would come to 52.999996 and lose a point to the truncation.
    const double range = double{m_fResultMax} - m_fResultMin;
    if (range == 0) return 0;
    const double score = (double{result} - m_fResultMin) / range * 100;
    m_fScore = std::isnan(score) || score <= 0 ? 0 : static_cast<float>(std::min(score, 100.0));
    return static_cast<int>(m_fScore);
}

int FGameObject::EvaluateGameScore(float score) { return score >= 80 ? 3 : score >= 60 ? 2 : score > 0 ? 1 : 0; }

int FGameMusic::EvaluateGameScore(float score) { return score > 6 ? 3 : score > 4 ? 2 : score > 2 ? 1 : 0; }

int FGameMission::GetMissionCompleteState() const {
    if (m_fResult <= 0 || m_iOrder < kLowerIsBetter) return 0;
    const auto reaches = [this](float threshold) {
        return m_iOrder == kLowerIsBetter ? m_fResult <= threshold : m_fResult >= threshold;
    };
    return reaches(m_fGolden) ? 3 : reaches(m_fSilver) ? 2 : reaches(m_fCopper) ? 1 : 0;
}

bool FGameRush::IsComplete() const {
    if (m_fResult == kNoResult) return false;
    switch (m_iOrder) {
    case kHigherIsBetter: return m_fResult >= m_fGoal;
    case kLowerIsBetter: return m_fResult <= m_fGoal;
    default: return m_fResult == m_fGoal;
    }
}
