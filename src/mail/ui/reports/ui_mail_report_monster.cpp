/*
 * Shows the report of a fight against a monster or a fort. The view's Open takes the stored report
 * and Set passes it to the description and the monster section, then builds the loot lists for a
 * won fight. Both report types go through the same code and are told apart by dynamic_cast. Rows
 * and loot lists are destroyed and built anew on each fill, and sections are stacked last, because
 * the monster section's height depends on its rows and on whether it shows a fort.
 */
#include "mail/ui/reports/ui_mail_report_monster.hpp"

#include <algorithm>
#include <exception>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/game_mail.hpp"
#include "mail/ports/mail_windows.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_fort.hpp"
#include "mail/ui/reports/ui_modal_report_troop_details.hpp"
#include "mail/ui/reports/ui_report_component_description.hpp"
#include "mail/ui/reports/ui_report_components.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/rally_member_report.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kMonsterPage{0.97f, 0.95f, 0.88f, 1};
constexpr Color kMonsterSection{0.93f, 0.9f, 0.82f, 1};
constexpr float kMonsterRow = 44;

using mail::report_views::RowLabel;
using mail::report_views::StackChildren;

// Walks a copy of the child list, since destroying a child changes the parent's own list. The
// children go immediately, so the rows or lists built next start from an empty parent.
void ClearMonsterChildren(const Weak<SceneObject>& parent) {
    SceneObject* object = parent.Get();
    if (object == nullptr) return;
    auto children = object->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
}

// Gives 0 for an object without a rect, so rows built from it would have no width.
float MonsterWidthOf(const SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    return rect != nullptr ? rect->sizeDelta.x : 0;
}

// The kingdom a monster or fort stood in: the super kingdom, or the player's own.
float MonsterKingdom(bool inSuperWonder) {
    const Game& game = Game::Instance();
    if (inSuperWonder && game.SuperKingdom) return static_cast<float>(game.SuperKingdom->DisplayKingdomID);
    return game.m_User ? static_cast<float>(game.m_User->DisplayKingdomId()) : 0;
}

// Takes the shared pointer by value, so the coroutine's own copy keeps the report alive while the
// screen loads, even if the section is filled with another report meanwhile.
Routine OpenFortTroopDetails(std::shared_ptr<MailThreadReport> report) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr || !report) co_return;
    try {
        if (auto* modal = co_await screens->LoadAndShowScreen<UIModalReportTroopDetails>(
                mail_screens::TroopDetails, false))
            modal->SetAsFortReport(report);
    } catch (const std::exception& e) {
        log::Warn("[mail] the fort's troop details did not open: {}", e.what());
    }
}

}  // namespace

void UIReportComponentMonster::BindParts() {
    const Weak<UIReportComponentMonster> self(this);
    if (ScaleButton* map = _coordsButton.Get())
        map->onClick.AddListener([self] {
            if (UIReportComponentMonster* monster = self.Get()) monster->GoToMap();
        });
    if (ScaleButton* details = _detailsButton.Get())
        details->onClick.AddListener([self] {
            if (UIReportComponentMonster* monster = self.Get())
                monster->StartRoutine(OpenFortTroopDetails(monster->fort_));
        });
}

// Picks title, sprite, rows and coordinates from whichever of the two report types it gets, then
// rebuilds the rows and resizes the section. The caller has to stack the page again afterwards, as
// UIMailReportMonster::Set does through Layout.
void UIReportComponentMonster::Set(const std::shared_ptr<MailThreadReport>& report) {
    // Points into the report itself, which the caller's shared pointer keeps alive for the length
    // of this call.
    const ReportFort::Rows* rows = nullptr;
    // Dropped first, so a monster attack shown after a fort does not keep the fort's details. From
    // here on fort_ also serves as the flag for the details button and the extra height.
    fort_.reset();
    if (const auto* monster = dynamic_cast<const ReportMonsterAttack*>(report.get())) {
        views::SetText(_title, monster->GetSubtitle());
        if (Image* icon = _icon.Get()) icon->spriteName = monster->GetMonsterSprite();
        rows = &monster->AttackData;
        _goToMapCoords = {monster->Location[0], monster->Location[1],
                          MonsterKingdom(monster->IsInSuperWonder)};
    } else if (const auto* fort = dynamic_cast<const ReportFort*>(report.get())) {
        views::SetText(_title, fort->GetTitle());
        if (Image* icon = _icon.Get()) icon->spriteName = fort->GetMonsterSprite();
        rows = &fort->AttackData;
        _goToMapCoords = {fort->Location[0], fort->Location[1], MonsterKingdom(fort->IsInSuperWonder)};
        fort_ = report;
    } else {
        return;
    }
    views::Show(_detailsButton, fort_ != nullptr);
    ClearMonsterChildren(_troopsDataRoot);
    SceneObject* root = _troopsDataRoot.Get();
    // Without a rows root the heading is already filled, but the section keeps its old height.
    if (root == nullptr) return;
    std::size_t index = 0;
    for (const auto& entry : *rows)
        mail::report_views::ValuesRow("Row " + std::to_string(index++), *root, MonsterWidthOf(*root),
                                      kMonsterRow)
            ->SetForMonsterReport(entry.first, entry.second, entry == rows->back());
    const float height = StackChildren(*root, 4);
    // 180 for the heading, then the rows, then 110 for the details button of a fort. With rows 92
    // high, a fort's section is 382 high and a monster's 272.
    if (auto* rect = GetComponent<RectTransform>()) rect->sizeDelta.y = 180 + height + (fort_ ? 110 : 0);
    if (ScaleButton* details = _detailsButton.Get())
        details->Object().GetComponent<RectTransform>()->anchoredPosition.y = -(180 + height + 110) / 2 + 60;
    if (auto* rect = root->GetComponent<RectTransform>()) rect->anchoredPosition.y = -170;
}

