// The tutorial's states of the main scene: the tavern quest guide over the city, shown as a
// loot-crate quest's guide shows it (the interface manager's guide state), with its arrow over the
// go control; then closed by its close control, which leaves the city as it was.
#include "integration/tour/tour_stops.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray::integration::tour {
namespace {

tutorial::UIQuestGuide* TavernGuide() {
    tutorial::UIOnboardingHolder* holder = tutorial::UIOnboardingHolder::Instance();
    return holder != nullptr ? holder->tavernGuide.Get() : nullptr;
}

bool ShowTheTavernGuide() {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr || TavernGuide() == nullptr) return false;
    manager->Guide("Tavern Guide");
    return true;
}

bool TheTavernGuidePoints() {
    const tutorial::UIQuestGuide* guide = TavernGuide();
    const SceneObject* arrow = guide != nullptr ? guide->Object().Find("Panel/Arrow") : nullptr;
    return arrow != nullptr && guide->Object().ActiveInHierarchy() && arrow->ActiveSelf();
}

bool CloseTheTavernGuide() {
    tutorial::UIQuestGuide* guide = TavernGuide();
    SceneObject* close = guide != nullptr ? guide->Object().Find("Panel/Close Button") : nullptr;
    return close != nullptr && PlayerInput::Tap(*close);
}

bool TheTavernGuideIsClosed() {
    const tutorial::UIQuestGuide* guide = TavernGuide();
    return guide != nullptr && !guide->Object().ActiveSelf();
}

}  // namespace

std::vector<SubState> TutorialSceneStates() {
    return {{"the tavern quest guide pointing at its go control",
             &ShowTheTavernGuide,
             &TheTavernGuidePoints,
             "",
             {}},
            {"the tavern quest guide closed", &CloseTheTavernGuide, &TheTavernGuideIsClosed, "", {}}};
}

}  // namespace bluegray::integration::tour
