/*
 * Shows a mail group's gather or trade reports as a scrolling list of day sections, whose sections
 * and rows come from object pools. Open takes the stored group, builds the list through Set and
 * subscribes to updates, each of which rebuilds it from scratch; OnDisable ends the subscription
 * and returns the objects. `spawned_` records what was taken from the pools, so Clear can give
 * back the rows before their sections. A drag that ends at the bottom asks for older reports, with
 * `loadingFrom_` and `loadedCount_` guarding against a repeated request until Set resets them. The
 * free functions make the texts and sprite names, and the Set... helpers fill in a row after
 * SpawnRow has blanked it.
 */
#include "mail/ui/reports/ui_mail_group_view.hpp"

#include <algorithm>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_actions.hpp"
#include "mail/model/report_group.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/map_cache_resource.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/object_pool.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/ease.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kGroupInk{0.1f, 0.08f, 0.06f, 1};
constexpr Color kSeparatorInk{0.55f, 0.5f, 0.42f, 1};

// Puts a red dot before an unread report and the hour, when there is one, before the text. It
// reads `IsRead` at the moment of the call, so Set calls it before marking the report read.
std::string WithHour(const ReportGroup& report, const std::string& text) {
    const std::string mark = report.IsRead ? "" : "<color=#CC0000>\u25CF</color> ";
    return mark + (report.TimestampHourMinutesString ? *report.TimestampHourMinutesString + "  " : "") + text;
}

}  // namespace

namespace mail::report_views {

// Prefers the gathered resource, then the points, then the report's general subtitle. A resource
// amount of 0 does not count as gathered and falls through to the next choice.
std::string GatherRowText(const ReportGroupGather& report) {
    if (report.HasResources() && report.ResourceAmount > 0)
        return Utils::EscapeRichText(report.ResourceName) + " - Lvl. " + std::to_string(report.TileLevel) +
               ": <b><color=#3f9117>" +
               Utils::FormatNumber(static_cast<std::int64_t>(report.ResourceAmount)) + "</color></b>";
    if (report.HasPoints)
        return texts::Term("AvAGatherReportPoints") + ": <b><color=#3f9117>" +
               Utils::FormatNumber(static_cast<std::int64_t>(report.Points)) + "</color></b>";
    return report.GetSubtitle();
}

// Joins the items and then the tile bonus with commas, skipping null items. The empty result
// matters to Set, which makes no loot row for it.
std::string GatherLootText(const ReportGroupGather& report) {
    std::string text;
    for (const auto& item : report.Items) {
        if (!item) continue;
        if (!text.empty()) text += ", ";
        text += Utils::EscapeRichText(item->GetTitle()) + " x" +
                Utils::FormatNumber(static_cast<std::int64_t>(item->Amount));
    }
    if (report.TileBonus) {
        if (!text.empty()) text += ", ";
        const ReportTileBonus& bonus = *report.TileBonus;
        text += Utils::FormatTimeFriendly(static_cast<float>(bonus.BonusDuration)) + " " +
                Utils::EscapeRichText(BonusTypes::GetBonusLocalizedName(bonus.BonusType)) + " " +
                Utils::FormatNumber(static_cast<std::int64_t>(bonus.BonusValue)) +
                "%: <color=#378300>1</color>";
    }
    return text;
}

std::string TradeRowText(const ReportGroupTrade& report) {
    return report.GetSubtitle();
}

std::string TradeResourceText(std::int64_t amount) {
    return Utils::FormatNumberKilo(amount);
}

}  // namespace mail::report_views

// Build calls this once; a second call would add the listeners again and handle each drag twice.
// The listeners hold weak handles, so a drag after the view is destroyed does nothing.
void UIMailGroupView::BindParts() {
    const Weak<UIMailGroupView> self(this);
    if (ScrollRect* scroll = _scrollRect.Get()) {
        scroll->onBeginDrag.AddListener([self] {
            if (UIMailGroupView* view = self.Get()) view->OnStartDragShowLoadMoreIndicator();
        });
        scroll->onEndDrag.AddListener([self] {
            if (UIMailGroupView* view = self.Get()) view->OnEndDragLoadMore();
        });
    }
}

