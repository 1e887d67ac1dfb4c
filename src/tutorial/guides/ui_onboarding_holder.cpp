// The holder, its two quest guides and its onboarding panels. A guide is a bubble with the
// adviser's words, a control that takes the player where the guide leads and a close control; its
// graph points the guide arrow at the control and, once the player has pressed it, closes the
// guide. A panel is a shade over the whole screen (three taps anywhere close it) with the adviser's
// bubble and a Continue control; what the bubble says and what Continue does is its graph's.
#include "tutorial/guides/ui_onboarding_holder.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/ports/hud_map_port.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "tutorial/city/guide_actions.hpp"
#include "tutorial/guides/ui_onboarding.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/store_port.hpp"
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

// Filled by position in Build: words and goLabel are both plain strings, so swapping them compiles
// and shows the wrong texts.
struct GuideParts {
    const char* name;
    UIQuestGuide::GuideType type;
    const char* words;    // term of the adviser's words
    const char* goLabel;  // term of the go control's caption
};

// Builds a guide switched off; the holder keeps a weak reference to it. A press on the go control
// has two separate effects: its click listener opens the place, while the graph notices the press
// and closes the guide.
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
    // The operations hold the go control and the arrow weakly, so they yield an empty reference
    // instead of a dangling pointer once those objects are gone. The guide itself is captured raw,
    // which holds because the graph is its own member.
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
        go->onClick.AddPersistentListener([] { Ports::Get<StorePort>().OpenTavernWindow(); });
    } else {
        // The speed-up guide's go leads to the tile it points at, as a tap on the tile would.
        go->onClick.AddPersistentListener([guide] {
            // The tile is looked up at the click, since no target has been set when the guide is
            // built. If the tile has gone by then, the click does nothing, but the graph still
            // closes the guide.
            if (SceneObject* tile = guide->targetTile.Get()) SendWidgetClick(*tile);
        });
    }
    return guide;
}

// The general panel: the adviser greets the player; Continue completes the onboarding.
constexpr std::string_view kGeneralPanelGraph = R"json({
  "start": "Greet",
  "variables": {"next": null},
  "states": [
    {"name": "Greet",
     "actions": [
       {"action": "Call", "operation": "DimHud"},
       {"action": "Call", "operation": "HoldMap"},
       {"action": "Call", "operation": "ContinueControl", "store": "next"},
       {"action": "WidgetPressButton", "sceneobj": "$next", "buttonPressed": "NextPressed"}],
     "on": {"NextPressed": "Done"}},
    {"name": "Done",
     "actions": [
       {"action": "Call", "operation": "SetStep", "args": [1]},
       {"action": "Call", "operation": "Done", "args": [true]}]}
  ]
})json";

// A typed panel: with the resources its threshold asks, the adviser invites the player and
// Continue completes the onboarding; short of them, the adviser says what is missing and Continue
// closes the panel for this session only.
std::string TypedPanelGraph(std::string_view resourcesCheck, std::string_view inviteTerm,
                            std::string_view shortTerm) {
    // The Check state waits for no press: Branch turns the stored result into the Enough or Short
    // event at once. With 101 wood, 77 iron and 101 food HasResourcesTrain is true and the graph
    // goes to Invite, then on Continue to Done; with 100 wood it goes to Short, then to Later.
    // Done and Later differ only in the flag they pass to the Done operation.
    std::string graph = R"json({
  "start": "Check",
  "variables": {"next": null, "enough": false},
  "states": [
    {"name": "Check",
     "actions": [
       {"action": "Call", "operation": "DimHud"},
       {"action": "Call", "operation": "HoldMap"},
       {"action": "Call", "operation": "@CHECK@", "store": "enough"},
       {"action": "Call", "operation": "Branch", "args": ["$enough", "Enough", "Short"]}],
     "on": {"Enough": "Invite", "Short": "Short"}},
    {"name": "Invite",
     "actions": [
       {"action": "Call", "operation": "Words", "args": ["@INVITE@"]},
       {"action": "Call", "operation": "ContinueControl", "store": "next"},
       {"action": "WidgetPressButton", "sceneobj": "$next", "buttonPressed": "NextPressed"}],
     "on": {"NextPressed": "Done"}},
    {"name": "Short",
     "actions": [
       {"action": "Call", "operation": "Words", "args": ["@SHORT@"]},
       {"action": "Call", "operation": "ContinueControl", "store": "next"},
       {"action": "WidgetPressButton", "sceneobj": "$next", "buttonPressed": "NextPressed"}],
     "on": {"NextPressed": "Later"}},
    {"name": "Done", "actions": [{"action": "Call", "operation": "Done", "args": [true]}]},
    {"name": "Later", "actions": [{"action": "Call", "operation": "Done", "args": [false]}]}
  ]
})json";
    // Replaces the first occurrence, and each mark stands once in the text. For a mark that is not
    // there, find returns npos and replace throws std::out_of_range. Values go in unescaped, so a
    // quote or backslash in one would break the JSON.
    const auto put = [&graph](std::string_view mark, std::string_view value) {
        graph.replace(graph.find(mark), mark.size(), value);
    };
    put("@CHECK@", resourcesCheck);
    put("@INVITE@", inviteTerm);
    put("@SHORT@", shortTerm);
    return graph;
}

