// The city tutorial's scene objects on the interface root: its own canvas above the screens, the
// overlay (the dimming blocker and the button that catches a tap outside the allowed target), the
// adviser with the speech bubble, the small-bubble and hand templates, the monster mask and the
// debug skip button; GameTutorial's Awake hides them.
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::tutorial {
namespace {

// Above the screens (a tutorial step leads into windows), below the blocking canvas and toasts.
constexpr int kTutorialSorting = MainInterface::kScreensSorting + 5;

}  // namespace

GameTutorial* GameTutorial::Build(SceneObject& interfaceRoot) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kObjectName, &interfaceRoot);
    // Built inactive, so that the facade wakes with its references set.
    root->SetActive(false);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kTutorialSorting;
    canvas->FitScreen(Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    root->AddComponent<GraphicRaycaster>();
    auto* own = root->AddComponent<CanvasGroup>();
    own->alpha = 0;

    SceneObject* blocker = Stretched("Overlay Blocker", root);
    blocker->AddComponent<Image>()->color = Color{0, 0, 0, 0.45f};
    // The overlay button lies on the blocker, so that hiding the blocker hides both.
    SceneObject* overlay = Stretched("Overlay Button", blocker);
    // It takes every touch around what the tutorial lifts: what lies under it is out of reach by design.
    overlay->SetTag(LayoutCheck::kOverlayTag);
    auto* overlayImage = overlay->AddComponent<Image>();
    overlayImage->color = Color{1, 1, 1, 1};
    auto* overlayGroup = overlay->AddComponent<CanvasGroup>();
    overlayGroup->alpha = 0;
    auto* overlayButton = overlay->AddComponent<Button>();

    SceneObject* holder = Stretched("Components Holder", root);

    SceneObject* advisor = MakeRect("Advisor", holder, {420, 560}, kAdvisorHidden);
    Picture("Portrait", advisor, {420, 480}, {0, 40}, "1_adviser_img");
    SceneObject* nameplate = MakeRect("Nameplate", advisor, {400, 70}, {0, -245});
    nameplate->AddComponent<Image>()->spriteName = "tutorial_nameplate";
    Text* name = Label("Name", nameplate, {380, 60}, {}, 30);
    name->alignment = Text::Alignment::Center;

    SceneObject* bubble = MakeRect("Chat Bubble", holder, {900, 360}, {0, kBubbleHiddenY});
    bubble->AddComponent<Image>()->spriteName = "tutorial_speech_bubble";
    auto* bubbleButton = bubble->AddComponent<Button>();
    Text* body = Label("Body", bubble, {820, 300}, {}, 34);
    body->alignment = Text::Alignment::Center;
    body->enableAutoSizing = true;
    body->fontSizeMax = 34;
    body->fontSizeMin = 20;
    body->raycastTarget = false;
    SceneObject* spawn = MakeRect("HandIndicatorSpawnPoint", bubble, {10, 10}, {330, -110});
    (void)spawn;

    SceneObject* small = MakeRect("Advisor Small Bubble", holder, {520, 200});
    small->AddComponent<Image>()->spriteName = "tutorial_small_bubble";
    Image* smallPortrait = Picture("Portrait", small, {160, 160}, {-170, 0}, "1_advisor_circle");
    Text* smallText = Label("Text", small, {320, 180}, {80, 0}, 26);
    smallText->enableAutoSizing = true;
    smallText->fontSizeMin = 16;
    small->SetActive(false);

    SceneObject* hand = MakeRect("Hand Indicator", holder, {140, 140});
    Image* handImage = hand->AddComponent<Image>();
    handImage->spriteName = "tutorial_hand";
    handImage->raycastTarget = false;
    hand->SetActive(false);

    // The mask dims the map around an opening in the middle of the screen, where the map is
    // centred on the monster; the opening's button takes the tap on it.
    SceneObject* mask = Stretched("Monster Mask", holder);
    constexpr float kOpening = 300;
    constexpr float kReach = 4000;  // beyond any screen's edge
    constexpr float kAside = kOpening / 2 + kReach / 2;
    const struct {
        const char* name;
        Vector2 size;
        Vector2 at;
    } shades[] = {{"Shade Top", {kReach * 2, kReach}, {0, kAside}},
                  {"Shade Bottom", {kReach * 2, kReach}, {0, -kAside}},
                  {"Shade Left", {kReach, kOpening}, {-kAside, 0}},
                  {"Shade Right", {kReach, kOpening}, {kAside, 0}}};
    for (const auto& shade : shades)
        MakeRect(shade.name, mask, shade.size, shade.at)->AddComponent<Image>()->color =
            Color{0, 0, 0, 0.45f};
    SceneObject* maskButtonObject = MakeRect("Mask Button", mask, {kOpening, kOpening});
    maskButtonObject->AddComponent<Image>()->color = Color{1, 1, 1, 0.01f};
    auto* maskButton = maskButtonObject->AddComponent<Button>();
    // The hand points at the monster from beside the mask's opening, not over it.
    MakeRect("HandIndicatorSpawnPoint", mask, {10, 10}, {230, -230});

    auto* skip = MakeButton<Button>("Skip Button", root, {220, 90}, {400, 860}, TermKey{"Skip"});

    auto* tutorial = root->AddComponent<GameTutorial>();
    tutorial->_componentsHolder = Weak<SceneObject>(holder);
    tutorial->_overlayBlocker = Weak<SceneObject>(blocker);
    tutorial->_overlayButton = Weak<Button>(overlayButton);
    tutorial->_overlayCanvasGroup = Weak<CanvasGroup>(overlayGroup);
    tutorial->_advisor = Weak<RectTransform>(advisor->GetComponent<RectTransform>());
    tutorial->_advisorName = Weak<Text>(name);
    tutorial->_chatBubble = Weak<RectTransform>(bubble->GetComponent<RectTransform>());
    tutorial->_chatBubbleBody = Weak<Text>(body);
    tutorial->_bubbleButton = Weak<Button>(bubbleButton);
    tutorial->_advisorBubble = Weak<SceneObject>(small);
    tutorial->_smallAdvisorBubbleImage = Weak<Image>(smallPortrait);
    tutorial->_advisorBubbleText = Weak<Text>(smallText);
    tutorial->_handIndicator = Weak<SceneObject>(hand);
    tutorial->_mask = Weak<SceneObject>(mask);
    tutorial->_maskButton = Weak<Button>(maskButton);
    tutorial->_skipButton = Weak<Button>(skip);
    tutorial->_ownGroup = Weak<CanvasGroup>(own);
    overlayButton->onClick.AddPersistentListener([tutorial] { tutorial->OnClickOverlay(); });
    maskButton->onClick.AddPersistentListener([tutorial] { tutorial->OnClickMonsterMaskButton(); });
    root->SetActive(true);
    return tutorial;
}

}  // namespace bluegray::tutorial
