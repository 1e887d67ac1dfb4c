/*
 * Builds and runs the screen where the player browses researches by category, one scrolled tree at
 * a time under four tabs. Build lays out the title, tabs, scroll area and timer bar, and stores
 * one builder per category. OnShow, a tab change, SetTab and the research tree event all end in
 * Set, which destroys the shown tree and builds the one for _viewType. Timer pushes take the
 * lighter path, RefreshNodes, which updates the existing nodes in place. The settingTabs_ flag
 * keeps tab changes made by the code from coming back as taps, and _previousViewType carries the
 * chosen category over to the next opening.
 */
#include "military/ui/ui_window_college.hpp"

#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_utils.hpp"
#include "military/research/research_queues.hpp"
#include "military/ui/troop_ui_kit.hpp"
#include "military/ui/ui_tree_item_listing.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/ui_component_timer_progress.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::military {
namespace {

using views::Label;
using views::MakeRect;
using Category = ResearchTypes::Category;

// Compared with a building's Type() in OnShow to find the tile this window belongs to.
constexpr std::int32_t kUniversity = 11;
constexpr int kColumns = 3;
constexpr Vector2 kNodeSize{280, 300};
// Distance from one row's centre to the next. Nodes are 300 high, so 80 units stay free between
// rows, and the connector line is sized from that difference.
constexpr float kRowHeight = 380;

// These names also become the tree objects' names, and TreeName hands them out for finding a tree,
// so changing one here changes the name seen by callers. They are not the tab captions: the Supply
// tree is opened by a tab captioned "Supplies".
const char* CategoryName(Category category) {
    switch (category) {
        case Category::Economy:
            return "Economy";
        case Category::Military:
            return "Military";
        case Category::Combat:
            return "Combat";
        case Category::Supply:
            return "Supply";
        default:
            return "None";
    }
}

// Starts inactive, so a node shows no status mark until something activates it through the field
// it is stored in.
SceneObject* Mark(const std::string& name, SceneObject* parent, Vector2 at, const std::string& sprite) {
    SceneObject* object = &views::Picture(name, parent, {60, 60}, at, sprite)->Object();
    object->SetActive(false);
    return object;
}

// A node of research `type`; with `connector` a line down to the node below it.
UITreeItemListing* BuildNode(SceneObject& parent, ResearchTypes::Type type, Vector2 at, bool connector) {
    SceneObject* object =
        MakeRect(std::string(ResearchTypes::Name(static_cast<std::int32_t>(type))), &parent, kNodeSize, at);
    object->SetActive(false);  // wired before it is shown
    auto* node = object->AddComponent<UITreeItemListing>();
    node->ResearchType = type;
    if (connector) {
        // The holder sits on the node's lower edge, 150 below its centre. The 80 long line is
        // centred another 40 down, so it runs from -150 to -230, exactly where the node one row
        // below (380 down, 300 high) begins.
        SceneObject* connectors = MakeRect("Connectors", object, {0, 0}, {0, -kNodeSize.y / 2});
        SceneObject* line = MakeRect("Connector", connectors, {12, kRowHeight - kNodeSize.y},
                                     {0, -(kRowHeight - kNodeSize.y) / 2});
        line->AddComponent<Image>()->spriteName = "research_connector";
        // Same size as the plain line and a child of it, so while visible it covers the line
        // completely.
        SceneObject* lit = MakeRect("Highlighted", line, {12, kRowHeight - kNodeSize.y});
        lit->AddComponent<Image>()->spriteName = "research_connector_active";
        node->_connectorsRoot = Weak<SceneObject>(connectors);
    }
    Image* background = object->AddComponent<Image>();
    background->spriteName = "research_node_background";
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    node->_button = Weak<Button>(button);
    node->_icon = Weak<Image>(views::Picture("Icon", object, {150, 150}, {0, 40}));
    SceneObject* titleHolder = MakeRect("Title Holder", object, {270, 50}, {});
    Text* title = Label("Title", titleHolder, {270, 50}, {0, -70}, 24);
    title->text = ResearchTypes::names(static_cast<std::int32_t>(type));
    // One line above the progress: a long name shrinks rather than running onto it.
    title->enableWordWrapping = false;
    title->enableAutoSizing = true;
    title->fontSizeMax = 24;
    title->fontSizeMin = 16;
    node->_title = Weak<Text>(title);
    node->_progressText = Weak<Text>(Label("Progress", object, {270, 36}, {0, -110}, 24));
    SceneObject* track = MakeRect("Progress Bar", object, {240, 16}, {0, -135});
    track->AddComponent<Image>()->spriteName = "research_progress_track";
    Image* fill = views::Picture("Fill", track, {240, 16}, {}, "research_progress_fill");
    // A filled image shows progress by its fill amount, so the bar keeps its 240 width and the
    // sprite is cropped instead of squeezed.
    fill->type = Image::Type::Filled;
    node->_slider = Weak<Image>(fill);
    node->_statusLocked = Weak<SceneObject>(Mark("Locked", object, {-100, 110}, "research_locked"));
    node->_statusInProgress =
        Weak<SceneObject>(Mark("In Progress", object, {100, 110}, "research_in_progress"));
    // Shares its corner with the "In Progress" mark, so the two overlap if both are active at
    // once.
    node->_statusNew = Weak<SceneObject>(Mark("New", object, {100, 110}, "research_new"));
    object->SetActive(true);
    return node;
}

Toggle* Tab(const std::string& name, SceneObject* parent, ToggleGroup* group, Vector2 at,
            const std::string& caption) {
    Toggle* toggle = views::MakeToggle(name, parent, {240, 90}, at, views::TermKey{caption});
    toggle->SetGroup(group);
    return toggle;
}

}  // namespace