// Needs `host` to be set and to have a current group. Without them the list is only scrolled to
// the top, with nothing built and no subscription made.
void UIMailGroupView::Open() {
    ScrollToTop();
    views::Show(_showLoadMoreIndicator, false);
    UIMailReportsView* reports = host.Get();
    if (reports == nullptr || !reports->CurrentGroup) return;
    // Looks the group up again by its thread id, so the view works on the object in the game's
    // store and not on the host's copy of the pointer. A missing thread or one of another class
    // ends here.
    auto stored = std::dynamic_pointer_cast<MailThreadGroup>(
        Game::Instance().MailThreads.Get(reports->CurrentGroup->ThreadId));
    if (!stored) return;
    CurrentGroup = stored;
    if (CurrentGroup->GroupType == type) Set();
    // Comes after Set, so the rows are built from the read state the reports had before this call.
    mail::GameMail::MarkThreadsAsRead(CurrentGroup);
    const Weak<UIMailGroupView> self(this);
    // Set checks the group's type itself, so an update is harmless while the current group belongs
    // to the other kind of view.
    updates_ = GameManagerEvents::UpdateGroupReports.Subscribe([self] {
        if (UIMailGroupView* view = self.Get()) view->Set();
    });
}

// Stopping the pause also cancels its re-enabling of the scroll, which is why that is done by hand
// here. The subscription ends before Clear, so no later update fills a hidden list.
void UIMailGroupView::OnDisable() {
    // A hide within the pause leaves the list usable for the next showing.
    resetting_.Stop();
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(true);
    updates_.Dispose();
    Clear();
}

// Spawning and Clear both find the pool through `type`, so `type` must not change while objects
// are out: they would be looked for in the wrong pool.
std::string UIMailGroupView::ItemsPoolName() const {
    return type == GroupType::Gather ? "MailThreadGroupGatherItems" : "MailThreadGroupTradeItems";
}

std::string UIMailGroupView::SubItemsPoolName() const {
    return type == GroupType::Gather ? "MailThreadGroupGatherSubItems" : "MailThreadGroupTradeSubItems";
}

// Also the first step of every rebuild. It can be called repeatedly, since the lists are emptied
// each time.
void UIMailGroupView::Clear() {
    // Rows first: they hang under the day sections.
    const auto despawn = [](ObjectPool& pool, std::vector<Weak<SceneObject>>& objects) {
        // The weak handle skips objects destroyed in the meantime, and IsSpawned skips those the
        // pool already has back, so nothing is returned twice.
        for (const Weak<SceneObject>& weak : objects)
            if (SceneObject* object = weak.Get(); object != nullptr && pool.IsSpawned(object))
                pool.Despawn(object);
        objects.clear();
    };
    despawn(ObjectPools::Get(SubItemsPoolName()), spawned_[1]);
    despawn(ObjectPools::Get(ItemsPoolName()), spawned_[0]);
}

