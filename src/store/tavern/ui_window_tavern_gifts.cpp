/*
 * Lays out a list of won items as a row of cells inside a sideways scroll area and closes on one
 * button. SetupRewards replaces the row and decides whether hiding refreshes the older tavern
 * window; OnShow then scrolls back to the start. Build must have run first, because it supplies
 * the content object the cells hang under.
 */
#include "store/tavern/ui_window_tavern_gifts.hpp"

#include <memory>
#include <string>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/tavern/ui_window_tavern.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// Can be called again for a new set of rewards: the cells of the last call are removed first.
// Without a content root the list and the flag are still stored, but no cells are made. An empty
// list leaves a row of zero width.
void UIWindowTavernGifts::SetupRewards(const std::vector<ItemModel>& rewards, bool showTavernOnHide) {
    _rewards = rewards;
    ShowTavernOnHide = showTavernOnHide;
    // Destroyed at once, not at the end of the frame, so old and new cells are not in the row
    // together.
    for (const Weak<SceneObject>& cell : _instancedRewards)
        if (SceneObject* c = cell.Get()) DestroyImmediate(c);
    _instancedRewards.clear();
    SceneObject* root = _rewardsRoot.Get();
    if (root == nullptr) return;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        using namespace views;
        SceneObject* cell = MakeRect("Reward_" + rewards[i].Id, root, {kCellWidth - 20, kCellWidth - 20});
        if (auto* rect = cell->GetComponent<RectTransform>()) {
            // Cells hang from the row's left edge, with their centres half a cell in: index 0 sits
            // at 90, index 2 at 450. The cell is 20 narrower than its slot, which forms the gap.
            rect->anchorMin = rect->anchorMax = {0, 0.5f};
            rect->anchoredPosition = {kCellWidth * (static_cast<float>(i) + 0.5f), 0};
        }
        cell->AddComponent<Image>()->color = Color{0.3f, 0.25f, 0.2f, 1};
        const std::shared_ptr<Item> item = Ports::Get<ItemCataloguePort>().GetItem(rewards[i].Id);
        // An id the catalogue does not know still gets its cell and amount, with an empty sprite
        // name.
        Picture("Icon", cell, {120, 120}, {0, 10}, item ? item->GetIconSpriteName() : std::string());
        Label("Amount", cell, {kCellWidth - 30, 40}, {0, -60}, 26)->text =
            Utils::FormatNumber(static_cast<std::uint64_t>(rewards[i].Amount));
        _instancedRewards.emplace_back(cell);
    }
    if (auto* rect = root->GetComponent<RectTransform>())
        rect->sizeDelta = {kCellWidth * static_cast<float>(rewards.size()), rect->sizeDelta.y};
}

void UIWindowTavernGifts::OnShow() {
    SimpleTweenScreen::OnShow();
    StartRoutine(IScrollToStart());
}

Routine UIWindowTavernGifts::IScrollToStart() {
    // Waits a frame before scrolling, so the position is set on the row after it has been shown.
    // Horizontal 0 is the left end; the vertical value is kept.
    co_await NextFrame{};
    if (ScrollRect* scroll = _rewardsScrollRect.Get())
        scroll->SetNormalizedPosition({0, scroll->normalizedPosition().y});
}

void UIWindowTavernGifts::OnHide() {
    SimpleTweenScreen::OnHide();
    // The older window may not exist, in which case there is nothing to refresh.
    if (ShowTavernOnHide)
        if (UIWindowTavern* tavern = UIWindowTavern::Find()) tavern->ShowUIData();
}

SceneObject* UIWindowTavernGifts::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.75f};
    auto* window = root->AddComponent<UIWindowTavernGifts>();
    SceneObject* box = MakeRect("Box", root, {1000, 600}, {0, 0});
    box->AddComponent<Image>()->color = Color{0.22f, 0.18f, 0.14f, 1};
    Localize(Label("Title", box, {900, 60}, {0, 240}, 38), "TavernRewardsTitle");
    SceneObject* frame = MakeRect("Rewards", box, {940, 220}, {0, 40});
    frame->AddComponent<Image>()->color = Color{0.16f, 0.13f, 0.1f, 1};
    frame->AddComponent<RectMask2D>();
    auto* scroll = frame->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    SceneObject* content = MakeRect("Content", frame, {0, 220});
    if (auto* rect = content->GetComponent<RectTransform>()) {
        rect->anchorMin = {0, 0.5f};
        rect->anchorMax = {0, 0.5f};
        // The pivot on the left edge makes the row grow to the right when SetupRewards widens it,
        // so the first cell keeps its place.
        rect->pivot = {0, 0.5f};
    }
    scroll->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    window->_rewardsScrollRect = Weak<ScrollRect>(scroll);
    window->_rewardsRoot = Weak<SceneObject>(content);
    Button* collect = MakeButton("Collect", box, {400, 110}, {0, -200}, TermKey{"Collect"}, 32);
    window->_collectButton = Weak<Button>(collect);
    collect->onClick.AddPersistentListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    });
    return root;
}

}  // namespace bluegray
