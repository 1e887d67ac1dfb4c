// The single hero and the stamina: the stamina record with the recovery bonus and its amount on
// the server-corrected clock, the hero pushes (skills kept when the record has none), the request
// bodies, and the ports the commanders answer from the player's progress.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "commanders/commanders_fakes.hpp"
#include "commanders/commanders_module.hpp"
#include "commanders/hero_operations.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/model/hero.hpp"
#include "core/game/controller_lifecycle.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/push_registry.hpp"
#include "core/ports/commanders_port.hpp"
#include "items/ports/commander_experience_port.hpp"
#include "items/ports/item_commanders_port.hpp"
#include "military/ports/military_services_port.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/clock/clock.hpp"
#include "support/push_recorder.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using Levels = std::map<std::int32_t, std::int32_t>;

// Keeps the identifiers in the order they are unlocked, so a test can check both that an
// achievement came and that it came once.
struct RecordingServices : military::MilitaryServicesPort {
    std::vector<std::string> achievements;
    void UnlockAchievement(const std::string& id) override { achievements.push_back(id); }
};

TEST(HeroStaminaTest, ProductionTakesTheRecoveryBonusRoundedHalfToEven) {
    // The bonus is a percentage of the production: 100 with 25 gives 125, and 3 with 50 gives 4.5.
    // Rounding half up would turn that into 5, so this row tells the two roundings apart, while
    // 7.5 becomes 8 either way.
    const struct {
        double production;
        std::int32_t bonus;
        std::uint32_t expected;
    } cases[] = {
        {100, 25, 125},  {3, 50, 4},         // 4.5: to the even neighbour
        {5, 50, 8},                          // 7.5
        {7200, 0, 7200}, {7200, -30, 7200},  // a negative bonus counts as none
        {-50, 10, 0},                        // a negative production as 0
    };
    for (const auto& c : cases) {
        JsonObject json{{"amount", 1}, {"capacity", 10}, {"production", c.production}};
        EXPECT_EQ(hero::ReadStamina(json, c.bonus).Production, c.expected) << c.production << " " << c.bonus;
    }
}

TEST(HeroStaminaTest, TheAmountGrowsInWholePointsASecondUpToTheCapacity) {
    ScopedTestClock clock(UtcDateTime(2026, 12, 29, 10));
    // With the offset the server's now is 10:00:30, and the times below are measured against that,
    // not against the local 10:00:00.
    Clock::SetOffset(std::chrono::seconds(30));  // the server is 30 s ahead
    // Builds a record with capacity 100 and no recovery bonus, so the production in the text is
    // the one that counts.
    const auto stamina = [](std::int32_t amount, double production, const char* at) {
        return hero::ReadStamina(
            boost::json::parse(std::string(R"({"amount": )") + std::to_string(amount) +
                               R"(, "capacity": 100, "production": )" + std::to_string(production) +
                               R"(, "updatedAt": ")" + at + "\"}"),
            0);
    };
    // Updated 10.5 s before the server's now: 10 whole seconds at 2 a second.
    EXPECT_EQ(stamina(40, 7200, "2026-12-29T10:00:19.500Z").Amount(), 60u);
    // The hourly production is divided down to whole points a second, so 3000 / 3600 gives 0 and a
    // full hour adds nothing.
    EXPECT_EQ(stamina(40, 3000, "2026-12-29T09:00:00.000Z").Amount(), 40u);  // below 3600 an hour: 0 a second
    EXPECT_EQ(stamina(120, 7200, "2026-12-29T09:00:00.000Z").Amount(), 120u);  // above capacity stays
    // The time since the update would add thousands of points to the 90; the capacity of 100 cuts
    // the growth, whereas the 120 above, already over it, is not cut down.
    EXPECT_EQ(stamina(90, 7200, "2026-12-29T09:00:00.000Z").Amount(), 100u);   // capped
    EXPECT_EQ(stamina(40, 7200, "29/12/2026 10:00").Amount(), 40u);  // an unreadable time: the stored amount
    // A record without any field reads as zeros and does not throw.
    const HeroStamina empty = hero::ReadStamina(boost::json::parse("{}"), 0);
    EXPECT_EQ(empty.Amount(), 0u);
    EXPECT_EQ(empty.Capacity, 0u);
    // Now 15.5 seconds have passed, which count as 15: 40 + 15 * 2 = 70.
    clock.Advance(std::chrono::seconds(5));
    EXPECT_EQ(stamina(40, 7200, "2026-12-29T10:00:19.500Z").Amount(), 70u);
}