namespace {

// A day section: its band and its title; its rows are spawned under it.
SceneObject* MakeDaySection(SceneObject* parent) {
    // The height starts at 0 because it depends on the rows; Set sizes the section once they are
    // in place.
    SceneObject* section = views::MakeRect("Day", parent, {900, 0});
    section->AddComponent<Image>()->color = Color{0.93f, 0.9f, 0.82f, 1};
    mail::report_views::RowLabel("Title", *section, 860, 50, 30);
    return section;
}

// A row: its text, the icon of what it gathered and the button to its tile (both hidden unless
// the row sets them).
SceneObject* MakeGroupRow(SceneObject* parent) {
    // The code that fills rows finds these parts by name with Child, so a name changed here must
    // be changed there too.
    SceneObject* row = views::MakeRect("Row", parent, {900, 48});
    mail::report_views::RowLabel("Text", *row, 860, 48, 26);
    views::Picture("Icon", row, {44, 44}, {})->Object().SetActive(false);
    auto* map =
        views::MakeButton<ScaleButton>("Go To Map", row, {150, 60}, {}, views::TermKey{"GoToMap"}, 24);
    map->Object().SetActive(false);
    views::MakeRect("Resources", row, {860, 44})->SetActive(false);
    views::Picture("Separator", row, {860, 2}, {})->Object().SetActive(false);
    return row;
}

// Looks at direct children only and returns the first match, or null; inactive children are found
// as well.
SceneObject* Child(SceneObject& parent, const std::string& name) {
    for (SceneObject* child : parent.Children())
        if (child->Name() == name) return child;
    return nullptr;
}

// The line under a row, along its bottom edge once the row has its size.
void ShowSeparator(SceneObject& row, bool shown) {
    SceneObject* separator = Child(row, "Separator");
    if (separator == nullptr) return;
    separator->SetActive(shown);
    if (!shown) return;
    // The line is placed from the row's present size, so any change of height must come first. For
    // a row 60 high the centre lies at -29, which keeps the 2-unit line just inside the bottom
    // edge at -30.
    const Vector2 size = row.GetComponent<RectTransform>()->sizeDelta;
    auto* rect = separator->GetComponent<RectTransform>();
    rect->sizeDelta = {size.x, 2};
    rect->anchoredPosition = {0, -size.y / 2 + 1};
    separator->GetComponent<Image>()->color = kSeparatorInk;
}

}  // namespace

namespace mail::report_views {

// Maps the gather type to a sprite name ending in "_l"; a kind not listed gives "empty_l". Both
// the gather icons and the trade cells use it.
std::string ResourceIconSprite(std::int32_t type) {
    using Kind = MapCacheResource::ResourceType;
    const char* name = "empty";
    switch (ResourcesTypes::GetMapGatherResourceType(type)) {
        case Kind::Stone:
            name = "stone";
            break;
        case Kind::Wood:
            name = "wood";
            break;
        case Kind::Iron:
            name = "iron";
            break;
        case Kind::Food:
            name = "food";
            break;
        case Kind::Silver:
            name = "silver";
            break;
        case Kind::GoldKvK:
            name = "goldkvk";
            break;
        case Kind::Arena:
            name = "arena";
            break;
        case Kind::Wagon:
            name = "wagon";
            break;
        case Kind::Monument:
            name = "monument";
            break;
        default:
            break;
    }
    return std::string(name) + "_l";
}

std::string GatherIconSprite(const ReportGroupGather& report) {
    // A gold tile has a picture of its own; every other tile shows its resource kind's.
    if (report.TileType == 6) return "gold_l";
    return ResourceIconSprite(report.TileType);
}

}  // namespace mail::report_views

// Takes a row from the pool and resets what an earlier use may have changed: size, label, icon,
// line, resources and button. A part added to MakeGroupRow that callers alter needs its reset here
// too.
SceneObject* UIMailGroupView::SpawnRow(SceneObject& section, float width, float height, float fontSize,
                                       const std::string& text) {
    ObjectPool& pool = ObjectPools::Get(SubItemsPoolName());
    SceneObject* row = pool.Spawn(MakeGroupRow, &section);
    // Recorded at once, because Clear returns only the rows in this list.
    spawned_[1].push_back(Weak<SceneObject>(row));
    auto* rect = row->GetComponent<RectTransform>();
    rect->sizeDelta = {width, height};
    rect->anchoredPosition = {0, 0};
    SceneObject* label = Child(*row, "Text");
    auto* labelRect = label->GetComponent<RectTransform>();
    labelRect->sizeDelta = {width, height};
    labelRect->anchoredPosition = {0, 0};
    // SetGatherLoot hides the label when it shows cells instead, so a reused row may arrive with
    // it off.
    label->SetActive(true);
    Text* shown = label->GetComponent<Text>();
    shown->fontSize = fontSize;
    shown->text = text;
    views::Show(Weak<SceneObject>(Child(*row, "Icon")), false);
    views::Show(Weak<SceneObject>(Child(*row, "Separator")), false);
    if (SceneObject* resources = Child(*row, "Resources")) {
        // A trade's resource rows are its own, made anew each time (last first).
        auto children = resources->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
        resources->SetActive(false);
    }
    if (SceneObject* map = Child(*row, "Go To Map")) {
        map->SetActive(false);
        // Without this a reused row would also open the tile of the report it showed before.
        if (auto* button = map->GetComponent<ScaleButton>()) button->onClick.RemoveAllListeners();
    }
    return row;
}

