// The controller's side of the initial data intake.
#include "core/game/game_manager_intake.hpp"

#include "core/game/game_manager.hpp"
#include "core/game/controller_services.hpp"
#include "core/net/network_connection_manager.hpp"
#include "core/net/pomelo_manager.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "model/config/game_config_loader.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {

namespace {

// Holds the intake for as long as the controller's object lives.
class GameManagerIntakeComponent : public Component {
public:
    // The host is made before the intake, because the intake is built on it. Until this has run
    // Intake() returns null, so whoever adds the component binds it before using it.
    void Bind(GameManager& controller) {
        host_ = std::make_shared<GameManagerIntakeHost>(controller);
        intake_ = std::make_shared<GameStartIntake>(Game::Instance(), *host_);
    }
    GameStartIntake* Intake() const { return intake_.get(); }

private:
    // Shared, so that the component stays copyable as every component is.
    std::shared_ptr<GameManagerIntakeHost> host_;
    // Declared after host_ and so destroyed before it: the host still exists while the intake is
    // torn down.
    std::shared_ptr<GameStartIntake> intake_;
};

}  // namespace

void GameManagerIntakeHost::ReloadGameRoutine() { gm_.ReloadGameRoutine(); }

void GameManagerIntakeHost::DefineGameEventDelegates() {
    // Both the session manager and its client are needed. If either is absent the call still
    // returns normally, with a warning and no push route registered.
    PomeloManager* session = PomeloManager::Instance();
    if (session != nullptr && session->Client()) {
        gm_.DefineGameEventDelegates(*session->Client());
    } else {
        log::Warn("No connection to register the push routes on");
    }
}

void GameManagerIntakeHost::GetGameData() {
    if (PomeloManager* session = PomeloManager::Instance()) session->GetGameData(false);
}

bool GameManagerIntakeHost::HasInitUserSubscribers() const { return GameManager::InitUser.HasSubscribers(); }
void GameManagerIntakeHost::FireInitUser(User& user) { GameManager::InitUser.Invoke(user); }
void GameManagerIntakeHost::UpdateLabelForAva() { ControllerServices::Current().UpdateSwitchViewLabelForAva(); }
void GameManagerIntakeHost::SetCurrentUserLoggedInTime(Clock::LocalTimePoint time) {
    // Carries the tick count over as it is, with no conversion from local time to UTC: at UTC+2, a
    // login at 14:00 local time is stored as a point that reads 14:00, not 12:00.
    GameManager::currentUserLoggedInTime = Clock::TimePoint(time.time_since_epoch());
}

void GameManagerIntakeHost::LoadDataFromConfig(const JsonNode& config) {
    GameConfigLoader::Controller controller;
    // The loader gets this callback, not the controller itself. It captures this host, and the
    // loader that receives it is a temporary, gone at the end of the next statement.
    controller.SetIsWarFrenzyOn = [this](bool on) { gm_.IsWarFrenzyOn.SetValue(on); };
    GameConfigLoader(Game::Instance(), Settings::Instance(), std::move(controller)).LoadDataFromConfig(config);
}

// First half of a copy-in, copy-out pair: the caller fills state_ through the returned reference,
// and PlayerLoaded writes the result back to the controller. A change made to these controller
// fields in between is overwritten.
PlayerLoginState& GameManagerIntakeHost::LoginState() {
    // The controller's fields in, for the rows that keep what they hold.
    state_.shouldShowRateMyAppGift = GameManager::shouldShowRateMyAppGift;
    state_.activeTileId = GameManager::activeTileId;
    state_.isOnboardingTrainAvailable = GameManager::isOnboardingTrainAvailable;
    state_.isOnboardingResearchAvailable = GameManager::isOnboardingResearchAvailable;
    state_.buildingTiles = {};
    // Both sizes bound the loop. If the controller holds one tile, slot 0 is copied and the other
    // slots keep the empty value set above; tiles beyond the last slot are dropped.
    for (std::size_t i = 0; i < GameManager::buildingTiles.size() && i < state_.buildingTiles.size(); ++i) {
        state_.buildingTiles[i] = GameManager::buildingTiles[i];
    }
    return state_;
}

