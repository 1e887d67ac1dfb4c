/*
 * Answers other domains' questions and requests about the city by passing each to what holds the
 * answer: the building details window, the game state's tables, the city view and its tile
 * scripts, or the stats modal. The class keeps no state of its own here. Views, screens and tables
 * are looked up again on every call, because they may not exist yet or may have been replaced.
 * When such a lookup finds nothing, the method does nothing or returns an empty optional, a null
 * pointer or 0, so callers need no check of their own beforehand.
 */
#include "city/city_answers.hpp"

#include <algorithm>
#include <optional>

#include "city/construction/city_display.hpp"
#include "city/model/instant_build_costs.hpp"
#include "city/model/requirements.hpp"
#include "city/ui/ui_modal_stats.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/view/building_indicators.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "model/state/game.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {

void CityAnswers::OpenCastleSkins() {
    UIWindowBuildingDetails::OpenOnCastleSkins();
}

bool CityAnswers::OpenAvAHospital() {
    return UIWindowBuildingDetails::OpenOnAvAHospital();
}

bool CityAnswers::OpenUniversityResearch(std::int32_t category) {
    return UIWindowBuildingDetails::OpenOnUniversity(category);
}

// Works on the window only if the screen manager already lists it; unlike the stats methods below,
// it never asks for a screen to be shown. A missing entry, an empty handle and a screen of another
// type all end as a null window, since dynamic_cast passes null through, so one test covers the
// three.
void CityAnswers::SetUniversityTabForGuide(std::int32_t category) {
    const ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return;
    const auto found = screens->Screens().find(UIWindowBuildingDetails::kScreenName);
    BaseScreen* screen = found != screens->Screens().end() ? found->second.Get() : nullptr;
    if (auto* window = dynamic_cast<UIWindowBuildingDetails*>(screen)) window->SetUniversity(category, true);
}

std::optional<std::uint32_t> CityAnswers::GetGoldNeeded(std::int32_t seconds) const {
    const auto& costs = Game::Instance().m_InstantBuildCosts;
    if (!costs) return std::nullopt;
    const std::int32_t gold = costs->getGoldNeeded(seconds);
    // The clamp has to come before the cast: a price of -5 cast directly to unsigned would read as
    // 4294967291 gold.
    return gold > 0 ? static_cast<std::uint32_t>(gold) : 0u;
}

void CityAnswers::SetUrbanMarketBuilding() {
    city_display::SetUrbanMarketBuilding();
}

void CityAnswers::SetVipShopBuilding() {
    if (CityView* view = CityView::Current()) view->SetVipShopBuilding();
}

std::int32_t CityAnswers::ActiveMarchesCapacity(std::int32_t castleLevel) const {
    const auto& requirements = Game::Instance().m_Requirements;
    if (!requirements) return 0;
    // A level whose row leaves the capacity out reads as -1: no slot from it.
    return std::max(requirements->BuildRequirementsData().GetActiveMarchesCapacity(castleLevel), 0);
}

// Both a missing table and a negative entry give 0: a stored -1 becomes max(-1, 0) = 0, while 5
// stays 5.
std::int32_t CityAnswers::EmbassyReinforceCapacity(std::int32_t embassyLevel) const {
    const auto& requirements = Game::Instance().m_Requirements;
    return requirements
               ? std::max(requirements->BuildRequirementsData().GetEmbassyReinforceCapacity(embassyLevel), 0)
               : 0;
}

std::int32_t CityAnswers::ScoutCost(std::int32_t watchtowerLevel) const {
    const auto& requirements = Game::Instance().m_Requirements;
    return requirements ? std::max(requirements->BuildRequirementsData().GetScoutCost(watchtowerLevel), 0)
                        : 0;
}

// The modal is shown first and filled afterwards, because ShowScreen supplies the instance to
// fill. The record is a local that ends with this call, so a reference to it must not be kept
// beyond SetForAllianceResearch.
void CityAnswers::ShowAllianceResearchStats(const AllianceResearch& research, bool isExpertise,
                                            const std::string& bonusEquivalent, bool forced) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr || !screens->HasScreen(UIModalStats::kScreenName)) return;
    auto* stats = dynamic_cast<UIModalStats*>(screens->ShowScreen(UIModalStats::kScreenName, forced));
    if (stats == nullptr) return;
    const StatsAllianceResearch record(research, isExpertise, bonusEquivalent);
    stats->SetForAllianceResearch(record);
}

