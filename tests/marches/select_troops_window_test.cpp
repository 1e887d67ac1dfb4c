// The select-troops window in the main scene: opened through its opener it shows one slider per
// troop kind at home with the first selection, keeps the sliders within the march size when one is
// moved, clears and fills with its one button, shows the march's details, and its march button
// hands the start to the game's start routine and closes the window.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "commanders/ports/select_troops_commanders_port.hpp"
#include "core/game/game_manager.hpp"
#include "map/ports/map_march_costs_port.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/core/march_travel.hpp"
#include "marches/ports/select_troops_window.hpp"
#include "marches/ui/ui_rally_options_selector.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "marches_scene_fixture.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/march_preset.hpp"
#include "model/state/rally.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "support/scoped_port.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using Figures = UIWindowSelectTroops::TroopFigures;
using Card = SelectTroopsCommandersPort::CommanderCard;

// The tapped tile and the map's stamina and monster tables.
class FakeSelectTroopsMap final : public MapTargetsPort, public MapMarchCostsPort {
  public:
    // The target is empty until a test fills it, so a test that leaves it alone opens the window
    // with no tapped tile. Tests set it before opening, because that is when the expected stamina,
    // difficulty or march kind is settled.
    std::optional<Target> ActiveTarget() const override { return target; }
    // Two different costs let a test tell which kind was passed: 10 for an ordinary monster, 40
    // when the tile's monsterKingdomType is 2.
    std::int32_t MonsterStaminaCost(std::int32_t kind) const override { return kind == 2 ? 40 : 10; }
    // The cost spells out its own arguments, so the label shows which fort was asked about: type 3
    // at level 4 gives 304, type 2 at level 7 gives 207. This stays readable as long as the level
    // is below 100.
    std::int32_t FortStaminaCost(std::int32_t type, std::int32_t level) const override {
        return type * 100 + level;
    }
    // One entry of tier 1, type 1, with the level as its count, so a test sets the monster's
    // strength simply by choosing the tile's level. The second argument does not matter here.
    std::vector<MonsterTroop> MonsterTroops(std::int32_t level, std::int32_t) const override {
        return {{1, 1, level}};
    }
    // The default position of -1, -1 matches none of the finishes used below, so marches go at
    // plain speed unless a test moves the wonder tile.
    std::int32_t WonderTileType(GridVector position) const override { return position == wonderTile ? 3 : 0; }
    std::optional<Target> target;
    GridVector wonderTile{-1, -1};
};

// The player's commanders as the window reads them.
class FakeSelectTroopsCommanders final : public SelectTroopsCommandersPort {
  public:
    // The same list is returned whatever is asked, so choosing among the commanders, and passing
    // over one who is away, is left entirely to the window.
    std::vector<Card> Commanders(std::int32_t) const override { return cards; }
    // Commander 8 leads 100 troops more, and its troops carry twice the load.
    std::uint32_t RealMarchSize(std::uint32_t size, std::uint32_t id) const override {
        return id == 8 ? size + 100 : size;
    }
    double RealTroopLoad(std::int32_t load, std::uint32_t id) const override {
        return id == 8 ? 2.0 * load : load;
    }
    // Marches to a wonder go twice as fast.
    float CommanderMarchRealSpeed(float speed, std::uint32_t, March::Type, bool wonderMarch) const override {
        // Speed is the divisor of the travel time, so doubling it halves the expected seconds. The
        // commander and the march kind change nothing here; the wonder flag alone does.
        return wonderMarch ? 2 * speed : speed;
    }
    std::vector<Card> cards;
};

// Sets up one known player, map and pair of commanders for the window tests. Most expected numbers
// below derive from these values: 300 as the march size, 400 troops at home, and a commander 8 who
// raises the size to 400. Changing one of them means working out the expectations again.
class SelectTroopsWindowTest : public testing::MarchesSceneTest {
  protected:
    // In a card the first number is the id and the second the level; the flag says whether the
    // commander is free, and the number after the power is the gathering strength. Ava wins on
    // level (5 against 3) and Bo on gathering (25 against 10), so the two ways of choosing give
    // different answers.
    SelectTroopsWindowTest() {
        // A resting level-5 commander, and a better gatherer of level 3.
        commanders.cards = {Card{7, 5, 2, true, "Ava", 900, 10, 0, 0, 0},
                            Card{8, 3, 1, true, "Bo", 400, 25, 0, 0, 0}};
        ScreenBuilders::Instance().Register(UIWindowSelectTroops::kScreenName, &UIWindowSelectTroops::Build);
        BuildScene();
        StartGame();
        // Terms come back as their own keys, so the expected labels below are keys with the
        // figures filled in and do not depend on any language.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        // The march runs from here to 103, 104, which is 3 tiles one way and 4 the other. Tests
        // that compute the expected time repeat both points, so they must change together.
        game.m_User->GridPosition = {100, 100};
        // Kept below the 200 + 50 + 150 = 400 troops at home, so that the first selection has to
        // leave somebody behind and the limit is really tested.
        game.m_MarchSize = 300;
        // Tier 1 infantry 200 and archers 50, tier 3 infantry 150 at home.
        game.UserTroopsJson =
            std::make_shared<JsonNode>(boost::json::parse(R"({"1":{"1":200,"2":50},"3":{"1":150,"2":0}})"));
        // Tier 3 marches at speed 2, tier 1 at 4; loads and powers by tier.
        UIWindowSelectTroops::troopFigures = [](std::uint32_t tier, std::uint32_t) {
            // The three figures are speed, load and power in that order. The attack, defence and
            // health that may follow are left out here; the difficulty test supplies them with its
            // own hook.
            return tier == 3 ? Figures{2, 30, 10} : Figures{4, 10, 1};
        };
    }
    // The game, the settings, the term lookup and the window's figures hook all live outside the
    // fixture, so values left there would reach the next test. The body runs before the members
    // are destroyed, which means the fake ports are still in place while this state is put back.
    ~SelectTroopsWindowTest() override {
        UIWindowSelectTroops::troopFigures = nullptr;
        Game::Instance().HeroHandler->Stamina = nullptr;
        Game::Instance().m_GameEvents.clear();
        Game::Instance().MarchPresetsList.clear();
        Game::Instance().ActiveBoosts.clear();
        Game::Instance().DefenderCommanderId = 0;
        Game::Instance().SelectedRally = nullptr;
        if (GameManager* manager = GameManager::Instance()) manager->IsWarFrenzyOn.SetValue(false);
        // This key is kept in the settings and not in the game state, so clearing the game's
        // fields would not remove it.
        Settings::Instance().DeleteKey("showWarFrenzyPopup");
        texts::SetTermLookup({});
    }

