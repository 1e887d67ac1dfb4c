/*
 * Fills and lays out the rows of a contents list. Both SetData overloads write the same widgets
 * and finish in SetTooltip, which attaches the tap handler on a row's first fill and from then on
 * just swaps the texts. BuildOfSize creates those widgets and derives their places from the
 * requested size, so it has to run before a fill has anything to write to.
 */
#include "store/ui/cards/ui_component_store_product_listing.hpp"

#include <algorithm>
#include <string>

#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/items/item.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIComponentStoreProductListing::SetData(const StoreProductDisplay& product, bool hideAmount) {
    // Item names and amounts come from the catalogue and the server: shown as plain text.
    views::SetText(_name, Utils::EscapeRichText(product.displayText));
    views::SetText(_amount, Utils::EscapeRichText(product.displayAmount));
    views::Show(_amount, !hideAmount);
    if (Image* icon = _itemDisplay.Get()) icon->spriteName = product.displayIcon;
    SetTooltip(product.GetTooltipTitle(), product.GetTooltipDescription());
}

void UIComponentStoreProductListing::SetData(const Item& item, std::uint32_t amount) {
    views::SetText(_name, Utils::EscapeRichText(item.GetTitle()));
    views::SetText(_amount, Utils::FormatNumber(static_cast<std::uint64_t>(amount)));
    // The other overload may have hidden the amount on this same row, so it has to be switched on
    // again.
    views::Show(_amount, true);
    if (Image* icon = _itemDisplay.Get()) icon->spriteName = item.GetIconSpriteName();
    SetTooltip(item.GetTitle(), item.GetTooltipDescription());
}

void UIComponentStoreProductListing::SetTooltip(const std::string& title, const std::string& description) {
    Button* button = _itemButton.Get();
    // A row without an icon button goes without a tooltip.
    if (button == nullptr) return;
    TooltipTrigger* trigger = button->Object().GetComponent<TooltipTrigger>();
    if (trigger == nullptr) {
        // The trigger's presence also marks that the tap listener is in place. Adding a listener
        // on every fill would stack them up on a reused row, and one tap would then show the
        // tooltip several times.
        trigger = button->Object().AddComponent<TooltipTrigger>();
        const Weak<TooltipTrigger> weak(trigger);
        button->onClick.AddPersistentListener([weak] {
            if (TooltipTrigger* shown = weak.Get()) shown->ShowTooltip();
        });
        trigger->options.styleName = "CleanSimpleTitle";
        trigger->options.position = TooltipPosition::Above;
        trigger->options.maxTextWidth = 400;
    }
    trigger->SetText("TitleText", title);
    trigger->SetText("BodyText", description);
}

RecyclingCellView* UIComponentStoreProductListing::Build(SceneObject& parent) {
    return BuildOfSize(parent, {kWidth, kHeight});
}

RecyclingCellView* UIComponentStoreProductListing::BuildOfSize(SceneObject& parent, Vector2 size) {
    using namespace views;
    const float width = size.x;
    const float height = size.y;
    SceneObject* root = MakeRect("Row", &parent, {width, height}, {});
    Image* background = root->AddComponent<Image>();
    background->color = Color{0.85f, 0.8f, 0.7f, 1};
    auto* row = root->AddComponent<UIComponentStoreProductListing>();
    // The icon fills the row's height but for a margin; the amount takes the right fifth, at least
    // room for a grouped number of five digits.
    const float iconSide = height - 20;
    // For a row of 900 by 130 the icon is 110 square and the amount gets max(180, 110) = 180; the
    // floor of 110 takes over below a width of 550.
    const float amountWidth = std::max(width / 5, 110.0f);
    SceneObject* icon =
        MakeRect("Item Display", root, {iconSide, iconSide}, {-width * 0.5f + 15 + iconSide * 0.5f, 0});
    Image* picture = icon->AddComponent<Image>();
    auto* button = icon->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(picture);
    row->_itemDisplay = Weak<Image>(picture);
    row->_itemButton = Weak<Button>(button);
    const Color dark{0.12f, 0.1f, 0.08f, 1};
    // At 900 by 130 the name runs from -450 + 30 + 110 = -310 to 450 - 20 - 180 = 250. That leaves
    // 15 after the icon's right edge at -325 and 10 before the amount's left edge at 260.
    const float nameLeft = -width * 0.5f + 30 + iconSide;
    const float nameRight = width * 0.5f - 20 - amountWidth;
    Text* name =
        Label("Name", root, {nameRight - nameLeft, iconSide}, {(nameLeft + nameRight) * 0.5f, 0}, 28, dark);
    FitCaption(*name);
    row->_name = Weak<Text>(name);
    row->_amount = Weak<Text>(Label("Amount", root, {amountWidth, iconSide},
                                    {width * 0.5f - 10 - amountWidth * 0.5f, 0}, 30, dark));
    return row;
}

}  // namespace bluegray
