/*
 * Shows the rallies of one game table at a time, offensive or defensive, as rows of a recycling
 * list under two tabs. Game events, tab taps and outside callers all end in FillData, which
 * empties the list, copies the chosen table into `_data` and reloads the list after a short wait.
 * The list then pulls its rows back through the three cell methods, so `_data` is what both sides
 * share. `_activeView` has to be settled before a load, because the tabs, the table and the empty
 * screen are all chosen from it.
 */
#include "marches/ui/ui_window_rally.hpp"

#include <fmt/format.h>

#include "core/game/game_manager.hpp"
#include "foundation/text/interface_utils.hpp"
#include "marches/rallies/rally_window_rules.hpp"
#include "marches/ui/rally_window_shared.hpp"
#include "marches/ui/ui_rally_list_item.hpp"
#include "marches/ui/ui_window_rally_empty_screen.hpp"
#include "model/state/game.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
// Gives null when there is no screen manager, no screen registered under this name, or the
// registered object is gone or of another type, so callers must check the result.
UIWindowRally* UIWindowRally::Find() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(kScreenName);
    return found != screens->Screens().end() ? dynamic_cast<UIWindowRally*>(found->second.Get()) : nullptr;
}

void UIWindowRally::SetActiveTab(std::int32_t rallyType) {
    // The number is cast without a range check; the code below compares only with Defensive, so
    // any other value shows the offensive table.
    _activeView = static_cast<RallyType>(rallyType);
    // Stays set until OnDisable, so a tab named before the page is enabled still reaches
    // SetInitialView.
    _forceTab = true;
    // The building details window names the tab once the page exists, which may be after the page
    // opened on the tab its tables chose: the page then turns to the named tab at once.
    if (IsActiveAndEnabled()) LoadView();
}

void UIWindowRally::OnEnable() {
    BaseScreen::OnEnable();
    CheckTabNotifiers();
    // Both callbacks capture a bare `this`, which is why the subscriptions are held as members and
    // replaced in OnDisable.
    updateRally_ = GameManager::UpdateRally.Subscribe([this] {
        CheckTabNotifiers();
        RefreshView();
    });
    updateWindow_ = GameManager::OnUpdateRallyWindow.Subscribe([this] { RefreshView(); });
    // Must come before LoadView, which reads the tab chosen here.
    SetInitialView();
    LoadView();
}

void UIWindowRally::SetInitialView() {
    const Game& game = Game::Instance();
    _activeView = rally_window::InitialTab(!game.OffensiveRallies().empty(), !game.DefensiveRallies().empty(),
                                           _activeView, _forceTab);
}

void UIWindowRally::OnDisable() {
    updateRally_ = {};
    updateWindow_ = {};
    // The forced tab lasts for one showing; the next opening picks by the tables again unless
    // SetActiveTab is called anew.
    _forceTab = false;
    BaseScreen::OnDisable();
}

void UIWindowRally::CheckTabNotifiers() {
    const Game& game = Game::Instance();
    const bool inAlliance = rally_window_ui::InAlliance();
    const auto badge = [](const Weak<Text>& text, std::size_t count) {
        views::Show(text, count > 0);
        views::SetText(text, std::to_string(count));
    };
    badge(_offensiveRalliesNotification,
          rally_window::BadgeCount(inAlliance, game.OffensiveRallies().size()));
    badge(_defensiveRalliesNotification,
          rally_window::BadgeCount(inAlliance, game.DefensiveRallies().size()));
}

void UIWindowRally::LoadView() {
    // Set without notifying, since the toggle's listener calls OnSelectTab, which would come back
    // into LoadView.
    if (Toggle* war = _offensiveRallyToggle.Get())
        war->SetIsOnWithoutNotify(_activeView != RallyType::Defensive);
    if (Toggle* defence = _defensiveRallyToggle.Get())
        defence->SetIsOnWithoutNotify(_activeView == RallyType::Defensive);
    FillData(false);
}

void UIWindowRally::RefreshView() {
    FillData(true);
}

void UIWindowRally::FillData(bool keepScroll) {
    _data.clear();
    RecyclingList* list = _scroller.Get();
    // Where the list is, as a share of its extent, before the old rows go (at once: they show
    // rallies that may be gone).
    float position = 0;
    // The share is taken before the list is emptied, as the old extent is gone afterwards. At
    // position 500 of an extent of 2000 it is 0.25; an extent of 0 gives 0 instead of a division
    // by zero.
    if (keepScroll && list != nullptr) {
        const float extent = list->ScrollSize();
        position = extent > 0 ? list->ScrollPosition() / extent : 0;
    }
    // Works as a clear only because `_data` is already empty: GetNumberOfCells now answers 0.
    if (list != nullptr) list->ReloadData(0);
    const Game& game = Game::Instance();
    const auto& table =
        _activeView == RallyType::Defensive ? game.DefensiveRallies() : game.OffensiveRallies();
    // Called for a filled table too, so that the empty screen follows the table in both
    // directions.
    if (UIWindowRallyEmptyScreen* empty = _emptyScreen.Get()) empty->Setup(table.empty(), _activeView);
    if (table.empty()) return;
    for (const auto& [id, rally] : table) {
        // Null entries are skipped, so there can be fewer rows than the badge counts, which use
        // the table's size.
        if (rally) _data.push_back(rally);
    }
    // The list takes the rows a moment later, where it was for a refresh and at its top otherwise.
    const std::uint64_t mine = ++reload_;
    // The lambda captures nothing and takes its values as parameters: parameters are copied into
    // the coroutine's frame, while captures would die with the temporary lambda at the first wait.
    StartRoutine([](Weak<UIWindowRally> self, std::uint64_t generation, float factor) -> Routine {
        co_await WaitSeconds{0.2};
        UIWindowRally* window = self.Get();
        // Stops if the window was destroyed during the wait or a later fill took a new number.
        // With two fills 0.1 s apart, numbered 7 and 8, the first wakes, finds 8 and leaves the
        // reload to the second.
        if (window == nullptr || window->reload_ != generation) co_return;
        if (RecyclingList* scroller = window->_scroller.Get()) scroller->ReloadData(factor);
    }(Weak<UIWindowRally>(this), mine, position));
}