    // Opens through the public opener and remembers the window for Shown and the tests. The result
    // is null when the current screen is something else, hence the ASSERT_NE around the calls. A
    // preset index opens that slot for editing or viewing, while the default opens the window for
    // a march.
    UIWindowSelectTroops* Open(March::Type type = March::Type::Attack,
                               std::uint8_t presetIndex = SelectTroopsArgs::kNoPreset) {
        SelectTroopsArgs args;
        args.type = type;
        args.presetIndex = presetIndex;
        args.target = {103, 104};
        marches_windows::OpenWindowSelectTroops(args);
        // The opening is spread over frames, so the current screen is read after stepping and not
        // straight after the call.
        Steps(6);
        window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
        return window;
    }
    // Each row's slider and count label as the player sees them: "tier-type=count".
    std::string Shown() const {
        // Joins two sources by index: tier and type come from the state's rows, the count from the
        // view at the same position, so both lists must keep the same order. Since the text is
        // read from the label and checked against the slider, a label that lags behind its slider
        // fails here. The checks are EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        std::string shown;
        const auto& rows = window->State().Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Slider* slider = window->rowViews[i].slider.Get();
            const Text* count = window->rowViews[i].count.Get();
            EXPECT_EQ(count->text, std::to_string(static_cast<int>(slider->value())));
            shown += (shown.empty() ? "" : " ") + std::to_string(rows[i].TroopTier) + "-" +
                     std::to_string(rows[i].TroopType) + "=" + count->text;
        }
        return shown;
    }
    // A failed ASSERT here leaves this helper but not the calling test, which then goes on. The
    // steps afterwards give the press time to take effect before the test looks at the result.
    void Tap(const Weak<Button>& button) {
        ASSERT_NE(button.Get(), nullptr);
        EXPECT_TRUE(PlayerInput::Tap(button->Object())) << button->Object().Name();
        Steps(2);
    }

    // Puts a new stamina object in place, filled to its capacity. An open window is not told about
    // it, so a test that changes stamina while the window is showing must also raise the refresh
    // event.
    void SetStamina(std::uint32_t amount) {
        auto stamina = std::make_shared<HeroStamina>();
        stamina->StoredAmount = amount;
        stamina->Capacity = amount;
        Game::Instance().HeroHandler->Stamina = stamina;
    }
    // Makes the tapped tile at the same position Open marches to. The tests below use resource
    // type 8 for a monster, 9 for a fort, 6 for a gold tile and 2 for an ordinary gather point.
    // Owner, alliance, fort type and remaining life are filled in by the tests that need them.
    MapTargetsPort::Target TileOf(std::int32_t resourceType, std::int32_t level) {
        MapTargetsPort::Target target;
        target.position = {103, 104};
        target.kind = MapTargetsPort::Target::Kind::Other;
        target.resourceType = resourceType;
        target.level = level;
        return target;
    }

    // Each fake is declared before the port that refers to it. Members are destroyed in reverse
    // order, so the port goes first and never outlives its fake; keep this order when adding one.
    FakeSelectTroopsCommanders commanders;
    testing::ScopedPort<SelectTroopsCommandersPort> commandersPort{commanders};
    // One map object stands behind two ports, so a tile set once is seen by the target lookup and
    // by the cost tables alike.
    FakeSelectTroopsMap map;
    testing::ScopedPort<MapTargetsPort> targetsPort{map};
    testing::ScopedPort<MapMarchCostsPort> costsPort{map};
    // Set by the latest Open. The pointer is still used after HideAll, because hiding does not
    // destroy the window and the next opening shows the same object again.
    UIWindowSelectTroops* window = nullptr;
};

TEST_F(SelectTroopsWindowTest, OpensWithTheHighestTiersAndTheirDetails) {
    // All 150 of tier 3 are taken first, which leaves 300 - 150 = 150 places for the 200 infantry
    // of tier 1 and none for the archers.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(CurrentScreen(), "Window - Select Troops");
    // Tier 3 first; the rest of the 300 from tier 1; nothing of the empty tier 3 archers.
    EXPECT_EQ(Shown(), "3-1=150 1-1=150 1-2=0");
    EXPECT_EQ(window->selectedLabel->text, "UnitsKey: <b>300 / 300</b>");
    // The load is 150 x 30 + 150 x 10 = 4,500 + 1,500 = 6,000, and the power 150 x 10 + 150 x 1 =
    // 1,650.
    EXPECT_EQ(window->loadLabel->text, "TroopLoadKey: <b>6,000</b>");
    EXPECT_EQ(window->powerLabel->text, "TroopPowerKey: <b>1,650</b>");
    const auto details = window->CurrentDetails();
    EXPECT_DOUBLE_EQ(details.load, 150 * 30 + 150 * 10);
    EXPECT_DOUBLE_EQ(details.power, 150 * 10 + 150 * 1);
    // The slowest troops selected set the time.
    const double seconds =
        march_travel::GetMarchTotalTimePreview({100, 100}, {103, 104}, {}, {}, 2, 1, false);
    // The expected time uses speed 2, that of tier 3, although tier 1 marches at 4. The comparison
    // allows a small difference because the commander's speed passes through a float.
    EXPECT_NEAR(details.seconds, seconds, 1e-3);
    EXPECT_TRUE(views::Interactable(window->marchButton));
}

TEST_F(SelectTroopsWindowTest, AMovedSliderKeepsTheTotalWithinTheMarchSize) {
    // The window is opened once, and each case starts from the counts the one before it left, so
    // the cases cannot be reordered or run alone.
    ASSERT_NE(Open(), nullptr);
    struct Case {
        std::size_t row;
        float to;
        const char* shown;
    };
    const Case cases[] = {
        {2, 50, "3-1=125 1-1=125 1-2=50"},  // the excess is taken evenly from the others
        {1, 0, "3-1=125 1-1=0 1-2=50"},     // lowering takes nothing from anyone
        {0, 150, "3-1=150 1-1=0 1-2=50"},   // room left: nothing moves
        {1, 200, "3-1=100 1-1=200 1-2=0"},  // more than the room left
    };
    for (const Case& c : cases) {
        // Rows are numbered in working order: 0 is tier 3, 1 the tier 1 infantry, 2 the archers.
        // In the first case 150 + 150 + 50 is 50 over the limit, so 25 comes off each of the other
        // two. In the last, 150 + 200 + 50 is 100 over, so 50 comes off each and the archers end
        // at 0.
        window->rowViews[c.row].slider->SetValue(c.to);
        Steps(1);
        EXPECT_EQ(Shown(), c.shown) << "row " << c.row << " to " << c.to;
        EXPECT_LE(window->State().SumOfRows(), 300u);
    }
}