// Only switches dragging off and on again; the scroll position itself is not changed here.
void UIMailGroupView::ResetScrollRectContentPosition() {
    ScrollRect* scroll = _scrollRect.Get();
    if (scroll == nullptr) return;
    // The list stands still while it is rebuilt, and takes drags again 0.1 s later.
    scroll->SetEnabled(false);
    // Restarts the pause. With rebuilds at 0 s and 0.05 s the list takes drags again at 0.15 s,
    // not in the middle of the second pause.
    resetting_.Stop();
    // The handle is passed as a parameter and not captured: a coroutine copies its parameters into
    // its frame, while the captures of this temporary lambda would be gone after the first wait.
    resetting_ = StartRoutine([](Weak<ScrollRect> held) -> Routine {
        co_await WaitSeconds{0.1};
        if (ScrollRect* view = held.Get()) view->SetEnabled(true);
    }(Weak<ScrollRect>(scroll)));
}

// Rebuilds the whole list. The old rows are cleared before the checks, so a missing group or one
// of another type leaves an empty list, not the previous group's rows.
void UIMailGroupView::Set() {
    ResetScrollRectContentPosition();
    Clear();
    SceneObject* root = _root.Get();
    if (!CurrentGroup || CurrentGroup->GroupType != type || root == nullptr) return;
    // A rebuild shows what arrived: a page asked for before is no longer on its way.
    loadingFrom_ = 0;
    // The count that OnEndDragLoadMore compares with: a different size later means reports have
    // arrived since this rebuild.
    loadedCount_ = CurrentGroup->Reports.size();
    if (!CurrentGroup->ReportsByDate) return;
    // The days, newest on top.
    std::vector<std::pair<std::string, std::shared_ptr<ThreadGroupByDate>>> days;
    // Collected into a vector because the days have to be ordered by timestamp, not by the titles
    // they are keyed under. Null days are left out.
    for (const auto& [title, day] : *CurrentGroup->ReportsByDate)
        if (day) days.emplace_back(title, day);
    std::stable_sort(days.begin(), days.end(),
                     [](const auto& a, const auto& b) { return a.second->Timestamp > b.second->Timestamp; });
    const auto* frame = root->GetComponent<RectTransform>();
    // 900, the width the sections and rows are made with, serves when the root has no rect.
    const float width = frame != nullptr ? frame->sizeDelta.x : 900;
    ObjectPool& sections = ObjectPools::Get(ItemsPoolName());
    std::size_t dayIndex = 0;
    for (const auto& [title, day] : days) {
        SceneObject* section = sections.Spawn(MakeDaySection, root);
        spawned_[0].push_back(Weak<SceneObject>(section));
        section->SetName("Day " + std::to_string(dayIndex));
        // A section reused from the pool may sit anywhere among the children, so its place is set
        // to follow the sorted days.
        section->SetSiblingIndex(dayIndex++);
        section->GetComponent<RectTransform>()->sizeDelta = {width, 0};
        SceneObject* heading = Child(*section, "Title");
        // 40 less than the section leaves a margin of 20 on each side of a centred title; the rows
        // use the same width.
        heading->GetComponent<RectTransform>()->sizeDelta = {width - 40, 50};
        heading->GetComponent<Text>()->text = "<b>" + Utils::EscapeRichText(title) + "</b>";
        // The title, then the rows in the order they were spawned (a row taken back from the pool
        // may still stand anywhere under its old section).
        std::vector<SceneObject*> order{heading};
        std::size_t rowIndex = 0;
        // The day's last report closes its section: no line under it.
        const ReportGroup* last = day->ReportsByDate.empty() ? nullptr : day->ReportsByDate.back().get();
        // A copy, so that sorting for display does not reorder the reports held by the stored
        // group.
        std::vector<std::shared_ptr<ReportGroup>> reports = day->ReportsByDate;
        std::stable_sort(reports.begin(), reports.end(),
                         [](const auto& a, const auto& b) { return a && b && a->Timestamp > b->Timestamp; });
        for (const auto& report : reports) {
            if (!report) continue;
            if (type == GroupType::Gather) {
                const auto* gather = dynamic_cast<const ReportGroupGather*>(report.get());
                // A report of the other class gets no row and is not marked read either, as the
                // loop moves on before that call.
                if (gather == nullptr) continue;
                SceneObject* row = SpawnRow(*section, width - 40, 60, 26,
                                            WithHour(*report, mail::report_views::GatherRowText(*gather)));
                row->SetName("Row " + std::to_string(rowIndex++));
                order.push_back(row);
                // Moves the label aside for the icon and button, so it needs the same width that
                // SpawnRow was given.
                SetGatherParts(*row, *gather, width - 40);
                const bool isLast = report.get() == last;
                const bool looted = !gather->Items.empty() || gather->TileBonus.has_value();
                // With a loot row, the line goes under the loot row instead.
                ShowSeparator(*row, !isLast && !looted);
                const std::string loot = mail::report_views::GatherLootText(*gather);
                if (!loot.empty()) {
                    // Narrower than the report's row by 40, which sets the loot in by 20 on each
                    // side under the report it belongs to.
                    SceneObject* lootRow = SpawnRow(*section, width - 80, 44, 24, loot);
                    lootRow->SetName("Loot " + std::to_string(rowIndex));
                    order.push_back(lootRow);
                    // Has to come before the separator: cells raise the row from 44 to 210, and
                    // the line must then sit at -104, not at -21.
                    SetGatherLoot(*lootRow, *gather, width - 80);
                    ShowSeparator(*lootRow, !isLast);
                }
            } else {
                const auto* trade = dynamic_cast<const ReportGroupTrade*>(report.get());
                if (trade == nullptr) continue;
                const bool traded = !trade->TradedResources.empty();
                // A trade with resources needs 100 for two halves of 50, the text above and the
                // resources below; without them a single line of 60 is enough.
                SceneObject* row = SpawnRow(*section, width - 40, traded ? 100 : 60, 26,
                                            WithHour(*report, mail::report_views::TradeRowText(*trade)));
                row->SetName("Row " + std::to_string(rowIndex++));
                order.push_back(row);
                if (traded) SetTradeResources(*row, *trade, width - 40);
                ShowSeparator(*row, report.get() != last);
            }
            // Comes after the row's text is made, so the unread dot still appears in this showing.
            report->ForceReadGroupReport();
        }
        // `order` lists each row followed directly by its loot row, and this makes the section's
        // children match it before they are stacked.
        for (std::size_t i = 0; i < order.size(); ++i) order[i]->SetSiblingIndex(i);
        mail::report_views::StackChildren(*section, 4);
        // Extra room under the last row, added before the root is stacked so that the next day's
        // section starts below it.
        if (auto* rect = section->GetComponent<RectTransform>()) rect->sizeDelta.y += 10;
    }
    // Comes last, when every section has its final height.
    mail::report_views::StackChildren(*root, 16);
}

