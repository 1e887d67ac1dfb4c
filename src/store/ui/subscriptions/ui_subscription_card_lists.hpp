// The two content lists of the second builder's ("52") and second research's ("812") subscription
// cards, on a strip under the card: the town bonus (the pack's perk lines, then its permanent bonus
// lines) and the daily loot (the pack's daily lines). Each is a recycling list of rows of 130, a
// row showing the line's icon and text without its amount; both lists are reloaded from the top
// each time the card shows a pack. Main thread only.
//
// Points of attention:
// - The strip hangs below the card's own rectangle: the section that places such cards leaves
//   kStripHeight of room under each.
// - A change of the player's side while the strip shows makes the card forget its pack (its texts
//   by side no longer hold); the next refresh of the section gives it one again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/items/store_product_display.hpp"
#include "model/state/store_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Image;
class Text;
class UIComponentStorePack;

// One row: a line's icon and its text.
class UISubscriptionCardListRow final : public RecyclingCellView {
  public:
    Weak<Image> _icon;
    Weak<Text> _name;

    void SetData(const StoreProductDisplay& line);
    static RecyclingCellView* Build(SceneObject& parent);
};

class UISubscriptionCardLists final : public Component, public IRecyclingListSource {
  public:
    static constexpr float kCellSize = 130;
    static constexpr float kStripHeight = 340;

    Weak<RecyclingList> _townBonusScroller, _dailyLootScroller;
    Weak<UIComponentStorePack> _card;
    // The lines the two lists show.
    std::vector<StoreProductDisplay> _baseBonuses, _dailyLoot;

    // Shows the strip of `card` for its pack when that pack is one of the two fixed subscriptions
    // (making the strip the first time), hides it for any other pack.
    static void ShowFor(UIComponentStorePack& card);
    static UISubscriptionCardLists* Of(const UIComponentStorePack& card);

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static UISubscriptionCardLists* Build(UIComponentStorePack& card);
    void Show(const IAPStoreProduct& pack);
    const std::vector<StoreProductDisplay>& LinesOf(const RecyclingList& list) const;
    Subscription side_;
};

}  // namespace bluegray