TEST_F(SelectTroopsWindowTest, TheOneButtonClearsThenFills) {
    ASSERT_NE(Open(), nullptr);
    Tap(window->clearButton);
    EXPECT_EQ(Shown(), "3-1=0 1-1=0 1-2=0");
    EXPECT_EQ(views::Caption(window->clearButton.Get())->text, "MaxButton");
    EXPECT_FALSE(views::Interactable(window->marchButton)) << "no march without troops";
    // With no troops selected there is no slowest one to take a speed from, and the time is then a
    // plain 0.
    EXPECT_EQ(window->CurrentDetails().seconds, 0);
    Tap(window->clearButton);
    // Only the total is checked here, so this test does not fix how the fill shares the 300 among
    // the rows.
    EXPECT_EQ(window->State().SumOfRows(), 300u);
    EXPECT_EQ(views::Caption(window->clearButton.Get())->text, "ClearButton");
    EXPECT_TRUE(views::Interactable(window->marchButton));
}

// The march button hands the selection to the game's start routine: one start per opening, the
// window gone half a second later whatever the server answers, and a refusal told in the
// routine's toast.
TEST_F(SelectTroopsWindowTest, MarchHandsTheSelectionToTheStartRoutineAndTheWindowCloses) {
    struct Case {
        const char* reply;
        const char* toast;  // "" for none
    };
    // The same steps run once for an accepted start and once for a refused one. What differs
    // afterwards is the toast alone; the window closes in both.
    const Case cases[] = {
        {R"({"code":200,"msg":{}})", ""},
        {R"({"code":500,"msg":{"errorMessage":"Cannot modify active marches amount"}})",
         "ActionNotCompleted | PleaseTryAgainLater"},
    };
    for (const Case& c : cases) {
        // One opening allows one start, so the window is hidden and opened afresh before each
        // reply is tried.
        Screens()->HideAll();
        Steps(4);
        ASSERT_NE(Open(), nullptr);
        // The lists of sent requests and toasts grow through the whole test, so the counts are
        // taken before the tap and compared as differences. On the second pass one start is
        // already in the list.
        const std::size_t before = Sent("city.cityHandler.startMarch").size();
        const std::size_t toasts = Toasts().size();
        Tap(window->marchButton);
        Steps(3);                  // the confirmation's short wait
        Tap(window->marchButton);  // a second tap while the first is on its way sends nothing
        const auto sent = Sent("city.cityHandler.startMarch");
        // An ASSERT, because the next line reads the last request and there must be one.
        ASSERT_EQ(sent.size(), before + 1) << c.reply;
        const JsonObject& body = sent.back().body.as_object();
        // Troops are grouped by tier and then by type, with text keys. The archers were left at 0
        // and do not appear at all.
        EXPECT_EQ(boost::json::serialize(body.at("troops")), R"({"1":{"1":150},"3":{"1":150}})");
        EXPECT_EQ(body.at("finishCoordinateX"), "103");
        EXPECT_EQ(body.at("finishCoordinateY"), "104");
        // The kind and the coordinates travel as text, while the commander is a number and the
        // resource-centre flag a boolean. The comparisons keep these types apart, so 1 in place of
        // the text 1 would fail.
        EXPECT_EQ(body.at("type"), "1");
        EXPECT_EQ(body.at("useCommander"), 7);
        EXPECT_EQ(body.at("isResourceCenter"), false);
        Answer("city.cityHandler.startMarch", c.reply);
        Steps(6);
        EXPECT_NE(CurrentScreen(), "Window - Select Troops") << c.reply;
        const auto shown = Toasts();
        if (std::string(c.toast).empty()) {
            EXPECT_EQ(shown.size(), toasts) << c.reply;
        } else {
            // Stops the case before the last toast is read if none was added. The toast's title
            // and text are joined by a bar in the expected string.
            ASSERT_EQ(shown.size(), toasts + 1) << c.reply;
            EXPECT_EQ(shown.back(), c.toast);
        }
    }
}

TEST_F(SelectTroopsWindowTest, TheCommanderIsChosenForTheMarchKind) {
    struct Case {
        const char* what;
        std::vector<Card> cards;
        March::Type type;
        std::uint32_t chosen;
        const char* name;
        bool marchable;
    };
    // Beats both others on level (9) and gathering (99), so nothing but the away flag can keep
    // this commander from being chosen.
    const Card marching{9, 9, 4, false, "Cy", 2000, 99, 0, 0, 0};
    // The first two cases copy the fixture's cards while the table is being built. That has to
    // happen before the loop, which replaces the fixture's list on its first pass. An id of 0
    // stands for no commander.
    const Case cases[] = {
        {"an attack takes the free commander of the highest level", commanders.cards, March::Type::Attack, 7,
         "Ava", true},
        {"a gathering the best gatherer", commanders.cards, March::Type::Gather, 8, "Bo", false},
        {"a commander away is never chosen",
         {marching},
         March::Type::Attack,
         0,
         "NoCommanderAvailable",
         false},
        {"no commanders", {}, March::Type::Attack, 0, "NoCommanderAvailable", false},
    };
    for (const Case& c : cases) {
        Screens()->HideAll();
        Steps(4);
        commanders.cards = c.cards;
        ASSERT_NE(Open(c.type), nullptr) << c.what;
        EXPECT_EQ(window->AttachedCommander(), c.chosen) << c.what;
        EXPECT_EQ(window->commanderNameLabel->text, c.name) << c.what;
        // The attacks have troops selected, but a march goes only with a commander (the gathering
        // has nothing to load here, so it selects no troops).
        EXPECT_EQ(views::Interactable(window->marchButton), c.marchable) << c.what;
        // Without a commander the selection is not offered either.
        EXPECT_EQ(views::Interactable(window->clearButton), c.chosen != 0) << c.what;
    }
    // Read from the last case, the one with no commanders, where there is no power to show.
    EXPECT_EQ(window->commanderPowerLabel->text, "");
}

