// "Sub Window - Store Pack Listings": the screen that carries the store's older pack listings of
// the widget kit (store/ui/legacy/ui_store_iap_product.hpp) and the promotion content rows
// (store/ui/cards/ui_promo_pack_item_listing.hpp) in a window of the widget layer
// (ui/screens/widget_panel_screen.hpp): one pack listing with its content rows, countdown line and
// "More" button template, and three promotion rows. Nothing in the game opens it by a tap and no
// flow of the store fills its listings: it is shown by name, and Show fills it with a pack.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "model/state/store_records.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/widget_panel_screen.hpp"

namespace bluegray {

class SceneObject;
class UIPromoPackItemListing;
class UIStoreIAPProduct;

class UIStorePackListingsScreen final : public UIWidgetPanelScreen {
  public:
    static constexpr const char* kScreenName = "Sub Window - Store Pack Listings";
    static constexpr const char* kWindowName = "Older Store Pack Listings";
    static constexpr int kPromoRows = 3;

    UIStoreIAPProduct* Listing() const { return listing_.Get(); }
    SceneObject* MoreButtonTemplate() const { return more_.Get(); }
    const std::vector<Weak<UIPromoPackItemListing>>& PromoRows() const { return promoRows_; }

    // The listing takes `pack` (its rows grow the listing), and the promotion rows its first lines.
    void Show(const std::shared_ptr<IAPStoreProduct>& pack);

    static SceneObject* Build(SceneObject& parent);

  protected:
    void BuildPanel(SceneObject& window) override;
    const char* WindowName() const override { return kWindowName; }

  private:
    Weak<UIStoreIAPProduct> listing_;
    Weak<SceneObject> more_;
    std::vector<Weak<UIPromoPackItemListing>> promoRows_;
};

}  // namespace bluegray
