// The tutorial's states of the main scene: the tavern quest guide over the city, shown as a
// loot-crate quest's guide shows it (the interface manager's guide state), with its arrow over the
// go control; then closed by its close control, which leaves the city as it was. Then the older
// onboarding panels, which the fixture world's login offers none of (a login that offers them is
// played by OnboardingPanelsTapsTest): the adviser's greeting and the training and research panels,
// each shown as the holder shows the next panel, inviting and then, put in the state a player short
// of its resources meets (the fixture player is not), saying what is short; each panel's Continue
// closes it. Then the city tutorial's overlay, bubble and monster mask, as its steps show them.
#include "integration/tour/tour_stops.hpp"

#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/guides/ui_onboarding.hpp"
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

bool ShowPanel(const char* name) {
    tutorial::UIOnboardingHolder* holder = tutorial::UIOnboardingHolder::Instance();
    tutorial::UIOnboarding* panel = holder != nullptr ? holder->Panel(name) : nullptr;
    if (panel == nullptr) return false;
    if (tutorial::UIOnboarding* shown = holder->currentOnboarding.Get()) shown->Object().SetActive(false);
    holder->currentOnboarding = Weak<tutorial::UIOnboarding>(panel);
    panel->Object().SetActive(true);
    return true;
}

bool PanelShows(const char* name, const char* state) {
    const tutorial::UIOnboardingHolder* holder = tutorial::UIOnboardingHolder::Instance();
    const tutorial::UIOnboarding* panel = holder != nullptr ? holder->currentOnboarding.Get() : nullptr;
    return panel != nullptr && panel->Object().Name() == name && panel->Object().ActiveInHierarchy() &&
           panel->fsm.CurrentState() == state;
}

// The shown panel's graph in the state a player short of its resources meets.
bool ShortOfResources(const char* name) {
    tutorial::UIOnboardingHolder* holder = tutorial::UIOnboardingHolder::Instance();
    tutorial::UIOnboarding* panel = holder != nullptr ? holder->currentOnboarding.Get() : nullptr;
    if (panel == nullptr || panel->Object().Name() != name || !panel->fsm.HasState("Short")) return false;
    panel->fsm.SetState("Short");
    return true;
}

bool TapContinue(const char* name) {
    return PlayerInput::TapIfReached(std::string("Interface/Onboarding Holder/") + name +
                                     "/Panel/Continue Button");
}

// The city tutorial as a new player meets it: the HUD hidden under the dimming overlay, the adviser
// speaking in the bubble with the hand on it; then the monster's mask with the hand; then gone
// again, the HUD back.
tutorial::GameTutorial* CityTutorial() {
    return tutorial::GameTutorial::Instance();
}

bool ShowTheCityTutorialsBubble() {
    tutorial::GameTutorial* t = CityTutorial();
    if (t == nullptr) return false;
    t->HideUI();
    t->SetupCameras(true);
    t->ShowContent();
    t->ShowAdvisorAndBubble("TutorialBuildFarmMessage", true, false);
    t->ShowHandIndicator(t->GetBubbleButton());
    return true;
}

bool TheCityTutorialsBubbleShows() {
    tutorial::GameTutorial* t = CityTutorial();
    const SceneObject* bubble = t != nullptr ? t->GetBubbleButton() : nullptr;
    const SceneObject* hand = t != nullptr ? t->CurrentHandIndicator() : nullptr;
    return bubble != nullptr && bubble->ActiveInHierarchy() && t->BubbleIsVisible() && hand != nullptr &&
           hand->Parent() == bubble && t->_ownGroup.Get()->alpha >= 1.f;
}

bool ShowTheMonsterMask() {
    tutorial::GameTutorial* t = CityTutorial();
    if (t == nullptr) return false;
    t->HideAdvisorAndBubble();
    t->HandleMaskOverMonster(true);
    return true;
}

bool TheMonsterMaskShows() {
    tutorial::GameTutorial* t = CityTutorial();
    const SceneObject* mask = t != nullptr ? t->GetMaskButtonObject() : nullptr;
    return mask != nullptr && mask->ActiveInHierarchy() && !t->IsHiding() &&
           t->CurrentHandIndicator() != nullptr;
}

bool CloseTheCityTutorial() {
    tutorial::GameTutorial* t = CityTutorial();
    if (t == nullptr) return false;
    t->HandleMaskOverMonster(false);
    t->SetupCameras(false);
    t->HideContent();
    t->ShowUI();
    return true;
}

bool TheCityTutorialIsClosed() {
    tutorial::GameTutorial* t = CityTutorial();
    return t != nullptr && t->_ownGroup.Get()->alpha <= 0.f && !t->GetOverlayBlocker()->ActiveInHierarchy();
}

bool NoPanelShows() {
    const tutorial::UIOnboardingHolder* holder = tutorial::UIOnboardingHolder::Instance();
    return holder != nullptr && !holder->IsOnboardingShowing();
}

}  // namespace

std::vector<SubState> TutorialSceneStates() {
    return {
        {"the tavern quest guide pointing at its go control",
         &ShowTheTavernGuide,
         &TheTavernGuidePoints,
         "",
         {}},
        {"the tavern quest guide closed", &CloseTheTavernGuide, &TheTavernGuideIsClosed, "", {}},
        {"the adviser's onboarding greeting over the city",
         [] { return ShowPanel(tutorial::UIOnboardingHolder::kGeneralPanel); },
         [] { return PanelShows(tutorial::UIOnboardingHolder::kGeneralPanel, "Greet"); },
         "",
         {}},
        {"the training onboarding panel inviting the player to train",
         [] { return ShowPanel(tutorial::UIOnboardingHolder::kTrainPanel); },
         [] { return PanelShows(tutorial::UIOnboardingHolder::kTrainPanel, "Invite"); },
         "",
         {}},
        {"the training onboarding panel saying what the player is short of",
         [] { return ShortOfResources(tutorial::UIOnboardingHolder::kTrainPanel); },
         [] { return PanelShows(tutorial::UIOnboardingHolder::kTrainPanel, "Short"); },
         "",
         {}},
        {"the training onboarding panel closed by its Continue",
         [] { return TapContinue(tutorial::UIOnboardingHolder::kTrainPanel); },
         &NoPanelShows,
         "",
         {}},
        {"the research onboarding panel inviting the player to research",
         [] { return ShowPanel(tutorial::UIOnboardingHolder::kResearchPanel); },
         [] { return PanelShows(tutorial::UIOnboardingHolder::kResearchPanel, "Invite"); },
         "",
         {}},
        {"the research onboarding panel saying what the player is short of",
         [] { return ShortOfResources(tutorial::UIOnboardingHolder::kResearchPanel); },
         [] { return PanelShows(tutorial::UIOnboardingHolder::kResearchPanel, "Short"); },
         "",
         {}},
        {"the research onboarding panel closed by its Continue",
         [] { return TapContinue(tutorial::UIOnboardingHolder::kResearchPanel); },
         &NoPanelShows,
         "",
         {}},
        {"the city tutorial's adviser speaking over the overlay, the hand on the bubble",
         &ShowTheCityTutorialsBubble,
         &TheCityTutorialsBubbleShows,
         "",
         {}},
        {"the city tutorial's monster mask with the hand", &ShowTheMonsterMask, &TheMonsterMaskShows, "", {}},
        {"the city tutorial gone, the HUD back", &CloseTheCityTutorial, &TheCityTutorialIsClosed, "", {}}};
}

}  // namespace bluegray::integration::tour