std::int32_t UIWindowRally::GetNumberOfCells(RecyclingList&) {
    return static_cast<std::int32_t>(_data.size());
}

float UIWindowRally::GetCellViewSize(RecyclingList&, std::int32_t) {
    return _rowHeight;
}

RecyclingCellView* UIWindowRally::GetCellView(RecyclingList& list, std::int32_t dataIndex) {
    auto* row =
        dynamic_cast<UIRallyListItem*>(list.GetCellView([](SceneObject& parent) -> RecyclingCellView* {
            return UIRallyListItem::Build(parent, "Cell", 960);
        }));
    if (row == nullptr) return nullptr;
    // The name follows the data index, so it is set again each time the list asks for a row.
    row->Object().SetName(fmt::format("Cell {}", dataIndex));
    // An index outside `_data` still returns a row, but without giving it a rally.
    if (dataIndex >= 0 && static_cast<std::size_t>(dataIndex) < _data.size())
        row->SetData(_data[dataIndex], false);
    return row;
}

// Reads the list's active cells, not `_data`, so rallies scrolled out of view have no entry here.
std::vector<UIRallyListItem*> UIWindowRally::Rows() const {
    std::vector<UIRallyListItem*> rows;
    if (const RecyclingList* list = _scroller.Get()) {
        for (RecyclingCellView* view : list->ActiveCellViews()) {
            if (auto* item = dynamic_cast<UIRallyListItem*>(view)) rows.push_back(item);
        }
    }
    return rows;
}

void UIWindowRally::OnSelectTab(RallyType type) {
    // The tab that is on answers the tap.
    if (ToggleGroup* group = _toggleGroup.Get()) {
        if (Toggle* active = group->ActiveToggle()) {
            if (SceneObject* graphic = active->graphic.Get()) Utils::ScaleTarget(*graphic);
        }
    }
    // Loaded also when the tab is the one already named: the rows follow the tab that is on.
    _activeView = type;
    LoadView();
}

SceneObject* UIWindowRally::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowRally>();
    // Laid out in the details window's content frame (1080 x 1300): the tabs at its top, the rows
    // scrolled beneath them.
    SceneObject* tabs = MakeRect("Tabs", root, {1000, 90}, {0, 590});
    auto* group = tabs->AddComponent<ToggleGroup>();
    window->_toggleGroup = Weak<ToggleGroup>(group);
    Toggle* war = MakeToggle("War Tab", tabs, {300, 90}, {-170, 0}, TermKey{"RallyWarTab"});
    war->SetGroup(group);
    Toggle* defence = MakeToggle("Defense Tab", tabs, {300, 90}, {170, 0}, TermKey{"RallyDefenseTab"});
    defence->SetGroup(group);
    window->_offensiveRallyToggle = Weak<Toggle>(war);
    window->_defensiveRallyToggle = Weak<Toggle>(defence);
    const auto badge = [](const char* name, SceneObject* tab) {
        SceneObject* dot = MakeRect(name, tab, {44, 44}, {130, 30});
        dot->AddComponent<Image>()->color = Color{0.8f, 0.05f, 0.05f, 1};
        Text* count = Label("Count", dot, {44, 44}, {0, 0}, 24);
        count->alignment = Text::Alignment::Center;
        return count;
    };
    window->_offensiveRalliesNotification = Weak<Text>(badge("Badge", &war->Object()));
    window->_defensiveRalliesNotification = Weak<Text>(badge("Badge", &defence->Object()));
    const Weak<UIWindowRally> self(window);
    // A tab change fires both toggles, one off and one on; only the one turned on loads the view.
    // The weak reference covers a toggle that outlives the window.
    war->onValueChanged.AddListener([self](bool on) {
        if (UIWindowRally* w = self.Get(); w != nullptr && on) w->OnSelectTab(RallyType::Offensive);
    });
    defence->onValueChanged.AddListener([self](bool on) {
        if (UIWindowRally* w = self.Get(); w != nullptr && on) w->OnSelectTab(RallyType::Defensive);
    });
    ScrollRect* scroll = MakeVerticalScroll("Scroll", root, {1000, 1100}, {0, -40}, 980);
    auto* list = scroll->Object().AddComponent<RecyclingList>();
    list->content = scroll->content;
    // Matches the height given to the scroll above; change the two together.
    list->viewportHeight = 1100;
    // Makes the window the source the list asks for row count, height and cells.
    list->Delegate = window;
    window->_scroller = Weak<RecyclingList>(list);
    UIWindowRallyEmptyScreen* empty = UIWindowRallyEmptyScreen::Build(*root);
    window->_emptyScreen = Weak<UIWindowRallyEmptyScreen>(empty);
    // The view's join button is the page's: the view only shows it, the page gives it its action.
    Button* join = empty->_joinAllianceButton.Get();
    join->onClick.AddListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Show("Window - Alliance");
    });
    return root;
}

}  // namespace bluegray
