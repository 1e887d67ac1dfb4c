/*
 * Runs the alliance research window: three tabs, each with its own tree of research nodes, today's
 * donated points with a countdown to the end of the server day, and the bar of the running
 * research. Showing the window restores the last tab and subscribes to the research refresh event;
 * that event, a tab press and SetTab all end in RefreshView, which redraws badges, trees and the
 * bar from the shared Game state. Update drives only the day countdown. Build creates the widgets
 * and fills the handles that Awake wires to listeners.
 */
#include "alliance/research/ui/ui_window_alliance_research.hpp"

#include <string>
#include <vector>

#include <fmt/core.h>

#include "alliance/research/ui/alliance_research_view_rules.hpp"
#include "alliance/research/ui/ui_modal_alliance_expertise_details.hpp"
#include "alliance/research/ui/ui_modal_alliance_research_details.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "military/ports/skill_tree_items_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/ui_component_timer_progress.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::alliance_research {
namespace {

using views::Label;
using views::MakeRect;

constexpr int kResearchTreeColumns = 3;
constexpr Vector2 kResearchNodeSize{290, 200};
// Thirty units more than the node height, which is the gap between two rows.
constexpr float kResearchRowHeight = 230;

// Builds one tab and hands its red dot and count label back through `dot` and `badge`. The count
// is a child of the dot, so hiding the dot hides both; it starts hidden and RefreshView decides
// when it shows.
Toggle* MakeResearchTab(const std::string& name, SceneObject* parent, ToggleGroup* group, Vector2 at,
                        const char* caption, Weak<SceneObject>& dot, Weak<Text>& badge) {
    Toggle* toggle = views::MakeToggle(name, parent, {300, 90}, at, views::TermKey{caption});
    toggle->SetGroup(group);
    SceneObject* red = MakeRect("Red Dot", &toggle->Object(), {50, 50}, {130, 35});
    red->AddComponent<Image>()->spriteName = "red_dot";
    badge = Weak<Text>(Label("Count", red, {50, 50}, {}, 24));
    red->SetActive(false);
    dot = Weak<SceneObject>(red);
    return toggle;
}

// Fixed names for the metric that OnTabChanged logs. A value without a tab gives an empty string.
const char* TabName(AllianceResearch::ResearchType tab) {
    switch (tab) {
        case AllianceResearch::ResearchType::Economy:
            return "Economy";
        case AllianceResearch::ResearchType::Military:
            return "Military";
        case AllianceResearch::ResearchType::Expertise:
            return "Expertise";
        default:
            return "";
    }
}

SceneObject* ResearchTree(const char* name, SceneObject* content) {
    SceneObject* tree = MakeRect(name, content, {960, kResearchRowHeight});
    auto* rect = tree->GetComponent<RectTransform>();
    // Anchored and pivoted at the top centre, so when RebuildTree changes the height the tree
    // grows downwards and its first row stays in place.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    return tree;
}

}  // namespace

void UIWindowAllianceResearch::Awake() {
    BaseScreen::Awake();
    // The countdown and the day change in TickDayTimer are both measured from this start of the
    // server's day, not from the device's clock.
    _startTime = DayStart(Clock::ServerNow());
    // Links each toggle to its view type. OnShow and SetTab walk it to set the toggles, and
    // OnTabChanged looks up the pressed one, so a new tab needs an entry here as well as in the
    // arrays of RefreshView.
    _viewsTypes = {{_economyTab.Get(), ViewType::Economy},
                   {_militaryTab.Get(), ViewType::Military},
                   {_expertiseTab.Get(), ViewType::Expertise}};
    // The listeners hold the window weakly and check it on each call, so one that fires after the
    // window is gone does nothing.
    Weak<UIWindowAllianceResearch> self(this);
    for (const auto& [tab, type] : _viewsTypes) {
        if (tab == nullptr) continue;
        tab->onValueChanged.AddListener([self](bool) {
            if (UIWindowAllianceResearch* window = self.Get()) window->OnTabChanged();
        });
    }
    if (Button* info = _expertiseInfoButton.Get()) info->onClick.AddListener([] { OpenExpertiseHelp(); });
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            if (UIWindowAllianceResearch* window = self.Get())
                if (ScreenManager* manager = window->screenManager.Get()) manager->Hide();
        });
}

