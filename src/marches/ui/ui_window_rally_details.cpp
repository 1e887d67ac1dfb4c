/*
 * Shows one rally as a window: a header row, a commander block and a stacked list of expandable
 * member rows. Open hands the rally to the screen, OnEnable subscribes to the game's rally events,
 * and SetUI rebuilds the whole view from `_rally`. Most handlers compare the event's rally id with
 * `_rally` first, so events for other rallies change nothing. AddRallyMember creates a row and
 * StackMembers places all rows again, also when a row reports a new height. The widgets and rows
 * are held weakly, so each use checks that they still exist.
 */
#include "marches/ui/ui_window_rally_details.hpp"

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "marches/rallies/rally_details_rules.hpp"
#include "marches/reinforcements/ui_expandable_troops_item.hpp"
#include "marches/ui/rally_window_shared.hpp"
#include "marches/ui/ui_rally_commander.hpp"
#include "marches/ui/ui_rally_list_item.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Sums in 64 bits, starting from zero. A member without TroopsData counts as 0 troops, and null
// entries inside the list are skipped.
std::int64_t RallyMemberTroops(const RallyMember& member) {
    std::int64_t total = 0;
    if (!member.TroopsData) return total;
    for (const auto& entry : member.TroopsData->troops) {
        if (entry) total += entry->count;
    }
    return total;
}

}  // namespace

// Gives null in three cases: no screen manager, no screen registered under the name, or a screen
// of another type there. Callers need only the one null check.
UIWindowRallyDetails* UIWindowRallyDetails::Find() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(kScreenName);
    return found != screens->Screens().end() ? dynamic_cast<UIWindowRallyDetails*>(found->second.Get())
                                             : nullptr;
}

// An existing window gets the rally before Show, so that the OnEnable which follows already finds
// `_rally` set. A window that Show has just built was not there for Find, so it gets the rally
// afterwards. The `shown != details` test keeps an existing window from being rebuilt a second
// time.
void UIWindowRallyDetails::Open(const std::shared_ptr<Rally>& rally) {
    ScreenManager* screens = ScreenManager::Find();
    if (!rally || screens == nullptr) return;
    UIWindowRallyDetails* details = Find();
    if (details != nullptr) details->SetData(rally);
    auto* shown = dynamic_cast<UIWindowRallyDetails*>(screens->Show(kScreenName));
    if (shown != nullptr && shown != details) shown->SetData(rally);
}

// While the window is inactive the rally is only stored; OnEnable calls SetUI when the window
// comes up.
void UIWindowRallyDetails::SetData(std::shared_ptr<Rally> rally) {
    _rally = std::move(rally);
    if (Object().ActiveInHierarchy()) SetUI();
}

// A rally set by SetData wins over the globally selected one, which is only the fallback. The
// handlers capture the bare `this`, so their subscriptions must not outlive the enabled window:
// whatever is subscribed here has to be dropped in OnDisable too.
void UIWindowRallyDetails::OnEnable() {
    BaseScreen::OnEnable();
    if (!_rally) _rally = Game::Instance().SelectedRally;
    const auto refresh = [this](std::shared_ptr<Rally> rally) { RefreshData(rally); };
    memberUpdated_ = GameManager::OnUpdateRallyMember.Subscribe(
        [this](std::uint64_t rallyId, const RallyMember& member) { RefreshRallyMember(rallyId, member); });
    updated_ = GameManager::OnUpdateRally.Subscribe(refresh);
    removed_ = GameManager::OnRemoveRallyMember.Subscribe(refresh);
    started_ = GameManager::OnRallyStarted.Subscribe(refresh);
    // A new member only appends one row, so rows the player has expanded stay as they are. The
    // other rally events go through RefreshData, which rebuilds the list.
    added_ =
        GameManager::OnNewRallyMember.Subscribe([this](std::uint64_t rallyId, const RallyMember& member) {
            if (_rally && rallyId == _rally->ID) AddRallyMember(member);
        });
    // A rally-join or reinforcement march the player just started (the march start's signal).
    marchStarted_ = GameManager::OnUpdateRallyWindow.Subscribe([this] { SetUI(); });
    defender_ = GameManager::OnRefreshRallyDefender.Subscribe(
        [this](std::uint64_t rallyId) { RefreshDefenderCommander(rallyId); });
    SetUI();
}

// Assigning an empty Subscription replaces the live one, so no rally event reaches the window
// while it is disabled. OnEnable subscribes again and redraws, which picks up what changed
// meanwhile.
void UIWindowRallyDetails::OnDisable() {
    updated_ = {};
    removed_ = {};
    started_ = {};
    added_ = {};
    memberUpdated_ = {};
    defender_ = {};
    marchStarted_ = {};
    BaseScreen::OnDisable();
}

// `members_` is emptied together with the scene children, so that the list never mixes old rows
// with new ones.
void UIWindowRallyDetails::SetUI() {
    members_.clear();
    if (SceneObject* content = _content.Get()) {
        for (SceneObject* child : content->Children()) DestroyImmediate(child);
    }
    // Without a rally (none selected yet) the window shows no header and no members.
    views::Show(_rallyDetailsHeader, _rally != nullptr);
    if (!_rally) {
        if (UIRallyCommander* commander = _rallyCommander.Get()) commander->Set(nullptr);
        views::Show(_noMembersContainer, false);
        return;
    }
    if (UIRallyListItem* header = _rallyDetailsHeader.Get()) header->SetData(_rally, true);
    if (UIRallyCommander* commander = _rallyCommander.Get()) commander->Set(_rally);
    // The text needs both conditions: once StartTime is reached, a rally with no members shows an
    // empty list without it.
    views::Show(_noMembersContainer, _rally->Members->empty() && Clock::ServerNow() < _rally->StartTime);
    for (const auto& [id, member] : *_rally->Members) AddRallyMember(member);
    // AddRallyMember already stacks after each row; this last call matters for a rally without
    // members, where it sets the content's height back to 0.
    StackMembers();
}