// Works through a canvas group's alpha instead of switching the holders off, so the objects under
// them stay active. A group added here remains on the holder, where the panel's OnDisable finds it
// and sets the alpha back to 1.
void SetHudHoldersAlpha(float alpha) {
    const UIManager* manager = UIManager::Instance();
    if (manager == nullptr || manager->uiComponents == nullptr) return;
    for (const Weak<SceneObject>* holder :
         {&manager->uiComponents->overlayHolder, &manager->uiComponents->notificationHolder})
        if (SceneObject* object = holder->Get()) {
            auto* group = object->GetComponent<CanvasGroup>();
            if (group == nullptr) group = object->AddComponent<CanvasGroup>();
            group->alpha = alpha;
        }
}

// Builds one panel, switched off. The name does three jobs: Panel searches for it, UIOnboarding
// maps it to a completion key, and it picks the graph here, where a name other than the general
// and training ones gets the research graph. The literals in KindOf must therefore match the
// holder's constants.
UIOnboarding* BuildPanel(SceneObject& parent, const char* name, UIOnboardingHolder& holder) {
    using namespace views;
    SceneObject* root = Stretched(name, &parent);
    root->SetActive(false);
    // The shade takes every tap outside the bubble: the panel is a dialog until it closes.
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.5f};
    root->AddComponent<SkipOnboarding>();
    SceneObject* bubble = MakeRect("Panel", root, {900, 520}, {0, 100});
    bubble->AddComponent<Image>()->spriteName = "tutorial_speech_bubble";
    Picture("Adviser", bubble, {180, 180}, {-320, 130}, "1_advisor_circle");
    Text* words = Label("Words", bubble, {560, 200}, {140, 120}, 32);
    words->enableAutoSizing = true;
    words->fontSizeMin = 20;
    auto* next = MakeButton<Button>("Continue Button", bubble, {360, 100}, {0, -170}, TermKey{"Continue"});

    auto* panel = root->AddComponent<UIOnboarding>();
    const bool general = std::string_view(name) == UIOnboardingHolder::kGeneralPanel;
    if (general) {
        // The greeting names the side's adviser each time the panel shows.
        root->AddComponent<UIOnboardingAdviserName>()->canvasLabel = Weak<Text>(words);
    }
    RegisterGuideActions(panel->fsm);
    Weak<SceneObject> nextObject(&next->Object());
    Weak<Text> wordsLabel(words);
    UIOnboardingHolder* owner = &holder;
    panel->fsm.SetOperations({
        {"DimHud",
         [](const std::vector<fsm::Value>&) -> fsm::Value {
             SetHudHoldersAlpha(0);
             return {};
         }},
        {"HoldMap",
         [](const std::vector<fsm::Value>&) -> fsm::Value {
             Ports::Get<HudMapPort>().SetCameraControllerEnabled(false);
             return {};
         }},
        {"ContinueControl",
         [nextObject](const std::vector<fsm::Value>&) -> fsm::Value { return nextObject; }},
        {"HasResourcesTrain",
         [](const std::vector<fsm::Value>&) -> fsm::Value { return UIOnboarding::HasResourcesTrain(); }},
        {"HasResourcesResearch",
         [](const std::vector<fsm::Value>&) -> fsm::Value { return UIOnboarding::HasResourcesResearch(); }},
        {"Branch",
         [panel](const std::vector<fsm::Value>& args) -> fsm::Value {
             // A call with another number of arguments sends no event and leaves the graph in
             // Check.
             if (args.size() == 3)
                 panel->fsm.SendEvent(fsm::AsText(fsm::AsBool(args[0]) ? args[1] : args[2]));
             return {};
         }},
        {"Words",
         [wordsLabel](const std::vector<fsm::Value>& args) -> fsm::Value {
             if (Text* shown = wordsLabel.Get(); shown != nullptr && !args.empty())
                 Localize(shown, fsm::AsText(args[0]), true);
             return {};
         }},
        {"SetStep",
         [](const std::vector<fsm::Value>& args) -> fsm::Value {
             // The general graph calls this before Done, so the Save in Done covers this value
             // too, and the graph has not yet been stopped by the panel's closing.
             if (!args.empty()) Settings::Instance().SetInt(UIOnboarding::kStepKey, fsm::AsInt(args[0]));
             return {};
         }},
        {"Done",
         [panel, owner](const std::vector<fsm::Value>& args) -> fsm::Value {
             // The key has to be written before the next panel is shown, because that panel's
             // OnEnable overwrites the static onboardingCompletedText. Listeners of the completed
             // event run while this panel is still on. With false nothing is stored, and
             // shownPanels_ alone keeps the panel from being picked again.
             if (!args.empty() && fsm::AsBool(args[0])) {
                 Settings::Instance().SetInt(UIOnboarding::onboardingCompletedText, 1);
                 Settings::Instance().Save();
                 UIOnboarding::OnboardingCompleted();
                 UIOnboarding::onOnbordingCompleted.Invoke();
             }
             // Hiding comes before showing the next panel: this panel's OnDisable brightens the
             // HUD, frees the map and may clear the onboarding flag, and the next panel's OnEnable
             // and graph then take them again. In the reverse order the next panel could be left
             // with a bright HUD, a free map and a cleared flag.
             panel->Object().SetActive(false);
             owner->ShowNextOnboarding();
             return {};
         }},
    });
    if (general) {
        panel->fsm.LoadText(kGeneralPanelGraph);
    } else if (std::string_view(name) == UIOnboardingHolder::kTrainPanel) {
        panel->fsm.LoadText(
            TypedPanelGraph("HasResourcesTrain", "OnboardingTrainText", "OnboardingTrainShortText"));
    } else {
        panel->fsm.LoadText(
            TypedPanelGraph("HasResourcesResearch", "OnboardingResearchText", "OnboardingResearchShortText"));
    }
    return panel;
}

}  // namespace

