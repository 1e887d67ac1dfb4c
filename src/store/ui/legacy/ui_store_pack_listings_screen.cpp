/*
 * Builds the panel from plates and labels placed in code, then fills it with a pack on request.
 * BuildPanel creates the objects and keeps weak references to the listing, the "More" template and
 * the promotion rows; Show reaches them only through those references, so an object that is gone
 * is skipped. Positions are local to the parent, which lets a plate carry its texts along. Depths
 * rise from the listing plate (1) through rows and buy plate (2) and icon (3) to the labels (4),
 * which keeps texts in front.
 */
#include "store/ui/legacy/ui_store_pack_listings_screen.hpp"

#include <cstdint>
#include <string>

#include "model/items/store_product_display.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "store/ui/cards/ui_promo_pack_item_listing.hpp"
#include "store/ui/legacy/ui_store_iap_product.hpp"

namespace bluegray {
namespace {

// The promotion rows' texts: dark on their light plates.
constexpr std::uint32_t kPromoRowText = 0x1E1A16FF;
constexpr Color kPlate{0.22f, 0.2f, 0.18f, 1};
constexpr Color kRowPlate{0.32f, 0.28f, 0.24f, 1};

SceneObject* Place(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    WidgetTransform::Of(*object).localPosition = at;
    return object;
}

WidgetSprite* Plate(const std::string& name, SceneObject* parent, Vector3 at, int width, int height,
                    Color color, int depth) {
    auto* sprite = Place(name, parent, at)->AddComponent<WidgetSprite>();
    sprite->SetDimensions(width, height);
    sprite->color = color;
    sprite->depth = depth;
    return sprite;
}

WidgetLabel* Line(const std::string& name, SceneObject* parent, Vector3 at, int width, int fontSize) {
    auto* label = Place(name, parent, at)->AddComponent<WidgetLabel>();
    label->SetDimensions(width, fontSize + 16);
    label->fontSize = fontSize;
    label->depth = 4;
    return label;
}

}  // namespace

// A null pack changes nothing, so the panel keeps what it showed before.
void UIStorePackListingsScreen::Show(const std::shared_ptr<IAPStoreProduct>& pack) {
    if (!pack) return;
    if (UIStoreIAPProduct* listing = listing_.Get()) listing->Set(pack, more_.Get(), false);
    for (std::size_t i = 0; i < promoRows_.size(); ++i) {
        UIPromoPackItemListing* row = promoRows_[i].Get();
        if (row == nullptr) continue;
        // Rows fill in the order of the offering: with two lines, rows 0 and 1 show and row 2 is
        // switched off. A later, longer pack switches it on again.
        const bool shown = i < pack->ProductOffering.size();
        row->Object().SetActive(shown);
        // This has to come before the indexing below, which would run past the end of
        // ProductOffering.
        if (!shown) continue;
        const StoreProductDisplay& line = pack->ProductOffering[i];
        row->SetRightSide(-1, false, line.displayIcon, line.displayText, line.displayAmount, kPromoRowText);
    }
}

void UIStorePackListingsScreen::BuildPanel(SceneObject& window) {
    // The pack listing: its title, bonus line, content rows (five at most, then "More"), countdown
    // line and buy plate with the price.
    WidgetSprite* root = Plate("Pack Listing", &window, {0, 220, 0}, 860, 600, kPlate, 1);
    auto* listing = root->Object().AddComponent<UIStoreIAPProduct>();
    SceneObject* at = &root->Object();
    listing->titleLabel = Weak<WidgetLabel>(Line("Title", at, {-140, 255, 0}, 560, 30));
    listing->bonusLabel = Weak<WidgetLabel>(Line("Bonus", at, {-140, 205, 0}, 560, 24));
    // The display object is the label's own object, so switching it off hides the bonus text
    // itself.
    listing->bonusDisplay = Weak<SceneObject>(&listing->bonusLabel->Object());
    auto* grid = Place("Rewards", at, {0, 150, 0})->AddComponent<WidgetGrid>();
    grid->arrangement = WidgetGrid::Arrangement::Vertical;
    grid->cellWidth = 820;
    // Cells of 60 with row plates of 56 leave a gap of 4 between rows.
    grid->cellHeight = 60;
    listing->rewardsGrid = Weak<WidgetGrid>(grid);

    WidgetSprite* row = Plate("Row", at, {}, 820, 56, kRowPlate, 2);
    Plate("Icon", &row->Object(), {-370, 0, 0}, 48, 48, Color::White(), 3);
    Line("Name", &row->Object(), {-60, 0, 0}, 540, 24);
    Line("Value", &row->Object(), {320, 0, 0}, 150, 24);
    // The template row is a child of the listing plate, so it stays inactive to keep from showing
    // as an empty content row.
    row->Object().SetActive(false);
    listing->addedRewardRow = Weak<SceneObject>(&row->Object());
    WidgetSprite* more = Plate("More Template", at, {}, 820, 56, kRowPlate, 2);
    Line("Label", &more->Object(), {}, 300, 22);
    more->Object().SetActive(false);
    more_ = Weak<SceneObject>(&more->Object());

    SceneObject* timerLine = Place("Timer Line", at, {-140, -240, 0});
    listing->timerLabel = Weak<WidgetLabel>(Line("Timer", timerLine, {}, 560, 24));
    WidgetSprite* buy = Plate("Buy", at, {290, -240, 0}, 260, 70, Color{0.16f, 0.42f, 0.2f, 1}, 2);
    listing->buyButton = Weak<SceneObject>(&buy->Object());
    // The price is a child of the buy plate and disappears with it when the buy button is hidden.
    listing->priceLabel = Weak<WidgetLabel>(Line("Price", &buy->Object(), {}, 240, 26));
    listing_ = Weak<UIStoreIAPProduct>(listing);

    // The promotion pack's content rows below it.
    promoRows_.clear();
    for (int i = 0; i < kPromoRows; ++i) {
        UIPromoPackItemListing* promo =
            UIPromoPackItemListing::Build(window, "Promo Row " + std::to_string(i + 1));
        // The rows step down by 80: -160, -240 and -320 for the three of them.
        WidgetTransform::Of(promo->Object()).localPosition = {0, -160.0f - 80.0f * static_cast<float>(i), 0};
        promoRows_.emplace_back(promo);
    }
}

SceneObject* UIStorePackListingsScreen::Build(SceneObject& parent) {
    return BuildHost<UIStorePackListingsScreen>(parent, kScreenName);
}

}  // namespace bluegray
