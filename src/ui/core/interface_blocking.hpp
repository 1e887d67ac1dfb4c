// The game manager's interface-wide operations: blocking all input behind the full-screen loader
// while a request runs, the small busy indicator of background map requests, the one-call
// information popup and the coming-soon notice; and the loader's own component, whose watchdog
// resets the game and logs in again when the loader stays up for 30 seconds. Main thread only.
//
// Points of attention:
// - Blocks are counted per source: the loader stays up while any source still holds a block, so
//   one request finishing does not lift the block of another that is still running. An unblock
//   from a source that holds no block is logged and changes nothing: whoever raises the loader
//   lifts it with the same source (the game start pairs its block with its own lift).
// - The busy indicator is counted too, and not clamped: more hides than shows leave it off until
//   enough shows arrive.
// - The game core, above this layer, is reached through GameControllerPort, which the main-scene
//   controller provides while it lives; without it nothing is logged in and nothing is restarted.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray {

class SceneObject;
class UIImageAnimator;

class InterfaceBlocking {
  public:
    static InterfaceBlocking& Instance();

    // The full-screen blocking loader of the canvas layer (uiComponents.canvasUILoadingScreen).
    Weak<SceneObject> canvasUILoadingScreen;
    // The loader is up.
    bool BlockUIActive = false;
    // Raised with the new state whenever the loader goes up or down.
    Event<bool> LoaderChanged;
    // Background requests that want the busy indicator.
    int m_NrOfRequestsForBottomLoader = 0;

    void BlockUI(const std::string& source);
    void UnBlockUI(const std::string& source);
    void LogBlockUi(bool show, const std::string& source);
    void ManageBottomLoader(bool show);
    // The information popup, opened one frame later with only an OK button that closes the top
    // screen (the popup itself). `subtitle` and `hideExisting` are not used.
    void ShowGeneralModal(const std::string& title, const std::string& subtitle,
                          const std::string& description, bool hideExisting);
    static Routine IShowGeneralModal(std::string title, std::string description);
    // The "feature unavailable, coming soon" toast.
    void ShowComingSoonNotification();

    // How many blocks `source` holds, and all sources together.
    int BlocksHeldBy(const std::string& source) const;
    int BlocksHeld() const;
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