// Lays the category's researches out in a grid of three columns, filled left to right and then
// downwards in the order of their ids. A category with no research still gives a tree, with no
// nodes and a height of 0.
SceneObject* UIWindowCollege::BuildTree(SceneObject& parent, Category category) {
    std::vector<ResearchTypes::Type> types;
    for (std::int32_t t = 1; t < ResearchTypes::Count; ++t) {
        if (ResearchTypes::GetCategory(t) == category) types.push_back(static_cast<ResearchTypes::Type>(t));
    }
    // Rounds up so that a partly filled last row counts: 7 researches give (7 + 2) / 3 = 3 rows
    // and a height of 1140.
    const int rows = (static_cast<int>(types.size()) + kColumns - 1) / kColumns;
    const float height = kRowHeight * static_cast<float>(rows);
    SceneObject* tree = MakeRect(CategoryName(category), &parent, {960, height});
    tree->AddComponent<UIResearchCategory>()->category = category;
    auto* rect = tree->GetComponent<RectTransform>();
    // Anchored and pivoted at the top centre, so the tree hangs from the top of the scroll content
    // and extends downwards whatever its height.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        // Placed from the tree's middle: the first row at its top, whatever the tree's height.
        const Vector2 at{-320.0f + 320.0f * static_cast<float>(column),
                         height / 2 - kRowHeight / 2 - kRowHeight * static_cast<float>(row)};
        // A node has one below it when the index three further on exists. With 7 researches, nodes
        // 0 to 3 get a connector and nodes 4 to 6 do not. In that tree the rows lie at y 380, 0
        // and -380.
        BuildNode(*tree, types[i], at, i + kColumns < types.size());
    }
    return tree;
}

const char* UIWindowCollege::TreeName(Category category) {
    return CategoryName(category);
}

