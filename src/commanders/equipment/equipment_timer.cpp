/*
 * Loads the owned equipment and supply lists from the player data and carries one equipment
 * upgrade timer through its life. The timer is held by Game: a started upgrade stores it, refresh
 * pushes update its times and the player's help request, and the finish push announces the result
 * and drops it. The in-progress flag in GameManager decides whether refresh pushes count, and the
 * finish push clears it. The timer may be null at any of these steps, so each handler checks for
 * it.
 */
#include "commanders/equipment/equipment_timer.hpp"

#include <cstdint>
#include <memory>
#include <string>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/queue_timer.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::equipment_timer {
namespace {

// Used both to find an existing help request and to write a new one; the two must agree, or each
// push would add another entry.
constexpr const char* kHelpType = "upgradeEquipment";

// A pushed count, or `missing` when the key is absent.
std::int32_t Count(const JsonNode& body, const char* key, std::int32_t missing) {
    const JsonNode* node = tolerant_json::Member(body, key);
    return node ? tolerant_json::Int(node, key) : missing;
}

// The player's own help request of the equipment upgrade, brought up to the pushed counts (a new
// one only when a count is not 0); the help requests view is told of a change.
void UpdateOwnHelpRequest(std::int32_t requested, std::int32_t received, std::uint8_t level) {
    Game& game = Game::Instance();
    // Without a user the id is an empty text.
    const std::string userId = game.m_User ? std::to_string(game.m_User->Id) : std::string();
    bool changed = false;
    for (JsonNode& help : game.m_UserHelpRequests) {
        if (!help.is_object()) continue;
        JsonObject& entry = help.as_object();
        const JsonNode* id = entry.if_contains("userId");
        const JsonNode* type = entry.if_contains("type");
        // Both the user and the type must match, which leaves other players' requests and the
        // player's requests of other kinds untouched.
        if (id && ConvertJson::ToString(*id) == userId && type && ConvertJson::ToString(*type) == kHelpType) {
            // The counts are stored as texts, as in the entry created below. An existing entry is
            // updated even when both counts are 0.
            entry["helps_requested"] = std::to_string(requested);
            entry["helps_received"] = std::to_string(received);
            changed = true;
            break;
        }
    }
    // With 0 requested and 0 received no entry is made; with 1 and 0 one is.
    if (!changed && (requested != 0 || received != 0)) {
        game.m_UserHelpRequests.push_back(JsonObject{
            {"helps_requested", std::to_string(requested)},
            {"helps_received", std::to_string(received)},
            {"playerName", game.m_User ? game.m_User->Name : std::string()},
            {"type", kHelpType},
            {"userId", userId},
            {"level", std::to_string(level)},
        });
        changed = true;
    }
    if (changed) GameManagerEvents::UpdateHelpRequestsView.Invoke();
}

}  // namespace

void ReadEquipmentItems(const JsonArray& elements) {
    auto& items = Game::Instance().CommanderEquipmentItems;
    // Earlier records leave the list here; code that still holds a pointer to one keeps an object
    // the model no longer uses.
    items = {};
    for (const JsonNode& element : elements) {
        items.push_back(std::make_shared<CommanderEquipmentItem>(element));
        // A piece without a definition is logged but stays in the list, so users of the list must
        // cope with a null definition.
        if (items.back()->GetItemDefinition() == nullptr)
            log::Warn("[commanders] owned equipment {} has no definition in the configuration",
                      items.back()->ItemId);
    }
}

void ReadSupplyItems(const JsonArray& elements) {
    auto& items = Game::Instance().CommanderSupplyItems;
    items.clear();
    for (const JsonNode& element : elements) {
        items.push_back(std::make_shared<CommanderSupplyItem>(element));
        if (items.back()->GetItemDefinition() == nullptr)
            log::Warn("[commanders] owned supply {} has no definition in the configuration",
                      items.back()->ItemId);
    }
}

void SetUpgradeEquipmentTimer(const JsonNode& /*node*/) {
    // Does nothing when no upgrade is running; the node itself is not read.
    const auto& timer = Game::Instance().UpgradeEquipmentTimer;
    if (timer) Ports::Get<HudPort>().DisplayTimer(timer);
}

void StoreUpgradeEquipmentTimer(const JsonNode& timer) {
    auto stored = std::make_shared<UpgradeHeroEquipmentTimer>(timer);
    Game::Instance().UpgradeEquipmentTimer = stored;
    Ports::Get<HudPort>().DisplayTimer(stored);
}

void OnRefreshEquipmentTimer(const JsonNode& body) {
    // A refresh that arrives after the finish push is ignored, so it cannot bring the help request
    // back.
    if (!GameManager::isEquipmentUpgradeInProgress) return;
    // An absent time counts as 1, not 0, so an incomplete push does not look like an upgrade that
    // has run out below.
    const std::int32_t timeLeft = Count(body, "time_left", 1);
    const std::int32_t realTime = Count(body, "real_time", 1);
    // An absent key counts as one request, so such a push can create the help entry.
    const std::int32_t requested = Count(body, "helps_requested", 1);
    const std::int32_t received = Count(body, "helps_received", 0);
    const auto& timer = Game::Instance().UpgradeEquipmentTimer;
    // Runs even without a timer; the level is then 0, and it is written only into a new entry.
    UpdateOwnHelpRequest(requested, received, timer ? timer->Level : 0);
    if (timer) {
        timer->TimeLeft(timeLeft);
        timer->RealTime(realTime);
        // With a pushed time of 0 this is reached; with 1 it is not.
        if (timer->TimeLeft() < 1) UIWindow::ShowClean(nullptr, true, true);
    }
    GameManagerEvents::UpdateSpeedupWindow.Invoke();
}

void OnFinishEquipmentTimer(const JsonNode& /*body*/) {
    // The flag and the interface block are released before the null check, so both happen even
    // when the model has no timer.
    GameManager::isEquipmentUpgradeInProgress = false;
    InterfaceBlocking::Instance().UnBlockUI("");
    // Taken by reference, so the reset at the end empties the model's own pointer.
    auto& timer = Game::Instance().UpgradeEquipmentTimer;
    if (!timer) return;
    if (UINotification* toasts = UINotification::Instance()) {
        // The toast reads the timer's equipment id and level, so it has to come before the reset.
        // An unknown id gives an empty name.
        const auto definition = FindEquipmentItemDefinition(timer->EquipmentId);
        const std::string text = Utils::ReplaceAll(
            Utils::ReplaceAll(texts::Term("EquipmentUpgradedNotificationDescription"), "{ITEM_NAME}",
                              definition ? definition->GetName() : std::string()),
            "{LEVEL}", std::to_string(timer->Level));
        toasts->Show(texts::Term("EquipmentUpgradedNotificationTitle"), text, "construction_icon");
    }
    // Expired before the pointer is dropped, because other holders may still share the object.
    timer->ExpireTimer();
    timer.reset();
}

}  // namespace bluegray::equipment_timer
