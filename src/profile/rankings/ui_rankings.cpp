/*
 * Builds the rankings popups and the profile's rank section in code and connects them to the
 * game's reply events. A leaders reply reaches the modal or the section, whichever is subscribed,
 * is filtered by kind there and announced again for the enabled category buttons to render. Board
 * rows come back through UpdateLeaderboardDetails and go to a UIRankingsList, which fills recycled
 * rows from its copy. Callbacks hold Weak handles and look them up when they run, so one that
 * outlives its component does nothing. Event subscriptions sit in optionals that OnDisable resets,
 * so a switched-off component stops listening.
 */
#include "profile/rankings/ui_rankings.hpp"

#include <string>
#include <utility>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/ports/profile_windows.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::rankings {
namespace {

constexpr const char* kButtonNotRanked = "EventLeaderboardPlayerNotRanked";

std::string RankingsListTitle(RankingsScopeType scope, RankingsFilterType filter) {
    return texts::Term(ScopeTerm(scope)) + " " + texts::Term(FilterTerm(filter));
}

// An enum variable can hold a value outside its named ones, so the number itself is tested: 0 to 3
// pass, -1 or 4 do not. For an unknown filter the callers leave the title as it was and still go
// on with the board.
bool RankingsKnownFilter(RankingsFilterType filter) {
    const auto value = static_cast<std::int32_t>(filter);
    return value >= 0 && value <= 3;
}

// A popup frame: the dimmed backdrop, the body with its title and close button.
SceneObject* RankingsPopupBody(SceneObject& root, Vector2 size, Weak<Text>& title, Weak<Button>& close) {
    using namespace views;
    Stretched("Background", &root)->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    SceneObject* body = MakeRect("Body", &root, size);
    body->AddComponent<Image>()->spriteName = "popup_background";
    // For the 1000 by 1600 body that both modals pass, the title lands at y 730 and the close
    // button at (430, 730), level with the "Back" button that UIModalRankings puts at (-430, 730).
    Text* header = Label("Title", body, {700, 90}, {0, size.y / 2 - 70}, 42);
    header->alignment = Text::Alignment::Center;
    title = Weak<Text>(header);
    close = Weak<Button>(
        MakeButton<ScaleButton>("Close", body, {100, 100}, {size.x / 2 - 70, size.y / 2 - 70}, "X"));
    return body;
}

SceneObject* RankingsScreenRoot(SceneObject& parent, const char* name) {
    SceneObject* root = SceneObject::Create(name, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    return root;
}

}  // namespace

// ---- a category button

void UIRankingsTypeButton::Awake() {
    const Weak<UIRankingsTypeButton> self(this);
    if (Button* button = _button.Get()) {
        button->onClick.AddListener([self] {
            UIRankingsTypeButton* type = self.Get();
            // Both fields are read at tap time, so an owner may clear _requestsBoard after this
            // listener was added. The name is empty until Set has accepted an announcement, and a
            // tap before that asks for nothing.
            if (type != nullptr && type->_requestsBoard && !type->_requestName.empty())
                GetLeaderboard(type->_requestName);
        });
    }
}

// Adds a listener beside the one from Awake instead of replacing it, so one tap can both request
// the board and run `action`. A second call would make both actions run. An empty action or a
// missing button is ignored.
void UIRankingsTypeButton::SetButtonAction(std::function<void(RankingsFilterType)> action) {
    Button* button = _button.Get();
    if (button == nullptr || !action) return;
    const Weak<UIRankingsTypeButton> self(this);
    button->onClick.AddListener([self, action = std::move(action)] {
        if (UIRankingsTypeButton* type = self.Get()) action(type->_rankingsFilterType);
    });
}

void UIRankingsTypeButton::OnEnable() {
    const Weak<UIRankingsTypeButton> self(this);
    // Announcements fired while the button is off are missed, not queued. Whoever shows the
    // buttons again has to announce afterwards, as HideUsersList does.
    _announcements.emplace(GameManagerEvents::OnUpdateRankingsLeaders.Subscribe(
        [self](const JsonNode& node, RankingsScopeType scope, bool isPlayerProfile) {
            if (UIRankingsTypeButton* type = self.Get()) type->Set(node, scope, isPlayerProfile);
        }));
}

void UIRankingsTypeButton::OnDisable() {
    _announcements.reset();
}

void UIRankingsTypeButton::Set(const JsonNode& node, RankingsScopeType rankingsTab, bool isPlayerProfile) {
    if (isPlayerProfile != _showsPlayerRank) return;
    views::SetText(_description, std::string());
    // The board name has two uses: it is the key of the leader in a leaders node and the name a
    // tap requests. Player ranks sit under a different key, so in that mode only the lookup key
    // changes.
    _requestName = BoardName(rankingsTab, _rankingsFilterType);
    const std::string key = isPlayerProfile ? RankKey(_rankingsFilterType) : _requestName;
    const JsonNode* value = nullptr;
    // A node that is not an object is treated like one without the key: `value` stays null and the
    // button shows the not-ranked text.
    if (node.is_object()) {
        const auto found = node.as_object().find(key);
        if (found != node.as_object().end()) value = &found->value();
    }
    if (value == nullptr) {
        views::SetText(_description, texts::Term(kButtonNotRanked));
        return;
    }
    // A key that is present but null leaves the description blank, as cleared above. Only a
    // missing key gives the not-ranked text.
    if (value->is_null()) return;
    views::SetText(_description, isPlayerProfile ? RankText(*value) : LeaderText(*value));
}

UIRankingsTypeButton* UIRankingsTypeButton::Build(SceneObject& parent, const std::string& name,
                                                  RankingsFilterType filter, Vector2 size, Vector2 at) {
    using namespace views;
    Button* button = MakeButton<ScaleButton>(name, &parent, size, at, std::string(), 28);
    // Built inactive, so that its start-up finds the parts below.
    button->Object().SetActive(false);
    Text* caption = Caption(button);
    Localize(caption, std::string(FilterTerm(filter)));
    if (auto* rect = caption->Object().GetComponent<RectTransform>()) {
        // Caption and description share the button's height. At 860 by 230 the caption gets 820 by
        // 115 at y 57.5 and the description 820 by 105 at y -57.5.
        rect->sizeDelta = {size.x - 40, size.y / 2};
        rect->anchoredPosition = {0, size.y / 4};
    }
    Text* description =
        Label("Description", &button->Object(), {size.x - 40, size.y / 2 - 10}, {0, -size.y / 4}, 24);
    description->alignment = Text::Alignment::Center;
    description->enableAutoSizing = true;
    description->fontSizeMin = 14;
    description->fontSizeMax = 24;
    auto* type = button->Object().AddComponent<UIRankingsTypeButton>();
    type->_button = Weak<Button>(button);
    type->_description = Weak<Text>(description);
    type->_rankingsFilterType = filter;
    button->Object().SetActive(true);
    return type;
}

// ---- a row

void UIRankingRow::Awake() {
    const Weak<UIRankingRow> self(this);
    if (Button* button = _button.Get()) {
        // Added once per row object, while the list reuses that object for other data. Open
        // therefore reads _row at tap time and not a value captured here.
        button->onClick.AddListener([self] {
            if (const UIRankingRow* row = self.Get()) row->Open();
        });
    }
}

// Runs again each time a cell is reused, so every part that depends on the data is set both ways,
// for example the flag is switched on as well as off. With a null row the method stops early and
// Open ignores taps.
void UIRankingRow::Set(std::shared_ptr<AllianceMember> row) {
    _row = std::move(row);
    if (!_row) return;
    views::SetText(_rank, Utils::FormatNumber(static_cast<std::uint64_t>(_row->Rank)));
    if (Image* flag = _flag.Get()) {
        flag->spriteName = _row->CountryCode;
        flag->Object().SetActive(!_row->CountryCode.empty());
    }
    // The stripe follows the rank, not the position in the list: rank 1 gets 0.3, rank 2 gets 0.6,
    // and two rows that share a rank look alike. Only the alpha changes; the colour from Build
    // stays.
    if (Image* background = _background.Get()) background->color.a = _row->Rank % 2 == 1 ? 0.3f : 0.6f;
    views::Show(_mine, _row->IsHighlighted);
    views::SetText(_name, DisplayName(*_row));
    views::SetText(_value, Utils::FormatNumber(_row->Value));
}

void UIRankingRow::Open() const {
    if (!_row) return;
    const AllianceMember& row = *_row;
    // Alliance rows leave here, since the player fields below have no meaning for them. For a
    // player the profile is put together from the row's own fields, without a request from this
    // method.
    if (row.IsAllianceData) {
        Ports::Get<AlliancePort>().OpenAllianceProfile(row.AllianceId, false);
        return;
    }
    profile_windows::OpenModalPlayerProfile(
        PlayerProfile(static_cast<User::FrameType>(row.FrameId), static_cast<User::AvatarType>(row.AvatarId),
                      row.AllianceAcronym, row.Name, row.UserId, static_cast<PlayerSide>(row.Side),
                      row.AllianceStatus, row.AllianceId, row.AllianceName));
}

RecyclingCellView* UIRankingRow::Build(SceneObject& parent) {
    using namespace views;
    // The row is 74 high while GetCellViewSize reports the full 80, which leaves a gap of 6
    // between neighbours.
    SceneObject* root = MakeRect("Ranking", &parent, {940, UIRankingsList::kRowHeight - 6});
    // Stays inactive until the handles below are assigned, because Awake reads _button to attach
    // the tap listener and would find it empty.
    root->SetActive(false);
    auto* background = root->AddComponent<Image>();
    background->color = Color{0.12f, 0.1f, 0.08f, 0.3f};
    auto* button = root->AddComponent<Button>();
    // No tint of its own: the rank decides the background's opacity.
    auto* row = root->AddComponent<UIRankingRow>();
    row->_background = Weak<Image>(background);
    row->_button = Weak<Button>(button);
    row->_mine = Weak<SceneObject>(
        &Picture("Mine", root, {940, UIRankingsList::kRowHeight - 6}, {}, "event_ranking_mine")->Object());
    row->_rank = Weak<Text>(Label("Rank", root, {110, 60}, {-405, 0}, 28));
    row->_flag = Weak<Image>(Picture("Flag", root, {66, 44}, {-305, 0}));
    Text* name = Label("Name", root, {430, 60}, {-35, 0}, 26);
    name->alignment = Text::Alignment::Left;
    name->enableAutoSizing = true;
    name->fontSizeMin = 14;
    name->fontSizeMax = 26;
    row->_name = Weak<Text>(name);
    row->_value = Weak<Text>(Label("Value", root, {260, 60}, {320, 0}, 26));
    root->SetActive(true);
    return row;
}

// ---- the board view

void UIRankingsList::Awake() {
    // The list pulls its content from this component: it asks for the number of cells, their
    // height and each cell through the three overrides below.
    if (RecyclingList* list = _scroller.Get()) list->Delegate = this;
}

void UIRankingsList::OnDisable() {
    // The rows go before the reload, so that the list counts zero cells when it asks again.
    _data.clear();
    if (RecyclingList* list = _scroller.Get()) list->ReloadData();
}

// Called twice for one opened board: first with no rows, to clear the view, then with the reply.
// The header is worked out from the scope and the rows together.
void UIRankingsList::Set(RankingsScopeType rankingsScopeType, const Rows& rows) {
    views::SetText(_playerRank, HeaderText(rankingsScopeType, rows));
    // Copied before the reload, because the reload reads _data through the callbacks. The view
    // keeps its own container, so the caller's may go away after the call.
    _data = rows;
    if (RecyclingList* list = _scroller.Get()) list->ReloadData(0);
}

std::int32_t UIRankingsList::GetNumberOfCells(RecyclingList& /*list*/) {
    return static_cast<std::int32_t>(_data.size());
}

float UIRankingsList::GetCellViewSize(RecyclingList& /*list*/, std::int32_t /*dataIndex*/) {
    return kRowHeight;
}

RecyclingCellView* UIRankingsList::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    RecyclingCellView* view = list.GetCellView(&UIRankingRow::Build);
    auto* row = dynamic_cast<UIRankingRow*>(view);
    // An index outside the data still returns the cell, just not filled. With 5 rows, 0 to 4 are
    // filled, while -1 and 5 are not.
    if (row == nullptr || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _data.size()) return view;
    row->Object().SetName("Cell " + std::to_string(dataIndex));
    row->Set(_data[static_cast<std::size_t>(dataIndex)]);
    return row;
}