// The update may bring another object for the same rally, so `_rally` and the game's SelectedRally
// are both replaced before SetUI reads them.
void UIWindowRallyDetails::RefreshData(const std::shared_ptr<Rally>& rally) {
    if (!rally || !_rally || rally->ID != _rally->ID) return;
    _rally = rally;
    Game::Instance().SelectedRally = rally;
    SetUI();
}

// Finds the row by the user id stored in its data and hands it the new march only. The row keeps
// its place, and a member without a row is ignored.
void UIWindowRallyDetails::RefreshRallyMember(std::uint64_t rallyId, const RallyMember& member) {
    if (!_rally || rallyId != _rally->ID) return;
    for (const auto& row : members_) {
        UIExpandableTroopsItem* item = row.Get();
        if (item != nullptr && item->Data().userId == member.ID) {
            item->RefreshData(member.March);
            return;
        }
    }
}

void UIWindowRallyDetails::RefreshDefenderCommander(std::uint64_t rallyId) {
    if (!_rally || rallyId != _rally->ID) return;
    if (UIRallyCommander* commander = _rallyCommander.Get()) commander->Set(_rally);
}

// Does nothing without a content object or a rally, since the holder and wonder ids are worked out
// from `_rally`.
void UIWindowRallyDetails::AddRallyMember(const RallyMember& member) {
    SceneObject* content = _content.Get();
    if (content == nullptr || !_rally) return;
    UIExpandableTroopsItem* row = UIExpandableTroopsItem::Create(*content);
    row->Object().SetName(fmt::format("Member {}", member.ID));
    ExpandableListItemData data;
    data.title = member.Name;
    data.troopAmount = RallyMemberTroops(member);
    if (member.TroopsData) data.troops = member.TroopsData->troops;
    data.particlesSortingOrder = 161;
    data.incomingMarch = member.March;
    data.showButtons = true;
    data.showParticles = true;
    data.userId = member.ID;
    data.expanded = false;
    data.holderId = rally_details::HolderId(*_rally);
    data.kind = ExpandableListItemData::Kind::RallyReinforcement;
    data.wonderId = rally_details::WonderId(*_rally);
    row->Setup(std::move(data));
    // The row keeps this callback, so it holds the window weakly and does nothing once the window
    // is gone.
    const Weak<UIWindowRallyDetails> self(this);
    row->onResized = [self] {
        if (UIWindowRallyDetails* window = self.Get()) window->StackMembers();
    };
    // The row has to be in `members_` before stacking, as StackMembers places only the rows it
    // finds there.
    members_.emplace_back(row);
    StackMembers();
}

// Places rows downwards with a gap of 10 after each one. Rows 100 and 250 high go to y 0 and -110,
// and the content becomes 370 high (100 + 10 + 250 + 10). Destroyed rows are skipped and leave no
// gap.
void UIWindowRallyDetails::StackMembers() {
    SceneObject* content = _content.Get();
    if (content == nullptr) return;
    float y = 0;
    for (const auto& weak : members_) {
        UIExpandableTroopsItem* row = weak.Get();
        if (row == nullptr) continue;
        if (auto* rect = row->Object().GetComponent<RectTransform>()) {
            rect->anchoredPosition = {0, -y};
            rect->sizeDelta = {UIExpandableTroopsItem::kWidth, row->Height()};
        }
        y += row->Height() + 10;
    }
    if (auto* rect = content->GetComponent<RectTransform>()) rect->sizeDelta = {rect->sizeDelta.x, y};
}

std::vector<UIExpandableTroopsItem*> UIWindowRallyDetails::MemberRows() const {
    std::vector<UIExpandableTroopsItem*> rows;
    for (const auto& row : members_) {
        if (UIExpandableTroopsItem* item = row.Get()) rows.push_back(item);
    }
    return rows;
}

SceneObject* UIWindowRallyDetails::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowRallyDetails>();
    Stretched("Background", root)->AddComponent<Image>()->color = Color{0.07f, 0.08f, 0.1f, 1};
    Text* title = Label("Title", root, {800, 80}, {0, 870}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "Rally");
    Button* close = MakeButton("Close", root, {100, 100}, {470, 870}, std::string("X"));
    close->onClick.AddListener([] { rally_window_ui::HideTopScreen(); });
    UIRallyListItem* header = UIRallyListItem::Build(*root, "Header", 1000);
    header->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 610};
    window->_rallyDetailsHeader = Weak<UIRallyListItem>(header);
    window->_rallyCommander = Weak<UIRallyCommander>(UIRallyCommander::Build(*root, {0, 340}));
    ScrollRect* scroll = MakeVerticalScroll("Members", root, {1000, 1040}, {0, -250}, 960);
    // A scroll without content leaves `_content` empty; SetUI, AddRallyMember and StackMembers
    // each check for that.
    window->_content =
        Weak<SceneObject>(scroll->content.Get() != nullptr ? &scroll->content->Object() : nullptr);
    Text* none = Label("No Members", root, {900, 80}, {0, 200}, 30);
    none->alignment = Text::Alignment::Center;
    Localize(none, "RallyNoMembers");
    window->_noMembersContainer = Weak<SceneObject>(&none->Object());
    return root;
}

}  // namespace bluegray
