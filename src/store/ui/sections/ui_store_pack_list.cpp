/*
 * Shows store packs in a scroll list whose cells are handed out by a RecyclingList, with
 * UIStorePackList as the delegate that answers for count, size and content. Show stores the packs
 * and reloads the list, which obtains its cells through GetCellView; that binds each cell to the
 * pack at its index through SetData. The packs are kept here, so a cell can be given another pack
 * at any time.
 */
#include "store/ui/sections/ui_store_pack_list.hpp"

#include <string>
#include <utility>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/ui/cards/ui_store_pack_kinds.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// Without a card or a pack the cell is left as it was, including any earlier pack on its card.
void UIStoreScrollCellContainer::SetData(std::shared_ptr<IAPStoreProduct> pack) {
    UIComponentStorePack* card = _card.Get();
    if (card == nullptr || !pack) return;
    card->Object().SetActive(true);
    card->SetProduct(std::move(pack));
}

// Passed to the list as the factory for its cells, so it must not depend on a particular pack;
// SetData supplies that.
RecyclingCellView* UIStoreScrollCellContainer::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Cell", &parent, {1000, UIStorePackList::kCellSize}, {});
    auto* cell = root->AddComponent<UIStoreScrollCellContainer>();
    // The card at the cell's top, its contents below it.
    cell->_card = Weak<UIComponentStorePack>(UIComponentStorePack::Build<UIStorePackPromo>(
        *root, "Pack", (UIStorePackList::kCellSize - UIComponentStorePack::kHeight) * 0.5f - 5));
    return cell;
}

void UIStorePackList::Awake() {
    // Does nothing while _packScroller is still empty. Build therefore sets the delegate itself
    // once the reference is filled.
    if (RecyclingList* list = _packScroller.Get()) list->Delegate = this;
}

void UIStorePackList::Show(std::vector<std::shared_ptr<IAPStoreProduct>> packs) {
    // Must be stored before the reload, since the delegate methods answer from _packs.
    _packs = std::move(packs);
    RecyclingList* list = _packScroller.Get();
    if (list == nullptr) return;
    // The scroll position is carried over as a fraction, measured before the reload: 500 of 2000
    // gives 0.25. A list with nothing to scroll starts at 0, which also avoids a division by zero.
    const float extent = list->ScrollSize();
    list->ReloadData(extent > 0 ? list->ScrollPosition() / extent : 0);
}

void UIStorePackList::ScrollToTop() {
    if (RecyclingList* list = _packScroller.Get()) list->SetScrollPosition(0);
}

// Returns the cards of the active cells only, not one per pack. The pointers are not owned, and a
// later reload may bind the same card to another pack.
std::vector<UIComponentStorePack*> UIStorePackList::Cards() const {
    std::vector<UIComponentStorePack*> cards;
    const RecyclingList* list = _packScroller.Get();
    if (list == nullptr) return cards;
    for (RecyclingCellView* view : list->ActiveCellViews()) {
        const auto* cell = dynamic_cast<UIStoreScrollCellContainer*>(view);
        if (UIComponentStorePack* card = cell != nullptr ? cell->_card.Get() : nullptr) cards.push_back(card);
    }
    return cards;
}

std::int32_t UIStorePackList::GetNumberOfCells(RecyclingList& /*list*/) {
    return static_cast<std::int32_t>(_packs.size());
}

float UIStorePackList::GetCellViewSize(RecyclingList& /*list*/, std::int32_t /*dataIndex*/) {
    return kCellSize;
}

// The cell is requested first so that there is a view to return even for an index outside _packs;
// such a view comes back without new data.
RecyclingCellView* UIStorePackList::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(&UIStoreScrollCellContainer::Build);
    auto* cell = dynamic_cast<UIStoreScrollCellContainer*>(view);
    if (cell == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _packs.size()) return view;
    // Renamed at each binding, so the name matches the index shown now.
    cell->Object().SetName("Cell " + std::to_string(dataIndex));
    cell->SetData(_packs[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

// Here top is a positive distance from the holder's upper edge, negated for the anchored position.
UIStorePackList* UIStorePackList::Build(SceneObject& holder, float top, float height) {
    using namespace views;
    ScrollRect* scroll = MakeVerticalScroll("List", &holder, {1000, height}, {}, 1000);
    scroll->horizontal = false;
    RectTransform* frame = scroll->Object().GetComponent<RectTransform>();
    frame->anchorMin = frame->anchorMax = {0.5f, 1};
    frame->pivot = {0.5f, 1};
    frame->anchoredPosition = {0, -top};
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    // The list is told the same height as the scroll frame; the two must change together.
    list->viewportHeight = height;
    // This component sits on the holder, while the list sits on the scroll object and is reached
    // through a weak reference.
    auto* packs = holder.AddComponent<UIStorePackList>();
    packs->_packScroller = Weak<RecyclingList>(list);
    list->Delegate = packs;
    return packs;
}

}  // namespace bluegray
