/*
 * Carries out the player's building actions and applies the server's timer and finish pushes. An
 * action becomes a routine on the main-scene controller's host; those that work on a tile copy the
 * active tile before their first wait, send their request and settle the state by the reply. An
 * instant build is shown before its reply and taken back on a refusal, while a timed start and a
 * demolition change nothing until they are accepted. The model's buildings,
 * GameManager::buildingTiles and the drawn tiles describe the same city, so a finished change is
 * written to all three.
 */
#include "city/construction/construction_operations.hpp"

#include <algorithm>
#include <exception>

#include "city/construction/building_requests.hpp"
#include "city/construction/city_display.hpp"
#include "city/model/buildings.hpp"
#include "city/model/city_bonuses.hpp"
#include "city/model/city_items.hpp"
#include "city/model/city_json.hpp"
#include "city/model/game_buildings.hpp"
#include "city/model/instant_build_costs.hpp"
#include "city/model/requirements.hpp"
#include "city/ports/city_alliance_port.hpp"
#include "city/ports/city_hud_port.hpp"
#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_services_port.hpp"
#include "city/ports/city_store_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "items/ports/black_market_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

// The castle stands on this tile, and the castle-only effects below are chosen by the tile, not by
// the building type.
constexpr std::int32_t kCastleTile = 0;

CityServicesPort& Services() {
    return Ports::Get<CityServicesPort>();
}

// Hands the routine over to the main-scene controller's host, which runs it from then on. Without
// a host it is not handed on, and the log names the action that was lost.
void Start(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[city] {}: no routine host (no main-scene controller)", what);
        return;
    }
    host->StartRoutine(std::move(routine));
}

// The city animates in this product while the device's city animations are on.
bool CityAnimates() {
    return ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv() && Services().CityAnimationsEnabled();
}

// The building on the tile, or null both for an empty tile and for an id outside the list. With 40
// tiles, -1 and 40 give null, so callers need no range check of their own.
std::shared_ptr<Building> ShownOn(std::int32_t tile) {
    const auto& tiles = GameManager::buildingTiles;
    return tile >= 0 && static_cast<std::size_t>(tile) < tiles.size() ? tiles[static_cast<std::size_t>(tile)]
                                                                      : nullptr;
}

// A null building empties the tile; an id outside the list is ignored.
void SetShown(std::int32_t tile, std::shared_ptr<Building> building) {
    auto& tiles = GameManager::buildingTiles;
    if (tile >= 0 && static_cast<std::size_t>(tile) < tiles.size())
        tiles[static_cast<std::size_t>(tile)] = std::move(building);
}

// Takes out one entry at most, the counterpart of the one that SetUpgradeTimer adds for a timer.
// With 4, 7, 4 in the list, removing 4 leaves 7, 4; a tile that is not listed changes nothing.
void RemoveBuildingTile(std::int32_t tile) {
    auto& list = GameManager::currentlyBuildingTileId;
    if (const auto found = std::find(list.begin(), list.end(), tile); found != list.end()) list.erase(found);
}

// Without a notification widget the message is dropped, so nothing may depend on its having been
// shown.
void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

// The level is passed separately because a refused instant build names the previous level while
// its building object already carries the new one.
std::string LevelText(const Building& building, std::int32_t level) {
    return building.Name() + " " + texts::Term("Level") + " " + std::to_string(level);
}

// Used for the event log only: the instant build request carries no price. Before the cost table
// is loaded the logged price is 0.
std::int32_t GoldNeeded(std::int32_t realTime) {
    const auto& costs = Game::Instance().m_InstantBuildCosts;
    return costs ? costs->getGoldNeeded(realTime) : 0;
}

// Only raises flags. StartCreateBuilding calls it once the start is accepted, so a flag is already
// up while the first building of its kind is still under construction. Kinds outside the switch
// have no flag; one added here also needs its case in UndoNewBuilding, which lowers them.
void SetPresenceFlag(std::int32_t type) {
    Game& game = Game::Instance();
    switch (type) {
        case BuildingsTypes::STOREHOUSE:
            game.hasStorehouseBuilding = true;
            break;
        case BuildingsTypes::UNIVERSITY:
            game.hasUniversityBuilding = true;
            break;
        case BuildingsTypes::WATCHTOWER:
            game.hasWatchtowerBuilding = true;
            break;
        case BuildingsTypes::MARKETPLACE:
            game.hasMarketplaceBuilding = true;
            break;
        case BuildingsTypes::GOLD_MINE:
            game.hasGoldMineBuilding = true;
            break;
        case BuildingsTypes::EMBASSY:
            game.hasEmbassyBuilding = true;
            break;
        case BuildingsTypes::HALL_OF_WAR:
            game.hasHallOfWarBuilding = true;
            break;
        default:
            break;
    }
}

