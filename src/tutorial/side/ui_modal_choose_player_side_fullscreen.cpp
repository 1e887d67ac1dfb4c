/*
 * Builds the side selector as a scene tree and carries one choice from tap to result. The north
 * and south listeners hooked in Awake lead through Choose to PlayerSideChoice::SetPlayerSide, and
 * the reply comes back through a weak handle to OnSetPlayerSide. The lock on the two side buttons
 * follows the pending state that PlayerSideChoice keeps, so OnEnable reads that state again each
 * time the modal appears.
 */
#include "tutorial/side/ui_modal_choose_player_side_fullscreen.hpp"

#include <functional>
#include <utility>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/texts.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "tutorial/city/game_tutorial.hpp"
#include "tutorial/side/player_side_choice.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::tutorial {
namespace {

// A handle whose button is unset or gone is skipped, so the remaining buttons are still hooked.
void ListenSelector(const Weak<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

bool TutorialCompleted() {
    return GameTutorialSteps::IsTutorialCompleted();
}

void LogSelectorStep(bool isStart) {
    if (TutorialCompleted()) return;
    if (GameTutorial* tutorial = GameTutorial::Instance())
        tutorial->LogTutorialStep(NewIntroTutorialMiniStep::FullscreenChooseSide, isStart, false);
}

}  // namespace

void UIModalChoosePlayerSideFullscreen::Awake() {
    SimpleTweenScreen::Awake();
    ServiceLocator::Register<UIModalChoosePlayerSideFullscreen>(this);
    ListenSelector(_northSideButton, [this] { SetPlayerSideNorth(); });
    ListenSelector(_southSideButton, [this] { SetPlayerSideSouth(); });
    ListenSelector(_outsideButton, [this] { OnTapOutside(); });
}

void UIModalChoosePlayerSideFullscreen::OnDestroy() {
    // Only this instance's own registration is removed; if another modal has registered since, its
    // entry stays.
    if (ServiceLocator::Has<UIModalChoosePlayerSideFullscreen>() &&
        ServiceLocator::Get<UIModalChoosePlayerSideFullscreen>() == this)
        ServiceLocator::Unregister<UIModalChoosePlayerSideFullscreen>();
    SimpleTweenScreen::OnDestroy();
}

void UIModalChoosePlayerSideFullscreen::OnEnable() {
    SimpleTweenScreen::OnEnable();
    views::Show(_northSideButton, true);
    views::Show(_southSideButton, true);
    // A selector opened again while an earlier choice still waits for its reply comes up with both
    // sides locked.
    SetSideButtonsInteractable(!PlayerSideChoice::IsPending());
    LogSelectorStep(true);
}

void UIModalChoosePlayerSideFullscreen::OnDisable() {
    LogSelectorStep(false);
    SimpleTweenScreen::OnDisable();
}

void UIModalChoosePlayerSideFullscreen::SetPlayerSideNorth() {
    Choose(1);
}
void UIModalChoosePlayerSideFullscreen::SetPlayerSideSouth() {
    Choose(2);
}

// `side` is 1 for north and 2 for south. The reply may arrive after the modal is destroyed, so the
// callback holds a weak handle instead of `this`; in that case nothing in OnSetPlayerSide runs.
void UIModalChoosePlayerSideFullscreen::Choose(std::int32_t side) {
    InterfaceHooks::Instance().Haptics(HapticKind::Selection);
    const Weak<UIModalChoosePlayerSideFullscreen> self(this);
    const bool sent = PlayerSideChoice::SetPlayerSide(side, [self](bool success) {
        if (UIModalChoosePlayerSideFullscreen* live = self.Get()) live->OnSetPlayerSide(success);
    });
    // Locks only when a request really went out, since it is the reply that unlocks. This counts
    // on the reply coming after SetPlayerSide returns: one delivered inside the call would unlock
    // first and then be locked here.
    if (sent) SetSideButtonsInteractable(false);
}

// Unlocks before testing the outcome, so a refused choice can be tried again at once. A refusal
// returns before the setting, the graphics or the tutorial is touched.
void UIModalChoosePlayerSideFullscreen::OnSetPlayerSide(bool success) {
    SetSideButtonsInteractable(true);
    if (!success) {
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Error"), texts::Term("ActionNotCompleted"), "error_icon");
        return;
    }
    if (ScreenManager* screens = screenManager.Get()) screens->HideAll();
    Settings& settings = Settings::Instance();
    settings.SetString(kDisplayedSetting, "true");
    settings.TrySave();
    UpdateGraphics();
    if (GameTutorial* tutorial = GameTutorial::Instance()) tutorial->StartGameTutorial();
}

void UIModalChoosePlayerSideFullscreen::OnTapOutside() {
    Ports::Get<GameControllerPort>().LogMetric("chooseSideAction",
                                               {{"location", "city"}, {"action", "outside"}});
    Highlight();
}

// Runs after an accepted choice and also from TutorialAnswers::RedrawChoosePlayerSideModal. The
// two parts are guarded separately: without a GameManager the ports are not asked, yet an active
// tutorial still gets its adviser.
void UIModalChoosePlayerSideFullscreen::UpdateGraphics() {
    // The HUD's adviser portraits follow the side chosen (the chapter book's only while it shows).
    if (GameManager::Instance() != nullptr) {
        Ports::Get<HudPort>().UpdateRecommendedQuestAdvisor();
        Ports::Get<QuestsPort>().UpdateChapterBookWidgetAdvisor();
    }
    // The tutorial's adviser follows the side chosen; it is loaded again when the tutorial starts.
    if (GameTutorial* tutorial = GameTutorial::Instance(); tutorial != nullptr && tutorial->IsActive())
        tutorial->InitAdvisor();
}

void UIModalChoosePlayerSideFullscreen::SetSideButtonsInteractable(bool interactable) {
    views::SetInteractable(_northSideButton, interactable);
    views::SetInteractable(_southSideButton, interactable);
}

void UIModalChoosePlayerSideFullscreen::Highlight() {
    for (const Weak<Button>& button : {_northSideButton, _southSideButton}) {
        Button* b = button.Get();
        auto* rect = b != nullptr ? b->Object().GetComponent<RectTransform>() : nullptr;
        if (rect == nullptr) continue;
        // A tap can land while the last punch is still running. Stopping it and restoring scale 1
        // keeps repeated taps from adding up, for instance from a button caught at 1.05. SetTarget
        // below ties the new tween to `rect`, which is how this call finds it next time.
        TweenRunner::Instance().KillTweensOf(rect);
        rect->localScale = Vector3::One();
        PunchScale(*rect, Vector3{0.08f, 0.08f, 0.08f}, 0.6f, 4, 0.5f)->SetTarget(rect);
    }
}

// Creation order matters: later siblings lie above earlier ones, so the outside button comes first
// and receives only the taps that the side panels do not take.
SideChoiceButtons BuildSideChoiceContent(SceneObject& parent) {
    using namespace views;
    SceneObject* root = &parent;
    SideChoiceButtons buttons;
    // The whole screen outside the two sides is the outside button.
    SceneObject* outside = Stretched("Outside", root);
    outside->AddComponent<Image>()->color = Color{0.08f, 0.09f, 0.12f, 1};
    buttons.outside = Weak<Button>(outside->AddComponent<Button>());

    Text* title = Label("Title", root, {960, 120}, {0, 760}, 52);
    title->alignment = Text::Alignment::Center;
    Localize(title, "ChooseSideTitle");
    Text* hint = Label("Hint", root, {960, 120}, {0, 620}, 32);
    hint->alignment = Text::Alignment::Center;
    // A long translation shrinks from 32 down to 20 to fit the 960 by 120 box.
    hint->enableAutoSizing = true;
    hint->fontSizeMin = 20;
    hint->fontSizeMax = 32;
    Localize(hint, "ChooseSideDescription");

    // Makes one side's panel. With x at -260 and 260 and a width of 480, the panels span -500 to
    // -20 and 20 to 500; the gap of 40 between them belongs to the outside button.
    const auto side = [root](const char* name, float x, const char* flag, const char* caption) {
        auto* button = MakeButton<ScaleButton>(name, root, {480, 900}, {x, -40}, std::string());
        if (auto* image = button->Object().GetComponent<Image>()) image->spriteName = "choose_side_panel";
        Text* text = Caption(button);
        if (auto* rect = text->Object().GetComponent<RectTransform>()) {
            rect->sizeDelta = {440, 90};
            rect->anchoredPosition = {0, -370};
        }
        Localize(text, caption);
        // The flag takes no raycasts, so a tap on it hits the panel's own button.
        Picture("Flag", &button->Object(), {360, 500}, {0, 80}, flag)->raycastTarget = false;
        return Weak<Button>(button);
    };
    buttons.north = side("North", -260, "flag_north", "ChooseSideNorth");
    buttons.south = side("South", 260, "flag_south", "ChooseSideSouth");
    return buttons;
}

// The scene tree under `parent` owns everything made here; the modal keeps only weak handles to
// its three buttons.
SceneObject* UIModalChoosePlayerSideFullscreen::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* modal = root->AddComponent<UIModalChoosePlayerSideFullscreen>();
    modal->layerPriority = LayerPriority::Popup;
    const SideChoiceButtons buttons = BuildSideChoiceContent(*root);
    modal->_outsideButton = buttons.outside;
    modal->_northSideButton = buttons.north;
    modal->_southSideButton = buttons.south;
    return root;
}

}  // namespace bluegray::tutorial
