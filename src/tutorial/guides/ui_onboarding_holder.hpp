// The holder of the onboarding panels and the two quest guides (speed-up and tavern) of the main
// scene, and the panel and guide shown: what the game core, the tavern windows and the building
// requirements reach (through TutorialPort) to show or close them. Built on the interface root
// beside the HUD by the tutorial's module; the guides' overlays and the panels lie on its own
// canvas above the screens. Main thread only.
//
// The panels: the general onboarding ("Onboarding Tutorial": the adviser's greeting), then the
// training ("Train") and research ("Research") onboardings the server offers in the player data's
// "tutorialTypes". Once the game has started, with the city tutorial over, the first panel whose
// completion key is missing is shown: the general one when the server offers either, then each
// offered one; a panel closed without completing (the triple tap, or too few resources) is not
// shown again until the next login. Each panel's graph dims the HUD's holders and holds the map,
// checks its resource threshold (the typed ones), and writes its completion key ("OnBoardingStep"
// too, for the general one) when the player goes on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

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
    static constexpr const char* kGeneralPanel = "Onboarding Tutorial";
    static constexpr const char* kTrainPanel = "Train";
    static constexpr const char* kResearchPanel = "Research";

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

    // The panel to show next, by name, or empty: the first in the order general, training,
    // research that the server offers (the general one when it offers either), whose completion
    // key `completed` does not report, and that is not in `shown`.
    static std::string NextOnboarding(bool trainOffered, bool researchOffered,
                                      const std::function<bool(std::string_view key)>& completed,
                                      const std::set<std::string, std::less<>>& shown);
    // Shows the next panel (NextOnboarding with the server's offer and the settings) as the
    // current one; false when there is none.
    bool ShowNextOnboarding();
    // The panel of that name, or none.
    UIOnboarding* Panel(std::string_view name) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::set<std::string, std::less<>> shownPanels_;
};

}  // namespace bluegray::tutorial