// Places the icon and button at the row's ends and gives the label what remains. With both on a
// row 860 wide the label is 860 - 54 - 160 = 646 wide and centred at -53, so it runs from -376 to
// 270.
void UIMailGroupView::SetGatherParts(SceneObject& row, const ReportGroupGather& report, float width) {
    SceneObject* label = Child(row, "Text");
    float textLeft = 0, textRight = 0;
    // The icon of what was gathered, only with resources.
    if (SceneObject* icon = Child(row, "Icon"); icon != nullptr && report.HasResources()) {
        icon->GetComponent<Image>()->spriteName = mail::report_views::GatherIconSprite(report);
        icon->GetComponent<RectTransform>()->anchoredPosition = {-width / 2 + 22, 0};
        icon->SetActive(true);
        textLeft = 54;
    }
    // The button to the gathered tile, when its kingdom is known.
    if (SceneObject* map = Child(row, "Go To Map"); map != nullptr && report.IsDefinedKingdom) {
        map->GetComponent<RectTransform>()->anchoredPosition = {width / 2 - 75, 0};
        map->SetActive(true);
        // Copied out of the report because the listener runs on a later tap, when the report may
        // no longer exist.
        const float x = report.TilePositionX, y = report.TilePositionY;
        const auto kingdom = static_cast<std::int32_t>(report.TilePositionK);
        map->GetComponent<ScaleButton>()->onClick.AddListener([x, y, kingdom] {
            // The stored position is in the real kingdom's terms and goes through the grid
            // position to the displayed coordinates, which are what the map is asked for.
            const GridVector grid = KingdomsHandler::GetGridPositionFromRealKingdom(x, y, kingdom);
            const GridVector3 shown = KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(grid);
            Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(shown.x), static_cast<int>(shown.y),
                                                     static_cast<int>(shown.z));
        });
        textRight = 160;
    }
    if (label != nullptr) {
        auto* rect = label->GetComponent<RectTransform>();
        rect->sizeDelta.x = width - textLeft - textRight;
        // Half the difference of the two margins moves the centre towards the side with the
        // smaller one; with neither part shown it stays at 0.
        rect->anchoredPosition.x = (textLeft - textRight) / 2;
    }
}

