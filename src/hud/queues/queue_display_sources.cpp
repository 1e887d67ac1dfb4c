/*
 * Answers what the queue displays ask about the game, and carries out the actions their rows lead
 * to. Each answer is worked out afresh, from the shared Game model or from a port looked up at the
 * time of the call, so nothing here can go stale and the object holds no state of its own. Callers
 * reach it through Current(), which prefers an installed replacement to the built-in defaults.
 * GameManager, ScreenManager and UINotification may be absent; the calls that need them then do
 * nothing or answer false. ShowBuilding is the one action that can spread over several frames, as
 * a routine on the game controller's host.
 */
#include "hud/queues/queue_display_sources.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <system_error>

#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_view_port.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "hud/ports/hud_rally_windows_port.hpp"
#include "hud/ports/hud_tavern_port.hpp"
#include "items/ports/item_ads_port.hpp"
#include "items/ports/item_vip_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/march_records.hpp"
#include "model/state/quest_records.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "ui/ports/alliance_help_port.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/city_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/research_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

// The tiles GetBuildingTileId walks, 0 to 52. It indexes m_Buildings without a bounds check of its
// own, so this must not exceed that container's size.
constexpr std::size_t kCityTiles = 53;

// A missing node, an empty object or array, and a plain value such as a number all count as empty.
// Only the presence of entries is tested: an object whose single entry holds a count of 0 is still
// non-empty.
bool NonEmpty(const std::shared_ptr<JsonNode>& json) {
    if (!json) return false;
    if (const JsonObject* object = json->if_object()) return !object->empty();
    if (const JsonArray* array = json->if_array()) return !array->empty();
    return false;
}

// May be null, so callers test the result before using it.
ScreenManager* Screens() {
    return ScreenManager::Instance();
}

}  // namespace

// The hook is read on each call, so a replacement takes effect from the next Current() on, while a
// reference kept from earlier still points at the old object. The defaults are built on the first
// call and live until the process ends.
QueueDisplaySources& QueueDisplaySources::Current() {
    static QueueDisplaySources defaults;
    return Installed.Get() != nullptr ? *Installed.Get() : defaults;
}

std::int32_t QueueDisplaySources::NrOfBuilders() const {
    return Ports::Get<BuildingsPort>().NrOfBuilders();
}

bool QueueDisplaySources::BuildingsMaxLevelReached() const {
    return Ports::Get<CityViewPort>().BuildingsMaxLevelReached();
}

// The work may have to wait for the view to change, so it runs as a routine and needs an active,
// enabled component to carry it. Without one the request is logged and dropped, not queued for
// later.
void QueueDisplaySources::ShowBuilding() {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr || !host->IsActiveAndEnabled()) {
        log::Warn("[queues] no routine host to show the building to build");
        return;
    }
    host->StartRoutine(IShowBuilding());
}

// The routine's frame holds only a raw pointer to this object, so an installed replacement must
// outlive the start of the routine, where IsCityViewActive() is still called on it.
Routine QueueDisplaySources::IShowBuilding() {
    if (!GameManager::HasInstance()) co_return;
    std::shared_ptr<CityQuest> quest;
    // The first Build quest in list order decides. If it turns out to have no requirement or an
    // unreadable building kind, the routine ends without trying a later Build quest.
    for (const auto& candidate : GameManager::Instance()->cityQuests) {
        if (candidate && candidate->QuestCategory == CityQuest::Category::Build) {
            quest = candidate;
            break;
        }
    }
    if (!quest || !quest->Requirements) co_return;
    // The building kind is written as a number in the requirement's text; anything else names no
    // building.
    const std::string& what = quest->Requirements->WhatText();
    std::int32_t type = 0;
    const auto [end, error] = std::from_chars(what.data(), what.data() + what.size(), type);
    // Both tests are needed: "12" passes, "12a" parses as 12 but stops before the end, and an
    // empty text or a number too large for 32 bits sets the error.
    if (error != std::errc() || end != what.data() + what.size()) {
        log::Warn("[queues] the build quest {} names no building kind (\"{}\")", quest->ID, what);
        co_return;
    }
    // Kind and level are plain copies by now, so the highlight after the wait does not depend on
    // the quest list staying the same.
    const std::int32_t level = quest->Requirements->Level;
    // With the city already shown the highlight follows at once, with no wait.
    if (!IsCityViewActive() && GameManager::HasInstance()) {
        GameManager::Instance()->SwitchGameView();
        co_await WaitSeconds{0.5};
    }
    Ports::Get<CityViewPort>().HighlightBuilding(type, level);
}

