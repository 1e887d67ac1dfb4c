// The rally point's page of the building details window ("Content View - Rally Point",
// UIWindowRally): the rallies of the model's two tables in a war and a defence tab with their
// badges, an empty view (UIWindowRallyEmptyScreen), and one row (UIRallyListItem) a rally.
//
// Points of attention:
// - What the page shows is decided by marches/rallies/rally_window_rules.hpp.
// - The page's rows live in a recycling list that reloads 0.2 s after its data changed; a refresh
//   keeps the scroll position, a tab change starts at the top.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "city/ports/building_content_views.hpp"
#include "model/state/rally.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;
class Toggle;
class ToggleGroup;
class UIRallyListItem;
class UIWindowRallyEmptyScreen;

class UIWindowRally : public BaseScreen, public UIWindowRallyContent, public IRecyclingListSource {
  public:
    static constexpr const char* kScreenName = "Content View - Rally Point";
    using RallyType = Rally::RallyType;

    Weak<ToggleGroup> _toggleGroup;
    Weak<Toggle> _offensiveRallyToggle;
    Weak<Toggle> _defensiveRallyToggle;
    Weak<Text> _offensiveRalliesNotification;
    Weak<Text> _defensiveRalliesNotification;
    Weak<RecyclingList> _scroller;
    Weak<UIWindowRallyEmptyScreen> _emptyScreen;
    float _rowHeight = 410;
    std::vector<std::shared_ptr<Rally>> _data;
    RallyType _activeView = RallyType::Offensive;
    bool _forceTab = false;

    void SetActiveTab(std::int32_t rallyType) override;
    void CheckTabNotifiers();
    void RefreshView();
    void LoadView();
    // The rows on screen.
    std::vector<UIRallyListItem*> Rows() const;

    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    static UIWindowRally* Find();
    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The tab the page opens on, unless a caller chose one: the tab of the table with rallies.
    void SetInitialView();
    // Takes the current tab's rallies and reloads the list 0.2 s later, at the top or where it is.
    void FillData(bool keepScroll);
    void OnSelectTab(RallyType type);
    std::uint64_t reload_ = 0;
    Subscription updateRally_, updateWindow_;
};

}  // namespace bluegray