UIRankingsList* UIRankingsList::Build(SceneObject& parent, Vector2 at, float height) {
    using namespace views;
    SceneObject* root = MakeRect("Rankings List", &parent, {960, height}, at);
    root->SetActive(false);
    root->AddComponent<Image>()->color = Color{0.09f, 0.08f, 0.07f, 1};
    auto* view = root->AddComponent<UIRankingsList>();
    Text* header = Label("Player Rank", root, {900, 70}, {0, height / 2 - 40}, 30);
    header->alignment = Text::Alignment::Center;
    view->_playerRank = Weak<Text>(header);
    // 90 units are kept for the header, and the scroll moves down by half of that, 45, so that its
    // lower edge stays at the bottom. A height of 1250 leaves 1160 for rows, which is 14.5 rows of
    // 80.
    const float listHeight = height - 90;
    ScrollRect* scroll = MakeVerticalScroll("Rows", root, {960, listHeight}, {0, -45}, 940);
    scroll->horizontal = false;
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    list->viewportHeight = listHeight;
    view->_scroller = Weak<RecyclingList>(list);
    root->SetActive(true);
    return view;
}

// ---- "Modal - Rankings"

void UIModalRankings::Awake() {
    BaseScreen::Awake();
    const Weak<UIModalRankings> self(this);
    for (Toggle* tab : {_playerTab.Get(), _allianceTab.Get()}) {
        if (tab == nullptr) continue;
        // The new value is ignored. OnSelectTab looks up the tab that is on by itself, so it does
        // not matter which of the two toggles raised the event.
        tab->onValueChanged.AddListener([self](bool) {
            if (UIModalRankings* modal = self.Get()) modal->OnSelectTab();
        });
    }
    for (const auto& weak : _buttons) {
        if (UIRankingsTypeButton* button = weak.Get()) {
            button->SetButtonAction([self](RankingsFilterType filter) {
                if (UIModalRankings* modal = self.Get()) modal->ShowUsersList(filter);
            });
        }
    }
    _tabs.clear();
    // OnSelectTab looks its scope up here by toggle, so each tab that can be selected needs an
    // entry.
    if (Toggle* players = _playerTab.Get()) _tabs[players] = kPlayers;
    if (Toggle* alliances = _allianceTab.Get()) _tabs[alliances] = kAlliances;
}

