/*
 * Shows, hides and builds the layer that catches a tap over the whole screen. Build wires an
 * almost clear button to a click counter and leaves the object switched off; Show switches it on
 * and fades it in, and Hide switches it off once its fade has run out. Show and Hide animate the
 * same canvas group, so each first kills the tween the other may have left running.
 */
#include "trail/party/ui_component_tap_to_continue_fullscreen.hpp"

#include <string>

#include "foundation/engine/service_locator.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {

void UIComponentTapToContinueFullscreen::Awake() {
    // The first layer to wake keeps the registration; a later one stays unregistered.
    if (!ServiceLocator::Has<UIComponentTapToContinueFullscreen>())
        ServiceLocator::Register<UIComponentTapToContinueFullscreen>(this);
}

void UIComponentTapToContinueFullscreen::OnDestroy() {
    // Only the registered layer withdraws itself, so destroying another one leaves the entry in
    // place.
    if (ServiceLocator::Has<UIComponentTapToContinueFullscreen>() &&
        ServiceLocator::Get<UIComponentTapToContinueFullscreen>() == this)
        ServiceLocator::Unregister<UIComponentTapToContinueFullscreen>();
}

void UIComponentTapToContinueFullscreen::Show() {
    Object().SetActive(true);
    if (CanvasGroup* group = _canvasGroup.Get()) {
        // A fade out still under way would otherwise work against this fade in and switch the
        // object off at its end.
        TweenRunner::Instance().KillTweensOf(group);
        Fade(*group, 1, kFadeSeconds);
    }
    if (RectTransform* rect = Object().GetComponent<RectTransform>()) {
        TweenRunner::Instance().KillTweensOf(rect);
        // A punch cut short leaves the scale somewhere between, so it restarts from one and
        // repeated calls cannot add up.
        rect->localScale = Vector3::One();
        PunchScale(*rect, Vector3{kPunch, kPunch, kPunch}, kFadeSeconds);
    }
}

void UIComponentTapToContinueFullscreen::Hide() {
    CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        // With no group there is nothing to fade, so the object goes at once.
        Object().SetActive(false);
        return;
    }
    TweenRunner::Instance().KillTweensOf(group);
    // The object may be destroyed during the fade, so the callback holds it weakly.
    const Weak<SceneObject> object(&Object());
    Fade(*group, 0, kFadeSeconds)->OnComplete([object] {
        if (SceneObject* o = object.Get()) o->SetActive(false);
    });
}

UIComponentTapToContinueFullscreen* UIComponentTapToContinueFullscreen::Build(SceneObject& canvas) {
    using namespace views;
    SceneObject* root = Stretched("Tap To Continue", &canvas);
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0;
    // A clear button over the whole screen takes the tap; the hint stands near the bottom, clear
    // of the speakers' bubbles.
    SceneObject* area = Stretched("Continue", root);
    auto* background = area->AddComponent<Image>();
    background->color = Color{0, 0, 0, 0.01f};
    auto* button = area->AddComponent<ScaleButton>();
    button->targetGraphic = Weak<Graphic>(background);
    SceneObject* plate = MakeRect("Hint", root, {560, 80}, {0, -800});
    auto* shade = plate->AddComponent<Image>();
    shade->color = Color{0, 0, 0, 0.75f};
    // The plate lies over the button; neither it nor its text may catch the tap meant for the
    // button.
    shade->raycastTarget = false;
    Text* hint = Label("Text", plate, {520, 60}, {}, 34);
    hint->alignment = Text::Alignment::Center;
    hint->raycastTarget = false;
    Localize(hint, "TapToContinue");
    auto* layer = root->AddComponent<UIComponentTapToContinueFullscreen>();
    layer->_canvasGroup = Weak<CanvasGroup>(group);
    layer->_continueButton = Weak<ScaleButton>(button);
    const Weak<UIComponentTapToContinueFullscreen> self(layer);
    // The count is not reset between shows, so a waiter compares it with the value it read
    // beforehand.
    button->onClick.AddListener([self] {
        if (UIComponentTapToContinueFullscreen* l = self.Get()) ++l->clicks_;
    });
    root->SetActive(false);
    return layer;
}

}  // namespace bluegray::ZOLT::Veldtrek
