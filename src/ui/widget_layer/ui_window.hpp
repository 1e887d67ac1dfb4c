// The widget layer's window manager: exactly one active full-screen widget window, the history of
// the windows behind it, and the windows that were left and wait for the next fade pass. It raises
// OpenWindow and CloseWindow, reports the active window's over/under-canvas markers to the input
// layering, and carries the back key of the whole interface. Main thread only.
//
// Points of attention:
// - Almost all state is static and outlives scenes; one instance (object "_UIWindow", kept across
//   scene loads) runs the per-frame update and the routines. It is made on first use; the back key
//   works only once it exists.
// - A window is its scene object; a destroyed one reads as none everywhere (history entries too).
// - Windows that are left stay visible until the fade pass at the start of the next frame, which
//   hides them only when the last show asked to hide its launcher (every go-back does).
// - The back key, once a frame, in this order: rate prompt (ignored), featured pack, sign-in
//   overlay, onboarding or tutorial (ignored), the top widget modal, the widget history, the current
//   canvas screen, then the question whether to leave the game. The press is left unmarked: the
//   close button of a canvas screen answers it as well (a second hide of the current screen in the
//   same tick is the same hide).
#pragma once

#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

#include <vector>

namespace bluegray {

class SceneObject;
class WidgetPanel;

class UIWindow final : public Component {
  public:
    // ---- static state ----
    static SceneObject* current() { return mActive.Get(); }
    // Makes the object the active window without touching history, fading, events or modals, and
    // records a screen view with its name.
    static void setCurrent(SceneObject* window);

    static inline Event<> OpenWindow;
    static inline Event<> CloseWindow;

    static const std::vector<Weak<SceneObject>>& History() { return mHistory; }
    static const std::vector<Weak<SceneObject>>& Fading() { return mFading; }
    static bool HideLauncher() { return hideLauncher; }
    static bool CanvasOverUIBlocked() { return canvasOverUIBlocked; }
    static bool CanvasUnderUIBlocked() { return canvasUnderUIBlocked; }
    static UIWindow* Instance() { return mInst.Get(); }

    // ---- operations ----
    static void ClearHistory();
    static void CreateInstance();
    static void Add(WidgetPanel* panel);
    static void Add(SceneObject* window);
    static void Show(WidgetPanel* panel, bool hideLauncherWindow);
    static void Show(SceneObject* window, bool hideLauncherWindow);
    static void ShowWithCustomBack(SceneObject* window, SceneObject* customBack, bool hideLauncherWindow);
    static void Hide(SceneObject* window);
    static void HideForce(SceneObject* window);
    static void CheckAndHideWindow(SceneObject* window);
    static void GoBack();
    static void GoBackClean();
    static void ShowClean(SceneObject* window, bool hideLauncherWindow, bool hideCanvasUI);
    static void ForceShowClean(SceneObject* window, bool hideLauncherWindow);
    static void Close();
    static void CloseAll();
    static void FadeWindows();
    static void CheckBlockCanvasUI();

    // Forgets every static field and the instance: for a program that starts its interface again
    // (and for tests, which start a fresh engine each).
    static void ResetState();

    // ---- instance ----
    float unloadBufferStart = 0;
    float unloadBufferTime = 3;
    bool UnloadPending = false;
    bool enabledExitGame = true;

    Routine UnloadUnusedResourcesAsync();
    void ReenableExitGame() { enabledExitGame = true; }
    Routine IGoBack();
    Routine IHideLastModal();

  protected:
    void Update() override;

  private:
    static void Ensure() { CreateInstance(); }
    static void HideAllModals();
    static void StartUnload();
    static void ShowOn(SceneObject* window, SceneObject* historyEntry, bool hideLauncherWindow);
    // Steps 1 and 2 of a go-back; returns the live window taken from the history, or none.
    static SceneObject* UnwindOne();
    void BackKey();
    void AskToQuit();

    static inline Weak<UIWindow> mInst;
    static inline std::vector<Weak<SceneObject>> mHistory;
    static inline std::vector<Weak<SceneObject>> mFading;
    static inline Weak<SceneObject> mActive;
    static inline bool hideLauncher = false;
    static inline bool canvasOverUIBlocked = false;
    static inline bool canvasUnderUIBlocked = false;
    static inline std::vector<Weak<SceneObject>> cleanList;
};

}  // namespace bluegray
