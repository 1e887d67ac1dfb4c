// The teleport of the player's castle to the tile tapped last.
#include "map/popups/map_teleport.hpp"

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "items/ports/item_events_port.hpp"
#include "items/ports/march_items_port.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/items/item.hpp"
#include "model/map/war_zone.hpp"
#include "model/ports/global_buffs_port.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/landmark.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::map_teleport {
namespace {

constexpr std::size_t kTeleportLandmarkSlots = 4;

// Worked out from the castle's position at each call, so ITeleport can compare the value before
// the request with the one after the reply. Without a user it is -1, which CopyKingdomLandmarks
// ignores.
std::int32_t TeleportCastleKingdom() {
    const auto& user = Game::Instance().m_User;
    if (!user) return -1;
    return KingdomsHandler::GetRealKingdomId(
        GridVector{static_cast<float>(user->X), static_cast<float>(user->Y)});
}

bool TeleportShieldActive() {
    for (const auto& booster : Game::Instance().ActiveBoosts) {
        if (booster && booster->IsPeaceShield() && !booster->Expired()) return true;
    }
    return false;
}

// Turns the term keys of a notice into text only here, so DescribeRefusal can work with keys
// alone. A toast is dropped when there is no notification widget.
void TeleportShow(const Notice& notice) {
    if (notice.kind == Notice::Kind::Toast) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term(notice.title), texts::Term(notice.text), "error_icon");
        return;
    }
    InterfaceBlocking::Instance().ShowGeneralModal(texts::Term(notice.title), "", texts::Term(notice.text),
                                                   false);
}

void TeleportCloseModals() {
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
}

}  // namespace

JsonObject UseItemTeleportBody(const std::string& itemId, GridVector target, bool getAndUse) {
    JsonObject body;
    body["id"] = itemId;
    JsonObject destination;
    // The cast drops the float's fraction, so 512.0 is sent as "512".
    destination["x"] = fmt::format("{}", static_cast<std::int64_t>(target.x));
    destination["y"] = fmt::format("{}", static_cast<std::int64_t>(target.y));
    body["destination"] = std::move(destination);
    // The key is left out, not sent as false, when an owned item is used.
    if (getAndUse) body["spendGold"] = true;
    return body;
}

// Works through the reply from the general to the particular: first the code, then the error texts
// that must match as a whole, last the phrases looked for inside a longer text. The result may be
// empty, also for a 500 whose error is absent, not a string or not known here; the caller then
// shows nothing but still unblocks the interface.
std::vector<Notice> DescribeRefusal(std::int32_t code, const JsonNode& message,
                                    const RefusalContext& context) {
    if (code == 200) return {};
    if (code != 500) return {{Notice::Kind::Toast, "ActionNotCompleted", "PleaseTryAgainLater"}};
    const JsonObject* object = message.if_object();
    const JsonNode* error = object != nullptr ? object->if_contains("errorMessage") : nullptr;
    const std::string text = error != nullptr && error->is_string() ? std::string(error->as_string()) : "";
    if (error == nullptr) return {};
    if (text == "JoinAllianceDifferentKingdomErrorTitle")
        return {{Notice::Kind::Toast, text, "JoinAllianceDifferentKingdomErrorText"}};
    if (text == "LeaveAllianceDifferentKingdomErrorTitle")
        return {{Notice::Kind::Toast, text, "LeaveAllianceDifferentKingdomErrorText"}};
    if (text == "TeleportWithOngoingMarchesException") {
        // Both conditions must hold for the buffed text; the buff alone, outside a super kingdom
        // or KvK, gives the ordinary one.
        const bool buffed = context.inSuperKingdomOrKvK && context.hasTeleportBuff;
        return {{Notice::Kind::Popup, "Teleport",
                 buffed ? "OngoingMarchesTeleportPopUp" : "ActiveMarchesTeleportPopUp"}};
    }
    // The two searches are independent, so a text with both phrases gives two notices, in this
    // order.
    std::vector<Notice> notices;
    if (text.find("active marches") != std::string::npos)
        notices.push_back({Notice::Kind::Popup, "Teleport", "ActiveMarchesTeleportPopUp"});
    if (text.find("Destination is not in the same kingdom") != std::string::npos)
        notices.push_back(
            {Notice::Kind::Popup, "TeleportToWrongKingdomErrorTitle", "TeleportToWrongKingdomErrorText"});
    return notices;
}