// The castle reached the black market's level: new offers are asked for in the background.
void RequestNewBlackMarketItem() {
    Ports::Get<BlackMarketPort>().RequestNewBlackMarketItem(true);
}

// The growth-fund and resource-trove notices a castle level may raise.
void CastleNotices(std::int32_t level) {
    // The level is held at 0 or more before the unsigned cast, so -1 looks up 0 and not a huge
    // number. Both notices are only raised here, never cleared.
    if (Ports::Get<CityStorePort>().IsGrowthEventActive() && !GameManager::playerHasGrowthFundPack &&
        Game::GrowthFundLevelDefinition.contains(static_cast<std::uint32_t>(std::max(level, 0)))) {
        Game::ShouldShowGrowthFundNotification = true;
    }
    if (Game::IsResourceTroveAvailable()) Game::ShouldShowResourceTroveNotification = true;
}

// activeTileId is -1 until the player has chosen a tile: a request for it would name no tile.
bool RefusedTile(std::int32_t tile, const char* what) {
    // True means refused, and the calling routine then ends at once. Tile 0, the castle, is a
    // valid choice and passes.
    if (tile >= 0) return false;
    log::Error("[city] {}: no tile chosen (tile {}); nothing sent", what, tile);
    return true;
}

// True only for a registered screen whose object still exists and is active in the hierarchy;
// without a screen manager, or under an unknown name, the answer is false.
bool IsScreenActive(const char* name) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return false;
    const auto found = screens->Screens().find(name);
    return found != screens->Screens().end() && found->second.Get() != nullptr &&
           found->second->Object().ActiveInHierarchy();
}

// The model after a refused instant build on a tile that was empty: the building goes again, and
// what it had added with it (a barracks' training capacity, a presence flag, a highest level).
void UndoNewBuilding(std::int32_t tile, const std::shared_ptr<Building>& building) {
    Game& game = Game::Instance();
    if (tile < 0 || static_cast<std::size_t>(tile) >= game.m_Buildings.size()) return;
    auto& slot = game.m_Buildings[static_cast<std::size_t>(tile)];
    if (slot != building) return;  // something else has taken the tile since
    // The slot is emptied before anything is counted, so the highest level below is found without
    // the refused building.
    slot = nullptr;
    GameBuildings buildings(game);
    const std::int32_t type = building->Type();
    if (type == BuildingsTypes::BARRACKS && game.m_Requirements) {
        // The capacity is unsigned, so taking 500 from 300 would wrap around to a huge number; the
        // result stops at 0 instead. Taking 500 from 800 leaves 300.
        const std::uint32_t capacity =
            game.m_Requirements->BuildRequirementsData().GetCapacity(type, building->Level());
        game.m_TrainCapacity = game.m_TrainCapacity > capacity ? game.m_TrainCapacity - capacity : 0;
    }
    // A flag stays up while another building of the kind stands, so a refused second embassy does
    // not hide the first.
    const bool another = buildings.HasBuildingBuilt(type);
    switch (type) {
        case BuildingsTypes::STOREHOUSE:
            game.hasStorehouseBuilding = another;
            break;
        case BuildingsTypes::UNIVERSITY:
            game.hasUniversityBuilding = another;
            break;
        case BuildingsTypes::WATCHTOWER:
            game.hasWatchtowerBuilding = another;
            break;
        case BuildingsTypes::MARKETPLACE:
            game.hasMarketplaceBuilding = another;
            break;
        case BuildingsTypes::GOLD_MINE:
            game.hasGoldMineBuilding = another;
            break;
        case BuildingsTypes::EMBASSY:
            game.hasEmbassyBuilding = another;
            break;
        case BuildingsTypes::HALL_OF_WAR:
            game.hasHallOfWarBuilding = another;
            break;
        default:
            break;
    }
    // The maximum is searched anew because the stored one may come from the refused building. With
    // no other building of the kind the entry is erased, so the kind is absent from the map and
    // not present with level 0.
    std::int32_t highest = 0;
    for (const auto& b : game.m_Buildings) {
        if (b && b->Type() == type) highest = std::max(highest, b->Level());
    }
    if (highest > 0) {
        game.m_BuildingsMaxLevel[type] = highest;
    } else {
        game.m_BuildingsMaxLevel.erase(type);
    }
}

