/*
 * Converts missions, training games and music games to compact texts and back, with "|" between
 * the numbers and "_" after each entry. Loading missions replaces the whole list, while training
 * and music games are merged into their maps by game id. Entries that are not valid are skipped on
 * loading, and the two maps also skip them on saving.
 */
#include <vornproto/records/account_data.h>

#include <vornproto/records/number_text.h>

using namespace vornproto;

namespace {

constexpr std::size_t kDailyMissions = 5;
// These formats serve both saving and loading, so a change to one also affects how texts saved
// earlier are read.
constexpr const wchar_t* kMissionFormat = L"%d|%d|_";
constexpr const wchar_t* kTrainingFormat = L"%d|%d|%d_";
constexpr const wchar_t* kMusicFormat = L"%d|%d|%d|%d|%d_";

// Every item is read into a fresh `Game`, so numbers missing from the text keep their defaults
// instead of the values already in the map. A known id is overwritten, and games that the text
// does not mention stay.
template <class Game, class Scan> void LoadGames(std::map<int, Game>& games, const vorn::String& text, Scan scan) {
    ForEachItem(text.view(), L'_', [&](std::wstring_view item) {
        Game game;
        scan(item, game);
        if (game.IsValid()) games.insert_or_assign(game.m_iGameID, game);
    });
}

} // namespace

vorn::String AccountData::SaveStringFromMission() const {
    vorn::String text;
    // Any other number of missions gives an empty text, which `LoadMissionFromString` ignores, so
    // the missions there are kept.
    if (m_Missions.size() != kDailyMissions) return text;
    for (const FGameMission& mission : m_Missions)
        text += vorn::formatText(kMissionFormat, {mission.m_iGameID, mission.m_iState});
    return text;
}

void AccountData::LoadMissionFromString(const vorn::String& text) {
    if (text.isEmpty()) return;
    std::vector<FGameMission> missions;
    // Unlike the other lists, this one ends at its first flaw, and a mission counts without its terminator.
    std::wstring_view rest = text.view();
    bool isWhole = true;
    for (std::size_t i = 0; i < kDailyMissions && isWhole; ++i) {
        FGameMission mission;
        isWhole = TakeNumbers(rest, kMissionFormat, {&mission.m_iGameID, &mission.m_iState});
        if (mission.IsValid()) missions.push_back(mission);
    }
    // Replaces the list even if no valid mission was read, so a text that is not empty but holds
    // none clears it.
    m_Missions = std::move(missions);
}

vorn::String AccountData::SaveStringFromTraining() {
    vorn::String text;
    for (auto& [id, game] : m_TrainingMap)
        if (game.IsValid())
            text += vorn::formatText(kTrainingFormat, {game.m_iGameID, game.m_iPlaysLeft, int{game.m_bUnlock}});
    return text;
}

void AccountData::LoadTrainingFromString(const vorn::String& text) {
    LoadGames(m_TrainingMap, text, [](std::wstring_view item, FGameTraining& game) {
        // The flag travels as a number: "12|3|1_" is game 12 with 3 plays left, unlocked.
        int unlocked = 0;
        ScanNumbers(item, kTrainingFormat, {&game.m_iGameID, &game.m_iPlaysLeft, &unlocked});
        game.m_bUnlock = unlocked != 0;
    });
}

vorn::String AccountData::SaveStringFromMusic() {
    vorn::String text;
    for (auto& [id, game] : m_MusicMap) {
        // Binds exactly four elements, to match the four numbers after the id in `kMusicFormat`;
        // another array size would not compile.
        const auto& [a, b, c, d] = game.m_iPlaysLeftByIndex;
        if (game.IsValid()) text += vorn::formatText(kMusicFormat, {game.m_iGameID, a, b, c, d});
    }
    return text;
}

void AccountData::LoadMusicFromString(const vorn::String& text) {
    LoadGames(m_MusicMap, text, [](std::wstring_view item, FGameMusic& game) {
        auto& [a, b, c, d] = game.m_iPlaysLeftByIndex;
        ScanNumbers(item, kMusicFormat, {&game.m_iGameID, &a, &b, &c, &d});
    });
}