void UIWindowAllianceResearch::OnShow() {
    BaseScreen::OnShow();
    // Drops the subscription of an earlier show first, so none is left over even when there is no
    // GameManager to subscribe to.
    refresh_.Dispose();
    if (GameManager* controller = GameManager::Instance()) {
        Weak<UIWindowAllianceResearch> self(this);
        refresh_ = controller->instanceEvents.OnRefreshAllianceResearch.Subscribe([self] {
            if (UIWindowAllianceResearch* window = self.Get()) {
                window->RefreshView();
                window->RefreshTodayPoints();
            }
        });
    }
    // The first show opens Economy; later ones return to the tab that RefreshView last drew.
    _viewType = _previousViewType == ViewType::None ? ViewType::Economy : _previousViewType;
    // While this flag is set OnTabChanged returns at once, so setting the toggles from code
    // neither logs a tab selection nor redraws the view halfway through the loop.
    settingTabs_ = true;
    for (const auto& [tab, type] : _viewsTypes) {
        if (tab != nullptr) tab->SetIsOnWithoutNotify(type == _viewType);
    }
    settingTabs_ = false;
    RefreshView();
    RefreshTodayPoints();
    // Forces the tick below to write the countdown, even if the seconds left equal those written
    // last.
    lastShownSeconds_ = -1;
    TickDayTimer();
}

