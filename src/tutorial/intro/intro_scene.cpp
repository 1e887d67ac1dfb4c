#include "tutorial/intro/intro_scene.hpp"

#include <string>

#include "core/game/controller_lifecycle.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "tutorial/intro/game_intro_manager.hpp"
#include "tutorial/intro/ui_modal_choose_player_side_fullscreen_intro.hpp"
#include "tutorial/modules/tutorial_actions.hpp"
#include "tutorial/modules/tutorial_engine.hpp"
#include "tutorial/modules/tutorial_manager.hpp"
#include "tutorial/modules/validate_actions.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::tutorial::intro {
namespace {

SceneObject* IntroCanvas() {
    SceneObject* root = SceneObject::Create("Intro Canvas");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 10;
    canvas->FitScreen({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    root->AddComponent<GraphicRaycaster>();
    Image* ground = views::Stretched("Ground", root)->AddComponent<Image>();
    ground->spriteName = "intro_ground";
    ground->color = Color{0.30f, 0.40f, 0.22f, 1};
    ground->raycastTarget = false;
    return root;
}

// The castle tile: its picture is the button, its owner's name above it, its health bar below
// (hidden until the first hit).
Button* CastleTile(SceneObject* field, GameIntroManager& manager) {
    auto* castle = views::MakeButton("Castle", field, {300, 300}, {0, 0}, std::string());
    if (auto* image = castle->Object().GetComponent<Image>()) image->spriteName = "castle_tile";
    if (Text* caption = views::Caption(castle)) caption->Object().SetActive(false);
    Text* owner = views::Label("Owner", &castle->Object(), {420, 60}, {0, 190}, 34);
    owner->alignment = Text::Alignment::Center;
    manager.castleOwnerLabel = Weak<Text>(owner);
    SceneObject* health = views::MakeRect("Health", &castle->Object(), {260, 26}, {0, -175});
    health->AddComponent<Image>()->color = Color{0.1f, 0.1f, 0.1f, 1};
    Image* fill = views::Picture("Fill", health, {260, 26}, {0, 0});
    fill->color = Color{0.8f, 0.15f, 0.1f, 1};
    fill->fillAmount = 1;
    manager.healthProgress = Weak<Image>(fill);
    health->SetActive(false);
    return castle;
}

KingdomTileDetailsWindow* DetailsWindow(SceneObject* canvas) {
    using namespace views;
    // Below the castle, which stays in sight above it.
    SceneObject* root = MakeRect("Tile Details", canvas, {900, 660}, {0, -590});
    root->SetActive(false);
    // A parchment card: the rows' values are written in dark ink.
    root->AddComponent<Image>()->color = Color{0.91f, 0.86f, 0.74f, 1};
    const Color brown{0.30f, 0.20f, 0.10f, 1};
    Text* title = Label("Title", root, {820, 90}, {0, 240}, 48, brown);
    title->alignment = Text::Alignment::Center;
    Text* power = Label("Owner", root, {820, 90}, {0, 110}, 34, brown);
    Text* kingdom = Label("Alliance", root, {820, 90}, {0, 10}, 34, brown);
    Button* attack = MakeButton("Attack", root, {420, 120}, {0, -220}, TermKey{"Attack"}, 40);
    auto* window = root->AddComponent<KingdomTileDetailsWindow>();
    window->titleLabel = Weak<Text>(title);
    window->powerLabel = Weak<Text>(power);
    window->kingdomLabel = Weak<Text>(kingdom);
    window->attackButton = Weak<Button>(attack);
    return window;
}

// One step of the intro's tutorial under `module`: the adviser of the side speaks in the bubble
// with the step's texts (side-suffixed term keys).
TutorialStep* AddStep(TutorialModule& module, const char* name, const char* titleKey, const char* infoKey,
                      Vector3 bubbleAt) {
    SceneObject* object = SceneObject::Create(name, &module.Object());
    auto* step = object->AddComponent<TutorialStep>();
    step->StepIndex = module.StepCount();
    TutorialStepAppearance& look = step->stepAppearance;
    look.showAdvisor = true;
    look.showChatBubble = true;
    look.bubbleLocalPosition = bubbleAt;
    look.chatBubbleTitleKey = titleKey;
    look.chatBubbleInfoKey = infoKey;
    look.AddAdvisorSideSuffix = true;
    module.steps.emplace_back(step);
    return step;
}

// The validate action that lifts its target (`target`, or one handed to the step later) above
// the overlay and completes its step on its press.
void PressToValidate(TutorialStep& step, SceneObject* target, MaskShape shape) {
    auto* action = step.Object().AddComponent<SetCanvasUIButtonValidateAction>();
    action->targetObject = Weak<SceneObject>(target);
    step.validateAction = Weak<TutorialAction>(action);
    step.stepAppearance.maskShape = shape;
}

// The tutorial overlay over the intro and the intro's tutorial, three modules:
// - the march: the adviser tells of the armies on their way; the step ends when they have halted;
// - the castle: the castle is lifted above the dimmed field with a circle around it and the hand
//   pointing at it; its tap opens its details, whose Attack is lifted next;
// - the fall: the adviser watches the armies fire; the step ends when the castle has fallen.
void TutorialOverlay(GameIntroManager& manager, KingdomTileDetailsWindow& details) {
    SceneObject* object = SceneObject::Create(TutorialManager::kObjectName);
    auto* overlay = object->AddComponent<TutorialManagerIntro>();
    BuildTutorialOverlay(*overlay);
    SceneObject* tutorialObject = SceneObject::Create("Intro Tutorial", object);
    auto* intro = tutorialObject->AddComponent<IntroTutorial>();
    const auto module = [tutorialObject, intro](const char* name) {
        auto* made = SceneObject::Create(name, tutorialObject)->AddComponent<TutorialModule>();
        intro->tutorialModules.emplace_back(made);
        return made;
    };

    TutorialModule* march = module("March");
    TutorialStep* marching =
        AddStep(*march, "Armies Step", "IntroMarchStepTitle", "IntroMarchStepInfo", {160, 560, 0});
    marching->stepAppearance.showOverlay = true;
    auto* halted = marching->Object().AddComponent<MarchesHaltedCondition>();
    marching->stepCondition = Weak<TutorialStepCondition>(halted);

    TutorialModule* castleModule = module("Castle");
    TutorialStep* castleStep =
        AddStep(*castleModule, "Castle Step", "IntroCastleStepTitle", "IntroCastleStepInfo", {160, 560, 0});
    // The castle is found when the step starts and handed to its validate action.
    PressToValidate(*castleStep, nullptr, MaskShape::Circle);
    // The hand points from below, clear of the castle it points at.
    castleStep->stepAppearance.handLocalOffset = {0, -190, 0};
    auto* highlight = castleStep->Object().AddComponent<SetWidgetHighlightCastleAction>();
    highlight->tutorialStep = Weak<TutorialStep>(castleStep);
    castleStep->ExecuteBeforeStart.emplace_back(highlight);
    // The details lie below the castle: the bubble speaks above them.
    TutorialStep* attackStep =
        AddStep(*castleModule, "Attack Step", "IntroAttackStepTitle", "IntroAttackStepInfo", {160, 560, 0});
    if (Button* attack = details.attackButton.Get())
        PressToValidate(*attackStep, &attack->Object(), MaskShape::Rectangle);
    attackStep->stepAppearance.handLocalOffset = {290, 0, 0};

    TutorialModule* fall = module("Fall");
    TutorialStep* falling =
        AddStep(*fall, "Fall Step", "IntroFallStepTitle", "IntroFallStepInfo", {160, 560, 0});
    auto* flag = falling->Object().AddComponent<WaitDieFlag>();
    falling->validateAction = Weak<TutorialAction>(flag);

    // The developer's skip, over the overlay (the canvas's last child is drawn on top).
    if (SceneObject* canvas = overlay->tutorialCanvasRef.Get()) {
        Button* skip = views::MakeButton("Skip", canvas, {200, 90}, {400, 880}, std::string("Skip"), 32);
        SceneObject* holder = SceneObject::Create("Skip Tutorial", object);
        holder->SetActive(false);
        holder->AddComponent<UISkipTutorialButton>()->_skipButton = Weak<Button>(skip);
        holder->SetActive(true);
    }
    overlay->tutorial = Weak<TutorialHandler>(intro);
    overlay->ActiveTutorial = Weak<TutorialHandler>(intro);
    manager.tutorialManager = Weak<TutorialManagerIntro>(overlay);
    manager.introTutorial = Weak<IntroTutorial>(intro);
}

}  // namespace

void BuildIntroScene(Scene&) {
    if (EventSystem::current() == nullptr) SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* managerObject = SceneObject::Create(GameIntroManager::kObjectName);
    auto* manager = managerObject->AddComponent<GameIntroManager>();

    SceneObject* canvas = IntroCanvas();
    SceneObject* field = views::MakeRect("Field", canvas, {1080, 1920}, {0, 0});
    manager->fieldGroup = Weak<CanvasGroup>(field->AddComponent<CanvasGroup>());
    manager->field = Weak<RectTransform>(field->GetComponent<RectTransform>());
    for (std::size_t i = 0; i < GameIntroManager::Designs().size(); ++i) {
        Image* marker =
            views::Picture("March " + std::to_string(i), field, {140, 90}, {0, 0}, "march_marker");
        marker->color = Color{0.2f, 0.25f, 0.55f, 1};
        marker->Object().SetActive(false);
        manager->marchMarkers.emplace_back(marker->Object().GetComponent<RectTransform>());
    }
    manager->CastleTile = Weak<Button>(CastleTile(field, *manager));
    KingdomTileDetailsWindow* details = DetailsWindow(canvas);
    manager->tileDetails = Weak<KingdomTileDetailsWindow>(details);
    TutorialOverlay(*manager, *details);
    SceneObject* side = UIModalChoosePlayerSideFullscreenIntro::Build(*canvas);
    side->SetActive(false);
    manager->_chooseSideWindow = Weak<UIModalChoosePlayerSideFullscreenIntro>(
        side->GetComponent<UIModalChoosePlayerSideFullscreenIntro>());
}

void InstallIntro(DomainContext& context) {
    context.RegisterScene(kIntroSceneName, &BuildIntroScene);
    // The login reply was taken before the intro's choice of a side: the player has that side.
    context.Keep(context.Lifecycle().LoginAccepted.Subscribe([](const JsonNode&, User* user) {
        const PlayerSide side = UIModalChoosePlayerSideFullscreenIntro::IntroPlayerSide;
        if (user == nullptr || side == PlayerSide::None || user->PlayerSide != PlayerSide::None) return;
        user->PlayerSide = side;
    }));
}

}  // namespace bluegray::tutorial::intro