void UIReportComponentMonster::GoToMap() {
    Ports::Get<MapPort>().GoToMapCoordinates(static_cast<int>(_goToMapCoords.x),
                                             static_cast<int>(_goToMapCoords.y),
                                             static_cast<int>(_goToMapCoords.z));
}

// Reads the texts back from the row widgets, not from the report, so it tells what the section
// shows now.
std::vector<std::string> UIReportComponentMonster::Rows() const {
    return mail::report_views::ValuesRowTexts(_troopsDataRoot.Get());
}

UIReportComponentMonster* UIReportComponentMonster::Build(SceneObject& parent, float width) {
    SceneObject* root = views::MakeRect("Monster", &parent, {width, 180});
    root->AddComponent<Image>()->color = kMonsterSection;
    auto* monster = root->AddComponent<UIReportComponentMonster>();
    // Name and picture on top, the map button beside them; the rows under them, top first.
    const auto top = [](SceneObject& part, Vector2 at) {
        auto* rect = part.GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = at;
    };
    Image* icon = views::Picture("Icon", root, {140, 140}, {});
    top(icon->Object(), {-width / 2 + 90, -80});
    monster->_icon = Weak<Image>(icon);
    // The 460 taken off make room for the picture and the map button. At a width of 1000 the
    // picture ends at -340, the title spans -320 to 220 and the map button starts at 260.
    Text* title = RowLabel("Title", *root, width - 460, 60, 30);
    top(title->Object(), {-width / 2 + 180 + (width - 460) / 2, -50});
    monster->_title = Weak<Text>(title);
    auto* map =
        views::MakeButton<ScaleButton>("Go To Map", root, {220, 90}, {}, views::TermKey{"GoToMap"}, 28);
    top(map->Object(), {width / 2 - 130, -60});
    monster->_coordsButton = Weak<ScaleButton>(map);
    SceneObject* rows = views::MakeRect("Rows", root, {width - 60, 0});
    auto* rowsRect = rows->GetComponent<RectTransform>();
    // With the pivot on the top edge as well, the rows' block grows downwards and its first row
    // stays 170 below the section's top.
    rowsRect->anchorMin = rowsRect->anchorMax = rowsRect->pivot = {0.5f, 1};
    rowsRect->anchoredPosition = {0, -170};
    monster->_troopsDataRoot = Weak<SceneObject>(rows);
    auto* details = views::MakeButton<ScaleButton>("Troop Details", root, {360, 90}, {},
                                                   views::TermKey{"BattleDetailsMessageButton"}, 28);
    // Hidden until Set meets a fort.
    details->Object().SetActive(false);
    monster->_detailsButton = Weak<ScaleButton>(details);
    monster->BindParts();
    return monster;
}

// The view.

void UIMailReportMonster::Open() {
    ScrollToTop();
    UIMailReportsView* reports = host.Get();
    if (reports == nullptr || !reports->CurrentReport) return;
    auto stored = std::dynamic_pointer_cast<MailThreadReport>(
        Game::Instance().MailThreads.Get(reports->CurrentReport->ThreadId));
    if (!stored ||
        (!dynamic_cast<ReportFort*>(stored.get()) && !dynamic_cast<ReportMonsterAttack*>(stored.get())))
        return;
    _currentReport = stored;
    Set();
    mail::GameMail::MarkThreadsAsRead(_currentReport);
}