void CopyKingdomLandmarks(Game& game, std::int32_t newRealKingdom) {
    const auto found = game.m_Landmarks.find(static_cast<std::uint32_t>(newRealKingdom));
    // The negative check belongs with the lookup: -1 cast to unsigned becomes 4294967295, which is
    // no kingdom. Returning before the slots are touched keeps the present landmarks.
    if (newRealKingdom < 0 || found == game.m_Landmarks.end()) return;
    auto& slots = Game::KingdomLandmarks;
    slots.assign(kTeleportLandmarkSlots, nullptr);
    // Each slot gets a blank landmark of its own, so no slot is null afterwards. With two
    // landmarks in the table, slots 0 and 1 are replaced below and slots 2 and 3 stay blank.
    for (auto& slot : slots) slot = std::make_shared<Landmark>();
    const auto& landmarks = found->second;
    if (landmarks.size() > kTeleportLandmarkSlots)
        log::Warn("[map] kingdom {} has {} landmarks; the first {} are kept", newRealKingdom,
                  landmarks.size(), kTeleportLandmarkSlots);
    for (std::size_t i = 0; i < landmarks.size() && i < kTeleportLandmarkSlots; ++i) {
        // A null entry in the table leaves the blank landmark in its slot.
        if (landmarks[i]) slots[i] = landmarks[i];
    }
}

void StartTeleport(std::shared_ptr<Item> item, bool buyAndUse) {
    if (buyAndUse) {
        const std::int64_t cost = item ? item->GoldCost : 0;
        // Gold equal to the cost is enough: 500 gold buys an item of 500, while 499 leads to the
        // store. That way out returns before the modals are closed.
        if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) < cost) {
            UIWindowGeneralPopup::ShowGoToStore();
            return;
        }
    }
    SceneObject* active = TouchHandler::activeKingdomTile.Get();
    const WorldTile* tile = active != nullptr ? active->GetComponent<WorldTile>() : nullptr;
    GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    // All three are needed before ITeleport starts, as it dereferences the item without a check of
    // its own. Only the case with an item is logged; a call without one is an accepted way to
    // close the modals.
    if (!item || tile == nullptr || controller == nullptr) {
        if (item) log::Warn("[map] a teleport without a tapped tile is not sent");
        TeleportCloseModals();
        return;
    }
    // The position is taken now and passed by value, so a later tap on another tile doesn't change
    // the target of a request under way.
    controller->StartRoutine(ITeleport(tile->GetGridPosition(), std::move(item), buyAndUse));
    TeleportCloseModals();
}

// Sends the request and applies the reply. `item` must not be null. Every path out has to release
// the block taken on the first line under the same source name, or the interface stays locked.
Routine ITeleport(GridVector target, std::shared_ptr<Item> item, bool buyAndUse) {
    InterfaceBlocking::Instance().BlockUI(kTeleportBlockSource);
    // The kingdom, the shield and the refusal context are all read before the request, so they
    // describe the situation the teleport started from.
    const std::int32_t kingdomBefore = TeleportCastleKingdom();
    // Only decided here; the shield is removed after an OK reply, so a refused teleport keeps it.
    const bool dropShield = TeleportShieldActive() && WarZone::IsTileInForest(target);
    const ItemEventsPort& events = Ports::Get<ItemEventsPort>();
    const auto& user = Game::Instance().m_User;
    // The kingdom the player belongs to: during a kingdom pass the one the pass left.
    const std::int32_t ownKingdom = user ? user->MyOrOriginalRealKingdom() : -1;
    RefusalContext context;
    context.inSuperKingdomOrKvK =
        events.UserIsLocatedInSuperWonderKingdom() || events.IsInvolvedInKvK(ownKingdom);
    context.hasTeleportBuff = Ports::Get<GlobalBuffsPort>().HasTeleportBuff();

    // The local pointer keeps the response alive while the routine is suspended, since Send is
    // given only a reference to it.
    auto response = std::make_shared<Response>();
    co_await RequestManager::Instance().Send(kUseItemRoute,
                                             UseItemTeleportBody(item->Id(), target, buyAndUse), *response);
    if (response->Code() != Response::OK) {
        log::Warn("[map] the teleport to {},{} was refused: {}", target.x, target.y,
                  ResponseCodeName(response->Code()));
        for (const Notice& notice : DescribeRefusal(response->Code(), response->Message(), context))
            TeleportShow(notice);
        InterfaceBlocking::Instance().UnBlockUI(kTeleportBlockSource);
        co_return;
    }
    Game& game = Game::Instance();
    if (dropShield) game.RemoveActiveBooster(Booster::Name(Booster::CustomBoosters::peaceShield));
    KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
    if (grid != nullptr) grid->CenterGridPosition(target);
    if (Ports::Get<MarchItemsPort>().IsBeginnerTeleport(*item))
        Ports::Get<ServicesPort>().TrackAttributionEvent("freeTeleport");
    const std::int32_t kingdomAfter = TeleportCastleKingdom();
    const bool kingdomChanged = kingdomAfter != kingdomBefore;
    // The landmark slots are replaced before the tints are updated, so an update that looks at
    // them meets the new kingdom's.
    if (kingdomChanged) CopyKingdomLandmarks(game, kingdomAfter);
    if (grid != nullptr) grid->UpdateTileTintsAfterTeleport();
    if (kingdomChanged) Ports::Get<ChatPort>().ReconnectKingdomChannel();
    Ports::Get<HudPort>().MapSetButtonStates();
    InterfaceBlocking::Instance().UnBlockUI(kTeleportBlockSource);
}

}  // namespace bluegray::map_teleport