// An event running now that adds stamina to monster attacks.
class SelectTroopsSurchargeEvent final : public GameEvent {
  public:
    std::int32_t GetMonsterExtraStaminaCost() const override { return 5; }
};

TEST_F(SelectTroopsWindowTest, AMonsterAttackCostsStaminaAndRefusesWithoutEnough) {
    map.target = TileOf(8, 3);
    struct Case {
        std::uint32_t stamina;
        bool surcharge;
        const char* load;
        bool shortOfStamina;
    };
    // Having exactly the cost is enough: 10 against 10 goes, 9 against 10 does not. With the
    // surcharge the cost is 10 + 5 = 15, so 14 is refused and 15 goes. A shortage turns the figure
    // red and brings up the button for more stamina.
    const Case cases[] = {
        {10, false, "StaminaCost: <b>10</b>", false},
        {9, false, "StaminaCost:  <color=#FF0000><b>10</b></color>", true},
        {14, true, "StaminaCost:  <color=#FF0000><b>15</b></color>", true},  // the event's 5 on top
        {15, true, "StaminaCost: <b>15</b>", false},
    };
    for (const Case& c : cases) {
        Screens()->HideAll();
        Steps(4);
        SetStamina(c.stamina);
        // The event of an earlier case would still be running, so the list is emptied before the
        // surcharge is decided for this one.
        Game::Instance().m_GameEvents.clear();
        if (c.surcharge) {
            auto event = std::make_shared<SelectTroopsSurchargeEvent>();
            // An hour on either side of the server's present time keeps the event running for the
            // whole case, however many steps it takes.
            event->StartDate = Clock::ServerNow() - std::chrono::hours(1);
            event->FinishDate = Clock::ServerNow() + std::chrono::hours(1);
            Game::Instance().m_GameEvents.push_back(event);
        }
        ASSERT_NE(Open(March::Type::AttackMonster), nullptr);
        EXPECT_EQ(window->loadLabel->text, c.load) << c.stamina;
        EXPECT_EQ(window->addStaminaButton->Object().ActiveSelf(), c.shortOfStamina) << c.stamina;
        const std::size_t before = Sent("city.cityHandler.startMarch").size();
        // The button is tapped in both outcomes. Being short of stamina shows as no new request,
        // not as a button that cannot be pressed.
        Tap(window->marchButton);
        EXPECT_EQ(Sent("city.cityHandler.startMarch").size(), before + (c.shortOfStamina ? 0 : 1))
            << c.stamina;
        if (!c.shortOfStamina) Answer("city.cityHandler.startMarch", R"({"code":200,"msg":{}})");
    }
    // The push that brings stamina refreshes the open window at the frame's end.
    Screens()->HideAll();
    Steps(4);
    Game::Instance().m_GameEvents.clear();
    SetStamina(0);
    ASSERT_NE(Open(March::Type::AttackMonster), nullptr);
    ASSERT_TRUE(window->addStaminaButton->Object().ActiveSelf());
    // The window still shows the shortage from 0 stamina at this point. The refresh event makes it
    // read the new amount, and one step is enough for the label and the button to follow.
    SetStamina(100);
    GameManagerEvents::OnRefreshPlayerStamina.Invoke();
    Steps(1);
    EXPECT_EQ(window->loadLabel->text, "StaminaCost: <b>10</b>");
    EXPECT_FALSE(window->addStaminaButton->Object().ActiveSelf());
}

TEST_F(SelectTroopsWindowTest, TheDifficultyComparesTheSelectionWithTheMonstersTroops) {
    // Tier 1 infantry: attack 2, defence 1, health 1; the monster of level L has L of them.
    UIWindowSelectTroops::troopFigures = [](std::uint32_t, std::uint32_t) {
        // The same figures for any tier and type put identical troops on both sides, so the
        // outcome rests on the numbers alone.
        return Figures{4, 10, 1, 2, 1, 1};
    };
    // With 100 at home and room for 300, the whole 100 is selected and the ratio is simply 100
    // divided by the monster's level.
    Game::Instance().UserTroopsJson = std::make_shared<JsonNode>(boost::json::parse(R"({"1":{"1":100}})"));
    SetStamina(100);
    struct Case {
        std::int32_t monsterLevel;
        const char* difficulty;
    };
    // The cases sit close to two limits, 0.75 and 1.5. 100 / 134 is about 0.746 and hard, 100 /
    // 133 about 0.752 and medium; 100 / 67 is about 1.49 and still medium, 100 / 66 about 1.52 and
    // easy. The step from impossible to hard is not pinned down, as 0.25 lies well inside.
    const Case cases[] = {
        {400, "MonsterFightDificultyImpossible"},  // 100 against 400: a quarter
        {134, "MonsterFightDificultyHard"},        // just below three quarters
        {133, "MonsterFightDificultyMedium"},      // just above
        {67, "MonsterFightDificultyMedium"},       // at one and a half times
        {66, "MonsterFightDificultyEasy"},         // beyond
    };
    for (const Case& c : cases) {
        Screens()->HideAll();
        Steps(4);
        map.target = TileOf(8, c.monsterLevel);
        ASSERT_NE(Open(March::Type::AttackMonster), nullptr);
        EXPECT_TRUE(window->difficultyLabel->Object().ActiveInHierarchy()) << c.monsterLevel;
        EXPECT_EQ(window->difficultyLabel->text, c.difficulty) << c.monsterLevel;
    }
    // Not shown in the super kingdom, where the stamina is the super kingdom's.
    Screens()->HideAll();
    Steps(4);
    // Changes the tile left by the last case, so the level is still 66 and only the kingdom type
    // is new. The cost of 40 shows that this type reached the cost table.
    map.target->monsterKingdomType = 2;
    ASSERT_NE(Open(March::Type::AttackMonster), nullptr);
    EXPECT_FALSE(window->difficultyLabel->Object().ActiveInHierarchy());
    EXPECT_EQ(window->loadLabel->text, "StaminaCost: <b>40</b>");
}