void QueueDisplaySources::GoToGathering(std::uint64_t gatheringId) {
    if (!GameManager::HasInstance()) return;
    for (const auto& gathering : GameManager::Instance()->PlayerGatheringsInfo()) {
        if (!gathering || gathering->GatheringId != gatheringId) continue;
        const GridVector at = gathering->GridPosition();
        // The map is addressed in display coordinates, while the kingdom is derived from the
        // original position below; passing the converted position there would convert it twice.
        // Fractions are cut towards zero, so 12.7 becomes 12.
        const GridVector shown = KingdomsHandler::GetDisplayGridPosition(at);
        Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(std::trunc(shown.x)),
                                                 static_cast<int>(std::trunc(shown.y)),
                                                 KingdomsHandler::GetDisplayKingdomId(at));
        return;
    }
}

std::optional<std::int32_t> QueueDisplaySources::GetBuildingTileId(std::int32_t buildingType) const {
    const Game& game = Game::Instance();
    std::optional<std::int32_t> found;
    // Starts below zero so that a building at level 0 is still found. The strict comparison
    // further down keeps the earlier tile on a tie: levels 3, 7 and 7 on tiles 4, 9 and 20 give
    // tile 9.
    int best = -1;
    for (std::size_t tile = 0; tile < kCityTiles; ++tile) {
        const auto& building = game.m_Buildings[tile];
        if (!building || building->Type() != buildingType) continue;
        if (building->Level() > best) {
            best = building->Level();
            found = static_cast<std::int32_t>(tile);
        }
    }
    return found;
}

std::int32_t QueueDisplaySources::AvailableResearchesQueues() const {
    return Ports::Get<ResearchPort>().AvailableResearchesQueues();
}

// One research at level 9 of 10 is enough for false. Null entries and those with a maximum of 0
// are passed over.
bool QueueDisplaySources::ResearchesMaxLevelReached() const {
    for (const auto& research : Game::Instance().m_Researches) {
        if (research && research->maxLevel > 0 && research->level < research->maxLevel) return false;
    }
    return true;
}

bool QueueDisplaySources::HasInjuredTroops() const {
    return NonEmpty(Game::Instance().m_UserInjuredTroops);
}
bool QueueDisplaySources::HasImprisonedTroops() const {
    return NonEmpty(Game::Instance().UserImprisonedTroops);
}

bool QueueDisplaySources::HasTavernChests() const {
    return Ports::Get<HudTavernPort>().HasTavernChests();
}
bool QueueDisplaySources::IsTavernChestAvailableFree(TavernState::ChestKind kind) const {
    return Ports::Get<HudTavernPort>().IsTavernChestAvailableFree(kind);
}
bool QueueDisplaySources::NewTavernEnabled() const {
    return Ports::Get<HudTavernPort>().NewTavernEnabled();
}
void QueueDisplaySources::OpenTavernWindow() {
    Ports::Get<HudTavernPort>().OpenTavernWindow();
}

bool QueueDisplaySources::HasAllianceDonations() const {
    return Ports::Get<HudAllianceResearchPort>().HasAllianceDonations();
}

DonationChances QueueDisplaySources::AllianceDonationChances() const {
    return Ports::Get<HudAllianceResearchPort>().AllianceDonationChances();
}

void QueueDisplaySources::CancelDonationsTimer() {
    Ports::Get<HudAllianceResearchPort>().CancelDonationsTimer();
}

bool QueueDisplaySources::HasDonationsTimer() const {
    return Ports::Get<HudAllianceResearchPort>().HasDonationsTimer();
}

void QueueDisplaySources::StartDonationsTimer() {
    Ports::Get<HudAllianceResearchPort>().StartDonationsTimer();
}

void QueueDisplaySources::OpenAllianceResearchWindow() {
    Ports::Get<AlliancePort>().OpenAllianceResearchWindow();
}

// Before the player is loaded the answer is false.
bool QueueDisplaySources::IsInAlliance() const {
    const auto& user = Game::Instance().m_User;
    return user && user->IsInAlliance();
}

void QueueDisplaySources::RequestHelp(const std::shared_ptr<QueueTimer>& timer) {
    Ports::Get<AllianceHelpPort>().RequestHelp(timer, nullptr);
}

