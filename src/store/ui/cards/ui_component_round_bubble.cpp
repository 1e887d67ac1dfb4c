/*
 * Dresses the bubble for a pack or for two given captions, then animates it by tweens on the
 * rect's scale. The product overload picks sprite and colours and hands its texts to the caption
 * overload, which writes them and calls Grow. Grow and Hide both kill the rect's running tweens
 * first, because the pulse loops without end and would go on writing the scale.
 */
#include "store/ui/cards/ui_component_round_bubble.hpp"

#include <optional>

#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "store/ui/cards/pack_card_look.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The two sprites' own colours: the headless atlas draws a sprite in its image's tint, so that
// each kind's caption colour reads on its sprite.
constexpr Color kBonusSpriteTint{0.35f, 0.1f, 0.55f, 1};
constexpr Color kDiscountSpriteTint{1, 0.97f, 0.8f, 1};

}  // namespace

// A pack for which BubbleOf gives nothing hides the bubble, so one left from an earlier pack goes
// away. The colours are set before the captions, as the other overload starts the growth at once.
void UIComponentRoundBubble::Show(const IAPStoreProduct& storeProduct) {
    const std::optional<store::PackCardBubble> look = store::BubbleOf(storeProduct);
    if (!look) {
        Hide();
        return;
    }
    if (Image* image = _image.Get()) {
        image->spriteName = look->sprite;
        image->color = look->bonus ? kBonusSpriteTint : kDiscountSpriteTint;
    }
    const Color caption = look->bonus ? _bonusLabelColor : _discountLabelColor;
    for (const Weak<Text>* label : {&_mainLabel, &_secondaryLabel})
        if (Text* text = label->Get()) text->color = caption;
    Show(look->mainText, texts::Term(look->secondaryTerm));
}

// Leaves the sprite and the colours as they stand; a caller that wants them changed sets them
// first.
void UIComponentRoundBubble::Show(const std::string& mainText, const std::string& secondaryText) {
    views::SetText(_mainLabel, mainText);
    views::SetText(_secondaryLabel, secondaryText);
    Grow();
}

void UIComponentRoundBubble::Grow() {
    RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    TweenRunner::Instance().KillTweensOf(rect);
    rect->localScale = {0, 0, 0};
    Object().SetActive(true);
    // The pulse's delay of 1 equals the growth's length, so the two tweens follow each other
    // instead of both writing the scale: 0 to 1 in the first second, then 1 to 1.05 and back.
    Scale(*rect, 1, 1)->SetEase(Ease::InOutQuad);
    Scale(*rect, 1.05f, 1)->SetDelay(1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutQuad);
}

void UIComponentRoundBubble::Hide() {
    if (RectTransform* rect = _rectTransform.Get()) {
        TweenRunner::Instance().KillTweensOf(rect);
        rect->localScale = {0, 0, 0};
    }
    Object().SetActive(false);
}

UIComponentRoundBubble* UIComponentRoundBubble::Build(SceneObject& parent, Vector2 size, Vector2 at) {
    Image* image = views::Picture("Bubble", &parent, size, at);
    image->color = kBonusSpriteTint;
    auto* bubble = image->Object().AddComponent<UIComponentRoundBubble>();
    bubble->_image = Weak<Image>(image);
    // Grow does nothing without this rect, so it is linked before the bubble is handed out.
    bubble->_rectTransform = Weak<RectTransform>(image->Object().GetComponent<RectTransform>());
    bubble->_mainLabel = Weak<Text>(views::Label("Main", &image->Object(), {size.x, 50}, {0, 18}, 26));
    bubble->_secondaryLabel =
        Weak<Text>(views::Label("Secondary", &image->Object(), {size.x, 36}, {0, -24}, 22));
    bubble->Hide();
    return bubble;
}

}  // namespace bluegray
