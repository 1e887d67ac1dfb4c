// What the main-scene controller asks of the subsystems around it: the start scene, the session,
// the account manager, the screens and older windows, the city view and the HUD, chat, marches,
// quests, the tutorial, the store and the platform game services. Where the subsystem exists the
// base class calls it (the session manager, the connection monitor, the reply record's power event,
// the loading screen, the blocking canvas, the screen manager, the main view); the others are built
// by later tasks, and until then it answers the way a main scene without them would: nothing is
// open, nothing is in progress, every action is written to the debug log. A later task derives from
// it (or replaces a method) once its subsystem exists; tests override what they watch.
//
// Main thread only.
#pragma once

#include "core/net/login_params.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/neighbour_records.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class SceneObject;

class ControllerServices {
  public:
    virtual ~ControllerServices() = default;

    // The process-wide services; this base class until Set hands another in (nullptr returns to it).
    // The object handed in must outlive its use.
    static ControllerServices& Current();
    static void Set(ControllerServices* services);

    // --- start scene and session
    virtual void SetIsInMainScene(bool inMainScene);
    virtual void ClearSessionUserId();
    // The session manager's login from the gate.
    virtual void StartLogin(const std::optional<LoginParams>& loginParams);
    virtual void DisconnectSession();
    virtual void StopHeartbeatCheck();
    virtual void ResetAccountManager(const std::optional<LoginParams>& loginParams);
    // The push-messaging service's start routine, when its manager exists.
    virtual void StartPushMessaging();
    virtual void ActivateGooglePlayGames();
    virtual void UnlockAchievement(const std::string& achievementId);
    // The product's achievement for growing the player's power.
    virtual std::string PowerAchievementId() const { return "IncreaseYourPower"; }
    // The reply record's power-changed event.
    virtual void UpdateAllPower();

    // --- loading screen, screens and older windows
    // The loading screen that blocks input; a non-empty source is logged as a metric.
    virtual void BlockUI(const std::string& source);
    // Closes every older window, hiding the launcher and the canvas screens.
    virtual void ShowCleanWindows();
    virtual void ClearWindowHistory();
    virtual void AddLauncherWindow(SceneObject* window);
    virtual void DeactivateBlockingCanvas();
    // Hides every screen of the screen manager, when it exists.
    virtual void HideAllScreens();
    // Whether the screen manager holds that screen, active and enabled.
    virtual bool IsScreenOpen(std::string_view name) const;
    virtual bool IsBattlePassEventDetailsOpen() const { return false; }
    virtual bool IsVipShopInventoryOpen() const { return false; }
    // Redraws the fullscreen choose-side modal when it is loaded; may throw.
    virtual void RedrawChoosePlayerSideModal();

    // --- city view and HUD
    // The city view's scene object once the service locator holds it.
    virtual SceneObject* FindCityView() const { return nullptr; }
    virtual bool IsCityViewActive() const { return false; }
    virtual void OpenNewCityView();
    virtual std::vector<SceneObject*> CityTiles() const { return {}; }
    virtual std::vector<std::shared_ptr<Building>> CityBuildings() const { return {}; }
    virtual void MarkCityTileEmpty(SceneObject* tile);
    virtual void ShowMainView();
    virtual void SetSwitchViewButtonLoading(bool loading);
    virtual void UpdateSwitchViewLabelForAva();
    virtual void HideMainGoldButton();
    virtual void ResetQueueDisplay();
    virtual void DisplayTimer(const std::shared_ptr<QueueTimer>& timer);

    // --- chat and mail
    virtual void ChatDisconnectedFromGameServer();
    virtual void ChatDisconnectAllianceChannel(bool tellServer);
    virtual void ChatTryJoinPriorityChannel();
    virtual void ShowChatPreview();
    virtual void HideChatPreview();
    virtual void HideChatBubble();
    virtual void ClearMailThreads();

    // --- marches, quests, tutorial, store
    // Clears the march manager's marches, when it exists.
    virtual void ClearMarchManagerMarches();
    virtual void ClearReinforcements();
    virtual void UpdateChapterBookWidgetVisibility(bool visible, bool animate);
    virtual void DeactivateOnboardingPanels();
    virtual void HideQuestHelperHighlight();
    virtual bool IsTutorialActive() const { return false; }
    virtual bool IsStorePurchaseInProgress() const { return false; }

  protected:
    // Writes one line for an action that has no subsystem yet.
    static void Note(std::string_view action);
};

}  // namespace bluegray
