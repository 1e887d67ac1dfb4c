/*
 * Applies the server's pushes about the player's resources, power, user data and gold. Handlers
 * write the body into the game through PlayerPushes before raising events or calling ports, so
 * listeners read the new state. The power, user and gold handlers stop early when the body lacks
 * their member. The last function picks the handler for a route.
 */
#include "core/game/player_record_pushes.hpp"

#include "core/game/game_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/player_pushes.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/widget_layer/ui_window.hpp"

#include <exception>

namespace bluegray {

void OnRefreshResourcesPush(const JsonNode& body) {
    // The queued-updates refresh is its own task, so it still runs when a resource below fails.
    if (GameManager::QueuedUpdates.HasSubscribers())
        GameManager::ScheduleTask(&GameManager::CallQueuedUpdates);
    // If this throws, none of the three events below is raised.
    PlayerPushes::ApplyResources(Game::Instance(), body);
    GameManager::UpdateResources.Invoke(body);
    GameManager::OnBuyBlackMarketItem.Invoke();
    GameManager::OnUpdateVipShop.Invoke();
}

void OnRefreshPowerPush(const JsonNode& body) {
    if (!PlayerPushes::HasMember(body, "power")) return;
    Game& game = Game::Instance();
    PlayerPushes::ApplyPower(game, body);
    // The limit is exclusive: 999 does not unlock, 1000 does. Nothing is remembered here, so each
    // later push above it asks again.
    if (game.m_User && game.m_User->Power > 999)
        Ports::Get<PlayGamesPort>().UnlockAchievement(
            GameCentersData::ForActiveProduct(GameCentersData::Achievements::IncreaseYourPower));
    Response::UpdateAllPower();
}

void OnRefreshUserPush(const JsonNode& body) {
    if (!PlayerPushes::HasMember(body, "user")) return;
    Game& game = Game::Instance();
    // The result holds alliance and side from before and after the update, because the record
    // itself no longer has the old values.
    const auto refresh = PlayerPushes::ApplyUser(game, body);
    if (!refresh) return;  // no player record yet: nothing for the interface to follow
    const User& user = *game.m_User;
    ChatPort& chat = Ports::Get<ChatPort>();
    if (user.IsInAvABattlefield()) Ports::Get<HudPort>().UpdateSwitchViewLabelForAva();
    Response::UpdateAllPower();
    try {
        Ports::Get<TutorialPort>().RedrawChoosePlayerSideModal();
    } catch (const std::exception& e) {
        log::Error("onRefreshUser: choose-side modal not redrawn: {}", e.what());
        // A failed redraw ends the handler: the record and power are already updated, but the
        // chat, side and user events below are skipped.
        return;
    }
    // Going from alliance 12 to 0 switches the chat and also clears the windows; going from 0 to
    // 12 only switches the chat.
    if (refresh->allianceId != refresh->previousAllianceId) {
        chat.DisconnectAllianceChannel(true);
        chat.TryJoinPriorityChannel();
        chat.ShowPreview();
        chat.HideBubble();
        if (refresh->allianceId == 0) UIWindow::ShowClean(nullptr, true, true);
    }
    if (refresh->side != refresh->previousSide) GameManager::OnRefreshPlayerSide.Invoke();
    // Not tied to a change: every push for a player without an alliance hides the bubble.
    if (!user.IsInAlliance()) chat.HideBubble();
    GameManager::OnRefreshUser.Invoke();
}

void OnRefreshGoldPush(const JsonNode& body) {
    Game& game = Game::Instance();
    // Nothing happens without a "gold" object holding an "amount".
    if (!PlayerPushes::ApplyGold(game, body)) return;
    // Without a gold subscriber the handler stops here, so the shop event is not raised either.
    if (!GameManager::UpdateGoldAmount.HasSubscribers()) return;
    GameManager::UpdateGoldAmount.Invoke(game.GoldAmount());
    if (Ports::Get<ItemsPort>().IsVipShopInventoryOpen()) GameManager::OnUpdateVipShop.Invoke();
}

PushHandler PlayerRecordPushHandler(const std::string& route) {
    if (route == "onRefreshResources") return &OnRefreshResourcesPush;
    if (route == "onRefreshPower") return &OnRefreshPowerPush;
    if (route == "onRefreshUser") return &OnRefreshUserPush;
    if (route == "onRefreshGold") return &OnRefreshGoldPush;
    // An unknown route gives an empty handler, which the caller has to test for before calling.
    return {};
}

}  // namespace bluegray
