/*
 * Runs an onboarding panel from the moment it is switched on until it is switched off. Enabling
 * raises the global onboarding flag, turns the object's name into a completion key and starts the
 * graph; disabling outside a shutdown undoes what the graph did to the HUD and the map. The
 * completion key is static, so it belongs to the panel enabled last. A triple tap takes the same
 * disabling path by switching off the holder's current panel.
 */
#include "tutorial/guides/ui_onboarding.hpp"

#include <string>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/string_helpers.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "tutorial/side/player_side_choice.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray::tutorial {
namespace {

// A resource the game has no entry for counts as 0, so the thresholds below fail instead of
// dereferencing null.
std::uint64_t Amount(std::int32_t type) {
    const auto resource = Game::Instance().getResource(type);
    return resource ? resource->Amount() : 0;
}

// A holder without a group was not dimmed, since dimming adds the group, so there is nothing to
// restore.
void SetAlpha(const Weak<SceneObject>& holder) {
    if (SceneObject* object = holder.Get())
        if (auto* group = object->GetComponent<CanvasGroup>()) group->alpha = 1;
}

}  // namespace

// The views point at string literals, so a Kind may outlive the name passed in.
UIOnboarding::Kind UIOnboarding::KindOf(std::string_view objectName) {
    if (objectName == "Onboarding Tutorial") return {"onboardingCompleted", "", true};
    if (objectName == "Train") return {"onboardingTrainCompleted", "Train", false};
    if (objectName == "Research") return {"onboardingResearchCompleted", "Research", false};
    return {"onboardingNoNameCompleted", "", false};
}

bool UIOnboarding::HasResourcesTrain() {
    return Amount(ResourcesTypes::WOOD) > 100 && Amount(ResourcesTypes::IRON) > 76 &&
           Amount(ResourcesTypes::FOOD) > 100;
}

bool UIOnboarding::HasResourcesResearch() {
    return Amount(ResourcesTypes::SILVER) > 450;
}

void UIOnboarding::OnEnable() {
    GameManager::isOnboardingActive = true;
    onboardingTitle = Object().Name();
    const Kind kind = KindOf(onboardingTitle);
    onboardingCompletedText = std::string(kind.completedKey);
    if (!kind.tutorialType.empty()) TutorialType = std::string(kind.tutorialType);
    if (kind.createsStep && !Settings::Instance().HasKey(kStepKey)) Settings::Instance().SetInt(kStepKey, 0);
    if (fsm.HasStates()) fsm.Enable();
}

void UIOnboarding::OnDisable() {
    if (GameManager::isShuttingDown) return;
    // What the panel's graph dimmed comes back; the map scrolls again.
    if (UIManager* manager = UIManager::Instance(); manager != nullptr && manager->uiComponents != nullptr) {
        SetAlpha(manager->uiComponents->overlayHolder);
        SetAlpha(manager->uiComponents->notificationHolder);
    }
    Ports::Get<HudMapPort>().SetCameraControllerEnabled(true);
    // The next enable starts the graph afresh.
    fsm.Disable();
    const GameTutorial* city = GameTutorial::Instance();
    if (city == nullptr || !city->IsActive()) GameManager::isOnboardingActive = false;
}

void UIOnboarding::Update() {
    fsm.Update();
}

void UIOnboardingAdviserName::OnEnable() {
    Write();
    // The listener captures this, so OnDisable has to drop it before the component can go away.
    const int listener = Localization::Instance().AddLocalizeListener([this] { Write(); });
    localize_ = Subscription([listener] { Localization::Instance().RemoveLocalizeListener(listener); });
}

void UIOnboardingAdviserName::OnDisable() {
    localize_.Dispose();
}

void UIOnboardingAdviserName::Write() {
    const std::string greeting = Utils::ReplaceAll(texts::Term("OnboardingStep1Text2_2019"), "{NAME}",
                                                   PlayerSideChoice::AdviserName());
    if (WidgetLabel* shown = label.Get()) shown->text = greeting;
    if (Text* shown = canvasLabel.Get()) shown->text = greeting;
}

// With tapSpeed 0.5, presses at 0, 0.4 and 0.8 close the panel on the third, because the gap is
// measured from the latest press and not from the first. After a longer pause a frame without a
// press sets the count back to 0.
bool SkipOnboarding::Frame(float now, bool pressed) {
    bool closed = false;
    if (pressed) {
        lastTapTime = now;
        if (++clickCount >= 3) {
            clickCount = 0;
            CloseOnboarding();
            closed = true;
        }
    }
    if (now - lastTapTime > tapSpeed && clickCount <= 2) clickCount = 0;
    return closed;
}

// This closes without completing: no key is written and no next panel is shown from here.
void SkipOnboarding::CloseOnboarding() {
    if (GameManager::Instance() == nullptr) return;
    UIOnboardingHolder* holder = UIOnboardingHolder::Instance();
    if (holder == nullptr) return;
    if (UIOnboarding* panel = holder->currentOnboarding.Get();
        panel != nullptr && panel->Object().ActiveSelf())
        panel->Object().SetActive(false);
}

void SkipOnboarding::OnPointerDown(PointerEventData&) {
    pressed_ = true;
}

void SkipOnboarding::Update() {
    // The latch merges the presses since the last update into one; clearing it afterwards keeps a
    // press from counting again in the next frame.
    Frame(static_cast<float>(Engine::Current().Time()), pressed_);
    pressed_ = false;
}

}  // namespace bluegray::tutorial
