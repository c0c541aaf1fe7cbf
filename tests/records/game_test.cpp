/*
 * Checks how game records turn a result into a score, a grade, a medal and a text. Most tests run
 * a table of cases: they set the record's public members directly, call one method and compare
 * what it returns or stores. m_iOrder runs through several of them, because it decides whether a
 * higher or a lower result counts as better.
 */
#include <tests/support/log_capture.h>
#include <vornproto/records/game.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The score is (result - min) / (max - min) * 100, held to 0..100. In 50..100, 62.75 gives 12.75 /
// 50, or 25.5; the member keeps the fraction and the return value drops it. A range may also run
// downwards: from 60 to 20, a result of 30 gives -30 / -40, or 75.
TEST(Game, ScoresAResultWithinItsRange) {
    const struct {
        float min, max, result, score;
    } cases[] = {
        {50, 100, 75, 50}, {50, 100, 62.75, 25.5}, {50, 100, 120, 100},        {50, 100, 40, 0},
        {0, 100, 53, 53},  {60, 20, 30, 75},       {60, 20, 10, 100},          {0, 1, INFINITY, 100},
        {0, 100, NAN, 0},  {NAN, 100, 50, 0},      {0, INFINITY, INFINITY, 0},
    };
    FGameObject game;
    for (const auto& [min, max, result, score] : cases) {
        game.m_fResultMin = min;
        game.m_fResultMax = max;
        game.m_fScore = 7;
        EXPECT_EQ(game.CaculateGameScore(result), static_cast<int>(score)) << result;
        EXPECT_EQ(game.m_fScore, score);
    }
    // An empty range leaves nothing to divide by. It returns 0 and leaves m_fScore alone, whereas
    // a NAN result stores 0.
    game.m_fResultMin = game.m_fResultMax = game.m_fScore = 7;
    EXPECT_EQ(game.CaculateGameScore(9), 0);
    EXPECT_EQ(game.m_fScore, 7);
}

// Training's limits of 60 and 80 already belong to the higher grade, while music's 2, 4 and 6
// still belong to the lower one.
TEST(Game, GradesAndValidIdsDependOnTheKind) {
    using Grades = std::initializer_list<std::pair<float, int>>;
    FGameTraining training;
    FGameMusic musicRecord;
    FGameObject& music = musicRecord;
    for (const auto& [score, grade] : Grades{{0, 0}, {0.5, 1}, {59.9, 1}, {60, 2}, {79.9, 2}, {80, 3}, {NAN, 0}})
        EXPECT_EQ(training.EvaluateGameScore(score), grade) << score;
    for (const auto& [score, grade] : Grades{{2, 0}, {2.1, 1}, {4, 1}, {4.1, 2}, {6, 2}, {6.1, 3}, {NAN, 0}})
        EXPECT_EQ(music.EvaluateGameScore(score), grade) << score;

    const auto validIds = [](FGameObject& game) {
        std::vector<int> valid;
        for (const int id : {-3, 0, 1, 4, 5, 6, 99, 100, 999, 1000})
            if (game.m_iGameID = id; game.IsValid()) valid.push_back(id);
        return valid;
    };
    EXPECT_EQ(validIds(training), (std::vector{1, 4, 6, 99}));
    EXPECT_EQ(validIds(music), std::vector{1000});
}

TEST(Game, TheOrderDecidesWhatIsBetter) {
    // Against a best result and a goal of 50.
    const struct {
        int order;
        float result, best;
        bool complete;
    } cases[] = {
        {1, 60, 60, true},  {1, 50, 50, true},   {1, 40, 50, false}, {-1, 40, 40, true},
        {-1, 50, 50, true}, {-1, 60, 50, false}, {0, 60, 50, false}, {2, 50, 50, true},
    };
    for (const auto& [order, result, best, complete] : cases) {
        FGameRush rush;
        rush.m_iOrder = order;
        rush.m_fGoal = 50;
        EXPECT_FALSE(rush.IsComplete()) << "before a play";
        rush.SetBetterScore(50);
        // Completion goes by the latest result and not by the best: with order 1, a 40 after a 50
        // leaves the best at 50 but is not complete.
        rush.SetBetterScore(rush.m_fResult = result);
        EXPECT_EQ(rush.m_fBest, best) << order << ' ' << result;
        EXPECT_EQ(rush.IsComplete(), complete) << order << ' ' << result;
    }
}

// Medal 3 is gold and 0 is none. Order 0 ranks upwards here, so 50 still earns copper. Where low
// is better, a result of 0 earns nothing.
TEST(Game, MissionMedals) {
    const struct {
        int order;
        float result;
        int medal;
    } cases[] = {{1, 90, 3},  {1, 70, 2},  {0, 50, 1},  {1, 49, 0}, {-1, 50, 3},
                 {-1, 55, 2}, {-1, 90, 1}, {-1, 91, 0}, {-1, 0, 0}, {-2, 70, 0}};
    for (const auto& [order, result, medal] : cases) {
        FGameMission mission;
        mission.m_iOrder = order;
        mission.m_fGolden = order < 0 ? 50 : 90;
        mission.m_fSilver = 70;
        mission.m_fCopper = order < 0 ? 90 : 50;
        mission.m_fResult = result;
        EXPECT_EQ(mission.GetMissionCompleteState(), medal) << order << ' ' << result;
    }
}

// Seven different values show which member a description reads. The assignments hand both formats
// on to match and rush.
TEST(Game, EachDescriptionShowsItsOwnValue) {
    FGameMission mission;
    mission.m_ScoreFormat = L"s%g";
    mission.m_GoalFormat = L"g%g";
    std::tie(mission.m_fResult, mission.m_fBest) = std::tuple(1, 2);
    std::tie(mission.m_fGolden, mission.m_fSilver, mission.m_fCopper) = std::tuple(3, 4, 5);
    FGameMatch match;
    FGameRush rush;
    (match = mission).m_fGoal = 6;
    (rush = mission).m_fGoal = 7;
    EXPECT_EQ(mission.GetScoreDescription() + mission.GetBestDescription() + mission.GetGoldenDescription() +
                  mission.GetSilverDescription() + mission.GetCopperDescription() + match.GetMatchDescription() +
                  rush.GetRushDescription(),
              L"s1s2g3g4g5g6g7");
}

TEST(Game, OnlyHarmlessTemplatesAreUsed) {
    const auto describe = [](const wchar_t* pattern) {
        FGameObject game;
        game.m_fResult = 12.5;
        game.m_ScoreFormat = pattern;
        return game.GetScoreDescription();
    };
    // A doubled percent sign is plain text and does not count as the single float conversion that
    // a template may hold.
    EXPECT_EQ(describe(L"%.1f秒"), L"12.5秒");
    EXPECT_EQ(describe(L"%%%+07.2lf%%f"), L"%+012.50%f");
    EXPECT_EQ(describe(L"no value"), L"no value");
    // 12.5 with 1000 decimals takes 2 + 1 + 1000 characters; 1001 is refused below, as a width and
    // as a precision.
    EXPECT_EQ(describe(L"%1000.1000f").getLength(), 1003u);
    for (const wchar_t* pattern : {L"%s", L"%n", L"%d", L"%f%f", L"a%", L"%*f", L"%1$f", L"%Lf", L"%llf", L"%5%",
                                   L"%1001f", L"%.1001f", L"%99999999999999999999f"})
        EXPECT_EQ(describe(pattern), L"") << pattern;
}

} // namespace
