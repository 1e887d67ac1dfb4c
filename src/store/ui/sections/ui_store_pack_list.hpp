// A store section's recycling list of pack cards: one cell of 550 per pack, each cell holding one
// card; only the cells inside the visible area exist, and a cell that scrolls out gives its card
// back for the next pack that scrolls in. The limited-offer sections list their packs through it
// (the first pack of a featured-first section sits on its own card above). Main thread only.
//
// Points of attention:
// - A new list keeps the scroll position as a share of the list's extent; ScrollToTop goes back
//   to the first pack.
// - A recycled cell's card shows the pack of its new row in full (SetProduct overwrites all).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/store_records.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class UIComponentStorePack;

// One cell of the list: the card that shows the cell's pack.
class UIStoreScrollCellContainer final : public RecyclingCellView {
  public:
    Weak<UIComponentStorePack> _card;

    void SetData(std::shared_ptr<IAPStoreProduct> pack);

    static RecyclingCellView* Build(SceneObject& parent);
};

class UIStorePackList final : public Component, public IRecyclingListSource {
  public:
    // A card with its contents strip, and a gap to the next.
    static constexpr float kCellSize =
        UIComponentStorePack::kHeight + UIComponentStorePack::kContentsHeight + 10;

    Weak<RecyclingList> _packScroller;
    std::vector<std::shared_ptr<IAPStoreProduct>> _packs;

    // The packs to list, keeping the scroll position's share of the extent.
    void Show(std::vector<std::shared_ptr<IAPStoreProduct>> packs);
    void ScrollToTop();
    // The cards on screen, top to bottom.
    std::vector<UIComponentStorePack*> Cards() const;

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    // The list's scroll view under `holder`, hung `top` below its top, `height` tall.
    static UIStorePackList* Build(SceneObject& holder, float top, float height);

  protected:
    void Awake() override;
};

}  // namespace bluegray