void UIModalRankings::OnEnable() {
    const Weak<UIModalRankings> self(this);
    // The handle is passed as a parameter because a coroutine copies its parameters into its
    // frame. A capture would live in this temporary lambda, which is gone before the routine
    // resumes after its co_await.
    StartRoutine([](Weak<UIModalRankings> modal) -> Routine {
        co_await EndOfFrame{};
        // Looked up only after the wait, since the modal may have been destroyed in the meantime.
        UIModalRankings* shown = modal.Get();
        Button* close = shown != nullptr ? shown->_closeButton.Get() : nullptr;
        if (close == nullptr) co_return;
        // OnEnable runs on every showing and adds the listener again. Without the removal, one tap
        // would run the close action once per earlier showing. Listeners added to this button
        // elsewhere are dropped too.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([modal] {
            UIModalRankings* open = modal.Get();
            if (open == nullptr) return;
            // Read at tap time, as the flag is set from outside and cleared in OnDisable. A
            // standalone modal is closed through the screen manager; otherwise the object is only
            // switched off and can be enabled again.
            if (open->_isStandalone) {
                if (ScreenManager* screens = open->screenManager.Get()) screens->Hide();
            } else {
                open->Object().SetActive(false);
            }
        });
    }(self));
    // Also announces the leaders stored from an earlier showing, if there are any, so the buttons
    // have text while the new request is under way.
    SetTabs();
    if (UIRankingsList* list = _rankingsList.Get(); list != nullptr && list->Object().ActiveSelf())
        list->Object().SetActive(false);
    GetLeaderboardsLeaders();
    _details.emplace(GameManagerEvents::UpdateLeaderboardDetails.Subscribe([self](const Rows& rows) {
        if (UIModalRankings* modal = self.Get()) modal->RefreshUsersList(rows);
    }));
    _leaders.emplace(GameManagerEvents::UpdateLeaderboardsLeaders.Subscribe([self](const JsonNode& node) {
        if (UIModalRankings* modal = self.Get()) modal->RefreshLeaders(node);
    }));
}