void UIWindowAllianceResearch::OnHide() {
    refresh_.Dispose();
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void UIWindowAllianceResearch::Update() {
    TickDayTimer();
}

void UIWindowAllianceResearch::TickDayTimer() {
    const Clock::TimePoint now = Clock::ServerNow();
    // Only the start of the day moves here; the countdown text follows on the next tick. Taking
    // the day of `now` instead of adding one day also covers a gap of several days.
    if (now >= _startTime + std::chrono::days(1)) {
        // A new donation day: it began at midnight, whenever this tick noticed it.
        _startTime = DayStart(now);
        return;
    }
    const std::int64_t left = DaySecondsLeft(_startTime, now);
    // Update calls this far more often than the seconds change, so the text is formatted and set
    // only when the whole number of seconds differs.
    if (left == lastShownSeconds_) return;
    lastShownSeconds_ = left;
    views::SetText(_todayPointsTimer,
                   left > 0 ? Utils::FormatTime(static_cast<double>(left)) : std::string());
}

void UIWindowAllianceResearch::RefreshTodayPoints() {
    // The donation data may not be there yet; the points then read 0.
    const auto& donated = Game::Instance().AllianceResearchDonated;
    views::SetText(_todayPointsText, texts::Term("AllianceResearchTodayDonation") + ": " +
                                         Utils::FormatNumber(donated ? donated->DonatedPoints : 0));
}

// Switches the tab from code. None and the tab already shown are ignored, and no tab selection
// metric is logged, since OnTabChanged is not run for it.
void UIWindowAllianceResearch::SetTab(ViewType viewType) {
    if (viewType == ViewType::None || viewType == _viewType) return;
    settingTabs_ = true;
    for (const auto& [tab, type] : _viewsTypes) {
        if (tab != nullptr) tab->SetIsOnWithoutNotify(type == viewType);
    }
    settingTabs_ = false;
    _viewType = viewType;
    RefreshView();
}

void UIWindowAllianceResearch::OnTabChanged() {
    if (settingTabs_) return;
    ToggleGroup* group = _toggleGroup.Get();
    // With no toggle on there is no tab to change to, so the current view stays.
    if (group == nullptr || !group->AnyTogglesOn()) return;
    for (Toggle* tab : {_economyTab.Get(), _militaryTab.Get(), _expertiseTab.Get()}) {
        if (tab != nullptr && tab->isOn()) {
            // Safe to index because the three toggles tested here are the keys that Awake put in
            // the map.
            _viewType = _viewsTypes[tab];
            if (SceneObject* graphic = tab->graphic.Get()) Utils::ScaleTarget(*graphic);
            break;
        }
    }
    if (GameManager* controller = GameManager::Instance())
        controller->LogMetric("allianceResearchSelectTab", JsonObject{{"tab", TabName(_viewType)}});
    RefreshView();
}

// Redraws everything that depends on the research state, except today's points, which
// RefreshTodayPoints writes. Missing donation data counts as 0 chances and a missing
// recommendation as a default one.
void UIWindowAllianceResearch::RefreshView() {
    const Game& game = Game::Instance();
    const std::int32_t chances =
        game.AllianceResearchDonated ? game.AllianceResearchDonated->DonateChances.ChanceAmount() : 0;
    const RecommendedAllianceResearch recommended =
        game.RecommendedResearch ? *game.RecommendedResearch : RecommendedAllianceResearch{};
    const auto badges = TabBadges(chances, recommended);
    // Dots, counts and `badges` are matched by index alone, so all three must keep the order
    // Economy, Military, Expertise.
    const std::array<const Weak<SceneObject>*, 3> dots{
        &_economyTabNotificationDot, &_militaryTabNotificationDot, &_expertiseTabNotificationDot};
    const std::array<const Weak<Text>*, 3> counts{&_economyTabBadgeText, &_militaryTabBadgeText,
                                                  &_expertiseTabBadgeText};
    for (std::size_t i = 0; i < dots.size(); ++i) {
        views::Show(*dots[i], badges[i]);
        // Each tab gets the same number, the player's open donation chances; `badges` only decides
        // on which tabs it is visible.
        views::SetText(*counts[i], std::to_string(chances));
    }

    // Remembered on every redraw, so the next OnShow can reopen this tab.
    _previousViewType = _viewType;
    const std::array<std::pair<const Weak<SceneObject>*, ViewType>, 3> trees{
        {{&_economyTree, ViewType::Economy},
         {&_militaryTree, ViewType::Military},
         {&_expertiseTree, ViewType::Expertise}}};
    for (const auto& [tree, type] : trees) {
        views::Show(*tree, type == _viewType);
        // Only the visible tree is rebuilt. A hidden one keeps its old nodes until its tab is
        // chosen, which comes through here again and rebuilds it.
        if (type == _viewType)
            if (SceneObject* object = tree->Get()) RebuildTree(*object, type);
    }
    views::Show(_expertiseInfoButtonContainer, _viewType == ViewType::Expertise);
    // Puts the list back to the top on every redraw, which includes those caused by a refresh
    // event.
    if (ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);

    // A research record alone is not enough: with no time left on it the bar is hidden and not
    // set.
    const bool running =
        game.AllianceResearchInProgress && game.AllianceResearchInProgress->ResearchTimeLeft > 0;
    views::Show(_timerProgress, running);
    if (running)
        if (UIComponentTimerProgress* bar = _timerProgress.Get()) bar->Set(game.AllianceResearchTimer);
}

// Throws away the tree's nodes and lays out new ones for the tab's researches, in ascending order
// of type id. Types that have no definition loaded are skipped and leave no hole in the grid.
void UIWindowAllianceResearch::RebuildTree(SceneObject& tree, ViewType tab) {
    for (SceneObject* child : tree.Children()) DestroyImmediate(child);
    std::vector<std::shared_ptr<AllianceResearch>> researches;
    for (std::int32_t type = 1; type < kAllianceResearchTypeCount; ++type) {
        if (TabOfType(type) != tab) continue;
        const auto found = Game::Instance().AllianceResearchDefinitions.find(type);
        if (found != Game::Instance().AllianceResearchDefinitions.end() && found->second)
            researches.push_back(found->second);
    }
    // Rounds up to whole rows: 7 researches give (7 + 2) / 3 = 3 rows and a height of 690. An
    // empty tab gives 0 rows, which is raised to 1 below so the tree keeps a height of 230.
    const int rows = (static_cast<int>(researches.size()) + kResearchTreeColumns - 1) / kResearchTreeColumns;
    if (auto* rect = tree.GetComponent<RectTransform>())
        rect->sizeDelta = {960, kResearchRowHeight * static_cast<float>(std::max(rows, 1))};
    for (std::size_t i = 0; i < researches.size(); ++i) {
        const AllianceResearch& research = *researches[i];
        const int column = static_cast<int>(i) % kResearchTreeColumns;
        const int row = static_cast<int>(i) / kResearchTreeColumns;
        // Columns sit at x -320, 0 and 320, and rows go down from half a row below the top. Index
        // 4 is column 1 of row 1, so it lands at x 0, y -345.
        const Vector2 at{-320.0f + 320.0f * static_cast<float>(column),
                         -kResearchRowHeight / 2 - kResearchRowHeight * static_cast<float>(row)};
        const bool expertise = tab == ViewType::Expertise;
        const auto type = static_cast<std::int32_t>(research.Config.Type);
        // The research tree's own node, filled as the alliance's research or expertise.
        military::AllianceTreeItemsPort& items = Ports::Get<military::AllianceTreeItemsPort>();
        // A null result means no node was built for this type, and the plain button below takes
        // its place.
        if (Component* item = items.BuildAllianceResearchItem(tree, type, at, kResearchNodeSize)) {
            if (expertise)
                items.SetAsAllianceExpertiseItem(*item);
            else
                items.SetAsAllianceResearchItem(*item);
            continue;
        }
        // Without the research tree's nodes, a plain button of the research's caption.
        const std::int32_t level =
            expertise ? research.Player.CurrentExpertiseLevel : research.Player.CurrentLevel;
        // Escaped so that characters in the title are not read as rich text markup. An empty title
        // falls back to the name of the type.
        std::string caption = Utils::EscapeRichText(research.GetResearchTitle());
        if (caption.empty())
            caption = std::string(AllianceResearchTypeName(static_cast<std::int32_t>(research.Config.Type)));
        caption += fmt::format("\n{}/{}", level, research.Config.MaxLevel);
        // The locked line is added on the economy and military tabs only; an expertise node shows
        // just its level.
        if (!expertise && research.GetState() == ResearchState::Locked)
            caption += "\n" + texts::Term("Locked");
        Button* node = views::MakeButton(
            std::string(AllianceResearchTypeName(static_cast<std::int32_t>(research.Config.Type))), &tree,
            kResearchNodeSize, at, caption, 24);
        // The research's picture over its name and level.
        if (Text* label = views::Caption(node)) {
            auto* rect = label->Object().GetComponent<RectTransform>();
            rect->sizeDelta = {kResearchNodeSize.x - 10, 110};
            rect->anchoredPosition = {0, -40};
        }
        const auto [sprite, atlas] =
            AllianceResearchConfig::GetAllianceResearchIconAtlasPair(research.Config.Type);
        Image* icon = views::Picture("Icon", &node->Object(), {80, 80}, {0, 50}, sprite);
        icon->atlasName = atlas;
        // The icon lies over the button, so it must not take the taps meant for it.
        icon->raycastTarget = false;
        // The click keeps the type id rather than the research, so it opens the definition that is
        // current when pressed, even if the data was replaced after the node was built.
        if (expertise)
            node->onClick.AddListener([type] { OpenExpertise(type); });
        else
            node->onClick.AddListener([type] { OpenResearch(type); });
    }
}

// Does nothing when the type has no definition at the time of the press.
void UIWindowAllianceResearch::OpenResearch(std::int32_t type) {
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    const auto found = definitions.find(type);
    if (found == definitions.end() || !found->second) return;
    UIModalAllianceResearchDetails::Open(found->second);
}

void UIWindowAllianceResearch::OpenExpertise(std::int32_t type) {
    const auto& definitions = Game::Instance().AllianceResearchDefinitions;
    const auto found = definitions.find(type);
    if (found == definitions.end() || !found->second) return;
    UIModalAllianceExpertiseDetails::Open(found->second);
}

void UIWindowAllianceResearch::OpenExpertiseHelp() {
    screen_opener::Open<UIModalHowItWorksAllianceExpertise>(
        kHowItWorksScreen, false, screen_opener::StepText("SetAllianceExpertise"),
        [](UIModalHowItWorksAllianceExpertise& modal) { modal.SetAllianceExpertise(); });
}

// Creates the window's objects under `parent` and returns the root. The tab, button and text
// handles set here are what the other methods work through; most of them skip a handle that is
// empty.
SceneObject* UIWindowAllianceResearch::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowAllianceResearch>();
    Text* title = Label("Title", root, {800, 80}, {0, 880}, 44);
    title->text = texts::Term("AllianceResearch");
    window->_closeButton = Weak<Button>(views::MakeButton("Close", root, {100, 100}, {470, 880}, "X"));

    SceneObject* tabs = MakeRect("Tabs", root, {1000, 90}, {0, 770});
    auto* group = tabs->AddComponent<ToggleGroup>();
    window->_toggleGroup = Weak<ToggleGroup>(group);
    window->_economyTab =
        Weak<Toggle>(MakeResearchTab("Economy Tab", tabs, group, {-330, 0}, "Economy",
                                     window->_economyTabNotificationDot, window->_economyTabBadgeText));
    window->_militaryTab =
        Weak<Toggle>(MakeResearchTab("Military Tab", tabs, group, {0, 0}, "Military",
                                     window->_militaryTabNotificationDot, window->_militaryTabBadgeText));
    window->_expertiseTab =
        Weak<Toggle>(MakeResearchTab("Expertise Tab", tabs, group, {330, 0}, "Expertise",
                                     window->_expertiseTabNotificationDot, window->_expertiseTabBadgeText));

    window->_todayPointsText = Weak<Text>(Label("Today Points", root, {600, 50}, {-180, 680}, 28));
    window->_todayPointsTimer = Weak<Text>(Label("Day Timer", root, {300, 50}, {330, 680}, 28));

    SceneObject* info = MakeRect("Expertise Info", root, {120, 80}, {440, 600});
    window->_expertiseInfoButtonContainer = Weak<SceneObject>(info);
    window->_expertiseInfoButton = Weak<Button>(views::MakeButton("Info", info, {80, 80}, {}, "i"));

    ScrollRect* scroll = views::MakeVerticalScroll("Scroll", root, {1000, 1300}, {0, -80});
    window->_scrollRect = Weak<ScrollRect>(scroll);
    SceneObject* content = &scroll->content.Get()->Object();
    // All three trees share the scroll content and the same top anchor, so they overlap;
    // RefreshView keeps one of them visible at a time.
    window->_economyTree = Weak<SceneObject>(ResearchTree("Economy", content));
    window->_militaryTree = Weak<SceneObject>(ResearchTree("Military", content));
    window->_expertiseTree = Weak<SceneObject>(ResearchTree("Expertise", content));

    UIComponentTimerProgress* progress = UIComponentTimerProgress::Build("Timer Progress", root, {0, -820});
    window->_timerProgress = Weak<UIComponentTimerProgress>(progress);
    return root;
}

}  // namespace bluegray::alliance_research
