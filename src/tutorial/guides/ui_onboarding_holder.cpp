// The holder and its two quest guides. A guide is a bubble with the adviser's words, a control that
// takes the player where the guide leads and a close control; its graph points the guide arrow at
// the control and, once the player has pressed it, closes the guide.
#include "tutorial/guides/ui_onboarding_holder.hpp"

#include <array>
#include <cstddef>

#include <string>

#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "tutorial/city/guide_actions.hpp"
#include "tutorial/guides/ui_onboarding.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/ports/store_windows.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::tutorial {
namespace {

// Above the screens (the guide leads into them) and below the city tutorial's canvas.
constexpr int kGuidesSorting = MainInterface::kScreensSorting + 4;

// Both guides: point at the go control, and close once the player has pressed it (the control's
// own click, which opens the place, has run by then).
constexpr std::string_view kGuideGraph = R"json({
  "start": "PointAtGo",
  "variables": {"go": null, "arrow": null},
  "states": [
    {"name": "PointAtGo",
     "actions": [
       {"action": "Call", "operation": "GoControl", "store": "go"},
       {"action": "Call", "operation": "Arrow", "store": "arrow"},
       {"action": "PointArrow", "target": "$go", "arrow": "$arrow"},
       {"action": "WidgetPressButton", "sceneobj": "$go", "buttonPressed": "GoPressed"}],
     "on": {"GoPressed": "Close"}},
    {"name": "Close",
     "actions": [{"action": "Call", "operation": "CloseGuide"}]}
  ]
})json";

struct GuideParts {
    const char* name;
    UIQuestGuide::GuideType type;
    const char* words;    // term of the adviser's words
    const char* goLabel;  // term of the go control's caption
};

UIQuestGuide* BuildGuide(SceneObject& parent, const GuideParts& parts) {
    using namespace views;
    SceneObject* root = Stretched(parts.name, &parent);
    root->SetActive(false);
    // A shade over the city: the guide is a dialog of its own until it is closed.
    auto* shade = root->AddComponent<Image>();
    shade->color = Color{0, 0, 0, 0.35f};
    SceneObject* panel = MakeRect("Panel", root, {900, 520}, {0, 100});
    panel->AddComponent<Image>()->spriteName = "tutorial_speech_bubble";
    Picture("Adviser", panel, {180, 180}, {-320, 130}, "1_advisor_circle");
    Text* words = Label("Words", panel, {560, 160}, {140, 140}, 32);
    words->enableAutoSizing = true;
    words->fontSizeMin = 20;
    Localize(words, parts.words);
    auto* go = MakeButton<Button>("Go Button", panel, {300, 100}, {-170, -170}, TermKey{parts.goLabel});
    auto* close = MakeButton<Button>("Close Button", panel, {300, 100}, {170, -170}, TermKey{"Close"});
    close->Object().AddComponent<CloseGuide>()->Bind(*close);
    Image* arrow = Picture("Arrow", panel, {80, kTroopArrowHeight}, {}, "arrow_up");
    arrow->Object().SetActive(false);

    auto* guide = root->AddComponent<UIQuestGuide>();
    guide->guideType = parts.type;
    RegisterGuideActions(guide->fsm);
    Weak<SceneObject> goObject(&go->Object());
    Weak<SceneObject> arrowObject(&arrow->Object());
    guide->fsm.SetOperations({
        {"GoControl", [goObject](const std::vector<fsm::Value>&) -> fsm::Value { return goObject; }},
        {"Arrow", [arrowObject](const std::vector<fsm::Value>&) -> fsm::Value { return arrowObject; }},
        {"CloseGuide",
         [guide](const std::vector<fsm::Value>&) -> fsm::Value {
             guide->CloseGuide();
             return {};
         }},
    });
    guide->fsm.LoadText(kGuideGraph);
    if (parts.type == UIQuestGuide::GuideType::Tavern) {
        go->onClick.AddPersistentListener([] { store_windows::OpenTavernWindow(); });
    } else {
        // The speed-up guide's go leads to the tile it points at, as a tap on the tile would.
        go->onClick.AddPersistentListener([guide] {
            if (SceneObject* tile = guide->targetTile.Get()) SendWidgetClick(*tile);
        });
    }
    return guide;
}

}  // namespace

