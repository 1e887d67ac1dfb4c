// The city's answers to every port it provides, in one object that its module provides in one
// block: the game model's building questions (BuildingsPort, see CityModelPort), the interface's
// and the controller's city questions (CityPort, see CityPortProvider) and the items' questions
// (ItemCityPort: the castle's skins and the price of finishing a timer at once), and the statistics
// of the alliance's researches (CityStatsPort), and the university's research view
// (CityUniversityPort), and what the domains above read of the buildings (CityBuildingsPort) and ask
// of the city view (CityViewPort). Main thread only.
#pragma once

#include "city/model/city_model_port.hpp"
#include "city/ports/city_buildings_port.hpp"
#include "city/ports/city_castle_port.hpp"
#include "city/ports/city_hospital_port.hpp"
#include "city/ports/city_stats_port.hpp"
#include "city/ports/city_university_port.hpp"
#include "city/ports/city_view_port.hpp"
#include "city/view/city_port_provider.hpp"
#include "items/ports/item_city_port.hpp"

namespace bluegray {

class CityAnswers final : public CityModelPort,
                          public CityPortProvider,
                          public ItemCityPort,
                          public CityCastlePort,
                          public CityHospitalPort,
                          public CityStatsPort,
                          public CityUniversityPort,
                          public CityBuildingsPort,
                          public CityViewPort {
  public:
    // The building details of the highest hospital, in its battlefield mode.
    bool OpenAvAHospital() override;
    // The building details window of the castle, on its skins.
    void OpenCastleSkins() override;
    // The building details window of the university, on the research of the category.
    bool OpenUniversityResearch(std::int32_t category) override;
    void SetUniversityTabForGuide(std::int32_t category) override;
    // The city's price table; none before the configuration has brought it.
    std::optional<std::uint32_t> GetGoldNeeded(std::int32_t seconds) const override;
    void SetUrbanMarketBuilding() override;
    void SetVipShopBuilding() override;
    // The castle table's active-march capacity of the level; 0 without the table or the level.
    std::int32_t ActiveMarchesCapacity(std::int32_t castleLevel) const override;
    std::int32_t EmbassyReinforceCapacity(std::int32_t embassyLevel) const override;
    std::int32_t ScoutCost(std::int32_t watchtowerLevel) const override;
    // "Modal - Stats" filled for the alliance research or expertise.
    void ShowAllianceResearchStats(const AllianceResearch& research, bool isExpertise,
                                   const std::string& bonusEquivalent, bool forced) override;
    void ShowResourceTroveStats() override;
    // The city view's answers; none and nothing before the view is built.
    std::optional<std::int32_t> ShownBuildingLevel(std::int32_t buildingType) const override;
    void SetWatchtowerFX(std::int32_t tileId, bool isActive) override;
    void SetCityViewVisible(bool visible) override;
    bool BuildingsMaxLevelReached() const override;
    void HighlightBuilding(std::int32_t buildingType, std::int32_t maxLevel) override;
    void HighlightAndCenterOnVeldtrek() override;
    void FindEmptyTile(std::int32_t buildingType) override;
    SceneObject* FindEmptyTileForTutorial(std::int32_t buildingType) override;
    SceneObject* BuildingTileForTutorial(std::int32_t buildingType) override;
    SceneObject* CityViewObject() const override;
};

}  // namespace bluegray