TEST_F(SelectTroopsWindowTest, AGoldTileShowsItsLoadInThousandsAndAFortRallyItsLevelsStamina) {
    map.target = TileOf(6, 1);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(window->loadLabel->text, "TroopLoadKey: <b>6</b>");  // 6,000 in thousands
    Screens()->HideAll();
    Steps(4);
    SetStamina(1000);
    map.target = TileOf(9, 4);
    map.target->fortType = 3;
    // For a fort rally the load label gives way to the stamina cost, here 3 x 100 + 4 = 304 from
    // the tile's type and level.
    ASSERT_NE(Open(March::Type::RallyFortStart), nullptr);
    EXPECT_EQ(window->loadLabel->text, "StaminaCost: <b>304</b>");
}

// The fort whose stamina a rally costs: the tapped tile's, unless the window opens without a target
// (a join) or the rally window forced the selected rally's fort on it, until the window is hidden.
TEST_F(SelectTroopsWindowTest, TheSelectedRallysFortSetsTheStaminaOfAJoinOrWhenForced) {
    SetStamina(1000);
    // The rally's fort is of type 2 and level 7 and the tapped one of type 3 and level 4, so the
    // label reads 207 or 304 depending on which of them was used.
    auto rally = std::make_shared<Rally>();
    rally->Target = std::make_shared<RallyTarget>(JsonNode(JsonObject{}));
    rally->Target->Type = ReportTargetType::Fort;
    rally->Target->TargetSpecificType = 2;
    rally->Target->TargetLevel = 7;
    Game::Instance().SelectedRally = rally;
    map.target = TileOf(9, 4);
    map.target->fortType = 3;
    ASSERT_NE(Open(March::Type::RallyFortStart), nullptr);
    EXPECT_EQ(window->loadLabel->text, "StaminaCost: <b>304</b>");
    Screens()->HideAll();
    Steps(4);

    // Set while the window is hidden and before it opens, so it holds for the coming opening. The
    // tapped tile is still there, so reading 207 proves that the force outweighs it.
    window->ForceSelectFortTarget();
    ASSERT_NE(Open(March::Type::RallyFortStart), nullptr);
    EXPECT_EQ(window->loadLabel->text, "StaminaCost: <b>207</b>");
    Screens()->HideAll();
    Steps(4);
    // Hiding ends the force, so whoever wants it again has to ask before each opening.
    EXPECT_FALSE(window->IsFortTargetForced());

    // With the tile gone and nothing forced, the selected rally is the one source of a fort left.
    // The arguments are filled in by hand because Open has no way to mark a rally fort.
    map.target.reset();
    SelectTroopsArgs join;
    join.type = March::Type::RallyJoin;
    join.isRallyFort = true;
    marches_windows::OpenWindowSelectTroops(join);
    Steps(6);
    ASSERT_EQ(Screens()->Current.Get(), window);
    EXPECT_EQ(window->loadLabel->text, "StaminaCost: <b>207</b>");
}

// A preset in the login data's stored form.
std::shared_ptr<MarchPreset> SelectTroopsStoredPreset(std::uint8_t slot, const char* json) {
    // Counts are accepted as text or as numbers; the tests below use both, such as "200" beside
    // 80.
    return std::make_shared<MarchPreset>(slot, boost::json::parse(json));
}

TEST_F(SelectTroopsWindowTest, AnEmptySlotIsSavedAndEntersThePresetsOnlyWhenAccepted) {
    // Counts across both cases and is never reset: still 0 after the refusal, 1 after the
    // acceptance.
    int updates = 0;
    auto counted = GameManagerEvents::OnUpdateMarchPresets.Subscribe([&] { ++updates; });
    struct Case {
        const char* reply;
        bool saved;
    };
    // The refusal has to come first. Once a save is accepted slot 3 is no longer empty, and the
    // window would open it as a saved preset instead of one to edit.
    const Case cases[] = {{R"({"code":500,"msg":{"errorMessage":"No preset slot 3"}})", false},
                          {R"({"code":200,"msg":{}})", true}};
    for (const Case& c : cases) {
        Screens()->HideAll();
        Steps(4);
        ASSERT_NE(Open(March::Type::Attack, 3), nullptr);
        EXPECT_EQ(window->CurrentViewState(), UIWindowSelectTroops::ViewState::EditPreset);
        EXPECT_EQ(window->presetNameInput->text(), "MarchPreset 3");
        // The suggested name counts like typed text: MarchPreset is 11 characters, and the space
        // and the digit make 13 of the 20 allowed.
        EXPECT_EQ(window->charsLeftLabel->text, "13/20");
        // When a slot is edited, saving takes the place of marching. There is nothing to reset
        // yet, so that button cannot be pressed.
        EXPECT_FALSE(window->marchButton->Object().ActiveSelf());
        EXPECT_TRUE(views::Interactable(window->savePresetButton));
        EXPECT_FALSE(views::Interactable(window->resetPresetButton));
        window->presetNameInput->SetText("Raid");
        EXPECT_EQ(window->charsLeftLabel->text, "4/20");
        Tap(window->savePresetButton);
        const auto sent = Sent("city.presetsHandler.save");
        ASSERT_FALSE(sent.empty());
        const JsonObject& body = sent.back().body.as_object();
        EXPECT_EQ(body.at("name"), "Raid");
        EXPECT_EQ(boost::json::serialize(body.at("preset").at("troops")), R"({"1":{"1":150},"3":{"1":150}})");
        // Nothing enters the player's presets before the reply.
        EXPECT_TRUE(Game::Instance().MarchPresetsList.empty());
        Answer("city.presetsHandler.save", c.reply);
        Steps(4);
        EXPECT_EQ(Game::Instance().MarchPresetsList.size(), c.saved ? 1u : 0u) << c.reply;
        EXPECT_EQ(updates, c.saved ? 1 : 0);
        // A refused save keeps the window open with the server's own message, so the player can
        // try again. An accepted one closes it.
        EXPECT_EQ(CurrentScreen() == "Window - Select Troops", !c.saved) << c.reply;
        if (!c.saved) {
            EXPECT_EQ(window->messageLabel->text, "No preset slot 3");
        }
    }
    // The stored preset is built from what was on screen when it was saved: the typed name, the
    // attached commander and the selected counts.
    const auto& saved = *Game::Instance().MarchPresetsList.front();
    EXPECT_EQ(saved.PresetIndex, 3);
    EXPECT_EQ(saved.PresetName, "Raid");
    EXPECT_EQ(saved.CommanderId, 7u);
    EXPECT_EQ(saved.CountOf(3, 1), 150);
    EXPECT_EQ(saved.CountOf(1, 1), 150);
}