void UIModalRankings::OnDisable() {
    _details.reset();
    _leaders.reset();
    // Must come before HideUsersList, which announces the stored leaders for the selected scope.
    // The toggles themselves are brought in line by SetTabs at the next OnEnable.
    _selectedScopeType = kPlayers;
    HideUsersList();
    _isStandalone = false;
}

void UIModalRankings::RefreshLeaders(const JsonNode& node) {
    // The profile's request for the player's ranks, answered while the modal shows, is not its own.
    if (IsPlayerRanksReply(node)) return;
    // Kept as a copy so that a tab switch can announce the other scope from the same reply.
    _rankingsNode = node;
    FireOnUpdateRankingsLeaders(*_rankingsNode, _selectedScopeType, false);
}

void UIModalRankings::RefreshLeaders() {
    // Does nothing until a first leaders reply has been stored. The `false` marks board leaders,
    // which buttons with _showsPlayerRank skip.
    if (_rankingsNode) FireOnUpdateRankingsLeaders(*_rankingsNode, _selectedScopeType, false);
}

void UIModalRankings::SetTabs() {
    // Set without notification because onValueChanged leads to OnSelectTab, which calls SetTabs
    // again.
    if (Toggle* players = _playerTab.Get()) players->SetIsOnWithoutNotify(_selectedScopeType == kPlayers);
    if (Toggle* alliances = _allianceTab.Get())
        alliances->SetIsOnWithoutNotify(_selectedScopeType == kAlliances);
    RefreshLeaders();
}