// Drops the loot widgets while the view is off. The report itself is kept, and the next Set builds
// the lists again.
void UIMailReportMonster::OnDisable() {
    ClearMonsterChildren(_lootItemsRoot);
}

// Fills the sections from the current report. The monster section is set before Layout runs,
// because its height changes with its rows.
void UIMailReportMonster::Set() {
    if (!_currentReport) return;
    if (UIReportComponentDescription* description = _description.Get())
        description->Set(_currentReport.get());
    if (UIReportComponentMonster* monster = _componentMonster.Get()) monster->Set(_currentReport);
    ClearMonsterChildren(_lootItemsRoot);
    SceneObject* root = _lootItemsRoot.Get();
    // The other sections have been refilled by now, so they are stacked even without a loot root.
    if (root == nullptr) return Layout();
    const float width = MonsterWidthOf(*root);
    std::size_t index = 0;
    // Adds one empty list under the loot root, named by a running number ("Loot 0", "Loot 1"), and
    // returns it for the caller to fill.
    const auto list = [&] {
        UIReportComponentItems* items = UIReportComponentItems::Build(*root, width);
        items->Object().SetName("Loot " + std::to_string(index++));
        items->Object().AddComponent<Image>()->color = kMonsterSection;
        return items;
    };
    // A lost fort also fails the cast in the next branch, so it ends up without loot lists, as a
    // lost monster attack does.
    if (const auto* fort = dynamic_cast<const ReportFort*>(_currentReport.get());
        fort != nullptr && fort->IsWinner) {
        // One list per member, in the order of the rally's members.
        std::vector<std::shared_ptr<RallyMemberReport>> members;
        // Empty entries are left out here, because the sort and the fill below dereference the
        // pointers.
        for (const auto& [id, member] : fort->AttackerMembers)
            if (member) members.push_back(member);
        // The container's own order is not the rally's, hence the sort: members with Order 2, 0, 1
        // come out as 0, 1, 2. Being stable, it keeps members with the same Order in the
        // container's order, so the lists do not swap places between two fills.
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return a->Order < b->Order; });
        for (const auto& member : members) list()->SetAsRallyFort(*member);
    } else if (const auto* attack = dynamic_cast<const ReportMonsterAttack*>(_currentReport.get());
               attack != nullptr && attack->HasWon) {
        list()->SetAsMonsterAttack(*attack);
    }
    // The lists are arranged inside their root first, and Layout then arranges the sections of the
    // page around it.
    StackChildren(*root, 12);
    Layout();
}

void UIMailReportMonster::Layout() {
    if (SceneObject* content = _content.Get()) StackChildren(*content, 20);
}

// Collected from the widgets under the loot root, so the result is empty after a lost fight and
// after OnDisable. A list without a title widget still gets an empty first line, which keeps the
// items from the second line on.
std::vector<std::vector<std::string>> UIMailReportMonster::LootLists() const {
    std::vector<std::vector<std::string>> lists;
    if (SceneObject* root = _lootItemsRoot.Get())
        for (SceneObject* child : root->Children())
            if (const auto* items = child->GetComponent<UIReportComponentItems>()) {
                std::vector<std::string> lines{items->_name.Get() ? items->_name.Get()->text : std::string()};
                for (const std::string& cell : items->Cells()) lines.push_back(cell);
                lists.push_back(std::move(lines));
            }
    return lists;
}

// Description, monster section and loot are created in the order in which they stand on the page.
// The view binds no events of its own, as the two buttons belong to the monster section, which
// binds them in its own Build.
UIMailReportMonster* UIMailReportMonster::Build(SceneObject& parent, Vector2 size, const std::string& name) {
    SceneObject* root = views::MakeRect(name, &parent, size);
    root->AddComponent<Image>()->color = kMonsterPage;
    ScrollRect* scroll = views::MakeVerticalScroll("Scroll", root, {size.x, size.y - 20}, {});
    auto* view = root->AddComponent<UIMailReportMonster>();
    view->_scrollRect = Weak<ScrollRect>(scroll);
    SceneObject* content = &scroll->content.Get()->Object();
    view->_content = Weak<SceneObject>(content);
    const float width = size.x - 60;
    auto* description = UIReportComponentDescription::Build(*content, width, 200);
    view->_description = Weak<UIReportComponentDescription>(description);
    view->_componentDescription = description->_text;
    view->_componentMonster =
        Weak<UIReportComponentMonster>(UIReportComponentMonster::Build(*content, width));
    // Starts without height, since its lists come with Set.
    view->_lootItemsRoot = Weak<SceneObject>(views::MakeRect("Loot", content, {width, 0}));
    return view;
}

}  // namespace bluegray
