/*
 * Supplies the main scene with services that carry out no action and mostly just log the request,
 * so the controller can run before the real subsystems exist. Callers fetch the object through
 * Current(), which returns what Set() last installed or, failing that, a built-in logging object.
 * Most actions pass a short text to Note, which writes it at debug level; achievements and the
 * loading screen are logged at info level.
 */
#include "core/game/game_manager_services.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

namespace {
// Not owned: nothing here deletes it, so an installed object has to outlive its use or be taken
// out with Set(nullptr) first.
GameManagerServices* current = nullptr;
}

GameManagerServices& GameManagerServices::Current() {
    // Built on the first call and kept until the process ends, so there is an object to return
    // even before any Set. A reference obtained earlier does not follow a later Set; fetch it
    // anew.
    static GameManagerServices standIn;
    return current != nullptr ? *current : standIn;
}

// Null brings the logging object back. The pointer is plain and unsynchronised.
void GameManagerServices::Set(GameManagerServices* services) { current = services; }

// DisconnectSession, for example, gives "main scene: disconnect (no subsystem yet)".
void GameManagerServices::Note(std::string_view action) { log::Debug("main scene: {} (no subsystem yet)", action); }

// The flag only chooses the text; it is not stored.
void GameManagerServices::SetIsInMainScene(bool inMainScene) { Note(inMainScene ? "in main scene" : "out of main scene"); }
void GameManagerServices::ClearSessionUserId() { Note("clear session user id"); }
void GameManagerServices::StartLogin(const std::optional<LoginParams>&) { Note("login from the gate"); }
void GameManagerServices::DisconnectSession() { Note("disconnect"); }
void GameManagerServices::StopHeartbeatCheck() { Note("stop heartbeat check"); }
void GameManagerServices::ResetAccountManager(const std::optional<LoginParams>&) { Note("reset account manager"); }
void GameManagerServices::StartPushMessaging() { Note("start push messaging"); }
void GameManagerServices::ActivateGooglePlayGames() { Note("activate platform game services"); }
void GameManagerServices::UnlockAchievement(const std::string& achievementId) {
    log::Info("achievement unlocked: {}", achievementId);
}
void GameManagerServices::UpdateAllPower() { Note("power changed"); }

void GameManagerServices::BlockUI(const std::string& source) {
    // An empty source adds nothing; the source "login" gives "loading screen shown (login)".
    log::Info("loading screen shown{}", source.empty() ? std::string() : " (" + source + ")");
}
void GameManagerServices::ShowCleanWindows() { Note("close older windows"); }
void GameManagerServices::ClearWindowHistory() { Note("clear window history"); }
void GameManagerServices::AddLauncherWindow(SceneObject*) { Note("launcher window added"); }
void GameManagerServices::DeactivateBlockingCanvas() { Note("blocking canvas off"); }
void GameManagerServices::HideAllScreens() { Note("hide all screens"); }
// Answers false for every name, so code that asks here takes each screen for closed.
bool GameManagerServices::IsScreenOpen(std::string_view) const { return false; }
// Does nothing and, unlike its neighbours, leaves no log line.
void GameManagerServices::RedrawChoosePlayerSideModal() {}

void GameManagerServices::OpenNewCityView() { Note("open city view"); }
void GameManagerServices::MarkCityTileEmpty(SceneObject*) { Note("city tile emptied"); }
void GameManagerServices::ShowMainView() { Note("show main view"); }
void GameManagerServices::SetSwitchViewButtonLoading(bool) { Note("switch-view loading indicator"); }
void GameManagerServices::UpdateSwitchViewLabelForAva() { Note("switch-view label for the battlefield"); }
void GameManagerServices::HideMainGoldButton() { Note("hide gold button"); }
void GameManagerServices::ResetQueueDisplay() { Note("reset queue display"); }
void GameManagerServices::DisplayTimer(const std::shared_ptr<QueueTimer>&) { Note("display timer"); }

void GameManagerServices::ChatDisconnectedFromGameServer() { Note("chat: game server gone"); }
void GameManagerServices::ChatDisconnectAllianceChannel(bool) { Note("chat: leave alliance channel"); }
void GameManagerServices::ChatTryJoinPriorityChannel() { Note("chat: join priority channel"); }
void GameManagerServices::ShowChatPreview() { Note("chat preview shown"); }
void GameManagerServices::HideChatPreview() { Note("chat preview hidden"); }
void GameManagerServices::HideChatBubble() { Note("chat bubble hidden"); }
void GameManagerServices::ClearMailThreads() { Note("mail threads cleared"); }

void GameManagerServices::ClearMarchManagerMarches() { Note("marches cleared"); }
void GameManagerServices::ClearReinforcements() { Note("reinforcements cleared"); }
void GameManagerServices::UpdateChapterBookWidgetVisibility(bool, bool) { Note("chapter book widget"); }
void GameManagerServices::DeactivateOnboardingPanels() { Note("onboarding panels off"); }
void GameManagerServices::HideQuestHelperHighlight() { Note("quest helper highlight hidden"); }

}  // namespace bluegray