void UIModalRankings::OnSelectTab() {
    Toggle* active = nullptr;
    // The players tab is checked first and wins if both are on. With neither on, the scope stays
    // as it is.
    for (Toggle* tab : {_playerTab.Get(), _allianceTab.Get()}) {
        if (tab != nullptr && tab->isOn()) {
            active = tab;
            break;
        }
    }
    if (active == nullptr) return;
    Utils::ScaleTarget(active->graphic ? *active->graphic.Get() : active->Object());
    // Assigned before SetTabs, which sets the toggles and announces the leaders from this field.
    _selectedScopeType = _tabs[active];
    SetTabs();
}

// Only switches the view. The request for the rows comes from the tapped button's own listener,
// and the reply arrives through RefreshUsersList.
void UIModalRankings::ShowUsersList(RankingsFilterType filter) {
    if (RankingsKnownFilter(filter)) views::SetText(_title, RankingsListTitle(_selectedScopeType, filter));
    views::Show(_backButton, true);
    // The board takes the categories' place.
    for (const auto& button : _buttons) views::Show(button, false);
    const Weak<UIModalRankings> self(this);
    StartRoutine([](Weak<UIModalRankings> modal) -> Routine {
        co_await EndOfFrame{};
        UIModalRankings* shown = modal.Get();
        Button* back = shown != nullptr ? shown->_backButton.Get() : nullptr;
        if (back == nullptr) co_return;
        // Same pattern as the close button in OnEnable: each opened board adds the listener again,
        // so the earlier one is removed first.
        back->onClick.RemoveAllListeners();
        back->onClick.AddListener([modal] {
            if (UIModalRankings* open = modal.Get()) open->HideUsersList();
        });
    }(self));
    if (UIRankingsList* list = _rankingsList.Get()) {
        // A new board shows nothing of the last one while its rows come.
        list->Object().SetActive(true);
        list->Set(_selectedScopeType, {});
    }
}

void UIModalRankings::HideUsersList() {
    views::SetText(_title, texts::Term("Rankings"));
    views::Show(_backButton, false);
    for (const auto& button : _buttons) views::Show(button, true);
    // The buttons are shown before this call because a disabled button is not subscribed and would
    // miss the announcement. The stored leaders fill them at once, and the request below brings
    // newer ones.
    RefreshLeaders();
    GetLeaderboardsLeaders();
    views::Show(_rankingsList, false);
}

void UIModalRankings::RefreshUsersList(const Rows& rows) {
    if (UIRankingsList* list = _rankingsList.Get()) list->Set(_selectedScopeType, rows);
}

