#include "tutorial/tutorial_answers.hpp"

#include <utility>

#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/store/settings.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/guides/ui_onboarding.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "tutorial/modules/main_tutorial_scene.hpp"
#include "tutorial/modules/tutorial_engine.hpp"
#include "tutorial/modules/tutorial_manager.hpp"
#include "tutorial/side/player_side_choice.hpp"
#include "tutorial/side/ui_modal_choose_player_side_fullscreen.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray::tutorial {

GameTutorial* TutorialAnswers::Facade() {
    return GameTutorial::Instance();
}

bool TutorialAnswers::IsTutorialPresent() const {
    return Facade() != nullptr;
}

bool TutorialAnswers::IsTutorialActive() const {
    return !IsTutorialCompleted();
}

Subscription TutorialAnswers::ObserveActive(std::function<void(bool)> onActive) {
    GameTutorial* tutorial = Facade();
    if (tutorial == nullptr) {
        onActive(false);
        return {};
    }
    return tutorial->IsActiveRx().Subscribe(
        [onActive = std::move(onActive)](const bool& active) { onActive(active); });
}

bool TutorialAnswers::HoldsMainTutorial() const {
    return tutorial::HoldsMainTutorial(type_);
}

bool TutorialAnswers::IsTutorialCompleted() const {
    // Every variant is led by the city tutorial (the variant changes only the adviser's first
    // words). An advanced player's tutorial is finished at once when loading ends; from the moment the city
    // is known, the rest of the game treats it as over already, so that what loading sets up (the
    // march menu, the queue display, the toasts) is set up as for a player without a tutorial.
    return GameTutorialSteps::IsTutorialCompleted() || GameTutorial::IsAdvancedPlayer(false);
}

void TutorialAnswers::StartTutorial() {
    if (GameTutorial* tutorial = Facade()) {
        tutorial->StartGameTutorial();
    } else {
        // The interface is not built yet: the facade starts once it is placed.
        log::Info("[tutorial] the tutorial starts once its facade is placed");
        startPending_ = true;
    }
    GameManager::isOnboardingActive = true;
}

bool TutorialAnswers::IsOnboardingShowing() const {
    const UIOnboardingHolder* holder = UIOnboardingHolder::Instance();
    return holder != nullptr && holder->IsOnboardingShowing();
}

void TutorialAnswers::DeactivateOnboardingPanels() {
    if (UIOnboardingHolder* holder = UIOnboardingHolder::Instance()) holder->DeactivateOnboardingPanels();
}

void TutorialAnswers::CloseOnboarding() {
    SkipOnboarding::CloseOnboarding();
}

void TutorialAnswers::SkipActiveTutorial() {
    TutorialManager* manager = TutorialManager::Instance();
    if (TutorialHandler* active = manager != nullptr ? manager->ActiveTutorial.Get() : nullptr)
        active->SkipTutorial();
}

void TutorialAnswers::CloseCurrentGuide() {
    if (UIOnboardingHolder* holder = UIOnboardingHolder::Instance()) holder->CloseCurrentGuide();
}

void TutorialAnswers::ShowSpeedUpGuide(SceneObject* tile, std::int32_t buildingType) {
    if (UIOnboardingHolder* holder = UIOnboardingHolder::Instance())
        holder->SetQuestGuide(UIQuestGuide::GuideType::SpeedUp, tile, buildingType);
}

bool TutorialAnswers::TakePendingStart() {
    return std::exchange(startPending_, false);
}

void TutorialAnswers::SetTutorialType(std::int32_t type) {
    type_ = type;
    if (GameTutorial* tutorial = Facade()) tutorial->SetTutorialType(type);
    // The scene holds the module tutorial for the hand variants, placed once the variant is known
    // (the interface may be built before the login names it).
    TutorialManagerGame* main = TutorialManagerGame::Game();
    if (main == nullptr && HoldsMainTutorial())
        if (MainUIView* hud = MainUIView::Find(); hud != nullptr && hud->Object().Parent() != nullptr)
            main = PlaceMainTutorial(*hud->Object().Parent(), type_);
    if (main != nullptr) main->SetTutorialType(static_cast<TutorialABTest>(type));
}

void TutorialAnswers::MonsterAttackStepDone() {
    if (GameTutorial* tutorial = Facade(); tutorial != nullptr && tutorial->IsGameTutorialActive())
        tutorial->MonsterAttackStepDone();
}

void TutorialAnswers::ShowPlayerSideSelector() {
    PlayerSideChoice::ShowPlayerSideSelector();
}

void TutorialAnswers::RedrawChoosePlayerSideModal() {
    if (ServiceLocator::Has<UIModalChoosePlayerSideFullscreen>())
        ServiceLocator::Get<UIModalChoosePlayerSideFullscreen>()->UpdateGraphics();
}

void TutorialAnswers::SendEventForOnFinishTrainTimer() {
    if (GameTutorial* tutorial = Facade(); tutorial != nullptr && tutorial->IsGameTutorialActive())
        tutorial->SendEventForOnFinishTrainTimer();
}

}  // namespace bluegray::tutorial