// The highest level of a kind after an upgrade was taken back.
void RecomputeHighestLevel(std::int32_t type) {
    Game& game = Game::Instance();
    std::int32_t highest = 0;
    for (const auto& b : game.m_Buildings) {
        if (b && b->Type() == type) highest = std::max(highest, b->Level());
    }
    // Assigned outright, since the stored value may be the level that was just taken back: with
    // buildings at 4 and 6 after a refused step from 6 to 7, the result is 6.
    game.m_BuildingsMaxLevel[type] = highest;
}

}  // namespace

// In seconds. A known VIP allowance of 10 minutes gives 600 and a negative one gives 0; only when
// the store port has no value does the limit fall back to 300.
std::int32_t ConstructionOperations::FreeCompletionLimit() {
    const auto minutes = Ports::Get<CityStorePort>().VipFreeSpeedUpMinutes();
    return minutes ? std::max(*minutes, 0) * 60 : 300;
}

void ConstructionOperations::CreateBuilding(std::int32_t buildingType) {
    Start(StartCreateBuilding(buildingType), "CreateBuilding");
}

void ConstructionOperations::InstantBuild(std::int32_t buildingType) {
    Start(StartInstantBuild(buildingType), "InstantBuild");
}

void ConstructionOperations::InstantDemolish() {
    Start(IInstantDemolish(), "InstantDemolish");
}

// The item id and the callback are moved into the routine, because the reply comes long after this
// call has returned.
void ConstructionOperations::UseCastleSkin(std::optional<std::string> itemId,
                                           std::function<void(bool)> callback) {
    Start(IUseCastleSkin(std::move(itemId), std::move(callback)), "UseCastleSkin");
}

void ConstructionOperations::LogBuildingUpgrade(std::int32_t buildingId) {
    if (GameManager* controller = GameManager::Instance()) {
        JsonObject parameters;
        parameters["building"] = buildingId;
        controller->LogMetric("openUpgradeWindow", parameters);
    }
}

// Asks for a timed construction or upgrade. The reply's upgradeTimer decides what is shown: level
// 1 is a new building, a higher level an upgrade of the one standing there.
Routine ConstructionOperations::StartCreateBuilding(std::int32_t buildingType) {
    Response response;
    // Copied before the wait: the player may choose another tile while the request is under way,
    // and the reply still belongs to this one.
    const std::int32_t tile = GameManager::activeTileId;
    if (RefusedTile(tile, "CreateBuilding")) co_return;
    // 0 means that no builder is free, and the routine ends without a request. Otherwise the same
    // slot goes into the request and later into the timer.
    const std::int32_t slot = GameBuildings::Of().GetFreeBuilder();
    if (slot == 0) co_return;
    co_await BuildingRequests::CreateBuilding(response, tile, buildingType, slot);

    // Made without a tile, as it serves only for the log and for drawing a new building;
    // SetUpgradeTimer makes its own object for the tile list.
    const std::shared_ptr<Building> building = BuildingFactory::make(buildingType, -1);
    const std::shared_ptr<Building> shown = ShownOn(tile);
    // Logged before the reply code is checked, so refused starts are recorded too. The level is
    // the one standing on the tile, 0 when it is empty.
    Services().Log_StartBuild(building->StringId(), "Level " + std::to_string(shown ? shown->Level() : 0));
    if (response.Code() != Response::OK) co_return;

    Services().CountValuePlayerEvent("startUpgrade");
    UIWindow::ShowClean(nullptr, true, true);
    const JsonNode* timerNode = city_json::Member(&response.Message(), "upgradeTimer");
    if (timerNode != nullptr && timerNode->is_object()) {
        auto timer = std::make_shared<UpgradeBuildingTimer>(*timerNode, static_cast<std::uint8_t>(slot));
        SetUpgradeTimer(timer);
        // This must follow SetUpgradeTimer, which draws the tile as unfinished: a new building is
        // drawn again as finished, with the scaffolding around it. For an upgrade that drawing
        // stays, and the builder agents are sent, which also brings the scaffolding.
        if (timer->m_Level == 1) {
            city_display::SetBuildingTile(building, timer->m_TileId, true, true);
            if (CityAnimates()) city_display::SetScaffolding(tile);
        } else if (CityAnimates()) {
            city_display::SendBuilderAgents(tile);
        }
    } else if (CityAnimates()) {
        city_display::SetScaffolding(tile);
    }
    SetPresenceFlag(buildingType);
}

