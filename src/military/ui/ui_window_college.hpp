// The university's content in the building window: four category tabs (economy, combat, military,
// supplies), each showing its tree of research nodes in a scroll view, and the timer bar of the
// research running in queue 1.
//
// Points of attention:
// - The tab last shown comes back on the next show (economy the first time).
// - Each tab change, show and research-tree refresh builds a fresh tree from its category's
//   template; a category without a template leaves the tree shown before.
// - SetTab with the category already shown and isGuide true changes nothing; with isGuide false it
//   rebuilds the tree.
// - The timer bar hides itself while two research queues are available.
// - While shown, the tree follows the research levels (rebuilt on UpdateResearchTree, which the
//   levels push fires too) and the queues' timers (the bar and the in-progress marks, redrawn in
//   place on each timer push).
// Registered in the service locator while it lives. Main thread only.
#pragma once

#include <functional>
#include <map>

#include "city/ports/military_screens.hpp"
#include "military/research/research_types.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;
class UIComponentTimerProgress;
}  // namespace bluegray

namespace bluegray::military {

// Marks a research tree's root with the category it lists; nothing reads it in the game.
class UIResearchCategory final : public Component {
  public:
    ResearchTypes::Category category = ResearchTypes::Category::None;
};

class UIWindowCollege final : public BaseScreen, public UIWindowCollegeContent {
  public:
    static constexpr const char* kScreenName = military_screens::College;
    // A tree template: builds the category's tree under the parent and returns its root.
    using TreeTemplate = std::function<SceneObject*(SceneObject& parent)>;
    using Category = ResearchTypes::Category;

    Weak<ScrollRect> _scrollRect;
    Weak<UIComponentTimerProgress> _timerProgress;
    TreeTemplate _economyTree, _combatTree, _militaryTree, _suppliesTree;
    Weak<Text> _title;
    Weak<ToggleGroup> _toggleGroup;
    Weak<Toggle> _economyTab, _combatTab, _militaryTab, _suppliesTab;

    void SetTab(Category viewType, bool isGuide);
    // The building details window's call: the category by its number.
    void SetTab(std::int32_t viewType, bool isGuide) override {
        SetTab(static_cast<Category>(viewType), isGuide);
    }
    void Set();
    // The timer bar and every node of the tree shown, redrawn in place (the scroll stays): a research
    // queue's timer came or went.
    void RefreshNodes();
    Category ViewType() const { return _viewType; }
    Category PreviousViewType() const { return _previousViewType; }

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);
    // The name of the category's tree under the scroll view's content (the category's name).
    static const char* TreeName(Category category);
    // The category's tree: every research type of the category, one node each, in type order.
    static SceneObject* BuildTree(SceneObject& parent, Category category);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnTabChanged();
    Toggle* TabOf(Category category) const;
    void ClearContent();

    std::map<Toggle*, Category> _viewsTypes;
    Category _viewType = Category::Economy;
    Category _previousViewType = Category::None;
    Subscription researchTree_;
    Subscription researchTimers_;
    bool settingTabs_ = false;
};

}  // namespace bluegray::military