// Resetting a saved slot without the reset item: the popup says so and its OK offers the store.
TEST_F(SelectTroopsWindowTest, AResetWithoutTheItemOffersTheStore) {
    Game::Instance().MarchPresetsList = {SelectTroopsStoredPreset(
        2, R"({"name":"Wall","preset":{"commanderId":7,"troops":{"1":{"1":"100"}}}})")};
    // Slot 2 already holds a preset, and that is what makes the reset button appear.
    ASSERT_NE(Open(March::Type::Attack, 2), nullptr);
    ASSERT_TRUE(window->resetPresetButton->Object().ActiveInHierarchy());
    Tap(window->resetPresetButton);
    Steps(4);
    auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
    ASSERT_NE(popup, nullptr) << CurrentScreen();
    EXPECT_EQ(popup->header->text, "ResetMarchPresetItem");
    EXPECT_EQ(popup->content->text, "YouDoNotHaveAResetMarchPresetItem");
    // Without the item, no request to use it may go out. This is checked before the OK and again
    // after it, since the OK leads to the store and not to the reset.
    EXPECT_TRUE(Sent("city.cityHandler.useItem").empty());
    popup->okButton->Press();
    Steps(10);
    EXPECT_EQ(CurrentScreen(), "Window - Store");
    EXPECT_TRUE(Sent("city.cityHandler.useItem").empty());
}

TEST_F(SelectTroopsWindowTest, ASavedSlotShowsItsPresetLockedAndAnAppliedPresetFillsTheRowsInOrder) {
    // Asks for more than the march size (400 with commander 8) and more than the player has of
    // tier 1 archers (80 of 50).
    Game::Instance().MarchPresetsList = {SelectTroopsStoredPreset(
        2, R"({"name":"Wall","preset":{"commanderId":8,"troops":{"1":{"1":"200","2":80},"3":{"1":150}}}})")};
    // The preset wants 150 + 200 + 80 = 430. In working order tier 3 gets 150 and the infantry
    // 200, which leaves 400 - 350 = 50 places for the archers, exactly as many as are at home.
    ASSERT_NE(Open(March::Type::Attack, 2), nullptr);
    EXPECT_EQ(window->presetNameInput->text(), "Wall");
    EXPECT_EQ(window->AttachedCommander(), 8u);
    EXPECT_EQ(Shown(), "3-1=150 1-1=200 1-2=50");
    // A saved slot is shown for viewing: neither its counts nor its name can be changed, and
    // resetting it is the one action of the two that remains.
    EXPECT_FALSE(window->rowViews[0].slider->interactable);
    EXPECT_FALSE(window->presetNameInput->interactable);
    EXPECT_FALSE(views::Interactable(window->savePresetButton));
    EXPECT_TRUE(views::Interactable(window->resetPresetButton));
    // Hidden, the window unlocks and sends marches again.
    Screens()->HideAll();
    Steps(4);
    EXPECT_EQ(window->CurrentViewState(), UIWindowSelectTroops::ViewState::Normal);

    ASSERT_NE(Open(), nullptr);
    // Applying a preset to a window opened for a march also brings its commander, whose larger
    // march size is needed for the 400 troops. Unlike the slot view, the sliders stay free to
    // move.
    window->ApplyPreset(2);
    EXPECT_TRUE(window->HasAppliedPreset());
    EXPECT_EQ(window->AttachedCommander(), 8u);
    EXPECT_EQ(Shown(), "3-1=150 1-1=200 1-2=50");
    EXPECT_TRUE(window->rowViews[0].slider->interactable);
    window->rowViews[2].slider->SetValue(10);
    Steps(1);
    EXPECT_FALSE(window->HasAppliedPreset()) << "a moved slider ends it";
}

TEST_F(SelectTroopsWindowTest, ARallyTakesItsTimeAndRecommendationFromTheOptions) {
    // The commander prepares rallies 30 seconds faster.
    commanders.cards[0].fasterRallyPreparation = 30;
    ASSERT_NE(Open(March::Type::RallyStart), nullptr);
    // The options appear together with a rally window and go away once a time is chosen, so the
    // recommendation has to be tapped before the time.
    UIRallyOptionsSelector* options = window->rallyOptions.Get();
    ASSERT_TRUE(options->Object().ActiveInHierarchy());
    // Five minutes less the commander's 30 seconds. The longest choice is still shown as a round 8
    // hours.
    EXPECT_EQ(options->timeLabels[0]->text, "4 Minutes 30 Seconds");
    EXPECT_EQ(options->timeLabels[4]->text, "8 Hours");
    EXPECT_TRUE(options->recommendedTroopsPanel->ActiveSelf());
    ASSERT_TRUE(PlayerInput::Tap(options->recommendedToggles[2]->Object()));  // cavalry
    ASSERT_TRUE(PlayerInput::Tap(options->_buttons[2]->Object()));            // 30 minutes
    Steps(2);
    EXPECT_FALSE(options->Object().ActiveInHierarchy());
    EXPECT_EQ(window->RallyMarchTime, 30);
    Tap(window->marchButton);
    const auto sent = Sent("city.cityHandler.startRally");
    ASSERT_EQ(sent.size(), 1u);
    const JsonObject& body = sent.back().body.as_object();
    // The request carries the 30 minutes that were chosen, without taking off the commander's 30
    // seconds. The third toggle, index 2, is sent as 3, so the recommendation counts from 1.
    EXPECT_EQ(body.at("minutes"), "30");
    EXPECT_EQ(body.at("useCommander"), 7);
    EXPECT_EQ(body.at("recommendedTroops"), 3);
}

