// The reinforcement views' rows and their troop grids.
#include "marches/reinforcements/ui_expandable_troops_item.hpp"

#include <fmt/format.h>

#include "core/game/game_manager_records.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "military/ports/marches_troops_port.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr float kExpandableCellWidth = 230;

}  // namespace

// ---- the troop item

void UIGarrisonTroopItem::Setup(std::shared_ptr<TroopsData::TroopData> entry, bool estimatedTroops) {
    _entry = std::move(entry);
    _estimated = estimatedTroops;
    _troopName.clear();
    _hasDefinition = false;
    if (_entry) {
        if (const auto figures =
                Ports::Get<military::MarchesTroopsPort>().Figures(_entry->tier, _entry->type)) {
            _troopName = figures->name;
            _hasDefinition = true;
        }
    }
    RefreshView();
}

void UIGarrisonTroopItem::RefreshTroopCount() {
    if (!_entry || !_hasDefinition) return;
    views::SetText(_count, Utils::FormatNumberKilo(Ports::Get<military::MarchesTroopsPort>().TotalTroops(
                               _entry->tier, _entry->type)));
}

void UIGarrisonTroopItem::RefreshView() {
    if (!_entry) return;
    views::SetText(_name, Utils::EscapeRichText(_troopName));
    const std::string count = Utils::FormatNumberKilo(static_cast<std::int64_t>(_entry->count));
    views::SetText(_count, _estimated ? fmt::format("~ {}", count) : count);
    if (Image* picture = _picture.Get())
        picture->spriteName = fmt::format("troop_tier_{}_{}", _entry->tier, _entry->type);
}

// ---- the grid

void UIGarrisonTroopsGrid::LoadTroops(const reinforcements_view::TroopEntries& entries) {
    SceneObject& grid = Object();
    for (SceneObject* child : grid.Children()) DestroyImmediate(child);
    const auto sorted = reinforcements_view::SortedForGrid(entries);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const float column = static_cast<float>(i % kPerLine);
        const float line = static_cast<float>(i / kPerLine);
        SceneObject* cell =
            views::MakeRect(fmt::format("Troop {}", i), &grid, {kExpandableCellWidth, kCellHeight},
                            {(column - 1.5f) * (kExpandableCellWidth + 10), -line * kCellHeight});
        if (auto* rect = cell->GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->pivot = {0.5f, 1};
        }
        auto* item = cell->AddComponent<UIGarrisonTroopItem>();
        item->_picture = Weak<Image>(views::Picture("Picture", cell, {80, 80}, {-70, 0}));
        item->_name = Weak<Text>(views::Label("Name", cell, {140, 40}, {40, 20}, 20));
        item->_count = Weak<Text>(views::Label("Count", cell, {140, 40}, {40, -20}, 24));
        item->Setup(sorted[i], false);
    }
}

std::vector<UIGarrisonTroopItem*> UIGarrisonTroopsGrid::Items() const {
    std::vector<UIGarrisonTroopItem*> items;
    for (SceneObject* child : Object().Children())
        if (auto* item = child->GetComponent<UIGarrisonTroopItem>()) items.push_back(item);
    return items;
}

float UIGarrisonTroopsGrid::Height() const {
    const std::size_t count = Object().ChildCount();
    return static_cast<float>((count + kPerLine - 1) / kPerLine) * kCellHeight;
}

// ---- the row

void UIExpandableTroopsItem::Setup(ExpandableListItemData data) {
    _data = std::move(data);
    if (UIGarrisonTroopsGrid* grid = _grid.Get()) grid->LoadTroops(_data.troops);
    Refresh();
}

void UIExpandableTroopsItem::RefreshData(std::shared_ptr<IncomingMarch> update) {
    if (!update) return;
    _data.incomingMarch = std::move(update);
    _data.troopAmount = reinforcements_view::IncomingTroopsNumber(*_data.incomingMarch);
    const auto troops = reinforcements_view::IncomingTroopEntries(*_data.incomingMarch);
    if (!troops.empty()) _data.troops = troops;
    if (UIGarrisonTroopsGrid* grid = _grid.Get()) grid->LoadTroops(_data.troops);
    Refresh();
}

