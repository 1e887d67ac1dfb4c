/*
 * Supplies the default behaviour behind the main scene's outside calls, in virtual methods that a
 * derived object can replace one by one. Current hands out the object last given to Set, or a
 * built-in one when there is none. Calls into the session manager, the connection monitor and the
 * screens look their target up each time, so a subsystem that appears or goes away later is
 * noticed at the next call. Actions without a subsystem mostly just leave a debug line through
 * Note.
 */
#include "core/game/controller_services.hpp"

#include "core/net/network_connection_manager.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/net/response.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {

namespace {
// Not owned. Null means that Current answers with its built-in object.
ControllerServices* current = nullptr;
}

ControllerServices& ControllerServices::Current() {
    // Built on the first call and kept until the process ends, so Current has an object to return
    // even before the first Set.
    static ControllerServices standIn;
    return current != nullptr ? *current : standIn;
}

// The previous object is not deleted, and a reference taken from Current earlier still points to
// it. Callers that must notice a change have to ask Current again.
void ControllerServices::Set(ControllerServices* services) { current = services; }

void ControllerServices::Note(std::string_view action) { log::Debug("main scene: {} (no subsystem yet)", action); }

void ControllerServices::SetIsInMainScene(bool inMainScene) { Note(inMainScene ? "in main scene" : "out of main scene"); }
void ControllerServices::ClearSessionUserId() {
    if (PomeloManager* session = PomeloManager::Instance()) session->UserId.clear();
}
// Here the absent session manager is an error in the log, while the neighbouring session calls
// pass over it quietly: clearing or closing nothing is harmless, but a login that never starts
// leaves the game waiting.
void ControllerServices::StartLogin(const std::optional<LoginParams>& loginParams) {
    if (PomeloManager* session = PomeloManager::Instance()) {
        session->InitGame(loginParams);
    } else {
        log::Error("main scene: no session manager to log in with");
    }
}
void ControllerServices::DisconnectSession() {
    if (PomeloManager* session = PomeloManager::Instance()) session->Disconnect();
}
void ControllerServices::StopHeartbeatCheck() {
    if (NetworkConnectionManager* monitor = NetworkConnectionManager::Instance()) monitor->StopCheckServerHeartbeat();
}
void ControllerServices::ResetAccountManager(const std::optional<LoginParams>&) { Note("reset account manager"); }
void ControllerServices::StartPushMessaging() { Note("start push messaging"); }
void ControllerServices::ActivateGooglePlayGames() { Note("activate platform game services"); }
// Written at info level on each call; repeated unlocks of one achievement are not filtered here.
void ControllerServices::UnlockAchievement(const std::string& achievementId) {
    log::Info("achievement unlocked: {}", achievementId);
}
void ControllerServices::UpdateAllPower() { Response::UpdateAllPower(); }

void ControllerServices::BlockUI(const std::string& source) { InterfaceBlocking::Instance().BlockUI(source); }
void ControllerServices::ShowCleanWindows() { Note("close older windows"); }
void ControllerServices::ClearWindowHistory() { Note("clear window history"); }
void ControllerServices::AddLauncherWindow(SceneObject*) { Note("launcher window added"); }
void ControllerServices::DeactivateBlockingCanvas() {
    if (UIManager* ui = UIManager::Instance()) {
        // The canvas is looked up through a reference that can come back empty, so the manager's
        // existence alone is not enough.
        if (SceneObject* canvas = ui->BlockingCanvas.Get()) canvas->SetActive(false);
    }
}
void ControllerServices::HideAllScreens() {
    // Searched rather than asked for: a scene without a screen manager is not an error here.
    if (ScreenManager* screens = FindObjectOfType<ScreenManager>()) screens->HideAll();
}
// Answers false in four cases: no screen manager in the scene, a name it does not hold, an entry
// whose screen object is gone, and a screen that is present but inactive or disabled. The scene is
// searched on each call.
bool ControllerServices::IsScreenOpen(std::string_view name) const {
    ScreenManager* screens = FindObjectOfType<ScreenManager>();
    if (screens == nullptr) return false;
    const auto& list = screens->Screens();
    const auto found = list.find(std::string(name));
    if (found == list.end()) return false;
    const BaseScreen* screen = found->second.Get();
    return screen != nullptr && screen->IsActiveAndEnabled();
}
// Empty, without even a debug line, so a call leaves no trace unless a derived class overrides it.
void ControllerServices::RedrawChoosePlayerSideModal() {}

void ControllerServices::OpenNewCityView() { Note("open city view"); }
void ControllerServices::MarkCityTileEmpty(SceneObject*) { Note("city tile emptied"); }
void ControllerServices::ShowMainView() {
    if (MainUIView* view = MainUIView::Instance()) view->Show();
}
// The flag is not part of the line, so switching the indicator on and switching it off look the
// same in the log.
void ControllerServices::SetSwitchViewButtonLoading(bool) { Note("switch-view loading indicator"); }
void ControllerServices::UpdateSwitchViewLabelForAva() { Note("switch-view label for the battlefield"); }
void ControllerServices::HideMainGoldButton() { Note("hide gold button"); }
void ControllerServices::ResetQueueDisplay() { Note("reset queue display"); }
void ControllerServices::DisplayTimer(const std::shared_ptr<QueueTimer>&) { Note("display timer"); }

void ControllerServices::ChatDisconnectedFromGameServer() { Note("chat: game server gone"); }
void ControllerServices::ChatDisconnectAllianceChannel(bool) { Note("chat: leave alliance channel"); }
void ControllerServices::ChatTryJoinPriorityChannel() { Note("chat: join priority channel"); }
void ControllerServices::ShowChatPreview() { Note("chat preview shown"); }
void ControllerServices::HideChatPreview() { Note("chat preview hidden"); }
void ControllerServices::HideChatBubble() { Note("chat bubble hidden"); }
void ControllerServices::ClearMailThreads() { Note("mail threads cleared"); }

void ControllerServices::ClearMarchManagerMarches() { Note("marches cleared"); }
void ControllerServices::ClearReinforcements() { Note("reinforcements cleared"); }
void ControllerServices::UpdateChapterBookWidgetVisibility(bool, bool) { Note("chapter book widget"); }
void ControllerServices::DeactivateOnboardingPanels() { Note("onboarding panels off"); }
void ControllerServices::HideQuestHelperHighlight() { Note("quest helper highlight hidden"); }

}  // namespace bluegray