TEST_F(SelectTroopsWindowTest, AnExpiringFortRefusesRallyTimesLongerThanItsLife) {
    map.target = TileOf(9, 2);
    map.target->fortType = 3;
    // Twenty minutes of life lie between the second and the third choice: 5 and 15 minutes fit,
    // while 30 minutes, an hour and 8 hours do not.
    map.target->fortRemainingSeconds = 20 * 60;
    SetStamina(1000);
    ASSERT_NE(Open(March::Type::RallyFortStart), nullptr);
    UIRallyOptionsSelector* options = window->rallyOptions.Get();
    ASSERT_TRUE(options->Object().ActiveInHierarchy());
    const bool disabled[] = {false, false, true, true, true};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(options->TimeLooksDisabled(i), disabled[i]) << i;
    const std::size_t toasts = Toasts().size();
    // A time that looks disabled can still be tapped. The tap must succeed, and the refusal comes
    // as a toast and not as silence.
    ASSERT_TRUE(PlayerInput::Tap(options->_buttons[3]->Object()));  // an hour
    Steps(2);
    ASSERT_EQ(Toasts().size(), toasts + 1);
    EXPECT_EQ(Toasts().back(), "RallyTimerTooLongErrorTitle | RallyTimerTooLongErrorText");
    EXPECT_TRUE(options->Object().ActiveInHierarchy()) << "the options stay for another choice";
    ASSERT_TRUE(PlayerInput::Tap(options->_buttons[1]->Object()));  // 15 minutes fit
    Steps(2);
    EXPECT_FALSE(options->Object().ActiveInHierarchy());
    EXPECT_EQ(window->RallyMarchTime, 15);
    // Hidden and shown again for an ordinary rally, nothing is refused any more.
    Screens()->HideAll();
    Steps(4);
    map.target.reset();
    ASSERT_NE(Open(March::Type::RallyStart), nullptr);
    // With no fort tile behind it the rally has no end to respect, so the limits from the earlier
    // opening must be gone from the reused options panel.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(window->rallyOptions->TimeLooksDisabled(i)) << i;
}

TEST_F(SelectTroopsWindowTest, TheMarchButtonsConfirmationsLetTheMarchGoOnlyWhenConfirmed) {
    // Each setup brings about one reason to ask the player first, except ShieldFortRally, which
    // has the same shield as Shield but must go through without a question.
    enum class Setup { Defender, Shield, ShieldFortRally, WarFrenzy, LateRallyJoin, ShortMonument };
    struct Case {
        const char* what;
        Setup setup;
        March::Type type;
        const char* popup;  // "header | content"; empty: none
        const char* route;
    };
    const Case cases[] = {
        {"the defender away", Setup::Defender, March::Type::Attack, "SendSherrifAwayTitle | Send ",
         "city.cityHandler.startMarch"},
        {"a peace shield", Setup::Shield, March::Type::Attack,
         "ActiveShieldPopUp | ActiveShieldPopUpDescription", "city.cityHandler.startMarch"},
        {"a fort rally keeps its shield", Setup::ShieldFortRally, March::Type::RallyFortStart, "",
         "city.cityHandler.startRally"},
        {"war frenzy", Setup::WarFrenzy, March::Type::RallyStart,
         "ActivateWarFrenzyPopUp | ActivateWarFrenzyPopUpDescription1\n\nContinueQuestion",
         "city.cityHandler.startRally"},
        {"a rally that starts before the march arrives", Setup::LateRallyJoin, March::Type::RallyJoin,
         "DelayRallyStartPopupTitle | Late by ", "city.cityHandler.startMarch"},
        {"a monument that ends first", Setup::ShortMonument, March::Type::Gather,
         "MonumentInfoPopupTitle | MonumentCollectWarning2Description", "city.cityHandler.startMarch"},
    };
    // Two terms get text with a placeholder, so the test can see that the commander's name and the
    // delay are really filled in. The other terms still return their keys.
    texts::SetTermLookup([](std::string_view key, bool) {
        if (key == "SendSherrifAwayText") return std::string("Send {SHERIFF_NAME} away?");
        if (key == "DelayRallyStartPopupText") return std::string("Late by {TIME}");
        return std::string(key);
    });
    SetStamina(1000);
    // The whole table runs first with the answer no and then with yes, so both answers are tried
    // on the same conditions.
    for (const bool confirmed : {false, true}) {
        for (const Case& c : cases) {
            Screens()->HideAll();
            Steps(4);
            // Shield, defender and war frenzy last beyond one window. Without this reset the popup
            // of an earlier case could appear in a later one and hide the one under test.
            Game::Instance().ActiveBoosts.clear();
            Game::Instance().DefenderCommanderId = 0;
            GameManager::Instance()->IsWarFrenzyOn.SetValue(false);
            SelectTroopsArgs args;
            args.type = c.type;
            args.target = {103, 104};
            switch (c.setup) {
                case Setup::Defender:
                    break;
                case Setup::Shield:
                case Setup::ShieldFortRally:
                    Game::Instance().ActiveBoosts.push_back(std::make_shared<Booster>(
                        3600u, 0u, std::string(Booster::Name(Booster::CustomBoosters::peaceShield)), false));
                    // The shield is the same in both setups; this flag and the march kind make the
                    // difference between being asked and going straight off.
                    args.isRallyFort = c.setup == Setup::ShieldFortRally;
                    break;
                case Setup::WarFrenzy:
                    GameManager::Instance()->IsWarFrenzyOn.SetValue(true);
                    break;
                case Setup::LateRallyJoin: {
                    // The rally starts in just under the march's time, less a second.
                    auto rally = std::make_shared<Rally>();
                    const double march =
                        march_travel::GetMarchTotalTimePreview({100, 100}, {103, 104}, {}, {}, 2, 1, false);
                    // The rally sets out 1.2 seconds before the troops could get there. The time
                    // spent opening the window only adds to the delay, so the march stays late
                    // until the tap.
                    rally->StartTime =
                        Clock::ServerNow() +
                        std::chrono::milliseconds(static_cast<std::int64_t>((march - 1.2) * 1000));
                    Game::Instance().SelectedRally = rally;
                    break;
                }
                case Setup::ShortMonument:
                    args.isMonumentGather = true;
                    // No selection here comes near this load: 400 troops at 30 each, doubled by
                    // commander 8, would carry 24,000. The tile therefore cannot be emptied, and
                    // with no time left the monument ends first.
                    args.neededLoad = 1000000;  // more than the selection carries
                    args.timeLeft = 0;          // already over
                    break;
            }
            marches_windows::OpenWindowSelectTroops(args);
            Steps(6);
            window = dynamic_cast<UIWindowSelectTroops*>(Screens()->Current.Get());
            ASSERT_NE(window, nullptr) << c.what;
            if (c.setup == Setup::ShortMonument) window->rowViews[0].slider->SetValue(150);
            // The commander attached (the one of the last march while it rests) defends the city.
            if (c.setup == Setup::Defender)
                Game::Instance().DefenderCommanderId = window->AttachedCommander();
            // The route differs between cases, as rallies are started by another request than
            // marches and joins, so the count is taken for the route this case should use.
            const std::size_t before = Sent(c.route).size();
            Tap(window->marchButton);
            Steps(20);  // the confirmation's 0.2 s
            auto* popup = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
            // An empty text marks the case that must not ask: no popup, and the request is already
            // out after the wait.
            if (*c.popup == '\0') {
                EXPECT_EQ(popup, nullptr) << c.what;
                EXPECT_EQ(Sent(c.route).size(), before + 1) << c.what;
                if (Sent(c.route).size() > before) Answer(c.route, R"({"code":200,"msg":{}})");
                continue;
            }
            ASSERT_NE(popup, nullptr) << c.what << " confirmed " << confirmed << " on " << CurrentScreen()
                                      << " sent " << Sent(c.route).size() - before;
            // (A friendly time follows the delay's text.)
            EXPECT_TRUE((popup->header->text + " | " + popup->content->text).starts_with(c.popup))
                << c.what << ": " << popup->header->text << " | " << popup->content->text;
            // Which commander is attached can change between passes, so the expected name is taken
            // from the window instead of being fixed.
            if (c.setup == Setup::Defender) {
                const std::string name = window->AttachedCommander() == 7 ? "Ava" : "Bo";
                EXPECT_EQ(popup->content->text, "Send " + name + " away?");
            }
            EXPECT_EQ(Sent(c.route).size(), before) << c.what << ": nothing before the answer";
            (confirmed ? popup->okButton : popup->cancelButton)->Press();
            Steps(20);
            // Cancelling leaves the count as it was; confirming adds exactly one request, so the
            // popup neither loses nor repeats the march.
            EXPECT_EQ(Sent(c.route).size(), before + (confirmed ? 1 : 0))
                << c.what << " confirmed " << confirmed;
            // The march confirmed over a peace shield ends it; a fort rally keeps it.
            if (c.setup == Setup::Shield) {
                // The boost goes with the confirmed march only. A player who cancels still has the
                // shield.
                EXPECT_EQ(Game::Instance().ActiveBoosts.empty(), confirmed) << c.what;
            }
            if (Sent(c.route).size() > before) Answer(c.route, R"({"code":200,"msg":{}})");
            Steps(4);
        }
    }
}

