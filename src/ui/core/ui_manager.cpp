// Guide arrows and the registry's small operations.
#include "ui/core/ui_manager.hpp"

#include <exception>

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/disable_trigger.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/rect_transform_preset_apply_utils.hpp"

namespace bluegray {
namespace {
constexpr float kArrowHeightOnControl = 150;
constexpr float kArrowHeightInMiddle = 110;
constexpr float kArrowHeightOnMap = 256;
constexpr float kWidgetArrowRaise = 50;
constexpr double kParticlesRestore = 0.5;
}  // namespace

bool UIManager::CanShowGuideArrow() const {
    if (ScaleButtonIsPressed) return false;
    ScreenManager* screens = ScreenManager::Find();
    // Without a screen manager no window counts as open.
    return !screens || screens->GetActiveWindows() == 0;
}

void UIManager::HideModalBottomMenu() {
    if (SceneObject* menu = UiModalBottomMenu.Get()) menu->SetActive(false);
    UiModalBottomMenu.Reset();
}

void UIManager::Guide(const std::string& state) {
    // Stored before the event fires, so a listener that reads the state back sees the new one.
    _guideState = state;
    onGuideState.Invoke(_guideState);
}

void UIManager::DestroyCanvasArrow() {
    if (SceneObject* arrow = _activeGuideArrow.Get()) Destroy(arrow);
    _activeGuideArrow.Reset();
}

// Chooses the arrow's side from the target's height: y 0.8 gives LowerCenter and a half turn,
// while y 0.5 or less gives UpperCenter and no turn. The target travels as a weak reference
// because it may be destroyed during the placement delay.
void UIManager::AddGuideArrow(RectTransform* t) {
    if (!t) return;
    const bool above = t->position().y > 0.5f;
    const int preset = static_cast<int>(above ? TextAnchor::LowerCenter : TextAnchor::UpperCenter);
    StartRoutine(PlaceOnControl(Weak<RectTransform>(t), preset, above ? 180.0f : 0.0f));
}

void UIManager::AddGuideArrow(SceneObject* go) {
    // Removes the old arrow at once instead of after the placement delay, and does so even when
    // `go` is null.
    DestroyCanvasArrow();
    if (go) AddGuideArrow(go->GetComponent<RectTransform>());
}

// Leaves any arrow already shown untouched when a pressed button or an open window forbids a new
// one.
void UIManager::AddRepeatingGuideArrow(SceneObject* go) {
    if (go && CanShowGuideArrow()) AddGuideArrow(go->GetComponent<RectTransform>());
}

// The particle choice is temporary: RestoreParticles sets the flag back to true half a second
// later, whatever was passed here.
void UIManager::AddGuideArrow(SceneObject* go, bool showParticles) {
    _showArrowParticles = showParticles;
    if (go) AddGuideArrow(go->GetComponent<RectTransform>());
    StartRoutine(RestoreParticles());
}

// The position is ignored; the arrow goes to the middle of the safe area.
void UIManager::AddGuideArrow(Vector3 /*position*/) {
    StartRoutine(PlaceInMiddle(kArrowHeightInMiddle));
}

void UIManager::AddGuideArrowOnMapCenter() {
    StartRoutine(PlaceInMiddle(kArrowHeightOnMap));
}

void UIManager::AddWidgetGuideArrow(SceneObject* go) {
    StartRoutine(PlaceWidgetArrow(Weak<SceneObject>(go)));
}

Routine UIManager::RestoreParticles() {
    co_await WaitSeconds{kParticlesRestore};
    _showArrowParticles = true;
}

// Ties the arrow's life to its target: disabling or clicking the target removes it. A canvas arrow
// is an instance and gets destroyed, whereas the widget arrow is one shared object and is only
// switched off.
void UIManager::HookTarget(SceneObject& target, bool widgetArrow) {
    // Reuses a trigger left by an earlier arrow on the same target.
    DisableTrigger* trigger = target.GetComponent<DisableTrigger>();
    if (!trigger) trigger = target.AddComponent<DisableTrigger>();
    // The callback is stored with the target, which can outlive this manager, so it holds a weak
    // reference and does nothing once the manager is gone.
    const Weak<UIManager> self(this);
    auto remove = [self, widgetArrow] {
        UIManager* manager = self.Get();
        if (!manager) return;
        if (!widgetArrow) {
            manager->DestroyCanvasArrow();
        } else if (manager->uiComponents) {
            if (SceneObject* arrow = manager->uiComponents->guideArrow.Get()) arrow->SetActive(false);
        }
    };
    target.KeepUntilDestroyed(trigger->onDisable.Subscribe(remove));
    // The canvas arrow follows a canvas button's clicks, the widget arrow a widget-kit button's.
    if (!widgetArrow) {
        if (Button* button = target.GetComponent<Button>()) button->onClick.AddListener(remove);
    } else if (WidgetButton* button = target.GetComponent<WidgetButton>()) {
        button->onClick.push_back(remove);
    }
}

Routine UIManager::PlaceOnControl(Weak<RectTransform> target, int preset, float turn) {
    // Target and template are read only after this wait, since either may have disappeared
    // meanwhile.
    co_await WaitSeconds{kPlacementDelay};
    try {
        // Each placement clears the previous canvas arrow first and does not wait again
        // afterwards, so when several requests are pending, the last to resume leaves the only
        // one.
        DestroyCanvasArrow();
        RectTransform* t = target.Get();
        const SceneObject* templateObject = GuideArrow.Get();
        if (!t || !templateObject) co_return;
        // As a child of the target, the arrow moves with it and is destroyed with it, which is why
        // _activeGuideArrow is weak.
        SceneObject* arrow = Instantiate(*templateObject, &t->Object());
        arrow->SetName("Guide Arrow");
        arrow->SetLayer(t->Object().Layer());
        arrow->SetActive(true);
        _activeGuideArrow = Weak<SceneObject>(arrow);
        if (RectTransform* rect = arrow->GetComponent<RectTransform>()) {
            // A half turn about z is the unit quaternion (0, 0, 1, 0); none is the identity.
            rect->SetRotation(turn != 0 ? Quaternion::AboutZ(turn) : Quaternion::Identity());
            rect->anchoredPosition.y = kArrowHeightOnControl;
            RectTransformPresetApplyUtils::ApplyAnchorPreset(*rect, static_cast<TextAnchor>(preset), true,
                                                             false);
        }
        // Hooked last, once the arrow is recorded where the removal callback looks for it.
        HookTarget(t->Object(), false);
    } catch (const std::exception& e) {
        log::Error("UIManager: placing the guide arrow failed: {}", e.what());
    }
}

Routine UIManager::PlaceInMiddle(float height) {
    co_await WaitSeconds{kPlacementDelay};
    try {
        DestroyCanvasArrow();
        const SceneObject* templateObject = GuideArrow.Get();
        if (!templateObject) co_return;
        // Parented to the safe area and not to a control, so no target is hooked and the arrow
        // stays until another call removes it.
        SceneObject* arrow = Instantiate(*templateObject, &_safeArea());
        arrow->SetName("Guide Arrow");
        arrow->SetActive(true);
        _activeGuideArrow = Weak<SceneObject>(arrow);
        if (RectTransform* rect = arrow->GetComponent<RectTransform>()) {
            rect->anchoredPosition.y = height;
            RectTransformPresetApplyUtils::ApplyAnchorPreset(*rect, TextAnchor::MiddleCenter, true, false);
        }
    } catch (const std::exception& e) {
        log::Error("UIManager: placing the guide arrow failed: {}", e.what());
    }
}

Routine UIManager::PlaceWidgetArrow(Weak<SceneObject> target) {
    co_await WaitSeconds{kPlacementDelay};
    try {
        // Clears the canvas arrow too, so that the two kinds are not shown together.
        DestroyCanvasArrow();
        SceneObject* arrow = uiComponents ? uiComponents->guideArrow.Get() : nullptr;
        if (!arrow) co_return;
        arrow->SetActive(true);
        // Set before the target is checked, so DestroyActiveGuideArrow can still hide the arrow if
        // the target vanished during the wait.
        _isWidgetGuideArrowVisible = true;
        SceneObject* t = target.Get();
        if (!t) co_return;
        InterfaceHooks::Instance().PlaceWidgetGuideArrow(*arrow, *t, kWidgetArrowRaise);
        HookTarget(*t, true);
    } catch (const std::exception& e) {
        log::Error("UIManager: placing the widget guide arrow failed: {}", e.what());
    }
}

void UIManager::DestroyActiveGuideArrow() {
    IsGuideArrowVisible = false;
    // The flag tells which kind was placed last: the shared widget arrow is hidden for reuse, a
    // canvas arrow destroyed.
    if (_isWidgetGuideArrowVisible) {
        if (SceneObject* arrow = uiComponents ? uiComponents->guideArrow.Get() : nullptr)
            arrow->SetActive(false);
        _isWidgetGuideArrowVisible = false;
    } else {
        DestroyCanvasArrow();
    }
}

}  // namespace bluegray