TEST(HeroDefinitionsTest, LookupsBeyondTheListsGiveTheirFallbacks) {
    // With nothing loaded, points and experience fall back to 10000 and the level limits to 1,
    // while a reward falls back to 0.
    HeroDefinitions definitions;
    EXPECT_EQ(definitions.GetLevelSkillPoints(5), 10000);
    EXPECT_EQ(definitions.GetLevelExperienceCap(1), 10000u);
    EXPECT_EQ(definitions.GetSkillMaxLevel(3), 1);
    EXPECT_EQ(definitions.GetSkillUnlockOthersLevel(3), 1);
    EXPECT_FLOAT_EQ(definitions.GetSkillReward(3, 1), 0.0f);
    // The keys are not numbers: skills are numbered by their position, so "a" is skill 1, "b" is 2
    // and "c" is 3. The "unlockedBy" entries refer to those numbers.
    definitions.SetHeroSkillsDetails(boost::json::parse(R"({
        "a": {"bonusType": 2, "maxLevel": 3, "levels": {"1": 1.5, "2": 3}, "unlockedBy": {"3": 1}},
        "b": {"bonusType": 2, "maxLevel": 2, "levels": {"1": 2}, "unlockedBy": {"1": 2}},
        "c": {"bonusType": 2, "maxLevel": 1, "unlockedBy": {"1": 5, "2": 1}}})"));
    EXPECT_EQ(definitions.Skills.size(), 3u);
    // Skill "b" asks for level 2 of skill 1 and "c" for level 5; the second is ignored, which
    // leaves 2.
    EXPECT_EQ(definitions.GetSkillUnlockOthersLevel(1), 2);  // 5 is above its maximum of 3
    EXPECT_EQ(definitions.GetSkillUnlockOthersLevel(2), 1);
    EXPECT_EQ(definitions.GetSkillUnlockOthersLevel(3), 0);  // required before it was read
    EXPECT_FLOAT_EQ(definitions.GetSkillReward(1, 2), 3.0f);
    // Level 3 is within the maximum but has no entry in "levels", so it gives 0 like level 0 does.
    EXPECT_FLOAT_EQ(definitions.GetSkillReward(1, 3), 0.0f);
    EXPECT_FLOAT_EQ(definitions.GetSkillReward(1, 0), 0.0f);
    definitions.SetHeroLevelsDetails(
        boost::json::parse(R"({"x": {"requiredXp": 50, "totalSkillPoints": 2}})"));
    // The single entry counts as level 1 by its position; its key "x" plays no part.
    EXPECT_EQ(definitions.HeroMaxLevel, 1);
    EXPECT_EQ(definitions.GetLevelSkillPoints(1), 2);
}

TEST(HeroRequestsTest, TheBodiesCarryNumbersAndOnlySetFlags) {
    // The points are strings and stay strings in the body, whereas the commander's id is written
    // as a number.
    JsonObject points{{"4", "2"}, {"47", "1"}};
    EXPECT_EQ(boost::json::serialize(hero_operations::AddSkillPointsBody(points)),
              R"({"skills":{"4":"2","47":"1"}})");
    // A false flag is left out of the body altogether, not sent as false.
    EXPECT_EQ(boost::json::serialize(hero_operations::ResetSkillPointsBody("2301", 7, false)),
              R"({"id":"2301","commanderId":7})");
    // The largest unsigned 32-bit id; a signed conversion on the way would write it as -1.
    EXPECT_EQ(boost::json::serialize(hero_operations::ResetSkillPointsBody("2301", 4294967295u, true)),
              R"({"id":"2301","commanderId":4294967295,"spendGold":true})");
}

