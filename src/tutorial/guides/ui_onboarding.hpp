// The older onboarding panels: each panel names, by its object's name, the settings key that marks
// its onboarding completed (shared by all panels, as its graph writes it), and its graph asks the
// resource thresholds; the triple tap (SkipOnboarding) closes the panel shown. Main thread only.
//
// Points of attention:
// - The panel's graph (`fsm`) starts from its start state at every enable and stops at every
//   disable, so a panel shown again begins afresh. A panel without a graph shows nothing of it.
// - Disabling the panel (unless the game is shutting down) gives back what its graph took: the
//   HUD's overlay and notification holders at full opacity, the kingdom map's dragging (our map
//   keeps no centring component to switch off), and the onboarding flag is cleared unless the city
//   tutorial runs: the quest prompts wait for that flag, so a closed panel must not hold them.
#pragma once

#include <string>
#include <string_view>

#include "platform/reactive/event.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/event_system.hpp"
#include "tutorial/fsm/fsm_graph.hpp"

namespace bluegray {
class Text;
}  // namespace bluegray

namespace bluegray::tutorial {

class UIOnboarding final : public Component, public fsm::GraphHost {
  public:
    // What a panel's name sets: the completion key, and the tutorial type (empty: unchanged).
    struct Kind {
        std::string_view completedKey;
        std::string_view tutorialType;
        bool createsStep;  // the panel creates "OnBoardingStep" = 0 when it is missing
    };
    static Kind KindOf(std::string_view objectName);

    static inline std::string onboardingCompletedText;
    static inline std::string TutorialType;
    static inline Event<> onOnbordingCompleted;
    static constexpr const char* kStepKey = "OnBoardingStep";

    // The panel's graph (set up by the holder that builds the panel).
    fsm::Graph fsm;
    std::string onboardingTitle;
    fsm::Graph& HostedGraph() override { return fsm; }

    // Wood above 100, iron above 76 and food above 100.
    static bool HasResourcesTrain();
    // Silver above 450.
    static bool HasResourcesResearch();
    static void OnboardingCompleted() {}

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// On an onboarding panel's label: the adviser's greeting with the side's adviser name.
class UIOnboardingAdviserName final : public Component {
  public:
    Weak<WidgetLabel> label;
    // The same greeting on a canvas label (the holder's panels are drawn on its canvas).
    Weak<Text> canvasLabel;

  protected:
    // The greeting is written, and written again when the texts are applied while it shows (a
    // panel shown at the game's start may come before the server's texts).
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Write();
    Subscription localize_;
};

// Three presses, each within `tapSpeed` of the one before, close the onboarding panel shown. On
// the panel, whose shade covers the screen: every press on it that no control of it takes counts,
// a quick tap (pressed and released within one frame) too.
class SkipOnboarding final : public Component, public IPointerDownHandler {
  public:
    float tapSpeed = 0.5f;
    float lastTapTime = -10.f;
    int clickCount = 0;

    // One frame at game time `now`; `pressed`: the primary pointer went down in it. True when the
    // presses so far close the panel (CloseOnboarding has run then).
    bool Frame(float now, bool pressed);
    // Switches the holder's panel off when it is on.
    static void CloseOnboarding();

    void OnPointerDown(PointerEventData& e) override;

  protected:
    void OnEnable() override { pressed_ = false; }
    void Update() override;

  private:
    bool pressed_ = false;
};

}  // namespace bluegray::tutorial
