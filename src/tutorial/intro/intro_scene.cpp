#include "tutorial/intro/intro_scene.hpp"

#include <string>

#include "core/game/controller_lifecycle.hpp"
#include "model/state/user.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "tutorial/intro/game_intro_manager.hpp"
#include "tutorial/intro/ui_modal_choose_player_side_fullscreen_intro.hpp"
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
    root->AddComponent<Image>()->color = Color{0.12f, 0.11f, 0.10f, 1};
    Text* title = Label("Title", root, {820, 90}, {0, 240}, 48);
    title->alignment = Text::Alignment::Center;
    Text* power = Label("Owner", root, {820, 90}, {0, 110}, 34);
    Text* kingdom = Label("Alliance", root, {820, 90}, {0, 10}, 34);
    Button* attack = MakeButton("Attack", root, {420, 120}, {0, -220}, TermKey{"Attack"}, 40);
    auto* window = root->AddComponent<KingdomTileDetailsWindow>();
    window->titleLabel = Weak<Text>(title);
    window->powerLabel = Weak<Text>(power);
    window->kingdomLabel = Weak<Text>(kingdom);
    window->attackButton = Weak<Button>(attack);
    return window;
}

// The tutorial overlay over the intro, and the castle's step it shows once the armies halt: the
// castle is lifted above the dimmed field with a circle around it, the hand points at it and the
// adviser's bubble asks for the tap.
void TutorialOverlay(GameIntroManager& manager, Button& castle) {
    SceneObject* object = SceneObject::Create(TutorialManager::kObjectName);
    auto* overlay = object->AddComponent<TutorialManagerIntro>();
    BuildTutorialOverlay(*overlay);
    overlay->stepId = [weak = Weak<GameIntroManager>(&manager)] {
        GameIntroManager* intro = weak.Get();
        return intro != nullptr ? intro->tutorial().GetCurrentStepId() : 0;
    };
    SceneObject* stepObject = SceneObject::Create("Castle Step", object);
    auto* action = stepObject->AddComponent<SetCanvasUIButtonValidateAction>();
    action->targetObject = Weak<SceneObject>(&castle.Object());
    auto* step = stepObject->AddComponent<TutorialStep>();
    step->StepIndex = 0;
    step->validateAction = Weak<TutorialAction>(action);
    TutorialStepAppearance& look = step->stepAppearance;
    look.maskShape = MaskShape::Circle;
    look.showAdvisor = true;
    look.showChatBubble = true;
    look.bubbleLocalPosition = {160, 560, 0};
    look.chatBubbleTitleKey = "IntroCastleStepTitle";
    look.chatBubbleInfoKey = "IntroCastleStepInfo";
    look.AddAdvisorSideSuffix = true;
    manager.tutorialManager = Weak<TutorialManagerIntro>(overlay);
    manager.castleStep = Weak<TutorialStep>(step);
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
    TutorialOverlay(*manager, *manager->CastleTile.Get());
    manager->tileDetails = Weak<KingdomTileDetailsWindow>(DetailsWindow(canvas));
    SceneObject* side = UIModalChoosePlayerSideFullscreenIntro::Build(*canvas);
    side->SetActive(false);
    manager->_chooseSideWindow = Weak<UIModalChoosePlayerSideFullscreenIntro>(
        side->GetComponent<UIModalChoosePlayerSideFullscreenIntro>());
}

void InstallIntro(DomainContext& context) {
    // The engine keeps the scene's builder for its life; a later install registers it again.
    if (Engine* engine = Engine::TryCurrent())
        engine->Scenes().RegisterScene(kIntroSceneName, &BuildIntroScene);
    // The login reply was taken before the intro's choice of a side: the player has that side.
    context.Keep(context.Lifecycle().LoginAccepted.Subscribe([](const JsonNode&, User* user) {
        const PlayerSide side = UIModalChoosePlayerSideFullscreenIntro::IntroPlayerSide;
        if (user == nullptr || side == PlayerSide::None || user->PlayerSide != PlayerSide::None) return;
        user->PlayerSide = side;
    }));
}

}  // namespace bluegray::tutorial::intro