// Shows the result at once and asks the server afterwards. The state before the change is
// therefore read first and kept in locals, as the way back after a refusal depends on it.
Routine ConstructionOperations::StartInstantBuild(std::int32_t buildingType) {
    Response response;
    const std::int32_t tile = GameManager::activeTileId;
    if (RefusedTile(tile, "InstantBuild")) co_return;
    const std::shared_ptr<Building> shown = ShownOn(tile);
    // Remembered now because ApplyInstantBuild fills the tile; after the wait this decides between
    // emptying it and restoring the old level.
    const bool wasEmpty = shown == nullptr;
    // A building at level 4 gives previousLevel 4 and level 5. For an empty tile both are 1, and
    // previousLevel then serves only the error message.
    const std::int32_t previousLevel = wasEmpty ? 1 : shown->Level();
    const std::int32_t level = wasEmpty ? 1 : shown->Level() + 1;

    const Game& game = Game::Instance();
    const std::int32_t baseTime = game.m_Requirements
                                      ? game.m_Requirements->GetTimeNeeded(
                                            Requirements::RequirementType::Construction, buildingType, level)
                                      : 0;
    const std::shared_ptr<Building> building = BuildingFactory::make(buildingType, tile);
    if (baseTime < 0) {
        // A level without a construction time is a configuration error: it would pass as free.
        const std::string text = "[city] the configuration gives building type " +
                                 std::to_string(buildingType) + " level " + std::to_string(level) +
                                 " no construction time; it cannot be built";
        log::Error("{}", text);
        CrashReporter::Instance().RecordException(text);
        Toast(texts::Term("Error"), LevelText(*building, level) + " " + texts::Term("ActionNotCompleted"),
              "construction_icon");
        co_return;
    }
    const std::int32_t realTime = city_bonuses::NewConstructionRealTime(baseTime);
    // Both sides are seconds and the limit itself counts as free: with 300, a time of 300 is free
    // and 301 is not.
    const bool isFree = realTime <= FreeCompletionLimit();
    ApplyInstantBuild(building, level, realTime, tile);

    co_await BuildingRequests::InstantBuild(response, tile, buildingType, level, realTime, isFree);

    // An OK code alone is not enough: without a building member in the reply the change is taken
    // back like a refusal.
    const bool built =
        response.Code() == Response::OK && city_json::Member(&response.Message(), "building") != nullptr;
    if (SoundManager* sound = SoundManager::Existing()) sound->PlayBuildingPlacementSound();
    if (built) {
        // Only a finished build counts, as the construction start counts accepted starts only: a
        // refusal or a lost connection bought nothing.
        Services().CountValuePlayerEvent("instantBuild");
        ShowBuildingCompleted(*building);
        if (CityAnimates()) city_display::SetScaffolding(tile);
        co_return;
    }
    if (wasEmpty) {
        // Nothing stood here before: the tile goes back to empty and the model forgets the building.
        UndoNewBuilding(tile, building);
        if (ShownOn(tile) == building) SetShown(tile, nullptr);
        city_display::SetTileEmpty(tile);
    } else {
        // A new object at the old level, so that the model gives back what the upgrade added.
        auto restored = BuildingFactory::make(buildingType, tile);
        ApplyInstantBuild(restored, previousLevel, realTime, tile);
        // Comes after the restore, because it reads the levels from the model and must find the
        // old one there.
        RecomputeHighestLevel(buildingType);
    }
    Toast(texts::Term("Error"), LevelText(*building, previousLevel) + " " + texts::Term("ActionNotCompleted"),
          "construction_icon");
}

// Serves both the instant build and its way back after a refusal. The building should be a fresh
// object, since its level is overwritten and the tile list and the model then receive it.
void ConstructionOperations::ApplyInstantBuild(const std::shared_ptr<Building>& building,
                                               std::int32_t buildingLevel, std::int32_t realTime,
                                               std::int32_t tileId) {
    if (!building) return;
    // Set first, because AddBuilding and the drawing below are given only the object and no level
    // of their own.
    building->Level(buildingLevel);
    SetShown(tileId, building);
    Services().Log_InstantBuild(building->StringId(), "Level " + std::to_string(buildingLevel),
                                GoldNeeded(realTime));
    GameBuildings::Of().AddBuilding(building);
    city_display::SetBuildingTile(building, tileId, true, false);
    if (tileId == kCastleTile) {
        // Tested for equality so that only the step to 6 counts: a castle built from 5 to 6 brings
        // the market, and one from 6 to 7 does not ask again.
        if (buildingLevel == 6) {
            city_display::SetUrbanMarketBuilding();
            RequestNewBlackMarketItem();
        }
        CastleNotices(buildingLevel);
        Ports::Get<CityStorePort>().CheckForCastleWelcomePack(buildingLevel);
    }
    if (!IsScreenActive("Rate App Modal")) UIWindow::ShowClean(nullptr, true, true);
}

