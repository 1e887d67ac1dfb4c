/*
 * Fades a caption ribbon in and hides it again through its canvas group's alpha. Show and Hide
 * both stop the group's running tweens before setting alpha, so that a fade from an earlier Show
 * cannot go on changing it.
 */
#include "store/ui/cards/ui_component_red_ribbon.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIComponentRedRibbon::Show(const std::string& text, float delay) {
    CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr) {
        TweenRunner::Instance().KillTweensOf(group);
        group->alpha = 0;
    }
    SetText(text);
    Object().SetActive(true);
    // Without a canvas group the ribbon is already visible with its text; only the delay and the
    // fade are lost.
    if (group == nullptr) return;
    Fade(*group, 1, kFadeSeconds)->SetDelay(delay).SetEase(Ease::OutQuad).SetUpdate(true);
}

void UIComponentRedRibbon::Hide() {
    if (CanvasGroup* group = _canvasGroup.Get()) {
        TweenRunner::Instance().KillTweensOf(group);
        group->alpha = 0;
    }
    Object().SetActive(false);
}

void UIComponentRedRibbon::SetText(const std::string& text) {
    views::SetText(_text, text);
}

UIComponentRedRibbon* UIComponentRedRibbon::Build(SceneObject& parent, Vector2 size, Vector2 at) {
    Image* ribbon = views::Picture("Ribbon", &parent, size, at);
    ribbon->color = Color{0.7f, 0.1f, 0.1f, 1};
    auto* made = ribbon->Object().AddComponent<UIComponentRedRibbon>();
    made->_canvasGroup = Weak<CanvasGroup>(ribbon->Object().AddComponent<CanvasGroup>());
    made->_text = Weak<Text>(views::Label("Text", &ribbon->Object(), {size.x - 10, size.y - 6}, {}, 24));
    // Comes after the group is assigned, since Hide also zeroes its alpha. The caption above is
    // inset: a 200 by 40 ribbon gets a 190 by 34 text.
    made->Hide();
    return made;
}

}  // namespace bluegray
