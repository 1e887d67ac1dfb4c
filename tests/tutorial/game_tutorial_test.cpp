// The city tutorial's facade: the step keys and the first unfinished step, the variant of the
// player data, the start (an advanced player finished at once, a completed tutorial left alone, a
// new player's HUD hidden and the graph at its first state), the finish, the adviser's and the
// bubble's end places, the overlay's blocker reports, the monster flag of the step reports and the
// idle nudge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/text/constants.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "marches/ports/march_slots_port.hpp"
#include "military/ports/marches_troops_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "tutorial/city/game_tutorial_steps.hpp"
#include "tutorial/modules/main_tutorial_scene.hpp"
#include "tutorial/onboarding/onboarding_requests.hpp"
#include "tutorial/tutorial_fixture.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {
namespace {

using tutorial::GameTutorial;
using tutorial::GameTutorialSteps;
using tutorial::NewIntroTutorialMiniStep;
using tutorial::NewIntroTutorialStep;
using tutorial::OnboardingRequests;
using tutorial::TutorialABTest;

// Adds short ways to write settings and read the result to the tutorial fixture. The keys live in
// the global Settings, so a test that runs several cases has to clear them between two cases, or
// one case decides the outcome of the next.
class GameTutorialTest : public testing::TutorialTest {
  protected:
    static void SetKey(std::string_view key, std::int64_t value) { Settings::Instance().SetInt(key, value); }
    // Only the value 1 counts as finished; a key that holds 2 reads as not completed.
    static bool Completed() { return Settings::Instance().GetInt(Constants::NEWCITY_TUTORIAL_FINISHED) == 1; }
    // A stored position needs all three keys. Without the kingdom it is a half-written one, which
    // the step reports must treat as no monster.
    static void StoreMonster(bool withKingdom) {
        SetKey(GameTutorialSteps::MonsterKeyX, 10);
        SetKey(GameTutorialSteps::MonsterKeyY, 20);
        if (withKingdom) SetKey(GameTutorialSteps::MonsterKeyK, 12);
    }
    float HudAlpha(GameTutorial::UIElements part) {
        CanvasGroup* group = Facade().HudPart(part);
        // An absent part gives -1, which matches neither the hidden 0 nor the shown 1, so the
        // expectation fails instead of the test crashing.
        return group != nullptr ? group->alpha : -1;
    }
};

// The first table pins the key texts, which carry the progress from one session to the next:
// another text would make a finished step look undone. The second shows that the order of the
// steps decides and not the number of keys, since a barracks key alone still leaves BuildFarm
// first.
TEST_F(GameTutorialTest, AStepIsDoneByItsMemberNamesKeyHoldingOne) {
    const struct {
        NewIntroTutorialStep step;
        const char* key;
    } keys[] = {
        {NewIntroTutorialStep::BuildFarm, "GameTutorialBuildFarm"},
        {NewIntroTutorialStep::BuildBarrack, "GameTutorialBuildBarrack"},
        {NewIntroTutorialStep::TrainTroops, "GameTutorialTrainTroops"},
        {NewIntroTutorialStep::MonsterAttack, "GameTutorialMonsterAttack"},
        {NewIntroTutorialStep::ChapterBookCollect, "GameTutorialChapterBookCollect"},
    };
    for (const auto& k : keys) EXPECT_EQ(GameTutorialSteps::Key(k.step), k.key);

    // The keys set (value per step, 0: absent) and the first step not done.
    const struct {
        std::vector<std::pair<NewIntroTutorialStep, std::int64_t>> set;
        NewIntroTutorialStep unfinished;
    } cases[] = {
        {{}, NewIntroTutorialStep::BuildFarm},
        {{{NewIntroTutorialStep::BuildBarrack, 1}}, NewIntroTutorialStep::BuildFarm},
        {{{NewIntroTutorialStep::BuildFarm, 1}}, NewIntroTutorialStep::BuildBarrack},
        {{{NewIntroTutorialStep::BuildFarm, 2}}, NewIntroTutorialStep::BuildFarm},  // only 1 is done
        {{{NewIntroTutorialStep::BuildFarm, 1},
          {NewIntroTutorialStep::BuildBarrack, 1},
          {NewIntroTutorialStep::TrainTroops, 1},
          {NewIntroTutorialStep::MonsterAttack, 1}},
         NewIntroTutorialStep::ChapterBookCollect},
        {{{NewIntroTutorialStep::BuildFarm, 1},
          {NewIntroTutorialStep::BuildBarrack, 1},
          {NewIntroTutorialStep::TrainTroops, 1},
          {NewIntroTutorialStep::MonsterAttack, 1},
          {NewIntroTutorialStep::ChapterBookCollect, 1}},
         NewIntroTutorialStep::Finished},
    };
    for (const auto& c : cases) {
        // Without this the farm key of an earlier case would still be set and later cases would
        // start one step too far.
        Settings::Instance().DeleteAll();
        for (const auto& [step, value] : c.set) SetKey(GameTutorialSteps::Key(step), value);
        EXPECT_EQ(Facade().GetCurrentUnfinishedStep(), c.unfinished) << c.set.size() << " keys";
    }
}

// Both keys are read after each call, so a mark written under the wrong step is noticed too. The
// kind alone is not enough: a farm at level 0 writes nothing.
TEST_F(GameTutorialTest, ABuildingStepIsMarkedOnlyForAFarmOrBarracksThatStands) {
    const struct {
        std::int32_t building;
        bool standing;
        const char* marked;  // none: nothing written
    } cases[] = {
        {6, true, "GameTutorialBuildFarm"},
        {10, true, "GameTutorialBuildBarrack"},
        {6, false, nullptr},
        {2, true, nullptr},  // a house
    };
    for (const auto& c : cases) {
        Settings::Instance().DeleteAll();
        // Level 0 stands for a building that is not there.
        city.levels = {{c.building, c.standing ? 1 : 0}};
        Facade().MarkFinishTutorialStepBuilding(c.building);
        for (const char* key : {"GameTutorialBuildFarm", "GameTutorialBuildBarrack"})
            EXPECT_EQ(Settings::Instance().HasKey(key), c.marked != nullptr && std::string(key) == c.marked)
                << c.building << " " << key;
    }
}

// Intro goes out as 5 in the reports, so the 3 and 7 in this table are unknown types that fall
// back to it. The flag wins over the type: 6 gives NewTutorial without it and NoIntro with it.
TEST_F(GameTutorialTest, TheVariantOfThePlayerDataIsAKnownOneOrIntro) {
    const struct {
        std::int32_t onboardingType;
        bool isEbf;
        TutorialABTest variant;
    } cases[] = {
        {1, false, TutorialABTest::AnimatedHand}, {2, false, TutorialABTest::StaticHand},
        {3, false, TutorialABTest::Intro},        {4, false, TutorialABTest::NoIntro},
        {6, false, TutorialABTest::NewTutorial},  {7, false, TutorialABTest::Intro},
        {6, true, TutorialABTest::NoIntro},       {3, true, TutorialABTest::NoIntro},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameTutorial::VariantOf(c.onboardingType, c.isEbf), c.variant) << c.onboardingType;
    EXPECT_EQ(Facade().ABTestType, TutorialABTest::Intro) << "without the key the facade keeps Intro";
    EXPECT_EQ(Facade().GetTutorialAdvisorFirstMessage(), "[OnboardingStep1Text1_2019C]");
    for (const TutorialABTest silent :
         {TutorialABTest::NewTutorial, TutorialABTest::AnimatedHand, TutorialABTest::StaticHand}) {
        Facade().ABTestType = silent;
        EXPECT_EQ(Facade().GetTutorialAdvisorFirstMessage(), "");
    }
}

// The module tutorial is the one of the hand variants; every other variant, a player data without
// the key, and any variant of the product that forces NoIntro are led by the city tutorial.
TEST_F(GameTutorialTest, OnlyTheHandVariantsHoldTheModuleTutorialInTheScene) {
    // An empty onboardingType stands for player data without the key.
    const struct {
        std::optional<std::int32_t> onboardingType;
        bool isEbf;
        bool holdsModuleTutorial;
    } cases[] = {
        {1, false, true},  {2, false, true},  {1, true, false},
        {2, true, false},  {4, false, false}, {5, false, false},
        {6, false, false}, {3, false, false}, {std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        // The type first goes through VariantOf, as the scene's question is about the resulting
        // variant. Type 1 with the flag becomes NoIntro and so holds no module tutorial, although
        // 1 alone is a hand variant. An absent type stays absent instead of turning into the
        // default.
        const std::optional<std::int32_t> variant =
            c.onboardingType ? std::optional<std::int32_t>(static_cast<std::int32_t>(
                                   GameTutorial::VariantOf(*c.onboardingType, c.isEbf)))
                             : std::nullopt;
        EXPECT_EQ(tutorial::HoldsMainTutorial(variant), c.holdsModuleTutorial)
            << c.onboardingType.value_or(-1) << (c.isEbf ? " (NoIntro product)" : "");
    }
}

// To count as advanced a player needs a castle (kind 1) of at least level 2 and, besides, either
// farm and barracks or a stored monster. Each row that runs lacks one half: castle 1 with
// everything else, or castle 3 with barracks but no farm.
TEST_F(GameTutorialTest, TheStartFinishesAnAdvancedPlayerAtOnceAndLeadsANewOne) {
    const struct {
        const char* player;
        std::map<std::int32_t, std::int32_t> levels;
        bool monsterStored;
        bool runs;
    } cases[] = {
        {"castle 2, farm and barracks", {{1, 2}, {6, 1}, {10, 1}}, false, false},
        {"castle 2 and a stored monster", {{1, 2}}, true, false},
        {"castle 1, farm and barracks", {{1, 1}, {6, 1}, {10, 1}}, false, true},
        {"castle 1 and a stored monster", {{1, 1}}, true, true},
        {"castle 3 without a farm", {{1, 3}, {10, 1}}, false, true},
    };
    for (const auto& c : cases) {
        Settings::Instance().DeleteAll();
        // Ends whatever the previous case left running. The finish writes the completed key
        // itself, so the settings are cleared once more after it; otherwise the start below would
        // leave the tutorial alone.
        Facade().FinishGameTutorial(true);
        Settings::Instance().DeleteAll();
        Steps(15);  // the finish's fades end
        city.levels = c.levels;
        if (c.monsterStored) StoreMonster(true);
        // Held back on purpose, so the check after two frames shows that the start decides nothing
        // before the game has loaded.
        Game::Instance().GameLoaded = false;
        Facade().StartGameTutorial();
        Steps(2);
        EXPECT_FALSE(Facade().IsActive()) << c.player << ": waits for the game to load";
        Game::Instance().GameLoaded = true;
        Steps(2);
        // Activity, the completed key and the global onboarding flag have to agree: a tutorial
        // that runs is not completed, and one that is finished at once must not leave the flag
        // set.
        EXPECT_EQ(Facade().IsActive(), c.runs) << c.player;
        EXPECT_EQ(Completed(), !c.runs) << c.player;
        EXPECT_EQ(GameManager::isOnboardingActive, c.runs) << c.player;
        if (c.runs) {
            EXPECT_EQ(HudAlpha(GameTutorial::UIElements::BottomMenu), 0.f) << c.player;
            EXPECT_EQ(Facade().Graph().CurrentState(), "NewGameTutorial") << c.player;
        } else {
            EXPECT_EQ(Facade().Graph().CurrentState(), "Disabled") << c.player;
        }
    }
}

// The HUD's queue display as the tutorial asks it to unfold.
struct QueueDisplayOpenings : HudPort {
    int openings = 0;
    void OpenQueueDisplay() override { ++openings; }
};

// A frame is 0.1 s unless given. Three frames after the load the display is open but the half
// second is not over; six more make 0.9 s in all, and the graph has moved on without opening the
// display again.
TEST_F(GameTutorialTest, TheQueueDisplayUnfoldsOnceTheGameHasLoadedAndTheFirstStepFollowsHalfASecondLater) {
    QueueDisplayOpenings hud;
    // Declared after hud and so destroyed before it; the port never outlives the object it was
    // given.
    testing::ScopedPort<HudPort> hudPort{hud};
    Settings::Instance().DeleteAll();
    Game::Instance().GameLoaded = false;
    Facade().StartGameTutorial();
    Steps(2);
    EXPECT_EQ(hud.openings, 0) << "the game has not loaded";
    Game::Instance().GameLoaded = true;
    Steps(3);
    EXPECT_EQ(hud.openings, 1);
    EXPECT_EQ(Facade().Graph().CurrentState(), "NewGameTutorial") << "half a second has not passed";
    Steps(6);
    EXPECT_EQ(hud.openings, 1);
    EXPECT_EQ(Facade().Graph().CurrentState(), "AdvisorFirstMessage");
}

// The wait for the game has no limit: a game that loads after minutes still starts the first step;
// the wait ends with the facade's object (the main scene's end), and then nothing follows a load.
TEST_F(GameTutorialTest, TheWaitForTheGameHasNoLimitAndEndsWithTheFacade) {
    QueueDisplayOpenings hud;
    testing::ScopedPort<HudPort> hudPort{hud};
    Settings::Instance().DeleteAll();
    Game::Instance().GameLoaded = false;
    Facade().WaitForGameLoaded();
    // 1500 frames of 0.1 s are 150 s, far beyond a wait that would give up after some seconds.
    Steps(1500);
    EXPECT_EQ(hud.openings, 0) << "the game has not loaded";
    Game::Instance().GameLoaded = true;
    Steps(3);
    EXPECT_EQ(hud.openings, 1) << "two and a half minutes later";

    Game::Instance().GameLoaded = false;
    Facade().WaitForGameLoaded();
    Steps(2);
    // Switching the object off ends the wait for good. The load comes while it is off, and
    // switching it on again must not bring the wait back, so the count stays at the 1 of the first
    // half.
    Facade().Object().SetActive(false);
    Game::Instance().GameLoaded = true;
    Steps(3);
    Facade().Object().SetActive(true);
    Steps(3);
    EXPECT_EQ(hud.openings, 1) << "the wait went with the facade";
}

// The troops the player owns by tier and type, the marches out and the last normal monster killed.
struct OwnTroops : military::MarchesTroopsPort {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::int64_t> owned;
    // A tier and type not in the map count as zero troops, so a case lists only what the player
    // owns.
    std::int64_t TotalTroops(std::uint32_t tier, std::uint32_t type) const override {
        const auto found = owned.find({tier, type});
        return found != owned.end() ? found->second : 0;
    }
};
struct Marches : MarchSlotsPort {
    bool out = false;
    bool HasActiveMarches() const override { return out; }
};
struct KilledMonsters : MapMonstersPort {
    std::int32_t level = 0;
    // Level 0 means that no monster has been killed yet.
    std::int32_t LastKilledNormalMonsterLevel() const override { return level; }
};

// Each case writes a set of step keys, sends the graph to its first state and reads where it
// settles. The keys do not decide alone: buildings that stand, a construction in progress, running
// training and a march on its way each move the entry point, so a player who comes back is not
// asked to do a thing twice.
TEST_F(GameTutorialTest, TheGraphResumesAtTheFirstStepWhoseKeyIsNotWritten) {
    QueueDisplayOpenings hud;
    testing::ScopedPort<HudPort> hudPort{hud};
    Marches marches;
    testing::ScopedPort<MarchSlotsPort> marchesPort{marches};
    struct Case {
        std::vector<NewIntroTutorialStep> done;
        bool marchOut;
        bool training;
        const char* state;
        // The defaults let rows that depend only on keys, march and training leave out the last
        // three fields.
        std::map<std::int32_t, std::int32_t> standing = {};
        // Kinds a builder is constructing, and the state once that construction has ended.
        std::vector<std::int32_t> constructing = {};
        const char* built = nullptr;
    };
    using S = NewIntroTutorialStep;
    // A later key does not hide a gap: with MonsterAttack written but TrainTroops not, the graph
    // still goes to the training.
    const Case cases[] = {
        {{}, false, false, "AdvisorFirstMessage"},
        {{S::BuildBarrack}, false, false, "AdvisorFirstMessage"},
        {{S::BuildFarm}, false, false, "BuildBarrackMessage"},
        {{S::BuildFarm, S::BuildBarrack}, false, false, "TrainTroopsMessage"},
        // Back with the training running: on to its speed-up.
        {{S::BuildFarm, S::BuildBarrack}, false, true, "SpeedUpTrainMessage"},
        {{S::BuildFarm, S::BuildBarrack, S::MonsterAttack}, false, false, "TrainTroopsMessage"},
        {{S::BuildFarm, S::BuildBarrack, S::TrainTroops}, false, false, "AttackMonsterMessage"},
        {{S::BuildFarm, S::BuildBarrack, S::TrainTroops, S::MonsterAttack},
         false,
         false,
         "TapOnChapterBookShown"},
        {{S::BuildFarm, S::BuildBarrack, S::TrainTroops, S::MonsterAttack, S::ChapterBookCollect},
         false,
         false,
         "FinalMessage1"},
        // Back with the march on its way (or the monster beaten while away): past the monster.
        {{S::BuildFarm, S::BuildBarrack, S::TrainTroops}, true, false, "TapOnChapterBookShown"},
        // A farm (and barracks) that went up before its key was written is not asked for again.
        {{}, false, false, "BuildBarrackMessage", {{6, 1}}},
        {{}, false, false, "TrainTroopsMessage", {{6, 1}, {10, 1}}},
        {{S::BuildFarm}, false, false, "TrainTroopsMessage", {{10, 1}}},
        // Back while the step's building is still going up: no greeting and no new build, the
        // construction is waited for and its step marked when it stands.
        {{}, false, false, "ResumeFarmUnderway", {}, {6}, "BuildBarrackMessage"},
        {{S::BuildFarm}, false, false, "ResumeBarrackUnderway", {}, {10}, "TrainTroopsMessage"},
        {{}, false, false, "ResumeBarrackUnderway", {{6, 1}}, {10}, "TrainTroopsMessage"},
        // A construction of another kind leaves the step to be played.
        {{}, false, false, "AdvisorFirstMessage", {}, {1}},
        {{S::BuildFarm}, false, false, "BuildBarrackMessage", {}, {6}},
    };
    for (const Case& c : cases) {
        Settings::Instance().DeleteAll();
        city.levels = c.standing;
        auto& timers = Game::Instance().BuildingTimers();
        timers.clear();
        // Timers are filed under their builder's slot, counted from 1. The timer gets its slot
        // before the counter moves on, so map key and timer agree.
        std::uint8_t slot = 1;
        for (const std::int32_t kind : c.constructing) {
            auto timer = std::make_shared<UpgradeBuildingTimer>(slot);
            timer->m_TypeId = static_cast<std::uint8_t>(kind);
            timer->m_Level = 1;
            timers[slot++] = timer;
        }
        for (const S step : c.done) Facade().MarkFinishTutorialStep(step);
        marches.out = c.marchOut;
        GameManager::isTrainingTroopsInProgress = c.training;
        Game::Instance().GameLoaded = true;
        // Goes straight to the graph's first state, past the checks of StartGameTutorial, which
        // could finish an advanced player at once.
        Facade().Guide(GameTutorial::NewGameTutorialState);
        // 1.2 s: enough for the half second after the load and for the graph to pass over the
        // steps already done.
        Steps(12);
        EXPECT_EQ(Facade().Graph().CurrentState(), c.state)
            << c.done.size() << " " << c.marchOut << " " << c.training;
        // The march cases do not list MonsterAttack as done, so its key can only come from the
        // graph, which marks the step as it goes past the monster.
        if (c.marchOut) {
            EXPECT_TRUE(GameTutorialSteps::IsDone(S::MonsterAttack));
        }
        if (c.built != nullptr) {
            // Still waiting a while later; then the construction ends and the building stands.
            Steps(12);
            EXPECT_EQ(Facade().Graph().CurrentState(), c.state);
            const std::int32_t kind = c.constructing.front();
            // The key must wait for the building: written during the construction, it would skip
            // the step even if nothing ever stood there.
            EXPECT_FALSE(GameTutorialSteps::IsDone(kind == 6 ? S::BuildFarm : S::BuildBarrack));
            // Timer and level change with no frame between them, so the graph never sees a
            // construction that is gone while no building stands.
            timers.clear();
            city.levels[kind] = 1;
            Steps(12);
            EXPECT_EQ(Facade().Graph().CurrentState(), c.built) << "kind " << kind;
            EXPECT_TRUE(GameTutorialSteps::IsDone(kind == 6 ? S::BuildFarm : S::BuildBarrack));
        }
    }
    // These outlive the test, and a leftover timer or training flag would move the entry point of
    // a later one.
    Game::Instance().BuildingTimers().clear();
    GameManager::isTrainingTroopsInProgress = false;
}

// Both questions are asked of ports, so plain values stand in for the game's state. The goal is an
// amount of one tier and type, and a march counts as sent if it is still out or if a kill shows
// that it has been.
TEST_F(GameTutorialTest, TheTrainingStepCountsTheTroopsOfItsTierAndTypeAndTheMarchStepAMarchOrAKill) {
    OwnTroops troops;
    // The 50s are decoys: adding up tier 1, or type 2 over the tiers, would give 60 and wrongly
    // satisfy the goal of 11.
    troops.owned = {{{1, 2}, 10}, {{1, 1}, 50}, {{2, 2}, 50}};
    testing::ScopedPort<military::MarchesTroopsPort> troopsPort{troops};
    const struct {
        std::int32_t tier, type, needed;
        bool enough;
    } goals[] = {
        {1, 2, 10, true}, {1, 2, 11, false},
        {1, 2, 9, true},  {1, 3, 1, false},  // other troops of the tier do not count
        {0, 0, 0, true},                     // no goal set
    };
    for (const auto& g : goals) {
        Facade().SetTroopsTierAndTypeForTutorial(g.tier, g.type, g.needed);
        EXPECT_EQ(Facade().HasMinTroopsAmount(), g.enough) << g.tier << "/" << g.type << " x" << g.needed;
        // The troop wait reads the goal from the interface manager, the type as decimal text.
        ASSERT_NE(UIManager::Instance(), nullptr);
        // The same goal is kept in two forms, so both are checked after each call: type 2 is the
        // number 2 for the facade and the text "2" here.
        EXPECT_EQ(UIManager::Instance()->TrainGuideTroopTier, g.tier);
        EXPECT_EQ(UIManager::Instance()->TrainGuideTroopType, std::to_string(g.type));
    }

    Marches marches;
    KilledMonsters monsters;
    testing::ScopedPort<MarchSlotsPort> marchesPort{marches};
    testing::ScopedPort<MapMonstersPort> monstersPort{monsters};
    const struct {
        bool out;
        std::int32_t killed;
        bool sent;
    } marchCases[] = {{false, 0, false}, {true, 0, true}, {false, 3, true}, {true, 1, true}};
    // A march alone, a kill alone and both together count; only neither does not.
    for (const auto& c : marchCases) {
        marches.out = c.out;
        monsters.level = c.killed;
        EXPECT_EQ(Facade().MarchSent(), c.sent) << "out " << c.out << ", killed " << c.killed;
    }
}

// The nudge needs a completed tutorial and a hero below level 3. Once started it lasts at least
// thirty seconds, and then for as long as a guide or the onboarding is active.
TEST_F(GameTutorialTest, TheIdleNudgeRunsForALowHeroAfterTheTutorialUntilTheWaitsAndFlagsAreOver) {
    Game& game = Game::Instance();
    game.HeroHandler->Hero = std::make_shared<Hero>();
    // The flag is global and would hold the nudge back, so it is lowered for the test and its
    // former value put back at the end.
    const bool onboarding = std::exchange(GameManager::isOnboardingActive, false);
    const struct {
        bool completed;
        std::int32_t heroLevel;
        bool runs;
    } cases[] = {{true, 1, true}, {true, 2, true}, {true, 3, false}, {false, 1, false}};
    for (const auto& c : cases) {
        Settings::Instance().DeleteAll();
        if (c.completed) SetKey(Constants::NEWCITY_TUTORIAL_FINISHED, 1);
        game.HeroHandler->Hero->Level = c.heroLevel;
        Facade().BugUserForInput();
        EXPECT_EQ(Facade().IsBuggingUserForInput(), c.runs) << c.completed << " level " << c.heroLevel;
        // 32 s lie just past the thirty, so a nudge that ran must have ended by itself.
        Steps(320);  // 32 s
        EXPECT_FALSE(Facade().IsBuggingUserForInput());
    }

    // Thirty seconds, then as long as a guide runs; a second call starts the count afresh.
    SetKey(Constants::NEWCITY_TUTORIAL_FINISHED, 1);
    game.HeroHandler->Hero->Level = 1;
    Facade().BugUserForInput();
    Steps(200);  // 20 s
    Facade().BugUserForInput();
    // Had the first count gone on, 20 + 15 = 35 s would have ended the nudge by now.
    Steps(150);  // 35 s from the first call, 15 s from the second
    EXPECT_TRUE(Facade().IsBuggingUserForInput()) << "the second call counts afresh";
    GameManager::isGuideActive = true;
    // Another 20 s make 35 s from the second call, so the time is over and only the guide still
    // holds the nudge.
    Steps(200);
    EXPECT_TRUE(Facade().IsBuggingUserForInput()) << "waits for the guide";
    GameManager::isGuideActive = false;
    // The thirty seconds are not counted again after the guide; two frames are enough for the end.
    Steps(2);
    EXPECT_FALSE(Facade().IsBuggingUserForInput());

    // A tutorial on the screen holds the nudge as a guide does.
    Facade().BugUserForInput();
    GameManager::isOnboardingActive = true;
    Steps(320);
    EXPECT_TRUE(Facade().IsBuggingUserForInput());
    GameManager::isOnboardingActive = onboarding;
    // The handler is shared through the game model, so the hero made for this test is taken out
    // again.
    game.HeroHandler->Hero = nullptr;
}

TEST_F(GameTutorialTest, ACompletedTutorialIsLeftAloneAndTheFinishRepeatsHarmlessly) {
    SetKey(Constants::NEWCITY_TUTORIAL_FINISHED, 1);
    city.levels = {{1, 1}};
    Game::Instance().GameLoaded = true;
    Facade().StartGameTutorial();
    Steps(3);
    EXPECT_FALSE(Facade().IsActive());
    EXPECT_EQ(HudAlpha(GameTutorial::UIElements::BottomMenu), 1.f) << "the HUD is not hidden";
    // An empty state means that the graph was not even started, unlike "Disabled", where a start
    // that finishes an advanced player leaves it.
    EXPECT_EQ(Facade().Graph().CurrentState(), "");

    // A completed key of another value counts as not completed.
    SetKey(Constants::NEWCITY_TUTORIAL_FINISHED, 2);
    EXPECT_TRUE(Facade().IsGameTutorialActive());
    // Called twice in a row to show that the second call neither reopens the tutorial nor loses
    // the key.
    Facade().FinishGameTutorial(false);
    Facade().FinishGameTutorial(false);
    EXPECT_TRUE(Completed());
    EXPECT_FALSE(Facade().IsGameTutorialActive());
}

// Follows the adviser and bubble through hidden, shown, hidden with a show waiting, and switched
// off. Positions are compared with the facade's constants after the tweens have had time to end,
// so the test fixes the end places and not the curves.
TEST_F(GameTutorialTest, TheAdviserAndBubbleEndWhereTheyBelongAndAShowWaitsForAHide) {
    GameTutorial& t = Facade();
    RectTransform* advisor = t._advisor.Get();
    RectTransform* bubble = t._chatBubble.Get();
    // Created hidden: off screen, turned, the bubble below.
    Steps(5);
    EXPECT_EQ(advisor->anchoredPosition, GameTutorial::kAdvisorHidden);
    EXPECT_FLOAT_EQ(t.AdvisorAngle(), GameTutorial::kAdvisorHiddenAngle);
    EXPECT_FLOAT_EQ(bubble->anchoredPosition.y, GameTutorial::kBubbleHiddenY);
    EXPECT_FALSE(bubble->Object().ActiveSelf());

    t.ShowAdvisorAndBubbleWithString("Hello", true);
    // 2.5 s, well past the tweens, so the exact end positions can be compared.
    Steps(25);
    EXPECT_EQ(advisor->anchoredPosition, GameTutorial::kAdvisorShown);
    EXPECT_NEAR(t.AdvisorAngle(), 0.f, 1e-4);
    EXPECT_FLOAT_EQ(bubble->anchoredPosition.y, GameTutorial::kBubbleShownY);
    EXPECT_TRUE(t.BubbleIsVisible());
    EXPECT_EQ(t._chatBubbleBody.Get()->text, "Hello");

    // A show during the hide comes once the hide's 0.2 s are over.
    t.HideAdvisorAndBubble();
    // Asked before a single frame of the hide has run, so the text has to be kept until the hide
    // is over; shown at once, it would replace "Hello" on a bubble that is still leaving.
    t.ShowAdvisorAndBubble("TutorialFinalMessage2", true, true);
    // 0.1 s is half of the hide: the flag is still set and the old text still there.
    Steps(1, 0.1);
    EXPECT_TRUE(t.IsHiding());
    EXPECT_EQ(t._chatBubbleBody.Get()->text, "Hello");
    // 0.4 s in all, past the 0.2 s, so the waiting show has had its turn.
    Steps(3, 0.1);
    EXPECT_FALSE(t.IsHiding());
    EXPECT_EQ(t._chatBubbleBody.Get()->text, "[TutorialFinalMessage2_North]");
    EXPECT_TRUE(bubble->Object().ActiveSelf());

    // An empty text switches both off, and a blocked tap then does not punch the bubble.
    t.ShowAdvisorAndBubble("", true, false);
    Steps(2);
    EXPECT_FALSE(t.BubbleIsVisible());
    EXPECT_FALSE(advisor->Object().ActiveSelf());
    // The overlay can still be tapped with the bubble switched off, and then there is nothing to
    // animate.
    t.OnClickOverlay();
    EXPECT_FALSE(t.BubbleAnimating());
}

// A blocker report carries no step of its own; it takes the one that LogTutorialStep last set, or
// 0 before the first. The bodies are compared as one list, so a dropped, doubled or reordered
// report fails.
TEST_F(GameTutorialTest, EachOverlayTapReportsABlockerAtTheStepLastReported) {
    GameTutorial& t = Facade();
    t.OnClickOverlay();  // before any step: step 0
    Steps(1, 0.1);
    t.LogTutorialStep(NewIntroTutorialMiniStep::AdvisorFirstMessage, true, false);
    t.OnClickOverlay();  // two quick taps: two reports
    // 0.1 s is shorter than the overlay's flash, so the second tap comes while the first flash
    // still runs and must be reported all the same.
    Steps(1, 0.1);
    t.OnClickOverlay();
    Steps(2);
    EXPECT_EQ(Bodies(OnboardingRequests::OnboardingRoute),
              (std::vector<std::string>{
                  R"({"onboardingType":6,"onboardingStep":0,"userId":1001,"blocker":"blocker"})",
                  R"({"onboardingType":6,"onboardingStep":1,"state":"start"})",
                  R"({"onboardingType":6,"onboardingStep":1,"userId":1001,"blocker":"blocker"})",
                  R"({"onboardingType":6,"onboardingStep":1,"userId":1001,"blocker":"blocker"})",
              }));
}

// The last argument asks for a monster, but the report carries "spawnMonster" only while the
// stored position is incomplete. Two calls therefore have the flag, with no keys and with x and y
// alone, and the third, with all three keys, leaves it out.
TEST_F(GameTutorialTest, AStepAsksForTheMonsterOnlyWhileNoPositionIsStored) {
    GameTutorial& t = Facade();
    t.LogTutorialStep(NewIntroTutorialMiniStep::TapOnMonster, true, true);
    StoreMonster(false);  // x and y only: not spawned
    t.LogTutorialStep(NewIntroTutorialMiniStep::TapOnMonster, false, true);
    StoreMonster(true);
    // Emptied first, so a value found there afterwards can only have come from the stored keys.
    Game::Instance().ClosestLowLevelMonsterPosition = {};
    t.LogTutorialStep(NewIntroTutorialMiniStep::TapOnMonster, true, true);
    Steps(2);
    EXPECT_EQ(Bodies(OnboardingRequests::OnboardingRoute),
              (std::vector<std::string>{
                  R"({"onboardingType":6,"onboardingStep":14,"state":"start","spawnMonster":true})",
                  R"({"onboardingType":6,"onboardingStep":14,"state":"stop","spawnMonster":true})",
                  R"({"onboardingType":6,"onboardingStep":14,"state":"start"})",
              }));
    EXPECT_FALSE(Game::Instance().ClosestLowLevelMonsterPosition == GridVector{})
        << "the stored position is read back into the model";
}

// The top quarter of 1920 pixels starts above 1440. A target at exactly 1440 keeps the bubble
// upright, while 1536 and 1900 turn it, as there is too little room above them.
TEST_F(GameTutorialTest, TheSmallBubbleTurnsOverOnlyForATargetInTheScreensTopQuarter) {
    GameTutorial& t = Facade();
    SceneObject* target = SceneObject::Create("Target", &t.Object());
    auto* rect = target->AddComponent<RectTransform>();
    // The target's height in screen pixels (1920 high) and whether the bubble hangs below it.
    const struct {
        float pixelY;
        bool below;
    } cases[] = {{1536, true}, {1440, false}, {1000, false}, {100, false}, {1900, true}};
    for (const auto& c : cases) {
        rect->SetPosition(Vector3{540, c.pixelY, 0});
        t.ShowSmallAdvisorBubble(target, "TutorialTapFreeTile", false);
        auto* bubble = t.ActiveSmallBubble()->GetComponent<RectTransform>();
        // A bubble below its target is anchored at 0 and one above it at 1, so anchor and rotation
        // have to change together.
        EXPECT_EQ(bubble->anchorMin.y, c.below ? 0.f : 1.f) << c.pixelY;
        // A half turn about z gives a quaternion whose z is 1 or -1, both the same rotation, hence
        // the absolute value.
        EXPECT_NEAR(std::abs(bubble->localRotation.z), c.below ? 1.f : 0.f, 1e-4) << c.pixelY;
        // Hidden before the next case, so ActiveSmallBubble cannot return the bubble of the
        // previous target.
        t.HideSmallAdvisorBubble();
    }
}

// The flash rises to an alpha of 0.5 in half a second and falls again in the next half. Halfway up
// it has made a quarter of the way and halfway down three quarters, so 0.125 is expected both
// times; a linear fade would give 0.25.
TEST_F(GameTutorialTest, ABlockedTapFlashesTheOverlayInLateAndOutEarly) {
    GameTutorial& t = Facade();
    CanvasGroup* overlay = t._overlayCanvasGroup.Get();
    ASSERT_NE(overlay, nullptr);
    t.OnClickOverlay();
    Steps(1, 0.25);  // a quarter second into the flash-in: a quarter of the way
    EXPECT_NEAR(overlay->alpha, 0.5f * 0.25f, 1e-3);
    Steps(1, 0.25);
    EXPECT_NEAR(overlay->alpha, 0.5f, 1e-3);
    Steps(1, 0.25);  // a quarter second into the flash-out: three quarters of the way down
    EXPECT_NEAR(overlay->alpha, 0.5f * 0.25f, 1e-3);
    // Half a second more takes the flash past its end, where the overlay must be fully clear
    // again.
    Steps(2, 0.25);
    EXPECT_FLOAT_EQ(overlay->alpha, 0.f);
}

// The button depends on the server the build plays on, so the loop tries the staging one, another
// one and none at all.
TEST_F(GameTutorialTest, TheSkipButtonShowsOnlyWhenTheBuildPlaysOnTheStagingServer) {
    using ZOLT::GameSwitcher::GameSwitcherSettings;
    GameSwitcherSettings& build = GameSwitcherSettings::Instance();
    // The settings are shared by the whole program, so the server is noted here and put back at
    // the end.
    const std::string kept = build.ActiveServer;
    const std::string staging = build.ActiveGameData().GameServerStagingURL;
    GameTutorial& t = Facade();
    Button* skip = t._skipButton.Get();
    ASSERT_NE(skip, nullptr);
    for (const auto& [server, shown] : {std::pair{staging, true}, std::pair{std::string("10.0.0.9"), false},
                                        std::pair{std::string(), false}}) {
        build.ActiveServer = server;
        t.SetSkipButton();
        EXPECT_EQ(skip->Object().ActiveSelf(), shown) << server;
    }
    build.ActiveServer = staging;
    // The last case has hidden the button, so it is set up for staging again before the click.
    t.SetSkipButton();
    skip->onClick.Invoke();
    EXPECT_TRUE(Completed()) << "the skip finishes the tutorial";
    build.ActiveServer = kept;
}

// Builds the bodies directly, without sending them, to pin which keys each shape holds. A skip
// report leaves out the state although "start" is passed, "spawnMonster" appears only when true,
// and the largest 64-bit user id must come out digit for digit, not negative or rounded.
TEST_F(GameTutorialTest, TheThreeReportShapesKeepTheirKeysInOrder) {
    const struct {
        JsonObject body;
        const char* json;
    } cases[] = {
        {OnboardingRequests::StepBody(3, TutorialABTest::NewTutorial, true, "start", false),
         R"({"onboardingType":6,"onboardingStep":3,"skip":"True"})"},
        {OnboardingRequests::StepBody(3, TutorialABTest::Intro, false, "stop", true),
         R"({"onboardingType":5,"onboardingStep":3,"state":"stop","spawnMonster":true})"},
        {OnboardingRequests::NewTutorialStepBody(22, TutorialABTest::NewTutorial, "start", false),
         R"({"onboardingType":6,"onboardingStep":22,"state":"start"})"},
        {OnboardingRequests::BlockerBody(18446744073709551615ull, 0, TutorialABTest::NewTutorial),
         R"({"onboardingType":6,"onboardingStep":0,"userId":18446744073709551615,"blocker":"blocker"})"},
        {OnboardingRequests::SetSideBody(2), R"({"side":2})"},
    };
    // Compared as text because the equality of JSON objects ignores the order of the keys, which
    // is what this test is about.
    for (const auto& c : cases) EXPECT_EQ(boost::json::serialize(c.body), c.json);
}

}  // namespace
}  // namespace bluegray
