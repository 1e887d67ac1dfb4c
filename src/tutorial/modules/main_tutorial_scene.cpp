#include "tutorial/modules/main_tutorial_scene.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "tutorial/modules/tutorial_actions.hpp"
#include "tutorial/modules/tutorial_engine.hpp"
#include "tutorial/modules/tutorial_manager.hpp"
#include "tutorial/modules/validate_actions.hpp"
#include "tutorial/modules/widget_validate_actions.hpp"
#include "tutorial/onboarding/onboarding_requests.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray::tutorial {
namespace {

// The module list holds every index a sequence can name (0 to 10).
constexpr int kModuleCount = 11;

template <typename Step = TutorialStep>
Step* AddStep(TutorialModule& module, const char* name, const char* infoKey) {
    SceneObject* object = SceneObject::Create(name, &module.Object());
    auto* step = object->AddComponent<Step>();
    step->StepIndex = module.StepCount();
    TutorialStepAppearance& look = step->stepAppearance;
    look.showAdvisor = true;
    look.showChatBubble = true;
    look.bubbleLocalPosition = {160, 300, 0};
    if (infoKey != nullptr) {
        look.chatBubbleInfoKey = infoKey;
        look.AddAdvisorSideSuffix = true;
    }
    module.steps.emplace_back(step);
    return step;
}

SetCanvasUIButtonValidateAction& PressToValidate(TutorialStep& step) {
    auto* action = step.Object().AddComponent<SetCanvasUIButtonValidateAction>();
    step.validateAction = Weak<TutorialAction>(action);
    step.stepAppearance.maskShape = MaskShape::Rectangle;
    return *action;
}

void BuildModules(MainTutorial& main) {
    std::vector<TutorialModule*> modules;
    for (int m = 0; m < kModuleCount; ++m) {
        auto* module = SceneObject::Create("Module " + std::to_string(m), &main.Object())
                           ->AddComponent<TutorialModule>();
        main.tutorialModules.emplace_back(module);
        modules.push_back(module);
    }
    // The adviser's welcome: a tap anywhere on the overlay goes on.
    auto* welcome = AddStep<WelcomeTutorialStep>(*modules[0], "Welcome Step", nullptr);
    welcome->stepAppearance.showOverlay = true;
    welcome->stepAppearance.showContinueButton = true;

    // The HUD's Items button, lifted above the overlay: its tap opens the inventory.
    TutorialStep* items = AddStep(*modules[1], "Items Step", "MainTutorialItemsInfo");
    PressToValidate(*items).targetPath = kItemsButtonPath;
    // The hand points from above, clear of the button.
    items->stepAppearance.handLocalOffset = {0, 180, 0};

    // The inventory's Close, found once the window is open: its tap brings the player back.
    TutorialStep* close = AddStep(*modules[2], "Close Step", "MainTutorialCloseInfo");
    PressToValidate(*close);
    close->stepAppearance.handLocalOffset = {0, -140, 0};
    auto* find = close->Object().AddComponent<SetDynamicValidateAction>();
    find->tutorialStep = Weak<TutorialStep>(close);
    find->refParentPath = kInventoryPath;
    find->itemName = "Close";
    close->ExecuteBeforeStart.emplace_back(find);

    // The map, once the chapter book is done (its module follows the book's): the server places
    // the tutorial's monster, the map opens centred on it, and its tap (through the overlay's hole)
    // opens its popup; the town comes back as the step ends.
    TutorialStep* monster = AddStep(*modules[6], "Monster Step", "MainTutorialMonsterInfo");
    monster->spawnMonsterAtStart = true;
    monster->stepAppearance.maskShape = MaskShape::Rectangle;
    monster->stepAppearance.handLocalOffset = {0, 120, 0};
    monster->stepAppearance.bubbleLocalPosition = {160, 620, 0};
    auto* press = monster->Object().AddComponent<SetUIModalValidateAction>();
    monster->validateAction = Weak<TutorialAction>(press);
    auto* toMap = monster->Object().AddComponent<GoToViewAction>();
    toMap->gameView = GoToViewAction::GameView::Kingdom;
    auto* centre = monster->Object().AddComponent<SetWidgetCenterOnMonsterAction>();
    centre->tutorialStep = Weak<TutorialStep>(monster);
    monster->ExecuteBeforeStart.emplace_back(toMap);
    monster->ExecuteBeforeStart.emplace_back(centre);
    auto* toTown = monster->Object().AddComponent<GoToViewAction>();
    toTown->gameView = GoToViewAction::GameView::City;
    monster->ExecuteBeforeFinish.emplace_back(toTown);
}

}  // namespace

bool HoldsMainTutorial(std::optional<std::int32_t> variant) {
    return variant && (*variant == static_cast<std::int32_t>(TutorialABTest::AnimatedHand) ||
                       *variant == static_cast<std::int32_t>(TutorialABTest::StaticHand));
}

TutorialManagerGame* PlaceMainTutorial(SceneObject& root, std::optional<std::int32_t> variant) {
    if (SceneObject* built = root.Find(TutorialManager::kObjectName))
        return built->GetComponent<TutorialManagerGame>();
    SceneObject* object = SceneObject::Create(TutorialManager::kObjectName, &root);
    auto* manager = object->AddComponent<TutorialManagerGame>();
    BuildTutorialOverlay(*manager, &root);
    if (variant) manager->SetTutorialType(static_cast<TutorialABTest>(*variant));
    auto* main = SceneObject::Create(kMainTutorialObjectName, object)->AddComponent<MainTutorial>();
    BuildModules(*main);
    manager->tutorial = Weak<TutorialHandler>(main);
    manager->ActiveTutorial = Weak<TutorialHandler>(main);
    manager->cityScrollViewRef = kCityScrollViewPath;
    manager->cityCameraRef = kCityCameraPath;
    // The widget layer's camera takes touches only on the tutorial's layer while the tutorial runs.
    if (const UIManager* interface = UIManager::Instance())
        if (WidgetCameraInput* camera = interface->WidgetCamera.Get())
            manager->eventCameras.emplace_back(camera);
    return manager;
}

}  // namespace bluegray::tutorial