// Tries to replace the loot text with cells. The row keeps its text and height until at least one
// cell exists, so a failure leaves it readable.
void UIMailGroupView::SetGatherLoot(SceneObject& row, const ReportGroupGather& report, float width) {
    SceneObject* cells = Child(row, "Resources");
    if (cells == nullptr) return;
    // The items and the tile bonus in the items' cells, side by side; without the items subsystem
    // the row keeps its text.
    RewardCellsPort& port = Ports::Get<RewardCellsPort>();
    constexpr float kCell = 200, kPitch = kCell + 16;
    // The centre of the next cell, starting half a cell in from the left edge. In a row 820 wide
    // the centres are -310, -94 and 122; a fourth at 338 would reach 438, past the edge at 410.
    float x = -width / 2 + kCell / 2;
    std::size_t index = 0;
    // Builds the next cell and moves `x` on. It gives null when the row is full or the port built
    // nothing, and the callers then skip filling it.
    const auto cell = [&]() -> IItemCell* {
        if (x + kCell / 2 > width / 2) return nullptr;  // what the row's width holds
        // The cell without a name under it: the row's height holds the cell alone.
        SceneObject* made = port.BuildPrizeItemCell(*cells, "Item " + std::to_string(index++));
        if (made == nullptr) return nullptr;
        auto* rect = made->GetComponent<RectTransform>();
        rect->sizeDelta = {kCell, kCell};
        rect->anchoredPosition = {x, 0};
        x += kPitch;
        made->SetActive(true);
        return made->GetComponent<IItemCell>();
    };
    for (const auto& item : report.Items)
        if (item)
            if (IItemCell* shown = cell()) shown->SetData(item, false, false, true);
    // The bonus comes after the items, so it gets a cell only if they left room for one.
    if (report.TileBonus)
        if (IItemCell* shown = cell()) {
            const ReportTileBonus& bonus = *report.TileBonus;
            const auto image = BonusTypes::GetBonusImageDetails(bonus.BonusType);
            // The same wording as in GatherLootText; a change to one should be made in the other.
            const std::string title =
                Utils::FormatTimeFriendly(static_cast<float>(bonus.BonusDuration)) + " " +
                Utils::EscapeRichText(BonusTypes::GetBonusLocalizedName(bonus.BonusType)) + " " +
                Utils::FormatNumber(static_cast<std::int64_t>(bonus.BonusValue)) +
                "%: <color=#378300>1</color>";
            shown->SetDataForItemsWithNoId(title, 0, image ? image->ImageName : std::string(),
                                           IItemCell::kCommonRarity, true, title, false);
        }
    // SpawnRow emptied this holder, so a child here means a cell was built in this call.
    if (cells->Children().empty()) return;
    auto* rect = cells->GetComponent<RectTransform>();
    rect->sizeDelta = {width, kCell + 10};
    rect->anchoredPosition = {0, 0};
    cells->SetActive(true);
    // Grows the row to hold the cells; the caller stacks the section afterwards and so takes the
    // new height into account.
    row.GetComponent<RectTransform>()->sizeDelta.y = kCell + 10;
    if (SceneObject* label = Child(row, "Text")) label->SetActive(false);
}