// Runs the module with its own push registry and lifecycle, but the handlers and Game it fills are
// shared by the whole process.
class CommandersPlayerTest : public ::testing::Test {
  protected:
    CommandersPlayerTest() {
        // The module is installed before the configuration is invoked, so that it is already
        // listening when the commanders arrive.
        module.Install(context);
        recorder = testing::PushRecorder(pushes);
        // Commander 7 has the experience for three levels, which the remaining-experience check
        // needs; commander 8 has just a maximum level.
        lifecycle.ConfigData.Invoke(boost::json::parse(R"({"commanders": {
            "7": {"maxLevel": 3, "levels": {"1": {"requiredXp": 100}, "2": {"requiredXp": 200}, "3": {"requiredXp": 300}},
                  "talents": {"1": {"item": 2071, "maxLevel": 1, "levels": {"1": {"requirements": 5}}}}},
            "8": {"maxLevel": 3}}})"));
    }
    // Removes what the tests leave in the shared objects: the commanders, the selection, the hero
    // with the stamina, and the two city roles. Without this the next test would start with a
    // mayor or a selected commander.
    ~CommandersPlayerTest() override {
        context.Uninstall();
        CommandersHandler::Instance().ClearCommanders();
        CommandersHandler::Instance().SelectedCommander = nullptr;
        Game& game = Game::Instance();
        game.HeroHandler = std::make_shared<HeroHandler>();
        game.MayorCommaderId = 0;
        game.DefenderCommanderId = 0;
    }
    // Goes through the handler on each call, so the checks after a push see the current hero even
    // if the object was replaced.
    static const Hero& lord() { return *Game::Instance().HeroHandler->Hero; }

    testing::FakeNeighbours neighbours;
    testing::ScopedSettings settings;
    RecordingServices services;
    // Declared after services, which it refers to, so it is destroyed first. The context below
    // likewise needs pushes and lifecycle declared before it.
    testing::ScopedPort<military::MilitaryServicesPort> servicesPort{services};
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    DomainContext context{"commanders", pushes, lifecycle};
    CommandersModule module;
    testing::PushRecorder recorder;
};

TEST_F(CommandersPlayerTest, TheHeroPushKeepsTheWorkingSkillsWhenTheRecordHasNone) {
    int updates = 0;
    const auto subscription = GameManager::UpdateHeroSkillPoints.Subscribe([&] { ++updates; });
    // The experience is 2^53 + 1, which a double cannot hold, so the check fails if the number
    // passes through one on its way.
    ASSERT_TRUE(recorder.Push("onRefreshHero", R"({"level": 2, "xp": 9007199254740993, "sp": 4,
                                                   "skills": {"4": 2, "47": 1}, "status": "resting"})"));
    EXPECT_EQ(lord().Level, 2);
    EXPECT_EQ(lord().CurrentLevelXP, 9007199254740993u);
    EXPECT_EQ(lord().AvailableServerSkillPoints, 4);
    EXPECT_EQ(lord().SkillsServerLevel, (Levels{{4, 2}, {47, 1}}));
    // The push with level 2 unlocks nothing; the one with level 3 below unlocks a single
    // achievement.
    EXPECT_TRUE(services.achievements.empty());
    EXPECT_FALSE(Ports::Get<CommanderBonusesPort>().IsLordCaptured());

    Game::Instance().HeroHandler->Hero->SkillsCurrentLevel[4] = 3;  // assigned ahead of the server
    // This record has no "skills", so the working levels stay, with skill 4 at the 3 assigned
    // above, and are then taken as the server's levels too. Reading the missing field as an empty
    // tree would wipe the player's points.
    ASSERT_TRUE(recorder.Push("onRefreshHero", R"({"level": 3, "status": "captured"})"));
    EXPECT_EQ(lord().SkillsCurrentLevel, (Levels{{4, 3}, {47, 1}}));
    EXPECT_EQ(lord().SkillsServerLevel, lord().SkillsCurrentLevel);
    EXPECT_EQ(lord().Status, Hero::HeroStatus::Captured);
    EXPECT_TRUE(Ports::Get<CommanderBonusesPort>().IsLordCaptured());
    EXPECT_EQ(services.achievements, (std::vector<std::string>{GameCentersData::ForActiveProduct(
                                         GameCentersData::Achievements::ExperiencedHero)}))
        << "the active product's identifier";
    // One notification for each of the two pushes so far.
    EXPECT_EQ(updates, 2);
    ASSERT_TRUE(recorder.Push("onRefreshHero", R"({"status": "marching"})"));
    EXPECT_EQ(lord().Status, Hero::HeroStatus::InMarch);

    // The reset item clears the tree: no level definitions, so every point of the fallback.
    Ports::Get<ItemCommandersPort>().ResetHeroSkillTree();
    EXPECT_TRUE(lord().SkillsCurrentLevel.empty());
    // The 10000 is what the definitions answer for a level they do not know, as no hero levels
    // were loaded in this test.
    EXPECT_EQ(lord().AvailableSkillPoints, 10000);
}

