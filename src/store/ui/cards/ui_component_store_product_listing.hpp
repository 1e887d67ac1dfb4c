// One row of a store pack card's contents list: the line's item icon (a tap shows the line's
// tooltip), its name and its amount. Rows are recycled by the card's list: each SetData overwrites
// all three. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "model/items/store_product_display.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class Image;
class Item;
class Text;

class UIComponentStoreProductListing final : public RecyclingCellView {
  public:
    static constexpr float kWidth = 900;
    static constexpr float kHeight = 130;

    Weak<Text> _name, _amount;
    // The line's icon; a tap shows the line's tooltip.
    Weak<Image> _itemDisplay;
    Weak<Button> _itemButton;

    // The line's name and amount (hidden when `hideAmount`) and its icon with its tooltip.
    void SetData(const StoreProductDisplay& product, bool hideAmount);
    // A catalogue item: its title and `amount` with group separators.
    void SetData(const Item& item, std::uint32_t amount);

    // A row of kWidth by kHeight, or of `size`.
    static RecyclingCellView* Build(SceneObject& parent);
    static RecyclingCellView* BuildOfSize(SceneObject& parent, Vector2 size);

  private:
    void SetTooltip(const std::string& title, const std::string& description);
};

}  // namespace bluegray
