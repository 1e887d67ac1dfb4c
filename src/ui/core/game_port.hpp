// What the interface framework needs of the game core, the model, the tutorial, the store, the
// popups and the outside services, which all sit above it or beside it: their flags and the few
// operations it calls. The game manager installs the implementation when the main scene starts;
// until then the default answers as a game that has not loaded (no tutorial, city shown) and does
// nothing. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace bluegray {

class Component;
class SceneObject;
class WidgetCameraInput;

// The game manager's queued after-hide action.
enum class QueueAction : int { None = 0, OpenTilePopup = 1 };

class GamePort {
  public:
    virtual ~GamePort() = default;

    static GamePort& Current();
    // Installs `port` (none: back to the default); the caller keeps it alive while installed.
    static void Install(GamePort* port);

    // ---- game manager ----
    // The component that hosts routines which must outlive the window that starts them; none
    // before the main scene.
    virtual Component* RoutineHost() { return nullptr; }
    // The city view is shown (false on the kingdom map).
    virtual bool InCityView() const { return true; }
    virtual bool IsCityViewActive() const { return true; }
    virtual bool IsShuttingDown() const { return false; }
    virtual QueueAction ExecuteAfterHideAll() const { return queued_; }
    virtual void SetExecuteAfterHideAll(QueueAction action) { queued_ = action; }
    // The map tile whose popup was opened last, or none.
    virtual SceneObject* ActiveKingdomTile() const { return nullptr; }
    virtual void CheckSwitchButtonState() {}
    virtual void SetUpgradeArrowsForAvailableUpgrade() {}
    virtual void LogMetric(const std::string& /*route*/, const std::string& /*location*/) {}
    // The kingdom map camera's object is active in the hierarchy / its pan and zoom goes back on.
    virtual bool IsKingdomCameraActive() const { return false; }
    virtual void EnableKingdomPanZoom() {}
    // The widget input components of the kingdom map camera and of the widget layer's camera.
    virtual WidgetCameraInput* KingdomCamera() const { return nullptr; }
    virtual WidgetCameraInput* WidgetCamera() const { return nullptr; }
    // The account overlay shows its secure-account view in the main scene / that view goes back.
    virtual bool IsSignInSecureAccountShowing() const { return false; }
    virtual void SignInGoBack() {}
    virtual bool IsOnboardingShowing() const { return false; }
    // The view last enabled (city or kingdom) and the registry's active game view.
    virtual void SetActiveView(SceneObject* /*view*/) {}
    virtual void SetActiveGameViewKingdom() {}
    virtual void HideQuickSearchOnMapPopup() {}
    // The third sibling product paints the kingdom cameras' background itself.
    virtual bool IsDsk() const { return false; }
    virtual void SetKingdomCameraBackground(float /*r*/, float /*g*/, float /*b*/) {}

    // ---- model, tutorial, store, application ----
    virtual bool IsGameLoaded() const { return false; }
    virtual bool IsGameTutorialActive() const { return false; }
    virtual bool IsGameTutorialPresent() const { return false; }
    virtual bool IsFeaturedPackVisible() const { return false; }
    virtual void NotifyFeaturedPack() {}
    virtual void UpdateChapterBookWidgetVisibility(bool /*show*/) {}
    virtual bool IsApplicationPlaying() const { return true; }
    // Leaves the game (to the background on a phone, quits on a desktop build).
    virtual void CustomApplicationQuit() {}

    // ---- popups, texts, metrics ----
    // The general two-button popup; `ok` and `cancel` run before it closes.
    virtual void ShowGeneralPopup(std::function<void()> /*ok*/, std::function<void()> /*cancel*/,
                                  const std::string& /*header*/, const std::string& /*content*/,
                                  bool /*showFromSelf*/) {}
    // The localised text of a term key; the key itself until localisation is installed.
    virtual std::string Localize(const std::string& key) const { return key; }
    virtual void LogScreen(const std::string& /*name*/) {}

  private:
    QueueAction queued_ = QueueAction::None;
};

}  // namespace bluegray
