// The city tutorial's steps and their bookkeeping in the local settings: the five steps (each done
// when "GameTutorial" + the step's name holds 1), the finer steps reported to the server, the
// completion key "NewCityGameTutorialFinished" and the tutorial monster's stored position
// ("OnboardingMonsterSpanedX/Y/K", written by the map's push). None of these keys is removed at
// log-out or account switch: a device where the tutorial was completed never shows it again.
// Every write is saved at once. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bluegray::tutorial {

enum class NewIntroTutorialStep : std::int32_t {
    Finished = 0,
    BuildFarm = 1,
    BuildBarrack = 2,
    TrainTroops = 3,
    MonsterAttack = 4,
    ChapterBookCollect = 5,
};

enum class NewIntroTutorialMiniStep : std::int32_t {
    FullscreenChooseSide = 0,
    AdvisorFirstMessage = 1,
    BuildFarmMessage = 2,
    BuildFarmMenu = 3,
    BuildFarmFreeButton = 4,
    BuildBarrackMessage = 5,
    BuildBarrackMenu = 6,
    BuildBarrackFreeButton = 7,
    TrainTroopsMessage = 8,
    SelectTroop = 9,
    TapOnTrainButton = 10,
    SpeedUpTrainMessage = 11,
    TapOnFree10MinutesSpeedUp = 12,
    AttackMonsterMessage = 13,
    TapOnMonster = 14,
    TapOnAttackButton = 15,
    TapOnMarchButton = 16,
    WaitForAttackToFinish = 17,
    TapOnTownButton = 18,
    NextInstructions = 19,
    TapOnChapterBook = 20,
    TapOnCollect = 21,
    FinalMessage1 = 22,
    FinalMessage2 = 23,
    TapOnLumbercampGo = 24,
};

struct GameTutorialSteps {
    static constexpr std::string_view KeyPrefix = "GameTutorial";
    static constexpr std::string_view MonsterKeyX = "OnboardingMonsterSpanedX";
    static constexpr std::string_view MonsterKeyY = "OnboardingMonsterSpanedY";
    static constexpr std::string_view MonsterKeyK = "OnboardingMonsterSpanedK";

    // The step's member name ("BuildFarm"); empty for a value that is no member.
    static std::string_view Name(NewIntroTutorialStep step);
    // The step's settings key: the prefix and the member name, nothing between them.
    static std::string Key(NewIntroTutorialStep step);
    // A step is done when its key holds 1; any other value counts as not done.
    static bool IsDone(NewIntroTutorialStep step);
    static void MarkDone(NewIntroTutorialStep step);
    // The first of BuildFarm .. ChapterBookCollect not done, in that order; Finished when all are.
    static NewIntroTutorialStep FirstUnfinished();

    // The completion key holds 1.
    static bool IsTutorialCompleted();
    static void SetTutorialFinishedPrefs();

    // The tutorial monster's stored position (shown x, y and kingdom), when all three keys exist.
    struct MonsterPosition {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t k = 0;
    };
    static std::optional<MonsterPosition> StoredMonster();
    // Game::HasMonsterSpawned: all three keys exist; the model's monster grid position is then set
    // from them.
    static bool HasMonsterSpawned();
};

}  // namespace bluegray::tutorial
