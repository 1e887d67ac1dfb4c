// The game manager's interface-wide operations: blocking all input behind the full-screen loader
// while a request runs, the small busy indicator of background map requests, the one-call
// information popup and the coming-soon notice; and the loader's own component, whose watchdog
// resets the game and logs in again when the loader stays up for 30 seconds. Main thread only.
//
// Points of attention:
// - Blocks are counted per source: the loader stays up while any source still holds a block, so
//   one request finishing does not lift the block of another that is still running. An unblock
//   from a named source that holds no block (the account overlay and the sign-in lift the
//   start-up loader this way) lifts every block. An unblock from a source that holds none and is
//   unnamed changes nothing.
// - The busy indicator is counted too, and not clamped: more hides than shows leave it off until
//   enough shows arrive.
// - The game core, above this layer, is reached through InterfaceBlockingServices, which the game
//   manager installs; until then the default answers as "no game manager" and does nothing.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class ScaleButton;
class SceneObject;
class UIImageAnimator;

using MetricParameters = std::vector<std::pair<std::string, std::string>>;

// What the blocking operations and the loader need of the game core and its neighbours.
class InterfaceBlockingServices {
public:
    virtual ~InterfaceBlockingServices() = default;

    // The installed services, or the do-nothing default.
    static InterfaceBlockingServices& Current();
    // Installs `services` (none: back to the default); the caller keeps them alive while installed.
    static void Install(InterfaceBlockingServices* services);

    // The main-scene controller exists (the default: it does not).
    virtual bool GameManagerExists() const { return false; }
    // GameManager::InitGame with no login parameters: resets all state and logs in again.
    virtual void InitGame(bool /*blockUI*/) {}
    // GameManager::LogMetric.
    virtual void LogMetric(const std::string& /*name*/, const MetricParameters& /*parameters*/) {}
    // The sign-in overlay is active in the hierarchy.
    virtual bool IsSignInOverlayActive() const { return false; }
    // The widget layer's full-screen chat window and the canvas that blocks it (UIManager); none
    // when absent.
    virtual SceneObject* ChatFullWindow() const { return nullptr; }
    virtual SceneObject* BlockingCanvas() const { return nullptr; }
    // The scale button of the HUD's city/map switch, or none.
    virtual ScaleButton* SwitchViewButton() const { return nullptr; }
};

class InterfaceBlocking {
public:
    static InterfaceBlocking& Instance();

    // The full-screen blocking loader of the canvas layer (uiComponents.canvasUILoadingScreen).
    Weak<SceneObject> canvasUILoadingScreen;
    // The loader is up.
    bool BlockUIActive = false;
    // Background requests that want the busy indicator.
    int m_NrOfRequestsForBottomLoader = 0;

    void BlockUI(const std::string& source);
    void UnBlockUI(const std::string& source);
    void LogBlockUi(bool show, const std::string& source);
    void ManageBottomLoader(bool show);

    // How many blocks `source` holds.
    int BlocksHeldBy(const std::string& source) const;
    // Back to no blocks, no busy requests (each login's reset, and tests).
    void Reset();

private:
    void SetLoaderActive(bool active);

    std::map<std::string, int> blocks_;
};

// The component on the blocking loader's object.
class UIOverlayLoader : public Component {
public:
    static constexpr int MAX_ALLOWED_TIME = 30;

    Weak<UIImageAnimator> _loadingAnimator;

    float TimePassed() const { return _timePassed; }
    bool IsWatchdogRunning() const { return _timerObservable.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Watchdog();
    void SetChatBlocked(bool blocked);

    RoutineHandle _timerObservable;
    float _timePassed = 0;
};

}  // namespace bluegray
