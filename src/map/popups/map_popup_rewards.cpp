// The tile popups' row of reward cells.
#include "map/popups/map_popup_rewards.hpp"

#include <fmt/format.h>

#include "foundation/engine/ports.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::map_popup_rewards {
namespace {

// A cell is 200 wide with its name (220 wide) under it; neighbours stand this far apart.
constexpr float kRewardCellPitch = 225;
constexpr int kRewardNoRarity = 99;

RectTransform* RewardRowContent(const ScrollRect& row) {
    return row.content.Get();
}

// The scale the row draws its cells at: the content's own.
float RewardRowScale(const RectTransform& content) {
    // A scale of zero or less counts as 1, because Clear divides the frame's size by this value.
    return content.localScale.x > 0 ? content.localScale.x : 1.0f;
}

}  // namespace

// Builds a clipping frame that takes the drags and, inside it, the content that AddCell fills.
// `cellScale` must not be zero, since the content's size is the frame's divided by it: a frame 600
// wide at scale 0.75 gets a content 800 units wide, which covers the same 600 once scaled.
ScrollRect* MakeRow(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, float cellScale) {
    SceneObject* view = views::MakeRect(name, parent, size, at);
    view->AddComponent<Image>()->color = Color{0, 0, 0, 0};  // catches the drags
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    // The content is scaled with its cells; in its own units it spans the frame.
    SceneObject* content = views::MakeRect("Content", view, {size.x / cellScale, size.y / cellScale});
    auto* rect = content->GetComponent<RectTransform>();
    // Anchored and pivoted at its left middle, the content grows to the right when AddCell widens
    // it, and the cells already placed keep their positions.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0.5f};
    rect->localScale = {cellScale, cellScale, 1};
    scroll->content = Weak<RectTransform>(rect);
    return scroll;
}

void Clear(ScrollRect& row) {
    RectTransform* content = RewardRowContent(row);
    if (content == nullptr) return;
    // The cells go at once rather than at the end of the frame, so that an AddCell that follows
    // directly counts from 0 again.
    for (SceneObject* child : content->Object().Children()) DestroyImmediate(child);
    content->anchoredPosition = {0, 0};
    if (const auto* frame = row.Object().GetComponent<RectTransform>()) {
        const float scale = RewardRowScale(*content);
        // AddCell only ever widens the content, so the width left by a long row is taken back to
        // the frame's here.
        content->sizeDelta = {frame->sizeDelta.x / scale, frame->sizeDelta.y / scale};
    }
}

int CellCount(const ScrollRect& row) {
    const RectTransform* content = RewardRowContent(row);
    return content != nullptr ? static_cast<int>(content->Object().Children().size()) : 0;
}

IItemCell* AddCell(ScrollRect& row, const std::string& name) {
    RectTransform* content = RewardRowContent(row);
    if (content == nullptr) return nullptr;
    // Counted before the new cell is built, so the first cell gets index 0.
    const int index = CellCount(row);
    SceneObject* cell = Ports::Get<RewardCellsPort>().BuildPrizeItemCell(content->Object(), name);
    if (cell == nullptr) return nullptr;
    IItemCell* view = cell->GetComponent<IItemCell>();
    if (view == nullptr) {
        // A cell without the item view can't be filled, and left in the content it would still be
        // counted and shift the cells after it.
        DestroyImmediate(cell);
        return nullptr;
    }
    if (auto* rect = cell->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0, 0.5f};
        // The cell over its name, both inside the row's height.
        rect->anchoredPosition = {kRewardCellPitch * (static_cast<float>(index) + 0.5f), 20};
    }
    // The row's width up to the new cell's right edge. The fourth cell (index 3) has its centre at
    // 225 * 3.5 = 787.5 and needs 900: a content 800 wide holds three cells (675) unchanged and is
    // widened to 900 by the fourth.
    const float width = kRewardCellPitch * static_cast<float>(index + 1);
    if (width > content->sizeDelta.x) content->sizeDelta = {width, content->sizeDelta.y};
    cell->SetActive(true);
    return view;
}

bool AddItem(ScrollRect& row, const std::shared_ptr<Item>& item) {
    if (!item) return false;
    IItemCell* cell = AddCell(row, fmt::format("Reward {}", CellCount(row)));
    if (cell == nullptr) return false;
    cell->SetData(item, false, true, false);
    cell->UpdateAmount(0);
    return true;
}

bool AddSimple(ScrollRect& row, const std::string& title, const std::string& icon) {
    IItemCell* cell = AddCell(row, fmt::format("Reward {}", CellCount(row)));
    if (cell == nullptr) return false;
    cell->SetDataForItemsWithNoId(title, 0, icon, kRewardNoRarity, false, "", true);
    return true;
}

}  // namespace bluegray::map_popup_rewards
