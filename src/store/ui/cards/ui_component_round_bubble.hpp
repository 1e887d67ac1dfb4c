// The round bubble on a store pack card: a bonus ("20%" and "BonusItemsStore") or a discount
// ("-30%" and "DiscountStore"), or two captions of the caller's. It grows from nothing over a
// second and then pulses to 1.05 times its size and back, a second each way. Hidden when created.
// Main thread only.
//
// Points of attention:
// - A pack with both a bonus and a discount shows the bonus.
#pragma once

#include <string>

#include "model/state/store_records.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Image;
class RectTransform;
class SceneObject;
class Text;

class UIComponentRoundBubble final : public Component {
  public:
    Weak<Text> _mainLabel, _secondaryLabel;
    Weak<Image> _image;
    Weak<RectTransform> _rectTransform;
    Color _bonusLabelColor{255 / 255.0f, 248 / 255.0f, 163 / 255.0f, 1};
    Color _discountLabelColor{160 / 255.0f, 0, 1, 1};

    // The pack's bonus bubble, else its discount bubble; hidden for a pack with neither.
    void Show(const IAPStoreProduct& storeProduct);
    void Show(const std::string& mainText, const std::string& secondaryText);
    // Scaled to nothing and hidden.
    void Hide();

    // A bubble of `size` at `at` under `parent`, hidden.
    static UIComponentRoundBubble* Build(SceneObject& parent, Vector2 size, Vector2 at);

  private:
    void Grow();
};

}  // namespace bluegray