UIOnboardingHolder* UIOnboardingHolder::Instance() {
    return ServiceLocator::Has<UIOnboardingHolder>() ? ServiceLocator::Get<UIOnboardingHolder>() : nullptr;
}

void UIOnboardingHolder::Awake() {
    if (!ServiceLocator::Has<UIOnboardingHolder>()) ServiceLocator::Register<UIOnboardingHolder>(this);
}

void UIOnboardingHolder::OnDestroy() {
    if (Instance() == this) ServiceLocator::Unregister<UIOnboardingHolder>();
}

UIOnboardingHolder* UIOnboardingHolder::Build(SceneObject& interfaceRoot) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kObjectName, &interfaceRoot);
    root->SetActive(false);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kGuidesSorting;
    canvas->FitScreen(Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    root->AddComponent<GraphicRaycaster>();

    auto* holder = root->AddComponent<UIOnboardingHolder>();
    holder->speedUpGuide = Weak<UIQuestGuide>(BuildGuide(
        *root, {"Speed Up Guide", UIQuestGuide::GuideType::SpeedUp, "SpeedUpDescription", "SpeedUp"}));
    holder->tavernGuide = Weak<UIQuestGuide>(BuildGuide(
        *root, {"Tavern Guide", UIQuestGuide::GuideType::Tavern, "TavernGuideText", "TavernBuildingName"}));
    constexpr std::array<const char*, 4> kBlockerNames{
        "Upgrade Guide Left Collider", "Upgrade Guide Right Collider", "Upgrade Guide Bottom Collider",
        "Upgrade Guide Top Collider"};
    for (std::size_t i = 0; i < kBlockerNames.size(); ++i) {
        SceneObject* blocker = MakeRect(kBlockerNames[i], root);
        auto* image = blocker->AddComponent<Image>();
        image->color = Color{0, 0, 0, 0};
        blocker->SetActive(false);
        holder->upgradeGuideBlockers[i] = Weak<RectTransform>(blocker->GetComponent<RectTransform>());
    }
    SceneObject* panel = Stretched("Onboarding Tutorial", root);
    panel->SetActive(false);
    panel->AddComponent<SkipOnboarding>();
    holder->currentOnboarding = Weak<UIOnboarding>(panel->AddComponent<UIOnboarding>());
    root->SetActive(true);
    return holder;
}

void UIOnboardingHolder::SetQuestGuide(UIQuestGuide::GuideType guideType, SceneObject* tile,
                                       std::int32_t buildingId) {
    if (GameManager* controller = GameManager::Instance();
        controller != nullptr && controller->isKingdomViewActive())
        return;
    UIQuestGuide* guide = nullptr;
    if (guideType == UIQuestGuide::GuideType::Tavern) {
        guide = tavernGuide.Get();
        tile = nullptr;
        buildingId = -1;
    } else if (guideType == UIQuestGuide::GuideType::SpeedUp) {
        guide = speedUpGuide.Get();
    }
    if (guide == nullptr) return;
    currentGuide = Weak<UIQuestGuide>(guide);
    guide->Set(tile, buildingId);
}

bool UIOnboardingHolder::IsOnboardingShowing() const {
    const UIOnboarding* panel = currentOnboarding.Get();
    return panel != nullptr && panel->Object().ActiveInHierarchy();
}

void UIOnboardingHolder::DeactivateOnboardingPanels() {
    if (UIOnboarding* panel = currentOnboarding.Get()) panel->Object().SetActive(false);
    if (UIQuestGuide* guide = currentGuide.Get()) guide->Object().SetActive(false);
}

void UIOnboardingHolder::CloseCurrentGuide() {
    if (UIQuestGuide* guide = currentGuide.Get()) guide->CloseGuide();
}

}  // namespace bluegray::tutorial
