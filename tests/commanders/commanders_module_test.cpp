// The module plugs the commanders into the game: the configuration event builds one commander per
// entry (named once in the log), the reset before a login empties the collection, and the stats
// modals and the HUD get their answers; uninstalled, the questions go back to their neutral answers.
#include "commanders/commanders_module.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "commanders/commanders_fakes.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "core/game/controller_lifecycle.hpp"
#include "core/game/push_registry.hpp"
#include "foundation/engine/log_capture.hpp"
#include "items/ports/item_cells_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/ports/commander_bonuses_port.hpp"
#include "model/state/game.hpp"
#include "support/push_recorder.hpp"

namespace bluegray {
namespace {

// Each entry serves one rule: 8 stands before 7 so that document order differs from numeric order,
// "x" is no number, 10 says something about its side that must not count, and 12 and 16 are empty
// so that only their ids can tell them apart.
constexpr const char* kModuleConfig = R"({"commanders": {
    "8": {"rarity": 2, "talents": {"1": {"item": 2081, "maxLevel": 2,
                                         "levels": {"1": {"requirements": 10}, "2": {"requirements": 20}}}}},
    "7": {"rarity": 3, "summon": {"research": {"researchId": 12, "researchLevel": 3}}},
    "x": {"rarity": 1},
    "10": {"hasNoSide": false},
    "12": {},
    "16": {}
}})";

// Keeps the collection's own order and does not sort, since the order is part of what is checked.
std::vector<std::uint32_t> Ids() {
    std::vector<std::uint32_t> ids;
    for (const auto& commander : CommandersHandler::Instance().commanders)
        ids.push_back(commander->CommanderID);
    return ids;
}

// Installs the module into a context of its own, with no scene: the tests raise lifecycle events
// by hand and read the results from the handler or through the ports. The handler and the ports
// are global, so the destructor has to undo the installation and empty the collection after each
// test.
class CommandersModuleTest : public ::testing::Test {
  protected:
    CommandersModuleTest() { module.Install(context); }
    ~CommandersModuleTest() override {
        // Two tests uninstall the module themselves before this runs, so a second call must do no
        // harm.
        context.Uninstall();
        CommandersHandler::Instance().ClearCommanders();
    }

    testing::FakeNeighbours neighbours;
    testing::ScopedSettings settings;
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    // Takes the registry and the lifecycle, which therefore have to be declared above it to be
    // constructed first.
    DomainContext context{"commanders", pushes, lifecycle};
    CommandersModule module;
};

TEST_F(CommandersModuleTest, TheConfigurationBuildsTheCommandersAndTheLogNamesThemOnce) {
    testing::LogCapture log;
    lifecycle.ConfigData.Invoke(boost::json::parse(kModuleConfig));
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{8, 7, 10, 12, 16}));  // document order; "x" is no id
    CommandersHandler& handler = CommandersHandler::Instance();
    // Entries 7 and 12 are both silent about sides, yet 7 has one and 12 has none: the id decides.
    EXPECT_TRUE(handler.GetCommander(7)->staticData.HasSide);
    EXPECT_FALSE(handler.GetCommander(10)->staticData.HasSide);  // whatever its entry says
    EXPECT_FALSE(handler.GetCommander(12)->staticData.HasSide);
    EXPECT_TRUE(handler.GetCommander(16)->staticData.HasSide);  // side-less only in Emberfall
    // An unknown id gives null and creates nothing.
    EXPECT_EQ(handler.GetCommander(99), nullptr);
    // The search runs from the talent's item back to its owner: 2081 is the item of entry 8's
    // first talent.
    EXPECT_EQ(handler.GetCommanderByTalentId(2081), handler.GetCommander(8));
    // Most of these commanders have no talents, and item 0 must not match one of them.
    EXPECT_EQ(handler.GetCommanderByTalentId(0), nullptr);
    // Item cells show a talent part with its commander's medal; other items have none.
    EXPECT_EQ(Ports::Get<ItemCellsPort>().TalentImagePathOfTalentPart(2081),
              std::optional<std::string>(handler.GetCommander(8)->TalentImagePath()));
    // No value, as opposed to an empty path, tells the cell that the item is no talent part.
    EXPECT_EQ(Ports::Get<ItemCellsPort>().TalentImagePathOfTalentPart(0), std::nullopt);
    EXPECT_EQ(handler.commanders.size(), 5u);  // the table's six entries, "x" skipped; the table not kept

    // Taken before the later configuration events, so the count covers just the first one.
    const auto messages = log.Messages();
    const auto named = std::count_if(messages.begin(), messages.end(),
                                     [](const std::string& m) { return m.starts_with("[commanders] read"); });
    EXPECT_EQ(named, 1);
    // The fake term lookup returns an unknown key as it is, so the log shows the name keys
    // themselves. Commanders with a side carry the suffix North; 10 and 12, which have none, go
    // without.
    EXPECT_NE(
        std::find(messages.begin(), messages.end(),
                  "[commanders] read 5 commanders: 8 CommanderFullName8North, 7 CommanderFullName7North, "
                  "10 CommanderFullName10, 12 CommanderFullName12, 16 CommanderFullName16North"),
        messages.end());

    // A configuration without the object keeps them; the next one replaces every object.
    const auto seven = handler.GetCommander(7);
    lifecycle.ConfigData.Invoke(boost::json::parse(R"({"version": "2"})"));
    EXPECT_EQ(handler.GetCommander(7), seven);
    lifecycle.ConfigData.Invoke(boost::json::parse(kModuleConfig));
    // The old commander is still held here, so its address cannot be used again and a different
    // pointer does mean a new object.
    EXPECT_NE(handler.GetCommander(7), seven);
    // Five and not ten: the second reading replaces the first and is not added to it.
    EXPECT_EQ(Ids().size(), 5u);
}