// Expects the row 100 high that Set gives a trade with resources: the text then fills 0 to 50 and
// the resources -47 to -3.
void UIMailGroupView::SetTradeResources(SceneObject& row, const ReportGroupTrade& report, float width) {
    // The description on the upper half, the resources side by side on the lower one.
    if (SceneObject* label = Child(row, "Text")) {
        auto* rect = label->GetComponent<RectTransform>();
        rect->sizeDelta.y = 50;
        rect->anchoredPosition.y = 25;
    }
    SceneObject* resources = Child(row, "Resources");
    if (resources == nullptr) return;
    auto* rect = resources->GetComponent<RectTransform>();
    rect->sizeDelta = {width, 44};
    rect->anchoredPosition = {0, -25};
    constexpr float kCell = 170;
    // Here `x` is the left edge of the next cell, not its centre as in SetGatherLoot.
    float x = -width / 2;
    std::size_t index = 0;
    for (const auto& [type, amount] : report.TradedResources) {
        // A row 860 wide takes five cells of 170, 850 in all; a sixth would pass the edge, and the
        // remaining resources are left out.
        if (x + kCell > width / 2) break;  // what the row's width holds
        SceneObject* cell = views::MakeRect("Resource " + std::to_string(index++), resources, {kCell, 44},
                                            {x + kCell / 2, 0});
        views::Picture("Icon", cell, {40, 40}, {-kCell / 2 + 20, 0},
                       mail::report_views::ResourceIconSprite(static_cast<std::int32_t>(type)));
        // Within a cell from -85 to 85 the icon covers -85 to -45 and this label -35 to 85, which
        // leaves a gap of 10 between them.
        Text* amountLabel = views::Label("Label", cell, {kCell - 50, 44}, {25, 0}, 24, kGroupInk);
        amountLabel->alignment = Text::Alignment::Left;
        amountLabel->text = mail::report_views::TradeResourceText(static_cast<std::int64_t>(amount));
        x += kCell;
    }
    resources->SetActive(true);
}

// A position at or under `_verticalScroll` counts as the bottom. Without a scroll the answer is
// false, so nothing is loaded.
bool UIMailGroupView::AtBottom() const {
    const ScrollRect* scroll = _scrollRect.Get();
    return scroll != nullptr && scroll->verticalNormalizedPosition() <= _verticalScroll;
}

void UIMailGroupView::OnStartDragShowLoadMoreIndicator() {
    // Paging starts at 10 loaded reports; with 9 the drag does nothing. OnEndDragLoadMore has the
    // same limit, so the indicator and the request go together.
    if (!CurrentGroup || CurrentGroup->Reports.size() < 10) return;
    const bool shown = AtBottom();
    // Called with false as well, which hides an indicator still showing from an earlier drag.
    views::Show(_showLoadMoreIndicator, shown);
    SceneObject* indicator = _showLoadMoreIndicator.Get();
    auto* rect = indicator != nullptr ? indicator->GetComponent<RectTransform>() : nullptr;
    if (!shown || rect == nullptr) return;
    // A short punch of its scale, back to its size when it ends.
    const Weak<RectTransform> punched(rect);
    if (auto tween = PunchScale(*rect, Vector3{0.1f, 0.1f, 0.1f}, 0.2f, 10, 1))
        tween->SetEase(Ease::OutCirc).OnComplete([punched] {
            if (RectTransform* done = punched.Get()) done->localScale = Vector3{1, 1, 1};
        });
}