SceneObject* UIWindowCollege::Build(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* window = root->AddComponent<UIWindowCollege>();
    // Laid out in the details window's content frame (1080 x 1300): title and tabs at its top,
    // the research tree scrolled beneath them, the research queue's timer at its bottom.
    Text* title = Label("Title", root, {960, 70}, {0, 600}, 40);
    title->alignment = Text::Alignment::Center;
    window->_title = Weak<Text>(title);

    // Heights are measured from the middle of the frame, which spans 650 to -650. The tabs take
    // 555 to 465 and the scroll area 440 to -460, which leaves the bottom strip for the timer bar.
    SceneObject* tabs = MakeRect("Tabs", root, {1000, 90}, {0, 510});
    auto* group = tabs->AddComponent<ToggleGroup>();
    window->_toggleGroup = Weak<ToggleGroup>(group);
    window->_economyTab = Weak<Toggle>(Tab("Economy Tab", tabs, group, {-375, 0}, "Economy"));
    window->_combatTab = Weak<Toggle>(Tab("Combat Tab", tabs, group, {-125, 0}, "Combat"));
    window->_militaryTab = Weak<Toggle>(Tab("Military Tab", tabs, group, {125, 0}, "Military"));
    window->_suppliesTab = Weak<Toggle>(Tab("Supplies Tab", tabs, group, {375, 0}, "Supplies"));

    ScrollRect* scroll = views::MakeVerticalScroll("Scroll", root, {1000, 900}, {0, -10});
    window->_scrollRect = Weak<ScrollRect>(scroll);
    // A guide pointing at a research brings its node into view through it.
    scroll->Object().AddComponent<ScrollRectEnsureVisible>();

    UIComponentTimerProgress* progress = UIComponentTimerProgress::Build("Timer Progress", root, {0, -560});
    window->_timerProgress = Weak<UIComponentTimerProgress>(progress);

    // Only the builders are stored here. Set calls one each time it needs a tree, so at most one
    // category's nodes exist under the content.
    window->_economyTree = [](SceneObject& p) { return BuildTree(p, Category::Economy); };
    window->_combatTree = [](SceneObject& p) { return BuildTree(p, Category::Combat); };
    window->_militaryTree = [](SceneObject& p) { return BuildTree(p, Category::Military); };
    window->_suppliesTree = [](SceneObject& p) { return BuildTree(p, Category::Supply); };
    return root;
}

// Fills the tab to category map that the other methods look tabs up in, so the tab fields must be
// set before this runs. The listeners drop the toggle's new value, because OnTabChanged reads the
// state of all the tabs itself.
void UIWindowCollege::Awake() {
    ServiceLocator::Register<UIWindowCollege>(this);
    _viewsTypes = {{_economyTab.Get(), Category::Economy},
                   {_combatTab.Get(), Category::Combat},
                   {_militaryTab.Get(), Category::Military},
                   {_suppliesTab.Get(), Category::Supply}};
    for (const auto& [tab, category] : _viewsTypes) {
        if (tab == nullptr) continue;
        tab->onValueChanged.AddListener([this](bool) { OnTabChanged(); });
    }
}

void UIWindowCollege::OnDestroy() {
    researchTree_.Dispose();
    researchTimers_.Dispose();
    // Unregisters only itself: if another instance has registered since, that one must stay
    // reachable.
    if (ServiceLocator::Has<UIWindowCollege>() && ServiceLocator::Get<UIWindowCollege>() == this) {
        ServiceLocator::Unregister<UIWindowCollege>();
    }
}

// Gives null when no tab stands for the category, so callers have to check the result.
Toggle* UIWindowCollege::TabOf(Category category) const {
    for (const auto& [tab, c] : _viewsTypes) {
        if (c == category) return tab;
    }
    return nullptr;
}

void UIWindowCollege::OnShow() {
    BaseScreen::OnShow();
    // Makes the first building of the university type the active tile; the index in the list
    // serves as the tile id. Empty slots are skipped, and if no such building is found the active
    // tile stays as it was.
    const auto& buildings = GameManager::buildingTiles;
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        if (buildings[i] != nullptr && buildings[i]->Type() == kUniversity) {
            if (GameManager::activeTileId != static_cast<std::int32_t>(i))
                GameManager::activeTileId = static_cast<std::int32_t>(i);
            break;
        }
    }
    // The first opening starts on Economy; later ones return to the category shown last, which Set
    // records.
    _viewType = _previousViewType == Category::None ? Category::Economy : _previousViewType;
    if (Text* title = _title.Get()) title->text = texts::Term("UniversityBuildingName");
    Set();
    // Subscribed only while shown. The callbacks hold a bare `this`, so both subscriptions must be
    // disposed on hiding and on destruction.
    researchTree_ = GameManager::UpdateResearchTree.Subscribe([this] { Set(); });
    // A research's timer comes by push after the answer to its start, which has already rebuilt
    // the tree; every timer push fires UpdateSpeedupWindow.
    researchTimers_ = GameManagerEvents::UpdateSpeedupWindow.Subscribe([this] { RefreshNodes(); });
}