TEST_F(CommandersModuleTest, Commander16IsSideLessInEmberfall) {
    using ZOLT::GameSwitcher::Game;
    auto& product = ZOLT::GameSwitcher::GameSwitcherSettings::Instance();
    // The active game is shared by the whole process, so its value is kept and put back for the
    // tests that follow.
    const Game held = product.ActiveGame;
    product.ActiveGame = Game::Emberfall;
    lifecycle.ConfigData.Invoke(boost::json::parse(kModuleConfig));
    // Put back before the checks, which shows that the side is settled when the commander is built
    // and not looked up at each question.
    product.ActiveGame = held;
    EXPECT_FALSE(CommandersHandler::Instance().GetCommander(16)->staticData.HasSide);
    // Commander 7 keeps its side in the same game, so the exception is 16's alone.
    EXPECT_TRUE(CommandersHandler::Instance().GetCommander(7)->staticData.HasSide);
}

TEST_F(CommandersModuleTest, TheItemPushesAreTheCommandersAndRegisteredEquipmentFirst) {
    testing::PushRecorder recorder;
    pushes.DefineAll(recorder);
    const std::vector<std::string> items = {"onRefreshEquipment", "onRefreshEquipmentTimer",
                                            "onFinishEquipmentTimer", "onRefreshSupply",
                                            "onRefreshSupplyTimer"};
    // Only the start of the run is searched for; the comparison below then needs the five routes
    // to stand next to each other in this order. One foreign route between them would fail it.
    const auto first = std::find(recorder.routes.begin(), recorder.routes.end(), items.front());
    ASSERT_NE(first, recorder.routes.end());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(items.size())), items);
    for (const std::string& route : items) EXPECT_EQ(pushes.Owner(route), "commanders") << route;
    EXPECT_EQ(pushes.Owner("onSupplyExpired"), "commanders");
}

TEST_F(CommandersModuleTest, TheResetBeforeALoginEmptiesTheCollection) {
    lifecycle.ConfigData.Invoke(boost::json::parse(kModuleConfig));
    // Holding the commander keeps it alive past the reset, so the test can see that its presets
    // were emptied too and not merely dropped with the collection.
    const auto seven = CommandersHandler::Instance().GetCommander(7);
    seven->Presets.push_back(std::make_shared<CommanderPreset>(1, boost::json::parse(R"({"name": "A"})"), 7));
    lifecycle.Reset.Invoke();
    EXPECT_TRUE(seven->Presets.empty());
    EXPECT_TRUE(CommandersHandler::Instance().commanders.empty());
}