// The position is checked again here, because the list may have moved since the drag began: only
// where it ends decides whether a page is requested.
void UIMailGroupView::OnEndDragLoadMore() {
    if (!CurrentGroup || CurrentGroup->Reports.size() < 10) return;
    views::Show(_showLoadMoreIndicator, false);
    if (!AtBottom() || !CurrentGroup->LastReport) return;
    // One page at a time: the oldest id of a page on its way is not asked for twice (a page that
    // has arrived, its rebuild still to come, is no longer on its way).
    if (loadingFrom_ != 0 && CurrentGroup->Reports.size() == loadedCount_) return;
    // Noted before the call, so that a refusal reported during the call itself still finds the
    // mark to clear.
    loadingFrom_ = CurrentGroup->LastReport->Id;
    // A refused page is on its way no more: the next drag at the bottom asks again.
    const Weak<UIMailGroupView> self(this);
    const std::uint32_t asked = loadingFrom_;
    mail::MailActions::ThreadGroupGetMoreReports(CurrentGroup->ThreadId, asked, [self, asked](bool ok) {
        UIMailGroupView* view = self.Get();
        // Only the request that set the mark may clear it: a late refusal must not release a newer
        // request with another id. After a success the mark stays until Set resets it.
        if (!ok && view != nullptr && view->loadingFrom_ == asked) view->loadingFrom_ = 0;
    });
}

// Reads the list back from the scene, so the titles and rows come with their markup and in the
// order shown. Inactive objects are skipped, as pooled ones may still hang under the root or a
// section.
std::vector<UIMailGroupView::Day> UIMailGroupView::Days() const {
    std::vector<Day> days;
    SceneObject* root = _root.Get();
    if (root == nullptr) return days;
    for (SceneObject* section : root->Children()) {
        if (!section->ActiveSelf()) continue;
        Day day;
        for (SceneObject* child : section->Children()) {
            if (!child->ActiveSelf()) continue;
            if (child->Name() == "Title") {
                if (const Text* text = child->GetComponent<Text>()) day.title = text->text;
                continue;
            }
            // Only the row has to be active, not its label, so a loot row that shows cells still
            // reports its text.
            if (SceneObject* label = Child(*child, "Text"))
                if (const Text* text = label->GetComponent<Text>()) day.rows.push_back(text->text);
        }
        days.push_back(std::move(day));
    }
    return days;
}

// Puts the view together without opening it. `host` is not set here and must be before Open, which
// otherwise builds nothing.
UIMailGroupView* UIMailGroupView::Build(SceneObject& parent, Vector2 size, const std::string& name,
                                        GroupType type) {
    SceneObject* root = views::MakeRect(name, &parent, size);
    root->AddComponent<Image>()->color = Color{0.97f, 0.95f, 0.88f, 1};
    ScrollRect* scroll = views::MakeVerticalScroll("Scroll", root, {size.x, size.y - 20}, {});
    auto* view = root->AddComponent<UIMailGroupView>();
    // Has to be set before the first Open, as it selects both the pools and the groups the view
    // accepts.
    view->type = type;
    view->_scrollRect = Weak<ScrollRect>(scroll);
    // The sections hang under the scroll's content and not under the object made above, so they
    // move with the list.
    view->_root = Weak<SceneObject>(&scroll->content.Get()->Object());
    // A child of the outer object, so it keeps its place near the bottom edge while the list
    // scrolls and is untouched by rebuilds.
    Text* more = views::Label("Load More", root, {400, 50}, {0, -size.y / 2 + 40}, 26, kGroupInk);
    more->alignment = Text::Alignment::Center;
    more->text = "...";
    more->Object().SetActive(false);
    view->_showLoadMoreIndicator = Weak<SceneObject>(&more->Object());
    // Needs `_scrollRect` to be assigned already; with an empty handle no drag listener would be
    // added.
    view->BindParts();
    return view;
}

}  // namespace bluegray