void UIWindowCollege::OnHide() {
    researchTree_.Dispose();
    researchTimers_.Dispose();
    ClearContent();
}

// Opens a category from code. A guide asking for the category already open changes nothing, which
// keeps the player's scroll position; any other caller gets a rebuild from the top even for the
// same category.
void UIWindowCollege::SetTab(Category viewType, bool isGuide) {
    if (viewType == Category::None) return;
    if (isGuide && viewType == _viewType) return;
    // All tabs are switched off before the wanted one goes on, and OnTabChanged returns at once
    // while the flag is up, so the tree is built once, by the Set call below.
    settingTabs_ = true;
    for (const auto& [tab, category] : _viewsTypes) {
        if (tab != nullptr) tab->SetIsOnWithoutNotify(false);
    }
    _viewType = viewType;
    if (Toggle* tab = TabOf(viewType)) tab->SetIsOnWithoutNotify(true);
    settingTabs_ = false;
    Set();
}

void UIWindowCollege::OnTabChanged() {
    if (settingTabs_) return;
    ToggleGroup* group = _toggleGroup.Get();
    // With no tab on there is no category to switch to, so the current tree stays.
    if (group == nullptr || !group->AnyTogglesOn()) return;
    // The first tab that is on, in the tabs' order.
    for (Toggle* tab : {_economyTab.Get(), _combatTab.Get(), _militaryTab.Get(), _suppliesTab.Get()}) {
        if (tab != nullptr && tab->isOn()) {
            _viewType = _viewsTypes[tab];
            if (SceneObject* graphic = tab->graphic.Get()) Utils::ScaleTarget(*graphic);
            break;
        }
    }
    Set();
}

void UIWindowCollege::ClearContent() {
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    // Destroyed at once rather than at the end of the frame, because Set adds the new tree right
    // after this and the old nodes must not sit beside it.
    for (SceneObject* child : content->Object().Children()) DestroyImmediate(child);
}

// Rebuilds the window's content from _viewType, so callers set that field first. The timer bar is
// updated before the early returns and therefore stays current even when no tree can be built.
void UIWindowCollege::Set() {
    _previousViewType = _viewType;
    if (UIComponentTimerProgress* bar = _timerProgress.Get()) bar->Set(ResearchQueues::Of().Timer(1));
    const TreeTemplate* tree = nullptr;
    switch (_viewType) {
        case Category::Economy:
            tree = &_economyTree;
            break;
        case Category::Military:
            tree = &_militaryTree;
            break;
        case Category::Combat:
            tree = &_combatTree;
            break;
        case Category::Supply:
            tree = &_suppliesTree;
            break;
        default:
            break;
    }
    if (tree == nullptr || !*tree) return;  // the tree shown before stays
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    ClearContent();
    if (SceneObject* instance = (*tree)(content->Object())) {
        instance->SetName(CategoryName(_viewType));
        // The content takes the tree's height so that the scroll range ends at the last row. This
        // comes before the jump to the top below, where 1 means the top.
        if (auto* rect = instance->GetComponent<RectTransform>()) content->sizeDelta.y = rect->sizeDelta.y;
    }
    scroll->SetVerticalNormalizedPosition(1);
    settingTabs_ = true;
    // Brings the tabs in line with _viewType, which matters when the category came from OnShow
    // rather than from a tap.
    for (const auto& [tab, category] : _viewsTypes) {
        if (tab != nullptr) tab->SetIsOnWithoutNotify(category == _viewType);
    }
    settingTabs_ = false;
}

// Updates the nodes already on screen without rebuilding them, so a timer push does not throw the
// player back to the top of the tree. Nodes with no research set are passed over.
void UIWindowCollege::RefreshNodes() {
    if (UIComponentTimerProgress* bar = _timerProgress.Get()) bar->Set(ResearchQueues::Of().Timer(1));
    ScrollRect* scroll = _scrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    for (UITreeItemListing* node : content->Object().GetComponentsInChildren<UITreeItemListing>()) {
        if (node->ResearchType != ResearchTypes::Type::None) node->SetAsCollegeResearchItem();
    }
}

}  // namespace bluegray::military
