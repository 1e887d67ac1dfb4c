// The building kinds and their tables: the factory, the urban test, the texts of each kind and the
// records built around a type id.
#include "city/model/buildings.hpp"

#include <gtest/gtest.h>

#include "model/state/game.hpp"

namespace bluegray {
namespace {

TEST(Buildings, TheFactoryMakesEveryKindAndACastleForNumbersThatAreNoKind) {
    for (std::int32_t type = 1; type <= 17; ++type) {
        const auto building = BuildingFactory::make(type, 4);
        EXPECT_EQ(building->Type(), type);
        EXPECT_EQ(building->Tile(), 4);
        EXPECT_EQ(building->Level(), 0);
        EXPECT_EQ(building->StringId(), std::string(BuildingsTypes::stringId()[type]));
    }
    for (std::int32_t type : {0, 18, -3}) {
        const auto building = BuildingFactory::make(type, 4);
        EXPECT_NE(std::dynamic_pointer_cast<Castle>(building), nullptr) << type;
        EXPECT_EQ(building->Tile(), 4);
        EXPECT_EQ(building->Level(), 0);
    }
}

TEST(Buildings, UrbanKindsByIdAndByStringId) {
    const std::vector<std::int32_t> urban = {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 16, 17};
    for (std::int32_t type = -1; type <= 18; ++type) {
        const bool expected = std::find(urban.begin(), urban.end(), type) != urban.end();
        EXPECT_EQ(BuildingsTypes::IsUrban(type), expected) << type;
        if (BuildingsTypes::IsType(type)) {
            EXPECT_EQ(BuildingsTypes::IsUrban(BuildingsTypes::stringId()[type]), expected) << type;
        }
    }
    EXPECT_FALSE(BuildingsTypes::IsUrban("Castle"));
    EXPECT_FALSE(BuildingsTypes::IsUrban(""));
}

TEST(Buildings, TextsOfEachKind) {
    const auto farm = BuildingFactory::make(BuildingsTypes::FARM, 1);
    EXPECT_EQ(farm->Name(), "FarmBuildingName");
    EXPECT_EQ(farm->LongDescription(), "FarmBuildingLongDescription");
    EXPECT_EQ(farm->HelpTip(), "FarmBuildingTip");
    EXPECT_TRUE(farm->IsResourceType());
    EXPECT_EQ(farm->ResourceType(), 4);
    const auto house = BuildingFactory::make(BuildingsTypes::HOUSE, 1);
    EXPECT_EQ(house->ResourceType(), 5);  // urban and a producer
    const auto mine = BuildingFactory::make(BuildingsTypes::GOLD_MINE, 1);
    EXPECT_EQ(mine->LongDescription(), "");
    EXPECT_EQ(mine->HelpTip(), "GoldMineBuildingTip");
    EXPECT_FALSE(mine->IsResourceType());
    const auto camp = BuildingFactory::make(BuildingsTypes::PRISON_CAMP, 1);
    EXPECT_EQ(camp->Name(), "PrisonCampBuildingName");
    EXPECT_EQ(camp->LongDescription(), "");
    EXPECT_EQ(camp->HelpTip(), "");

    EXPECT_EQ(BuildingsTypes::names()[15], "GoldMineBuildingName");
    EXPECT_EQ(BuildingsTypes::names()[0], "");
    EXPECT_EQ(BuildingsTypes::descriptions()[15], "");
    EXPECT_EQ(BuildingsTypes::shortDescriptions()[15], "");
    EXPECT_EQ(BuildingsTypes::shortDescriptions()[1], "");
    EXPECT_EQ(BuildingsTypes::shortDescriptions()[17], "HallOfWarBuildingShortDescription");
    EXPECT_EQ(BuildingsTypes::descriptions()[3], "");
    EXPECT_EQ(BuildingsTypes::namesPlural()[7], "LumberCamps");
    EXPECT_EQ(BuildingsTypes::namesPlural()[1], "");
    EXPECT_EQ(BuildingsTypes::EnumName(17), "HALL_OF_WAR");
    EXPECT_EQ(BuildingsTypes::AnimationName(9), "cotton");
    EXPECT_FALSE(BuildingsTypes::IsCanvasUiBuilding(15));
    EXPECT_TRUE(BuildingsTypes::IsCanvasUiBuilding(1));
}

TEST(Buildings, ProductionGrowsWithTheTriangularNumberOfTheLevel) {
    auto farm = std::dynamic_pointer_cast<BuildingKind>(BuildingFactory::make(BuildingsTypes::FARM, 1));
    for (const auto& [level, production] : {std::pair{0, 0}, {1, 50}, {2, 150}, {3, 300}, {10, 2750}}) {
        farm->Level(level);
        EXPECT_EQ(farm->GetProduction(), production) << level;
    }
}

TEST(Buildings, UpgradeBuildingDataReadsAnArrayOfTileTypeAndLevel) {
    const auto read = [](const char* text) {
        const JsonNode node = boost::json::parse(text);
        const UpgradeBuildingData data(&node);
        return std::tuple{data.TileId, data.TypeId, data.Level};
    };
    EXPECT_EQ(read("[7, 6]"), std::tuple(7, 6, 0));
    EXPECT_EQ(read("[12, 6, 9, 44]"), std::tuple(12, 6, 9));
    EXPECT_EQ(read(R"({"tile": 7})"), std::tuple(0, 0, 0));
    EXPECT_EQ(read(R"(["x", 99999999999, 3])"), std::tuple(0, 0, 3));
    const UpgradeBuildingData none(nullptr);
    EXPECT_EQ(none.TileId, 0);
}

TEST(Buildings, TheCastleDescribesTheEconomyOfTheModel) {
    Game& game = Game::Instance();
    game.setResource(std::make_shared<Resource>(boost::json::parse(
        R"({"type": 2, "amount": 10, "updated_at": 0, "production": 120, "productionBonus": 0,
            "capacityBonus": 0, "capacity": 5000})")));
    const Castle castle(0);
    const std::string details = castle.GetDetails();
    EXPECT_EQ(details.rfind("Wood Production: 120\nWood Capacity: 5000\nStone Production: ", 0), 0u)
        << details;
    EXPECT_NE(details.find("\nSilver Capacity: "), std::string::npos);
    game.m_Resources = {};
}

}  // namespace
}  // namespace bluegray