TEST_F(CommandersPlayerTest, TheStaminaArrivesWithTheInitDataAndThePush) {
    ScopedTestClock clock(UtcDateTime(2026, 12, 29, 10));
    int refreshed = 0;
    const auto subscription = GameManager::OnRefreshPlayerStamina.Subscribe([&] { ++refreshed; });
    // A production of 3000 an hour is below one point a second, so the amount stays at 60 although
    // the record is an hour old.
    LoginDataReaders::Instance().Read(
        LoginMessage::Player,
        boost::json::parse(R"({"stamina": {"amount": 60, "production": 3000, "capacity": 100,
                                                                 "updatedAt": "2026-12-29T09:00:00.000Z"}})"));
    const auto& stamina = Game::Instance().HeroHandler->Stamina;
    ASSERT_TRUE(stamina);
    EXPECT_EQ(stamina->Amount(), 60u);
    EXPECT_EQ(refreshed, 1);  // a bar shown before the data redraws
    // Updated 10 seconds ago at 2 points a second: 10 + 20 = 30. The push replaces the earlier
    // values, including the 60.
    ASSERT_TRUE(recorder.Push("onRefreshStamina", R"({"amount": 10, "production": 7200, "capacity": 100,
                                                      "updatedAt": "2026-12-29T09:59:50.000Z"})"));
    EXPECT_EQ(Game::Instance().HeroHandler->Stamina->Amount(), 30u);
    EXPECT_EQ(refreshed, 2);
}

TEST_F(CommandersPlayerTest, TheInitDataFillsTheCommandersAndThePortsAnswerFromIt) {
    // The commanders, then the presets of commander 7 and of one the player does not have.
    LoginDataReaders::Instance().Read(LoginMessage::Player, boost::json::parse(R"({
        "commanders": [{"id": 7, "level": 2, "xp": 50, "status": "resting"}, {"id": 8, "level": 1, "status": "marching"}],
        "presets": {"commander": {"7": {"2": {"name": "A", "preset": {"skills": {"4": 1}}}}, "99": {"1": {}}}}})"));
    CommandersHandler& handler = CommandersHandler::Instance();
    EXPECT_EQ(handler.GetCommander(7)->playerData.Level, 2);
    // The preset's slot comes from its key "2", not from its place in the list, where it is at
    // index 0. The presets of the unknown commander 99 are passed over without stopping the read.
    ASSERT_EQ(handler.GetCommander(7)->Presets.size(), 1u);
    EXPECT_EQ(handler.GetCommander(7)->Presets[0]->Slot, 2);

    Game::Instance().MayorCommaderId = 7;
    Game::Instance().DefenderCommanderId = 8;  // on a march: 7 defends
    const CityCommandersPort& city = Ports::Get<CityCommandersPort>();
    const auto mayor = city.GetLeader(CityCommandersPort::Role::Mayor);
    ASSERT_TRUE(mayor);
    EXPECT_EQ(mayor->Id, 7u);
    EXPECT_EQ(city.GetLeader(CityCommandersPort::Role::Defender)->Id, 7u);
    // Compares addresses: the port hands out the handler's own commander, not a copy.
    EXPECT_EQ(Ports::Get<CommanderBonusesPort>().GetDefender(), handler.GetCommander(7).get());

    // The selected commander's remaining experience and preset skills.
    EXPECT_EQ(Ports::Get<CommanderExperiencePort>().SelectedCommanderRemainingExperience(), std::nullopt);
    // Before this call no commander is selected, and the port answers with an empty value instead
    // of 0, so a caller can tell the two apart.
    Ports::Get<CityCommandersPort>().SelectCommander(7);
    // Commander 7 is at level 2 of 3 with 50 experience; level 3 requires 300, so 250 remain.
    EXPECT_EQ(Ports::Get<CommanderExperiencePort>().SelectedCommanderRemainingExperience(), 250);
    // With slot 2 the level comes from the preset, which has skill 4 at 1. Without a slot it comes
    // from the commander's own skills, and the init data gave none.
    EXPECT_EQ(city.GetSkillCurrentLevel(4, 2), 1);
    EXPECT_EQ(city.GetSkillCurrentLevel(4, std::nullopt), 0);

    Settings::Instance().SetInt("_7_PresetIndex", 2);  // no player record: the player part is empty
    // The argument is 0, yet the entry stored for commander 7 is the one that must be gone.
    Ports::Get<CommandersPort>().DeleteCommanderPresetPrefs(0);
    EXPECT_FALSE(Settings::Instance().HasKey("_7_PresetIndex"));
}

}  // namespace
}  // namespace bluegray