void CityAnswers::ShowResourceTroveStats() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr || !screens->HasScreen(UIModalStats::kScreenName)) return;
    if (auto* stats = dynamic_cast<UIModalStats*>(screens->ShowScreen(UIModalStats::kScreenName, false)))
        stats->SetForResourceTrove();
}

std::optional<std::int32_t> CityAnswers::ShownBuildingLevel(std::int32_t buildingType) const {
    CityView* city = CityView::Current();
    const std::optional<std::int32_t> tile =
        city != nullptr ? city->GetBuildingTileId(buildingType) : std::nullopt;
    // This also covers a missing view: the tile is then empty, so city is known to be non-null
    // below.
    if (!tile) return std::nullopt;
    const auto& buildings = city->CityBuildings();
    // The id is checked against the list before it is used as an index: with 40 entries, 0 to 39
    // pass and 40 gives none. An entry in range may still be null, which also gives none.
    if (*tile < 0 || static_cast<std::size_t>(*tile) >= buildings.size() ||
        !buildings[static_cast<std::size_t>(*tile)])
        return std::nullopt;
    return buildings[static_cast<std::size_t>(*tile)]->Level();
}

void CityAnswers::SetWatchtowerFX(std::int32_t tileId, bool isActive) {
    CityView* city = CityView::Current();
    if (UICityTileComponent* component = city != nullptr ? city->GetCityTileScript(tileId) : nullptr) {
        component->SetWatchtowerFX(isActive);
    }
}

void CityAnswers::SetCityViewVisible(bool visible) {
    if (CityView* view = CityView::Current()) view->SetIsVisible(visible);
}

bool CityAnswers::BuildingsMaxLevelReached() const {
    return building_indicators::BuildingsMaxLevelReached();
}

void CityAnswers::HighlightBuilding(std::int32_t buildingType, std::int32_t maxLevel) {
    building_indicators::HighlightBuilding(buildingType, maxLevel);
}

void CityAnswers::HighlightAndCenterOnVeldtrek() {
    if (CityView* view = CityView::Current()) view->HighlightAndCenterOnVeldtrek();
}

void CityAnswers::FindEmptyTile(std::int32_t buildingType) {
    if (CityView* view = CityView::Current()) view->FindEmptyTile(buildingType);
}

// A negative tile number means that no tile was found. The highlight is set before the script is
// looked up, so a null result does not prove that nothing was highlighted. The tile's own tutorial
// highlight comes on top of the view's.
SceneObject* CityAnswers::FindEmptyTileForTutorial(std::int32_t buildingType) {
    CityView* view = CityView::Current();
    if (view == nullptr) return nullptr;
    const std::int32_t tileNo = view->GetEmptyTileNo(buildingType);
    if (tileNo < 0) return nullptr;
    view->HighlightTile(tileNo, false);
    UICityTileComponent* tile = view->GetCityTileScript(tileNo);
    if (tile == nullptr) return nullptr;
    tile->HighlightCityTileOnTutorial();
    return &tile->Object();
}

// Differs from the empty-tile search in that absence comes as an empty optional, not a negative
// number, and only the view's highlight is applied.
SceneObject* CityAnswers::BuildingTileForTutorial(std::int32_t buildingType) {
    CityView* view = CityView::Current();
    if (view == nullptr) return nullptr;
    const std::optional<std::int32_t> tileNo = view->GetBuildingTileId(buildingType);
    if (!tileNo) return nullptr;
    view->HighlightTile(*tileNo, false);
    UICityTileComponent* tile = view->GetCityTileScript(*tileNo);
    return tile != nullptr ? &tile->Object() : nullptr;
}

SceneObject* CityAnswers::CityViewObject() const {
    CityView* view = CityView::Current();
    return view != nullptr ? &view->Object() : nullptr;
}

}  // namespace bluegray
