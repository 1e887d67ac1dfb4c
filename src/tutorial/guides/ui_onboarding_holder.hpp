// The holder of the onboarding panel and the two quest guides (speed-up and tavern) of the main
// scene, and the guide shown last: what the game core, the tavern windows and the building
// requirements reach (through TutorialPort) to show or close them. Built on the interface root
// beside the HUD by the tutorial's module; the guides' overlays lie on its own canvas above the
// screens. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "tutorial/guides/ui_quest_guide.hpp"

namespace bluegray {
class RectTransform;
}  // namespace bluegray

namespace bluegray::tutorial {

class UIOnboarding;

class UIOnboardingHolder final : public Component {
  public:
    static constexpr const char* kObjectName = "Onboarding Holder";

    Weak<UIOnboarding> currentOnboarding;
    Weak<UIQuestGuide> currentGuide;
    Weak<UIQuestGuide> speedUpGuide;
    Weak<UIQuestGuide> tavernGuide;
    // The four clear rectangles that block the taps around the upgrade guide's button (left,
    // right, bottom, top), hidden until the guide places them beside the button.
    std::array<Weak<RectTransform>, 4> upgradeGuideBlockers;

    // The holder of the main scene, or none.
    static UIOnboardingHolder* Instance();
    // Builds the holder with its panel and guides under the interface root.
    static UIOnboardingHolder* Build(SceneObject& interfaceRoot);

    // Nothing while the kingdom map shows. The tavern guide takes no tile and building -1; the
    // speed-up guide the tile and building given; any other type nothing.
    void SetQuestGuide(UIQuestGuide::GuideType guideType, SceneObject* tile, std::int32_t buildingId);
    // The panel is switched on and shown.
    bool IsOnboardingShowing() const;
    // The panel and the current guide are switched off (the application goes to the background).
    void DeactivateOnboardingPanels();
    // Closes the current guide when there is one.
    void CloseCurrentGuide();

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bluegray::tutorial