Routine ConstructionOperations::IInstantDemolish() {
    Response response;
    const std::int32_t tile = GameManager::activeTileId;
    if (RefusedTile(tile, "InstantDemolish")) co_return;
    // Held by its own shared pointer, so the type can still be read after the waits below,
    // whatever has become of the tile.
    const std::shared_ptr<Building> building = GameBuildings::Of().GetBuilding(tile);
    // A kind that may not be demolished is not asked for: the server would refuse it.
    const auto& requirements = Game::Instance().m_Requirements;
    if (!building || !requirements || !requirements->BuildRequirementsData().CanDemolish(building->Type())) {
        log::Warn("[city] tile {} holds no building that may be demolished", tile);
        co_return;
    }
    // The reinforcements are sent home while the embassy still stands; the demolition request goes
    // out only after that routine has ended.
    if (building->Type() == BuildingsTypes::EMBASSY) {
        co_await Ports::Get<CityMarchesPort>().SendReinforcementsHome();
    }
    co_await BuildingRequests::InstantDemolish(tile, response);
    // Only an accepted demolition removes the building; a refusal or a lost connection keeps it.
    if (response.Code() != Response::OK) co_return;
    if (building && building->Type() == BuildingsTypes::WATCHTOWER)
        Ports::Get<CityHudPort>().HideIncomingMarchesButton();
    // The model, the tile list and the drawn tile are cleared together; leaving one out would keep
    // the building alive for the code that reads it.
    GameBuildings::Of().DemolishBuilding(tile);
    SetShown(tile, nullptr);
    city_display::SetTileEmpty(tile);
    Services().Log_ActionCityView("Demolish", "Instant Demolish OK button");
    UIWindow::ShowClean(nullptr, true, true);
}

Routine ConstructionOperations::IUseCastleSkin(std::optional<std::string> itemId,
                                               std::function<void(bool)> callback) {
    Response response;
    // The block lasts for the request only and is lifted whatever the reply code, before the
    // callback runs, so a refusal does not leave the interface blocked.
    InterfaceBlocking::Instance().BlockUI("");
    co_await BuildingRequests::UseCastleSkin(itemId, response);
    InterfaceBlocking::Instance().UnBlockUI("");
    const bool accepted = response.Code() == Response::OK;
    // Called for a refusal or a lost connection as well, with false; an empty callback is allowed.
    if (callback) callback(accepted);
    if (accepted) Toast(texts::Term("Success"), texts::Term("ChangeSkinConfirmationDescription"), "_empty");
}

// Puts a running construction in place: the timer goes into its builder slot, the tile into the
// list of tiles being built, and the building is drawn unfinished.
void ConstructionOperations::SetUpgradeTimer(const std::shared_ptr<UpgradeBuildingTimer>& timer) {
    if (!timer) return;
    Game& game = Game::Instance();
    auto& held = game.m_buildingTimers[timer->m_Index];
    // A slot holds one timer, so the earlier one is expired before the new one takes its place.
    if (held) held->ExpireTimer();
    held = timer;
    const std::int32_t tile = timer->m_TileId;
    GameManager::currentlyBuildingTileId.push_back(tile);
    auto building = BuildingFactory::make(timer->m_TypeId, tile);
    // The timer's level is the one being built towards, the same that OnFinishUpgradeTimer gives
    // the building at the end. In an upgrade from 4 to 5, 5 is drawn as unfinished while the tile
    // list still holds 4.
    building->Level(timer->m_Level);
    if (!ShownOn(tile)) SetShown(tile, building);  // an existing building keeps its level until the end
    city_display::SetBuildingTile(building, tile, false, false);
    Ports::Get<HudPort>().DisplayTimer(timer);
}

