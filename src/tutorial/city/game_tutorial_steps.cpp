/*
 * Tracks progress through the city tutorial purely in the local settings and keeps no copy, so
 * each query reads the stored values afresh. Step keys are built from Name, and FirstUnfinished
 * runs IsDone over kSteps to find where to resume. The completion flag is independent: marking all
 * five steps does not set it, and setting it marks no step. HasMonsterSpawned is more than a
 * query, since it also writes to the Game model.
 */
#include "tutorial/city/game_tutorial_steps.hpp"

#include <array>

#include "foundation/text/constants.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::tutorial {
namespace {

// Order decides which step FirstUnfinished offers next. Finished is left out because it is the
// answer when no step here is open.
constexpr std::array<NewIntroTutorialStep, 5> kSteps = {
    NewIntroTutorialStep::BuildFarm,          NewIntroTutorialStep::BuildBarrack,
    NewIntroTutorialStep::TrainTroops,        NewIntroTutorialStep::MonsterAttack,
    NewIntroTutorialStep::ChapterBookCollect,
};

void SetAndSave(std::string_view key, std::int64_t value) {
    Settings& settings = Settings::Instance();
    settings.SetInt(key, value);
    settings.TrySave();
}

bool HoldsOne(std::string_view key) {
    const Settings& settings = Settings::Instance();
    return settings.HasKey(key) && settings.GetInt(key, 0) == 1;
}

}  // namespace

std::string_view GameTutorialSteps::Name(NewIntroTutorialStep step) {
    switch (step) {
        case NewIntroTutorialStep::Finished:
            return "Finished";
        case NewIntroTutorialStep::BuildFarm:
            return "BuildFarm";
        case NewIntroTutorialStep::BuildBarrack:
            return "BuildBarrack";
        case NewIntroTutorialStep::TrainTroops:
            return "TrainTroops";
        case NewIntroTutorialStep::MonsterAttack:
            return "MonsterAttack";
        case NewIntroTutorialStep::ChapterBookCollect:
            return "ChapterBookCollect";
    }
    return {};
}

std::string GameTutorialSteps::Key(NewIntroTutorialStep step) {
    return std::string(KeyPrefix) + std::string(Name(step));
}

bool GameTutorialSteps::IsDone(NewIntroTutorialStep step) {
    return HoldsOne(Key(step));
}

void GameTutorialSteps::MarkDone(NewIntroTutorialStep step) {
    // An unknown value, say 9, has an empty name, so its key would be the bare prefix; storing 1
    // there would make IsDone true for every unknown value.
    if (Name(step).empty()) return;
    SetAndSave(Key(step), 1);
}

NewIntroTutorialStep GameTutorialSteps::FirstUnfinished() {
    for (const NewIntroTutorialStep step : kSteps) {
        // Gaps count: with BuildFarm and TrainTroops done, the result is BuildBarrack.
        if (!IsDone(step)) return step;
    }
    return NewIntroTutorialStep::Finished;
}

bool GameTutorialSteps::IsTutorialCompleted() {
    return HoldsOne(Constants::NEWCITY_TUTORIAL_FINISHED);
}

void GameTutorialSteps::SetTutorialFinishedPrefs() {
    SetAndSave(Constants::NEWCITY_TUTORIAL_FINISHED, 1);
}

std::optional<GameTutorialSteps::MonsterPosition> GameTutorialSteps::StoredMonster() {
    const Settings& settings = Settings::Instance();
    if (!settings.HasKey(MonsterKeyX) || !settings.HasKey(MonsterKeyY) || !settings.HasKey(MonsterKeyK))
        return std::nullopt;
    return MonsterPosition{static_cast<std::int32_t>(settings.GetInt(MonsterKeyX)),
                           static_cast<std::int32_t>(settings.GetInt(MonsterKeyY)),
                           static_cast<std::int32_t>(settings.GetInt(MonsterKeyK))};
}

bool GameTutorialSteps::HasMonsterSpawned() {
    const std::optional<MonsterPosition> monster = StoredMonster();
    if (!monster) return false;
    // Runs on every successful call, overwriting the model's position; when a key is missing, the
    // earlier return leaves the old position in place.
    Game::Instance().ClosestLowLevelMonsterPosition = KingdomsHandler::GetGridPositionFromRealKingdom(
        static_cast<float>(monster->x), static_cast<float>(monster->y), monster->k);
    return true;
}

}  // namespace bluegray::tutorial
