/*
 * Keeps the chest records in Game's TavernState and takes the free opening from the request to the
 * loot. Login data, pushes and collection replies all end in UpdateChest, which changes the record
 * and then shows its wait. Loot goes to a static function of the window class the flag picks,
 * while a refused opening raises OpeningFailed instead.
 */
#include "store/tavern/tavern_chests.hpp"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/net/request_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "items/ports/attribution_port.hpp"
#include "model/config/queue_timer.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "store/ports/store_windows.hpp"
#include "store/tavern/ui_window_tavern.hpp"
#include "store/tavern/ui_window_tavern_new.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::tavern {
namespace {

void ShowChestWait(const TavernChestState& chest) {
    // A chest without a running wait gets no timer in the queue display.
    if (chest.TimeLeft <= 0) return;
    Ports::Get<HudPort>().DisplayTimer(std::make_shared<TavernChestTimer>(chest.Kind, chest.IsAvailableFree(),
                                                                          chest.TimeLeft, chest.FullWait()));
}

}  // namespace

void ReadTavernState(const JsonNode& chests) {
    Game& game = Game::Instance();
    // The new state drops every chest held before, and it is set even when the data is no array,
    // so readers then find an empty state and not a null one.
    game.TavernState = std::make_shared<TavernState>();
    if (const JsonArray* crates = chests.if_array()) {
        for (const JsonNode& crate : *crates) UpdateChest(crate);
    }
}

void ReadLootCrates(const JsonNode& crates) {
    if (crates.is_array()) {
        ReadTavernState(crates);
    } else if (const JsonObject* object = crates.if_object()) {
        JsonArray chests;
        // Only the values are kept: {"a": X, "b": Y} is read like [X, Y], so the member names have
        // no influence on a chest's kind here.
        for (const auto& member : *object) chests.push_back(member.value());
        ReadTavernState(chests);
    }
}

void UpdateChest(const JsonNode& crate) {
    Game& game = Game::Instance();
    // A crate can come before any state exists; the state is then created with just that chest.
    if (!game.TavernState) game.TavernState = std::make_shared<TavernState>();
    ShowChestWait(game.TavernState->UpdateChest(crate));
}

void RequestCollectTavernChest(TavernState::ChestKind kind, std::function<void(Response)> done) {
    JsonObject body;
    body["type"] = static_cast<std::int32_t>(kind);
    try {
        RequestManager::Instance().Request("city.lootCratesHandler.collect", body, std::move(done));
    } catch (const std::exception& error) {
        log::Warn("[tavern] city.lootCratesHandler.collect not sent: {}", error.what());
        done(Response());
    }
}

void CollectTavernChest(TavernState::ChestKind kind, bool /*isMultiple*/) {
    RequestCollectTavernChest(kind, [](Response response) {
        Ports::Get<AttributionPort>().TrackEvent("collectTavernChest");
        // Leaves before the message is read, so nothing in a refusal's body can change a chest or
        // show loot.
        if (response.Code() != Response::OK) {
            log::Info("[tavern] the free opening was refused (code {})", response.Code());
            OpeningFailed.Invoke();
            return;
        }
        // The record is updated before the loot is handed over, so a window that reads the chest
        // on receiving the loot finds the new values.
        if (const JsonNode* crate = tolerant_json::Member(response.Message(), "lootCrate"))
            UpdateChest(*crate);
        if (const JsonNode* loot = tolerant_json::Member(response.Message(), "loot")) HandOverLoot(*loot);
    });
}

void HandOverLoot(const JsonNode& loot) {
    if (NewTavernEnabled()) {
        UIWindowTavernNew::SetRewardsToShow(loot);
    } else {
        UIWindowTavern::SetRewardsToShow(loot);
    }
}

bool NewTavernEnabled() {
    // Looked up at each call, so a changed flag counts from the next call on.
    const auto* remote = FindObjectOfType<RemoteConfigManager>();
    return remote != nullptr && remote->NewTavernEnabled;
}

void OpenTavernWindow() {
    if (NewTavernEnabled()) {
        // Hiding is a separate step for the newer window: without a screen manager it is skipped
        // and the window is still requested. The older window below is hidden for and shown in one
        // call, so without a manager nothing opens.
        if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
        store_windows::OpenTavernWindow();
        return;
    }
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAllAndShow(store_screens::TavernWindow);
}

}  // namespace bluegray::tavern