UIOnboardingHolder* UIOnboardingHolder::Instance() {
    return ServiceLocator::Has<UIOnboardingHolder>() ? ServiceLocator::Get<UIOnboardingHolder>() : nullptr;
}

void UIOnboardingHolder::Awake() {
    // The first holder to wake keeps the slot and a second does not replace it; for the same
    // reason OnDestroy unregisters only when the slot holds this very object.
    if (!ServiceLocator::Has<UIOnboardingHolder>()) ServiceLocator::Register<UIOnboardingHolder>(this);
}

void UIOnboardingHolder::OnDestroy() {
    if (Instance() == this) ServiceLocator::Unregister<UIOnboardingHolder>();
}

UIOnboardingHolder* UIOnboardingHolder::Build(SceneObject& interfaceRoot) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kObjectName, &interfaceRoot);
    // Off while the children are built, so no panel or guide is enabled half set up, before its
    // graph is loaded. The guides, panels and blockers are also switched off themselves, so
    // switching the root on at the end shows none of them.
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
    // The order is the one upgradeGuideBlockers is indexed by: left, right, bottom, top. The loop
    // runs to this array's size, so it must not grow beyond the 4 entries of that one.
    constexpr std::array<const char*, 4> kBlockerNames{
        "Upgrade Guide Left Collider", "Upgrade Guide Right Collider", "Upgrade Guide Bottom Collider",
        "Upgrade Guide Top Collider"};
    for (std::size_t i = 0; i < kBlockerNames.size(); ++i) {
        SceneObject* blocker = MakeRect(kBlockerNames[i], root);
        auto* image = blocker->AddComponent<Image>();
        // Fully clear, yet still an image for the canvas's raycaster to hit, which is how the
        // blocker takes taps without being seen.
        image->color = Color{0, 0, 0, 0};
        blocker->SetActive(false);
        holder->upgradeGuideBlockers[i] = Weak<RectTransform>(blocker->GetComponent<RectTransform>());
    }
    // The general panel comes first and so becomes currentOnboarding before it has been shown. A
    // non-null currentOnboarding therefore does not mean that a panel is up; its active state has
    // to be checked as well.
    for (const char* name : {kGeneralPanel, kTrainPanel, kResearchPanel}) {
        UIOnboarding* panel = BuildPanel(*root, name, *holder);
        if (holder->currentOnboarding.Get() == nullptr) holder->currentOnboarding = Weak<UIOnboarding>(panel);
    }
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
    // An unknown type, or a guide that no longer exists, leaves currentGuide as it was, so
    // CloseCurrentGuide still reaches the earlier guide.
    if (guide == nullptr) return;
    currentGuide = Weak<UIQuestGuide>(guide);
    guide->Set(tile, buildingId);
}