TEST_F(CommandersModuleTest, TheStatsModalsAndTheHudGetTheirAnswers) {
    lifecycle.ConfigData.Invoke(boost::json::parse(kModuleConfig));
    const auto details = Ports::Get<CityCommandersPort>().SkillDetails();
    // Valid skills run from 0 to 57, so the 58 asked for further down is the first number past the
    // end and, like a negative one, gets an empty name.
    ASSERT_EQ(details.size(), 58u);
    EXPECT_EQ(details[44].Skill, 44);
    EXPECT_EQ(details[44].Group, 22);
    EXPECT_EQ(details[44].Kind, 0);
    EXPECT_EQ(details[44].Name, "HeroSkillAllResources");
    EXPECT_EQ(details[44].BonusEquivalent, 35);
    EXPECT_EQ(details[15].Kind, 99);
    auto& military = Ports::Get<military::MilitaryCommandersPort>();
    EXPECT_EQ(military.SkillName(47), "HeroSkillMarchSpeed");
    EXPECT_EQ(military.SkillName(58), "");
    EXPECT_EQ(military.SkillName(-3), "");

    // The badges: owned, a skill point, a talent that can be raised with the parts at hand.
    Commander& eight = *CommandersHandler::Instance().GetCommander(8);
    // Level 1 is what makes the commander owned; commander 7's level is left alone, and its badge
    // stays locked.
    eight.playerData.Level = 1;
    eight.playerData.AvailableSkillPoints = 2;
    // From talent level 1 the next step is level 2, which asks for 20 parts. The 25 added below
    // cover it, so the badge reports a possible upgrade.
    eight.staticData.Talents[0]->CurrentLevel = 1;
    neighbours.AddPart(2081, 25, 3);
    // The seen mark lives in the settings under the commander's key, here in the folder made for
    // this test.
    Settings::Instance().SetInt(CommandersHandler::Instance().GetCommanderKey(8), 1);
    const auto badges = Ports::Get<HudCommandersPort>().CommanderBadges();
    ASSERT_TRUE(badges);
    ASSERT_EQ(badges->size(), 5u);
    // The badges follow the collection's order, so the front one is 8 and the second is 7.
    const auto& first = badges->front();
    EXPECT_EQ(first.Id, 8u);
    EXPECT_TRUE(first.IsUnlocked);
    EXPECT_EQ(first.AvailableSkillPoints, 2);
    EXPECT_TRUE(first.CanUpgradeAnyTalent);
    EXPECT_TRUE(first.IsSeen);
    EXPECT_FALSE((*badges)[1].IsUnlocked);
    EXPECT_FALSE((*badges)[1].CanUpgradeAnyTalent);

    context.Uninstall();
    EXPECT_TRUE(Ports::Get<CityCommandersPort>().SkillDetails().empty());
    // After uninstalling there is no list at all, which differs from a list with no badges in it.
    EXPECT_EQ(Ports::Get<HudCommandersPort>().CommanderBadges(), std::nullopt);
}

TEST_F(CommandersModuleTest, TheBonusesReadACommandersSkillSums) {
    lifecycle.ConfigData.Invoke(boost::json::parse(R"({"commanders": {"7": {"skills": {
        "4": {"bonusType": 2, "maxLevel": 3, "levels": {"1": 1.5, "2": 3.25, "3": 5}},
        "25": {"bonusType": 2, "maxLevel": 2, "levels": {"1": 2, "2": 4}},
        "45": {"bonusType": 8, "maxLevel": 1, "levels": {"1": 10}}}}}})"));
    Commander& seven = *CommandersHandler::Instance().GetCommander(7);
    // Maps each skill to its current level, which picks the value from the table: skill 4 at level
    // 2 gives 3.25 and skill 25 at level 1 gives 2, together 5.25 for bonus type 2. Skill 45 gives
    // the 10 of type 8.
    seven.playerData.SkillsCurrentLevel = {{4, 2}, {25, 1}, {45, 1}};
    using Skill = CommanderBonusesPort::Skill;
    const CommanderBonusesPort& bonuses = Ports::Get<CommanderBonusesPort>();
    EXPECT_FLOAT_EQ(bonuses.GetBonusEquivalentValue(&seven, 2), 5.25f);  // research: skills 4 and 25
    EXPECT_FLOAT_EQ(bonuses.GetBonusOnCommanderFromSkills(seven, 2), 5.25f);
    EXPECT_EQ(bonuses.GetSkillGroupBonusValue(&seven, Skill::Research_1), 5);  // the fraction dropped
    EXPECT_EQ(bonuses.GetSkillGroupBonusValue(&seven, Skill::Troop_Load), 10);
    // No construction skill is configured, so the sum is an empty one and gives 0.
    EXPECT_EQ(bonuses.GetSkillGroupBonusValue(&seven, Skill::Construction_1), 0);
    EXPECT_FLOAT_EQ(bonuses.GetBonusEquivalentValue(&seven, 300), 0.0f);  // no such bonus type
    // Numbers below the range are answered like those above it, with 0.
    EXPECT_FLOAT_EQ(bonuses.GetBonusEquivalentValue(&seven, -1), 0.0f);
    // The single hero's skills are not read yet.
    EXPECT_FLOAT_EQ(bonuses.GetBonusEquivalentValue(nullptr, 2), 0.0f);
    EXPECT_EQ(bonuses.GetSkillGroupBonusValue(nullptr, Skill::Research_1), 0);

    context.Uninstall();
    // This check asks whether the port is still provided, where the test above reads the neutral
    // answers.
    EXPECT_FALSE(Ports::IsProvided<CommanderBonusesPort>());
}

}  // namespace
}  // namespace bluegray