void ConstructionOperations::OnRefreshTimerUpdate(const std::shared_ptr<UpgradeBuildingTimer>& timer,
                                                  const JsonNode& data) {
    if (!timer) return;
    const JsonNode* left = city_json::Member(&data, "time_left");
    const JsonNode* real = city_json::Member(&data, "real_time");
    // Absent values are 1 second, so a refresh without them never ends a timer.
    const std::int32_t timeLeft = left ? city_json::Int(left, "time_left") : 1;
    const std::int32_t realTime = real ? city_json::Int(real, "real_time") : 1;
    Ports::Get<CityAlliancePort>().UpdateUserHelp(timer->GetStringType(), timer->m_TypeId, timer->m_Level,
                                                  data);
    timer->TimeLeft(timeLeft);
    timer->RealTime(realTime);
    // Reached only when the push itself carried a time_left of 0 or less, as an absent one has
    // become 1 above.
    if (timeLeft <= 0) UIWindow::ShowClean(nullptr, true, true);
}

// Ends one construction: the builder slot and the tile's list entry are released whatever the tile
// shows, and the building is then raised to the timer's level.
void ConstructionOperations::OnFinishUpgradeTimer(const std::shared_ptr<UpgradeBuildingTimer>& timer,
                                                  const JsonNode& data) {
    if (!timer) return;
    Game& game = Game::Instance();
    GameBuildings::Of(game).FreeUpgradeTimer(timer->m_Index);
    InterfaceBlocking::Instance().UnBlockUI("");
    const std::int32_t tile = timer->m_TileId;
    RemoveBuildingTile(tile);
    // SetUpgradeTimer puts a building on an empty tile, so one that is empty now may have been
    // cleared since, for example by a demolition. It then gets no building, but the resources
    // below are still taken over.
    if (ShownOn(tile)) {
        // The object on the tile may still hold the old level, so a new one with the reached level
        // replaces it in the tile list and the model.
        auto building = BuildingFactory::make(timer->m_TypeId, tile);
        building->Level(timer->m_Level);
        SetShown(tile, building);
        GameBuildings::Of(game).AddBuilding(building);
        city_display::SetBuildingTile(building, tile, true, false);
        ShowBuildingCompleted(*building);
        city_display::SetFreeButton(tile, false);
        city_display::NotifyTileUpdate(tile);
        if (tile == kCastleTile) {
            if (building->Level() == 6) {
                city_display::SetUrbanMarketBuilding();
                RequestNewBlackMarketItem();
            }
            Ports::Get<CityStorePort>().CheckForCastleWelcomePack(building->Level());
            CastleNotices(building->Level());
        }
    }
    if (const JsonNode* resource = city_json::Member(&data, "resource")) {
        // Done last and guarded, so an unreadable resource costs only the resource update and not
        // the finished building.
        try {
            game.setResource(std::make_shared<Resource>(*resource));
        } catch (const std::exception& e) {
            log::Warn("[city] the finished construction's resource could not be read: {}", e.what());
        }
    }
}

void ConstructionOperations::OnFinishUpgradeAllBuildings(const JsonNode& data) {
    // Lifted before the data is checked, so that malformed data cannot leave the interface
    // blocked.
    InterfaceBlocking::Instance().UnBlockUI("");
    if (!data.is_array()) {
        log::Warn("[city] \"onRefreshBuildings\" is not an array; nothing finished");
        return;
    }
    Game& game = Game::Instance();
    // Elements are applied in their order: a tile named twice, with level 5 and then 6, ends up
    // showing 6.
    for (const JsonNode& element : data.as_array()) {
        const UpgradeBuildingData finished(&element);
        RemoveBuildingTile(finished.TileId);
        auto building = BuildingFactory::make(finished.TypeId, finished.TileId);
        building->Level(finished.Level);
        // Set without asking what the tile shows, unlike the finish of a single timer, so a
        // finished building also appears on an empty tile.
        SetShown(finished.TileId, building);
        GameBuildings::Of(game).AddBuilding(building);
        city_display::SetBuildingTile(building, finished.TileId, true, false);
        ShowBuildingCompleted(*building);
        city_display::SetFreeButton(finished.TileId, false);
        if (finished.TileId == kCastleTile) {
            // A range and not equality with 6, so a castle that arrives at 8 in one element still
            // gets its offers and loses the beginner teleports. The same happens again for later
            // elements above 5.
            if (finished.Level > 5) {
                RequestNewBlackMarketItem();
                city_items::RemoveBeginnerTeleports();
            }
            CastleNotices(finished.Level);
        }
    }
}

void ConstructionOperations::ShowBuildingCompleted(const Building& building) {
    Toast(texts::Term("BuildingCompleted"), LevelText(building, building.Level()), "construction_icon");
}

}  // namespace bluegray