TEST_F(SelectTroopsWindowTest, AWindowOpenedWithoutAKindTakesItFromTheTappedTile) {
    // Ally or enemy is decided by comparing the castle's alliance with this one: 12 matches and is
    // reinforced, 13 does not and is attacked.
    Game::Instance().m_User->AllianceId = 12;
    struct Case {
        const char* what;
        std::int32_t resourceType;
        MapTargetsPort::Target::Kind kind;
        std::int32_t allianceId;
        bool hasOwner;
        March::Type settled;
    };
    using K = MapTargetsPort::Target::Kind;
    const Case cases[] = {
        {"a monster", 8, K::Other, 0, false, March::Type::AttackMonster},
        {"an ally's castle", 0, K::Castle, 12, false, March::Type::Reinforce},
        {"another alliance's castle", 0, K::Castle, 13, false, March::Type::Attack},
        {"a free gather point", 2, K::Other, 0, false, March::Type::Gather},
        {"an occupied gather point", 2, K::Other, 0, true, March::Type::Attack},
        {"an empty tile", 0, K::Empty, 0, false, March::Type::None},
    };
    for (const Case& c : cases) {
        Screens()->HideAll();
        Steps(4);
        map.target = TileOf(c.resourceType, 1);
        map.target->kind = c.kind;
        map.target->allianceId = c.allianceId;
        map.target->hasOwner = c.hasOwner;
        // The kind is passed as None, so whatever the arguments hold afterwards was settled by the
        // window from the tile. An empty tile offers nothing to do, and the kind stays None.
        ASSERT_NE(Open(March::Type::None), nullptr) << c.what;
        EXPECT_EQ(window->Args().type, c.settled) << c.what;
    }
    // A kind the opener gave stays.
    Screens()->HideAll();
    Steps(4);
    // The tile still tapped is the empty one from the last case, from which None would follow, so
    // Gather can only have come from the opener.
    ASSERT_NE(Open(March::Type::Gather), nullptr);
    EXPECT_EQ(window->Args().type, March::Type::Gather);
    Game::Instance().m_User->AllianceId = 0;
}

TEST_F(SelectTroopsWindowTest, TheCommandersBonusesSetTheMarchSizeAndTheLoad) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(window->AttachedCommander(), 7u);
    // Commander 7 has no bonus here, so the size is the plain 300 and the load is not raised.
    EXPECT_EQ(window->State().MaxTroops(), 300u);
    EXPECT_DOUBLE_EQ(window->CurrentDetails().load, 150 * 30 + 150 * 10);
    // The picker's choice of commander 8 sets the rows anew for its larger march.
    window->OnCommanderSelected(8);
    // 300 + 100 = 400 equals everyone at home, so all rows fill up. The load is then twice 4,500 +
    // 2,000 + 500, which is 14,000.
    EXPECT_EQ(window->State().MaxTroops(), 400u);
    EXPECT_EQ(Shown(), "3-1=150 1-1=200 1-2=50");
    EXPECT_DOUBLE_EQ(window->CurrentDetails().load, 2.0 * (150 * 30 + 200 * 10 + 50 * 10));
}

TEST_F(SelectTroopsWindowTest, AMarchEndingOnAWonderTileTakesTheWonderSpeed) {
    // Reinforcing a wonder from a list: no tile was tapped, the march ends where the opener says.
    const double plain = march_travel::GetMarchTotalTimePreview({100, 100}, {103, 104}, {}, {}, 2, 1, false);
    struct Case {
        const char* what;
        GridVector wonderTile;
        double seconds;
    };
    // The second tile lies right beside the finish, so a wonder near the end of the march is not
    // enough; the position has to match exactly.
    const Case cases[] = {
        {"a wonder tile at the finish", {103, 104}, plain / 2},
        {"a wonder tile elsewhere", {104, 104}, plain},
    };
    for (const Case& c : cases) {
        Screens()->HideAll();
        Steps(4);
        // No tapped tile is set in this test, so the wonder can be recognised only by the finish
        // in the opener's arguments. At twice the speed the whole previewed time is halved.
        map.wonderTile = c.wonderTile;
        ASSERT_NE(Open(March::Type::Reinforce), nullptr) << c.what;
        EXPECT_NEAR(window->CurrentDetails().seconds, c.seconds, 1e-3) << c.what;
    }
}

}  // namespace
}  // namespace bluegray