void UIExpandableTroopsItem::OnToggle() {
    _data.expanded = !_data.expanded;
    Refresh();
    if (onResized) onResized();
}

void UIExpandableTroopsItem::OnSendHome() {
    reinforcements::ReleaseReinforcingMember(_data.userId, static_cast<std::int32_t>(_data.wonderId));
}

float UIExpandableTroopsItem::Height() const {
    const UIGarrisonTroopsGrid* grid = _grid.Get();
    return kHeaderHeight + (_data.expanded && grid != nullptr ? grid->Height() + 10 : 0);
}

void UIExpandableTroopsItem::Refresh() {
    views::SetText(_title, Utils::EscapeRichText(_data.title));
    views::SetText(_amount, Utils::FormatNumber(_data.troopAmount));
    if (UIGarrisonTroopsGrid* grid = _grid.Get()) grid->Object().SetActive(_data.expanded);
    // Only a stationed player's row sends home; an incoming march has no such button.
    views::Show(_sendHome, _data.showButtons && !_data.incomingMarch && _data.userId != 0);
    if (auto* rect = Object().GetComponent<RectTransform>()) rect->sizeDelta = {kWidth, Height()};
}

UIExpandableTroopsItem* UIExpandableTroopsItem::Create(SceneObject& parent) {
    using namespace views;
    SceneObject* row = MakeRect("Row", &parent, {kWidth, kHeaderHeight});
    if (auto* rect = row->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
    }
    auto* item = row->AddComponent<UIExpandableTroopsItem>();
    SceneObject* header = MakeRect("Header", row, {kWidth, kHeaderHeight});
    if (auto* rect = header->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
    }
    header->AddComponent<Image>()->spriteName = "list_row_background";
    // Placed from the header's centre: the title over the count, both on the header's band, and the
    // buttons across its middle; the troops' grid starts below the band.
    item->_title = Weak<Text>(Label("Title", header, {440, 50}, {-230, 25}, 28));
    item->_amount = Weak<Text>(Label("Amount", header, {440, 40}, {-230, -25}, 24));
    Button* toggle = MakeButton("Toggle", header, {180, 80}, {170, 0}, TermKey{"Details"});
    Button* sendHome = MakeButton("Send Home", header, {180, 80}, {370, 0}, TermKey{"SendHome"});
    item->_toggle = Weak<Button>(toggle);
    item->_sendHome = Weak<Button>(sendHome);
    SceneObject* grid = MakeRect("Grid", row, {kWidth, 10}, {0, -kHeaderHeight - 5});
    if (auto* rect = grid->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
    }
    item->_grid = Weak<UIGarrisonTroopsGrid>(grid->AddComponent<UIGarrisonTroopsGrid>());
    const Weak<UIExpandableTroopsItem> self(item);
    toggle->onClick.AddListener([self] {
        if (UIExpandableTroopsItem* i = self.Get()) i->OnToggle();
    });
    sendHome->onClick.AddListener([self] {
        if (UIExpandableTroopsItem* i = self.Get()) i->OnSendHome();
    });
    return item;
}

namespace reinforcements_view {

void StackRows(SceneObject& content) {
    float y = 0;
    for (SceneObject* child : content.Children()) {
        auto* row = child->GetComponent<UIExpandableTroopsItem>();
        auto* rect = child->GetComponent<RectTransform>();
        if (row == nullptr || rect == nullptr) continue;
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, -y};
        y += row->Height() + 10;
    }
    if (auto* rect = content.GetComponent<RectTransform>()) rect->sizeDelta.y = y;
}

}  // namespace reinforcements_view
}  // namespace bluegray
