// The module plugs the city into the game: the configuration event fills the price table, the
// level table and the highest construction level; the player data loader's buildings are the
// city's kinds with what follows from them; the capacities push replaces the capacities whole.
// The building names and descriptions follow the texts each time they are localised anew (the term
// table comes after the city is drawn). Uninstalled, the questions go back to their neutral answers.
#include <gtest/gtest.h>

#include "city/city_fakes.hpp"
#include "city/city_module.hpp"
#include "city/model/building_capacities.hpp"
#include "city/model/buildings.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/instant_build_costs.hpp"
#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/push_registry.hpp"
#include "model/state/player_data_loader.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "support/push_recorder.hpp"

namespace bluegray {
namespace {

class CityModuleTest : public ::testing::Test {
  protected:
    ~CityModuleTest() override {
        Game::constructionMaxLevel = 0;
        Game::Instance().ResetGameData();
        Game::Instance().m_Requirements = nullptr;
        Game::Instance().m_InstantBuildCosts = nullptr;
        Game::Instance().m_BuildingCapacities = nullptr;
    }
    testing::CityNeighbours neighbours;
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    CityModule module;
};

TEST_F(CityModuleTest, TheConfigurationGivesThePricesTheLevelsAndTheCap) {
    DomainContext context("city", pushes, lifecycle);
    module.Install(context);
    Game& game = Game::Instance();
    lifecycle.ConfigData.Invoke(boost::json::parse(R"({
        "instantBuild": [{"time": 60, "amount": 1}],
        "buildings": {"1": {"levels": {"1": {}, "2": {}, "3": {}}}, "10": {"levels": {"1": {"capacity": 50}}}},
        "researches": {"4": {}}})"));
    ASSERT_NE(game.m_InstantBuildCosts, nullptr);
    EXPECT_EQ(game.m_InstantBuildCosts->getGoldNeeded(10), 1);
    ASSERT_NE(game.m_Requirements, nullptr);
    EXPECT_EQ(game.m_Requirements->BuildRequirementsData().BuildingTypeCount(), 2u);
    EXPECT_EQ(game.m_Requirements->ResearchRequirementsData().Researches.size(), 1u);
    EXPECT_EQ(Game::constructionMaxLevel, 3);

    // A later document: the prices of the wrong shape keep the previous ones; no buildings, no levels.
    const auto prices = game.m_InstantBuildCosts;
    lifecycle.ConfigData.Invoke(boost::json::parse(R"({"instantBuild": {"time": 5}, "researches": {}})"));
    EXPECT_EQ(game.m_InstantBuildCosts, prices);
    EXPECT_EQ(game.m_Requirements->BuildRequirementsData().BuildingTypeCount(), 0u);
    EXPECT_EQ(Game::constructionMaxLevel, 0);

    // Building levels of another shape: none, and the prices stay.
    lifecycle.ConfigData.Invoke(boost::json::parse(R"({"buildings": [{"levels": {"1": {}}}]})"));
    EXPECT_EQ(game.m_Requirements->BuildRequirementsData().BuildingTypeCount(), 0u);
    EXPECT_EQ(Game::constructionMaxLevel, 0);
    EXPECT_EQ(game.m_InstantBuildCosts, prices);
}

// The research levels are kept as references into the document, read when asked for; a table of
// another shape is reported and leaves none.
TEST_F(CityModuleTest, TheResearchLevelsAreKeptAsTheDocumentGivesThem) {
    DomainContext context("city", pushes, lifecycle);
    module.Install(context);
    Game& game = Game::Instance();
    lifecycle.ConfigData.Invoke(boost::json::parse(R"({
        "researches": {"4": {"1": {"timeToComplete": 60}}, "07": {"2": {"timeToComplete": 90}}}})"));
    ASSERT_NE(game.m_Requirements, nullptr);
    const auto& researches = game.m_Requirements->ResearchRequirementsData().Researches;
    ASSERT_EQ(researches.size(), 2u);
    EXPECT_EQ(researches.at(4)->at("1").at("timeToComplete").as_int64(), 60);
    EXPECT_EQ(researches.at(7)->at("2").at("timeToComplete").as_int64(), 90);

    const std::size_t reported = CrashReporter::Instance().Exceptions().size();
    lifecycle.ConfigData.Invoke(boost::json::parse(R"({"researches": [1, 2]})"));
    EXPECT_TRUE(game.m_Requirements->ResearchRequirementsData().Researches.empty());
    ASSERT_EQ(CrashReporter::Instance().Exceptions().size(), reported + 1);
    EXPECT_NE(CrashReporter::Instance().Exceptions().back().find("\"researches\" is not an object"),
              std::string::npos);
}

TEST_F(CityModuleTest, ThePlayersBuildingsAreTheCitysKindsWithWhatFollows) {
    Game& game = Game::Instance();
    game.ResetGameData();
    {
        DomainContext context("city", pushes, lifecycle);
        module.Install(context);
        lifecycle.ConfigData.Invoke(boost::json::parse(R"({
            "buildings": {"1": {"levels": {"1": {}, "2": {"marchCapacity": 400}}}, "10": {"levels": {"2": {"capacity": 70}}}}})"));
        PlayerLoginState state;
        PlayerDataLoader(game, state)
            .LoadDataFromPlayer(boost::json::parse(
                R"({"buildings": [{"type": 1, "level": 2}, {"type": 10, "level": 2}, {"type": 44, "level": 2}]})"));
        EXPECT_NE(std::dynamic_pointer_cast<Castle>(game.m_Buildings[0]), nullptr);
        EXPECT_EQ(game.m_Buildings[1]->Name(), "BarracksBuildingName");
        EXPECT_EQ(game.m_MarchSize, 400u);
        EXPECT_EQ(game.m_TrainCapacity, 70u);
        EXPECT_NE(std::dynamic_pointer_cast<Castle>(game.m_Buildings[2]), nullptr) << "no kind: a castle";
        EXPECT_EQ(state.buildingTiles[1], game.m_Buildings[1]);
        EXPECT_EQ(Ports::Get<BuildingsPort>().BuildingName(13), "WatchtowerBuildingName");
        context.Uninstall();
    }
    EXPECT_EQ(Ports::Get<BuildingsPort>().BuildingName(13), "watchtower");
}

TEST_F(CityModuleTest, TheCapacitiesPushReplacesTheCapacitiesWhole) {
    DomainContext context("city", pushes, lifecycle);
    module.Install(context);
    EXPECT_EQ(pushes.Owner("onRefreshBuildingsCapacities"), "city");
    testing::PushRecorder target;
    pushes.DefineAll(target);
    target.Handler("onRefreshBuildingsCapacities")(boost::json::parse(R"({"1": 100, "2": 4, "3": 50})"));
    const auto first = Game::Instance().m_BuildingCapacities;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetHospitalBeds(), 100u);
    EXPECT_EQ(first->GetBaracksSlots(), 4);
    EXPECT_EQ(first->GetPrisonCapacity(), 50u);
    target.Handler("onRefreshBuildingsCapacities")(boost::json::parse(R"({"3": 9})"));
    const auto second = Game::Instance().m_BuildingCapacities;
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetHospitalBeds(), 0u) << "not kept from the earlier push";
    EXPECT_EQ(second->GetPrisonCapacity(), 9u);
    EXPECT_EQ(BuildingCapacities(JsonObject()).GetBaracksSlots(), 0);
}