// Null entries are skipped, so there can be fewer rows than entries in the game's list; with no
// manager the result is empty.
std::vector<QueueReinforcement> QueueDisplaySources::ReinforcementsSent() const {
    std::vector<QueueReinforcement> rows;
    const auto& manager = Game::Instance().Reinforcements;
    if (!manager) return rows;
    for (const auto& sent : manager->ReinforcementsSent) {
        if (!sent) continue;
        QueueReinforcement row;
        row.WonderId = sent->WonderId;
        // WonderId decides which name is filled and the other stays empty. The wonder's term is
        // built from its type, not its id: type 2 looks up "WonderName2".
        if (sent->WonderId > 0) {
            row.WonderName = texts::Term(fmt::format("WonderName{}", sent->WonderType));
        } else {
            row.PlayerName = sent->PlayerDetails.Name;
        }
        row.Coordinates = KingdomsHandler::GetDisplayCoordinatesWithKingdomString(sent->Coordinates);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::int32_t QueueDisplaySources::ActiveMarchesCapacity() const {
    return Game::Instance().m_ActiveMarchesCapacity;
}

// Rallies are matched by pointer, not by id, so a separate copy of a listed rally counts as
// unlisted. A null rally matches nothing and ends at the hall of war too.
void QueueDisplaySources::OpenRallyDetails(const std::shared_ptr<Rally>& rally) {
    // A rally of the player's tables opens its details (the marches' window); any other opens
    // the hall of war's rally page with no kind chosen.
    Game& game = Game::Instance();
    for (auto* rallies : {&game.OffensiveRallies(), &game.DefensiveRallies()}) {
        for (const auto& [id, listed] : *rallies) {
            if (!rally || listed != rally) continue;
            // Selected before the window opens, so the selection is already in place for whatever
            // the opening reads.
            game.SelectedRally = listed;
            Ports::Get<HudRallyWindowsPort>().OpenRallyDetailsWindow(listed);
            return;
        }
    }
    // The building kind looked up in the city, not a tile number; the tile comes from
    // GetBuildingTileId and is made the active one before the window opens.
    constexpr std::int32_t kHallOfWar = 17;
    const auto tile = GetBuildingTileId(kHallOfWar);
    if (!tile) {
        log::Info("queue display: the city has no hall of war for the rally page");
        return;
    }
    GameManager::activeTileId = *tile;
    Ports::Get<CityMarchesPort>().OpenRallyWindowWithTab(0);
}

void QueueDisplaySources::OpenMarchMenu() {
    HideAllAndShow("March Menu");
}

// The timer is handed over before the screen is shown, so the screen never opens on the timer of
// an earlier request.
void QueueDisplaySources::OpenSpeedUpWindow(const std::shared_ptr<QueueTimer>& timer) {
    Ports::Get<ItemsPort>().SetSpeedupTimer(timer);
    ShowScreen(items_screens::SpeedUps, false);
}

// The fallback applies only when the port gives no value; an answer of 0 minutes is kept as 0.
std::int32_t QueueDisplaySources::FreeSpeedUpMinutes() const {
    constexpr std::int32_t kFreeSpeedUpMinutes = 5;
    return Ports::Get<ItemVipPort>().VipFreeSpeedUpMinutes().value_or(kFreeSpeedUpMinutes);
}

void QueueDisplaySources::UseFreeSpeedUp(const std::shared_ptr<QueueTimer>& timer) {
    Ports::Get<ItemsPort>().UseFreeSpeedUp(timer, nullptr);
}

bool QueueDisplaySources::CanShowVideoAd() const {
    // The outside services' answer: the interval since the last video has passed and a video is
    // ready, so that no indicator stands whose tap would show nothing.
    return Ports::Get<ItemAdsPort>().CanShowVideoAd();
}

std::int32_t QueueDisplaySources::VideoAdsMinTimer() const {
    return Game::Instance().VideoAdsMinTimer;
}

bool QueueDisplaySources::IsGameTutorialActive() const {
    return Ports::Get<TutorialPort>().IsTutorialActive();
}
bool QueueDisplaySources::IsGameTutorialCompleted() const {
    return Ports::Get<TutorialPort>().IsTutorialCompleted();
}
bool QueueDisplaySources::IsCityViewActive() const {
    return Ports::Get<GameControllerPort>().IsCityViewActive();
}
// Not the opposite of IsCityViewActive(): it asks a different object, and without a game manager
// it is false whatever the city view says.
bool QueueDisplaySources::IsMapViewActive() const {
    return GameManager::HasInstance() && GameManager::Instance()->isKingdomViewActive();
}
bool QueueDisplaySources::IsDsk() const {
    return ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk();
}

// The user is tested before the side is read, so this can be called while the game is still
// loading.
bool QueueDisplaySources::IsPlayerReady() const {
    const Game& game = Game::Instance();
    return game.GameLoaded && game.m_User && game.m_User->PlayerSide != PlayerSide::None;
}

bool QueueDisplaySources::GameLoaded() const {
    return Game::Instance().GameLoaded;
}
bool QueueDisplaySources::HasPlayer() const {
    return Game::Instance().m_User != nullptr;
}

// Without a game manager the metric is dropped, not held back for later.
void QueueDisplaySources::LogMetric(const std::string& name, const JsonObject& parameters) {
    if (GameManager::HasInstance()) GameManager::Instance()->LogMetric(name, parameters);
}

void QueueDisplaySources::ShowScreen(const std::string& name, bool force) {
    if (ScreenManager* screens = Screens()) screens->ShowScreen(name, force);
}

void QueueDisplaySources::HideAllAndShow(const std::string& name) {
    if (ScreenManager* screens = Screens()) screens->HideAllAndShow(name);
}

void QueueDisplaySources::Toast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

}  // namespace bluegray