bool UIOnboardingHolder::IsOnboardingShowing() const {
    const UIOnboarding* panel = currentOnboarding.Get();
    // The whole hierarchy is asked, because a panel whose own switch is on is still not visible
    // under a switched-off holder.
    return panel != nullptr && panel->Object().ActiveInHierarchy();
}

// Switches the objects off directly, without CloseGuide or the Done operation, so no completion
// key is written. The panel's OnDisable still gives back the HUD and the map. A panel shown
// through ShowNextOnboarding stays in shownPanels_, so this holder does not pick it again.
void UIOnboardingHolder::DeactivateOnboardingPanels() {
    if (UIOnboarding* panel = currentOnboarding.Get()) panel->Object().SetActive(false);
    if (UIQuestGuide* guide = currentGuide.Get()) guide->Object().SetActive(false);
}

// Works from its arguments alone and changes nothing; the caller records what it shows. With only
// research offered and nothing completed, the first call gives "Onboarding Tutorial"; with that
// name in shown the next gives "Research", and with both in shown the result is empty. Train is
// passed over throughout because it is not offered.
std::string UIOnboardingHolder::NextOnboarding(bool trainOffered, bool researchOffered,
                                               const std::function<bool(std::string_view key)>& completed,
                                               const std::set<std::string, std::less<>>& shown) {
    const std::array<std::pair<const char*, bool>, 3> order{{{kGeneralPanel, trainOffered || researchOffered},
                                                             {kTrainPanel, trainOffered},
                                                             {kResearchPanel, researchOffered}}};
    for (const auto& [name, offered] : order)
        if (offered && !shown.contains(name) && !completed(UIOnboarding::KindOf(name).completedKey))
            return name;
    return {};
}

UIOnboarding* UIOnboardingHolder::Panel(std::string_view name) const {
    SceneObject* object = Object().Find(std::string(name));
    return object != nullptr ? object->GetComponent<UIOnboarding>() : nullptr;
}

bool UIOnboardingHolder::ShowNextOnboarding() {
    // Completed means that the key is present, whatever its value, so a stored 0 would count as
    // completed too.
    const Settings& settings = Settings::Instance();
    const std::string next = NextOnboarding(
        GameManager::isOnboardingTrainAvailable, GameManager::isOnboardingResearchAvailable,
        [&settings](std::string_view key) { return settings.HasKey(key); }, shownPanels_);
    UIOnboarding* panel = next.empty() ? nullptr : Panel(next);
    if (panel == nullptr) return false;
    // The name and currentOnboarding are set before the panel is switched on, so code that runs
    // during the activation already finds this panel recorded. A panel shown earlier is not
    // switched off here; the Done operation does that before it calls this.
    shownPanels_.insert(next);
    currentOnboarding = Weak<UIOnboarding>(panel);
    panel->Object().SetActive(true);
    return true;
}

// Uses the guide's own CloseGuide, the same call its graph's Close state makes, where
// DeactivateOnboardingPanels only switches the object off.
void UIOnboardingHolder::CloseCurrentGuide() {
    if (UIQuestGuide* guide = currentGuide.Get()) guide->CloseGuide();
}

}  // namespace bluegray::tutorial
