#include "core/game/player_record_pushes.hpp"

#include "core/game/game_manager.hpp"
#include "core/game/controller_services.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/state/game.hpp"
#include "model/state/player_pushes.hpp"
#include "platform/log/log.hpp"

#include <exception>

namespace bluegray {

void OnRefreshResourcesPush(const JsonNode& body) {
    GameManager::ScheduleTask([body] {
        // The queued-updates refresh is its own task, so it still runs when a resource below fails.
        if (GameManager::QueuedUpdates.HasSubscribers()) GameManager::ScheduleTask(&GameManager::CallQueuedUpdates);
        PlayerPushes::ApplyResources(Game::Instance(), body);
        GameManager::UpdateResources.Invoke(body);
        GameManager::OnBuyBlackMarketItem.Invoke();
        GameManager::OnUpdateVipShop.Invoke();
    });
}

void OnRefreshPowerPush(const JsonNode& body) {
    if (!PlayerPushes::HasMember(body, "power")) return;
    GameManager::ScheduleTask([body] {
        Game& game = Game::Instance();
        PlayerPushes::ApplyPower(game, body);
        ControllerServices& services = ControllerServices::Current();
        if (game.m_User && game.m_User->Power > 999) services.UnlockAchievement(services.PowerAchievementId());
        services.UpdateAllPower();
    });
}

void OnRefreshUserPush(const JsonNode& body) {
    if (!PlayerPushes::HasMember(body, "user")) return;
    GameManager::ScheduleTask([body] {
        Game& game = Game::Instance();
        const auto refresh = PlayerPushes::ApplyUser(game, body);
        if (!refresh) return;  // no player record yet: nothing for the interface to follow
        const User& user = *game.m_User;
        ControllerServices& services = ControllerServices::Current();
        if (user.IsInAvABattlefield()) services.UpdateSwitchViewLabelForAva();
        services.UpdateAllPower();
        try {
            services.RedrawChoosePlayerSideModal();
        } catch (const std::exception& e) {
            log::Error("onRefreshUser: choose-side modal not redrawn: {}", e.what());
            return;
        }
        if (refresh->allianceId != refresh->previousAllianceId) {
            services.ChatDisconnectAllianceChannel(true);
            services.ChatTryJoinPriorityChannel();
            services.ShowChatPreview();
            services.HideChatBubble();
            if (refresh->allianceId == 0) services.ShowCleanWindows();
        }
        if (refresh->side != refresh->previousSide) GameManager::OnRefreshPlayerSide.Invoke();
        if (!user.IsInAlliance()) services.HideChatBubble();
        GameManager::OnRefreshUser.Invoke();
    });
}

void OnRefreshGoldPush(const JsonNode& body) {
    const JsonNode* gold = DictionaryExtensions::GetValue(body, "gold");
    if (gold == nullptr || !PlayerPushes::HasMember(*gold, "amount")) return;
    GameManager::ScheduleTask([body] {
        Game& game = Game::Instance();
        PlayerPushes::ApplyGold(game, body);
        if (!GameManager::UpdateGoldAmount.HasSubscribers()) return;
        GameManager::UpdateGoldAmount.Invoke(game.GoldAmount());
        if (ControllerServices::Current().IsVipShopInventoryOpen()) GameManager::OnUpdateVipShop.Invoke();
    });
}

PushHandler PlayerRecordPushHandler(const std::string& route) {
    if (route == "onRefreshResources") return &OnRefreshResourcesPush;
    if (route == "onRefreshPower") return &OnRefreshPowerPush;
    if (route == "onRefreshUser") return &OnRefreshUserPush;
    if (route == "onRefreshGold") return &OnRefreshGoldPush;
    return {};
}

}  // namespace bluegray