void UIModalRankings::Open() {
    screen_opener::Open<UIModalRankings>(kScreenName, false, "SetAsStandalone",
                                         [](UIModalRankings& modal) { modal.SetAsStandalone(); });
}

SceneObject* UIModalRankings::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = RankingsScreenRoot(parent, kScreenName);
    auto* modal = root->AddComponent<UIModalRankings>();
    modal->layerPriority = LayerPriority::Popup;
    modal->hideCurrent = false;
    SceneObject* body = RankingsPopupBody(*root, {1000, 1600}, modal->_title, modal->_closeButton);
    Localize(modal->_title.Get(), "Rankings");
    Button* back = MakeButton<ScaleButton>("Back", body, {100, 100}, {-430, 730}, "<");
    back->Object().SetActive(false);
    modal->_backButton = Weak<Button>(back);

    auto* group = root->AddComponent<ToggleGroup>();
    modal->_tabsGroup = Weak<ToggleGroup>(group);
    Toggle* players = MakeToggle("Players Tab", body, {420, 90}, {-220, 610}, TermKey{"RankingsPlayers"});
    Toggle* alliances = MakeToggle("Alliances Tab", body, {420, 90}, {220, 610}, TermKey{"Alliance"});
    players->SetGroup(group);
    alliances->SetGroup(group);
    // Matches the initial _selectedScopeType, kPlayers.
    players->SetIsOnWithoutNotify(true);
    modal->_playerTab = Weak<Toggle>(players);
    modal->_allianceTab = Weak<Toggle>(alliances);

    // Scene object names only; the visible captions come from FilterTerm. The array is indexed
    // alongside kFilters, so both need the same order, and a filter added there needs a name here.
    static const char* const kNames[] = {"Power", "Resources Gathered", "Troops Killed", "Monsters Killed"};
    int index = 0;
    for (RankingsFilterType filter : kFilters) {
        // The index gives y 420, 160, -100 and -360. With buttons 230 high, a step of 260 leaves
        // 30 between them.
        UIRankingsTypeButton* button = UIRankingsTypeButton::Build(
            *body, kNames[index], filter, {860, 230}, {0, 420 - static_cast<float>(index) * 260});
        modal->_buttons.emplace_back(button);
        ++index;
    }
    // Covers y 515 down to -735, the same area as the buttons, which is why ShowUsersList hides
    // them and the list starts switched off.
    UIRankingsList* list = UIRankingsList::Build(*body, {0, -110}, 1250);
    list->Object().SetActive(false);
    modal->_rankingsList = Weak<UIRankingsList>(list);
    return root;
}

// ---- "Modal - Rankings List"

void UIModalRankingsList::Awake() {
    BaseScreen::Awake();
    const Weak<UIModalRankingsList> self(this);
    if (Button* close = _closeButton.Get()) {
        // Added once in Awake, so nothing has to be removed on later showings. Closing always goes
        // through the screen manager, as this modal has no embedded mode.
        close->onClick.AddListener([self] {
            UIModalRankingsList* modal = self.Get();
            if (ScreenManager* screens = modal != nullptr ? modal->screenManager.Get() : nullptr)
                screens->Hide();
        });
    }
}

void UIModalRankingsList::OnDisable() {
    _details.reset();
}

// The subscription is made here and not in OnEnable, while OnDisable drops it, so every showing
// needs a call to Set. Calling it again while shown replaces the subscription, and each reply is
// still handled once.
void UIModalRankingsList::Set(RankingsScopeType type, RankingsFilterType filterType) {
    _rankingsScopeType = type;
    if (RankingsKnownFilter(filterType)) views::SetText(_title, RankingsListTitle(type, filterType));
    if (UIRankingsList* list = _rankingsList.Get()) list->Set(type, {});
    const Weak<UIModalRankingsList> self(this);
    _details.emplace(GameManagerEvents::UpdateLeaderboardDetails.Subscribe([self](const Rows& rows) {
        if (UIModalRankingsList* modal = self.Get()) modal->RefreshUsersList(rows);
    }));
    GetLeaderboard(BoardName(type, filterType));
}

void UIModalRankingsList::RefreshUsersList(const Rows& rows) {
    // The reply's rows come without a scope, so the header uses the one that Set stored.
    if (UIRankingsList* list = _rankingsList.Get()) list->Set(_rankingsScopeType, rows);
}