TEST_F(CityModuleTest, TheBuildingNamesAreWrittenAgainWhenTheTextsAreLocalisedAnew) {
    const auto speak = [](std::string language) {
        texts::SetTermLookup([language](std::string_view key, bool) {
            return language.empty() ? std::string(key) : language + ":" + std::string(key);
        });
    };
    DomainContext context("city", pushes, lifecycle);
    module.Install(context);
    speak("");
    Localization::Instance().LocalizeAll();
    const std::size_t house = BuildingsTypes::HOUSE;
    ASSERT_EQ(BuildingsTypes::names()[house], "HouseBuildingName");

    // The table of the build menu's entries, names and short descriptions, is written again.
    speak("de");
    EXPECT_EQ(BuildingsTypes::names()[house], "HouseBuildingName") << "kept until the texts are localised";
    Localization::Instance().LocalizeAll();
    EXPECT_EQ(BuildingsTypes::names()[house], "de:HouseBuildingName");
    EXPECT_EQ(BuildingsTypes::shortDescriptions()[house], "de:HouseBuildingShortDescription");
    context.Uninstall();
    speak("");
    Localization::Instance().LocalizeAll();
    EXPECT_EQ(BuildingsTypes::names()[house], "de:HouseBuildingName")
        << "no longer followed once uninstalled";
    BuildingsTypes::RefreshBuildingNames();
    BuildingsTypes::RefreshBuildingDescriptions();
}

}  // namespace
}  // namespace bluegray