// Second half of the pair begun by LoginState. A field added to the state reaches the controller
// only if it is also copied here. The reported issues are ignored.
void GameManagerIntakeHost::PlayerLoaded(const std::vector<PlayerLoaderIssue>& /*issues*/) {
    GameManager::shouldShowRateMyApp = state_.shouldShowRateMyApp;
    GameManager::playerHasGrowthFundPack = state_.playerHasGrowthFundPack;
    GameManager::playerHasMonsterGrowthFundPack = state_.playerHasMonsterGrowthFundPack;
    GameManager::shouldShowRateMyAppGift = state_.shouldShowRateMyAppGift;
    GameManager::isEquipmentUpgradeInProgress = state_.isEquipmentUpgradeInProgress;
    GameManager::isHealingTroopsInProgress = state_.isHealingTroopsInProgress;
    GameManager::isLiberatingTroopsInProgress = state_.isLiberatingTroopsInProgress;
    GameManager::isDailyQuestInProgress = state_.isDailyQuestInProgress;
    GameManager::isAllianceQuestInProgress = state_.isAllianceQuestInProgress;
    GameManager::isVipQuestInProgress = state_.isVipQuestInProgress;
    GameManager::isOnboardingTrainAvailable = state_.isOnboardingTrainAvailable;
    GameManager::isOnboardingResearchAvailable = state_.isOnboardingResearchAvailable;
    GameManager::activeTileId = state_.activeTileId;
    GameManager::currentlyBuildingTileId = state_.currentlyBuildingTileId;
    // Replaces the whole list, so afterwards it has as many entries as the state has slots, even
    // if it was shorter before.
    GameManager::buildingTiles.assign(state_.buildingTiles.begin(), state_.buildingTiles.end());
}

void GameManagerIntakeHost::ScheduleTask(std::function<void()> task) { GameManager::ScheduleTask(std::move(task)); }

// Names are compared as exact text, so a step that is renamed or misspelt matches no branch here
// and goes to the base class.
void GameManagerIntakeHost::Step(std::string_view name) {
    ControllerServices& services = ControllerServices::Current();
    if (name == "StartHeartbeatCheck") {
        if (NetworkConnectionManager* monitor = NetworkConnectionManager::Instance()) monitor->StartHeartbeatCheck();
    } else if (name == "isOnboardingActive=false") {
        GameManager::isOnboardingActive = false;
    } else if (name == "ChatTryJoinPriorityChannel") {
        services.ChatTryJoinPriorityChannel();
    } else if (name == "ShowChatPreview") {
        services.ShowChatPreview();
    } else if (name == "UpdateChapterBookWidgetVisibility") {
        services.UpdateChapterBookWidgetVisibility(true, false);
    } else if (name == "UpdateLocalizations") {
        if (auto* helper = FindObjectOfType<LocalizationHelper>()) helper->UpdateLocalizations();
    } else {
        GameStartHost::Step(name);
    }
}

void InstallGameManagerIntake() {
    // The hook itself marks the installation as done; a hook that is already set is kept, whoever
    // set it.
    if (GameManager::CreateSubscribersHook) return;
    GameManager::CreateSubscribersHook = [](GameManager& controller) {
        // Looked up each time the hook runs, so the intake can be installed before a session
        // manager exists.
        PomeloManager* session = PomeloManager::Instance();
        if (session == nullptr) {
            log::Error("CreateSubscribers: no session manager in the scene");
            return;
        }
        SceneObject& object = controller.Object();
        // The component doubles as the marker for "already subscribed": a second call for the same
        // controller object does nothing, while a new controller object gets its own intake. The
        // return above leaves no component behind, so a later call can still succeed.
        auto* holder = object.GetComponent<GameManagerIntakeComponent>();
        if (holder == nullptr) {
            holder = object.AddComponent<GameManagerIntakeComponent>();
            holder->Bind(controller);
            holder->Intake()->CreateSubscribers(
                {session->UserData, session->InitData, session->ConfigData, session->PostInitData});
        }
    };
}

}  // namespace bluegray