SceneObject* UIModalRankingsList::Build(SceneObject& parent) {
    SceneObject* root = RankingsScreenRoot(parent, kScreenName);
    auto* modal = root->AddComponent<UIModalRankingsList>();
    modal->layerPriority = LayerPriority::Popup;
    modal->hideCurrent = false;
    SceneObject* body = RankingsPopupBody(*root, {1000, 1600}, modal->_title, modal->_closeButton);
    // There are no tabs here, so the list can be taller than in UIModalRankings: 1380 at y -60
    // reaches from 630 to -750.
    modal->_rankingsList = Weak<UIRankingsList>(UIRankingsList::Build(*body, {0, -60}, 1380));
    return root;
}

void OpenModalRankingsList(RankingsScopeType scope, RankingsFilterType filter) {
    // The lambda holds its own copies of scope and filter, so it does not depend on this call's
    // arguments when it runs.
    screen_opener::Open<UIModalRankingsList>(
        UIModalRankingsList::kScreenName, false, screen_opener::StepText("Set", scope, filter),
        [scope, filter](UIModalRankingsList& modal) { modal.Set(scope, filter); });
}

// ---- the profile tab's section

void UITabContentRankings::Awake() {
    const Weak<UITabContentRankings> self(this);
    for (const auto& weak : _buttons) {
        if (UIRankingsTypeButton* button = weak.Get()) {
            // Left on, one tap would ask for the board twice: from the button and from
            // UIModalRankingsList::Set.
            button->_requestsBoard = false;
            button->SetButtonAction([self](RankingsFilterType filter) {
                if (UITabContentRankings* section = self.Get()) section->ShowUsersList(filter);
            });
        }
    }
}

void UITabContentRankings::OnEnable() {
    const auto& shown = UIWindowPlayerProfile::PlayerProfile;
    const auto& user = Game::Instance().m_User;
    // The profile on display takes precedence, then the signed-in user. With neither, the id is 0
    // and no ranks are requested, though the section still listens.
    const std::uint64_t id = shown ? shown->Id : (user ? user->Id : 0);
    const Weak<UITabContentRankings> self(this);
    _leaders.emplace(GameManagerEvents::UpdateLeaderboardsLeaders.Subscribe([self](const JsonNode& node) {
        if (UITabContentRankings* section = self.Get()) section->RefreshLeaders(node);
    }));
    if (id != 0) GetPlayerRankings(id);
}

void UITabContentRankings::OnDisable() {
    _leaders.reset();
}

void UITabContentRankings::RefreshLeaders(const JsonNode& node) {
    // The leaders "Modal - Rankings" asks for over the profile are no ranks of the player's.
    if (IsLeadersReply(node)) return;
    // The `true` marks a player's ranks, so only buttons with _showsPlayerRank take them. The
    // scope is fixed because this section has no alliance boards.
    FireOnUpdateRankingsLeaders(node, kPlayers, true);
}

void UITabContentRankings::ShowUsersList(RankingsFilterType filter) {
    OpenModalRankingsList(kPlayers, filter);
}

UITabContentRankings* UITabContentRankings::Build(SceneObject& parent, Vector2 at) {
    using namespace views;
    SceneObject* root = MakeRect("Player Rankings", &parent, {1000, 130}, at);
    // Inactive until _buttons is filled, since Awake walks that vector to attach the tap actions.
    root->SetActive(false);
    auto* section = root->AddComponent<UITabContentRankings>();
    static const char* const kNames[] = {"Power", "Resources Gathered", "Troops Killed", "Monsters Killed"};
    int index = 0;
    for (RankingsFilterType filter : kFilters) {
        // The index gives x -375, -125, 125 and 375. Buttons 240 wide leave gaps of 10 and stay
        // within the 1000 of the root.
        UIRankingsTypeButton* button = UIRankingsTypeButton::Build(
            *root, kNames[index], filter, {240, 130}, {-375 + static_cast<float>(index) * 250, 0});
        button->_showsPlayerRank = true;
        section->_buttons.emplace_back(button);
        ++index;
    }
    root->SetActive(true);
    return section;
}

}  // namespace bluegray::rankings
