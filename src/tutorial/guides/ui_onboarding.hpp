// The older onboarding panels: each panel names, by its object's name, the settings key that marks
// its onboarding completed (shared by all panels, as its graph writes it), and its graph asks the
// resource thresholds; the triple tap (SkipOnboarding) closes the panel shown. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/reactive/event.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgetkit/widget.hpp"

namespace bluegray::tutorial {

class UIOnboarding final : public Component {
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

    std::string onboardingTitle;

    // Wood above 100, iron above 76 and food above 100.
    static bool HasResourcesTrain();
    // Silver above 450.
    static bool HasResourcesResearch();
    static void OnboardingCompleted() {}

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// On an onboarding panel's label: the adviser's greeting with the side's adviser name.
class UIOnboardingAdviserName final : public Component {
  public:
    Weak<WidgetLabel> label;

  protected:
    void OnEnable() override;
};

// Three presses, each within `tapSpeed` of the one before, close the onboarding panel shown.
class SkipOnboarding final : public Component {
  public:
    float tapSpeed = 0.5f;
    float lastTapTime = -10.f;
    int clickCount = 0;

    // One frame at game time `now`; `pressed`: the primary pointer went down in it. True when the
    // presses so far close the panel (CloseOnboarding has run then).
    bool Frame(float now, bool pressed);
    // Switches the holder's panel off when it is on.
    static void CloseOnboarding();

  protected:
    void Update() override;

  private:
    bool wasDown_ = false;
};

}  // namespace bluegray::tutorial
