// The rally point's page of the building details window ("Content View - Rally Point",
// UIWindowRally): the rallies of the model's two tables in a war and a defence tab with their
// badges, an empty view, and one row (UIRallyListItem) a rally. The same row heads the rally
// details window ("Window - Rally Details", UIWindowRallyDetails) with the join and cancel actions,
// above one row a member.
//
// Points of attention:
// - What a row shows and offers is decided by marches/rallies/rally_window_rules.hpp.
// - Players' names and alliance tags are escaped before they meet the rich text.
// - A row counts down on the main thread while it is shown; nothing runs once it is hidden.
// - A join is checked before anything is sent: the kingdom, then taking part already, then a free
//   march slot.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "city/ui/building_content_views.hpp"
#include "marches/rallies/rally_window_rules.hpp"
#include "model/state/rally.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Slider;
class Text;
class Toggle;
class ToggleGroup;

class UIRallyListItem : public Component {
  public:
    Weak<Text> _ownerName;
    Weak<Text> _targetName;
    Weak<Text> _ralliedTroops;
    Weak<Slider> _slider;
    Weak<Text> _sliderDescription;
    Weak<Button> _blueButton;
    Weak<Text> _blueButtonText;
    Weak<Button> _redButton;
    Weak<Text> _redButtonText;
    Weak<SceneObject> _rallyJoinedContainer;
    Weak<SceneObject> _rallyFullContainer;
    std::shared_ptr<Rally> _rally;
    bool _inRallyDetailsWindow = false;

    void SetData(std::shared_ptr<Rally> rally, bool isInRallyDetails);
    void RefreshData(const std::shared_ptr<Rally>& rally);
    void RefreshTroopsRalliedCount();
    void UpdateProgressBar();
    rally_window::RallyButton Offered() const { return button_; }

    void OpenRallyDetails();
    void JoinRally();
    void CancelRally();

    // A row of `width` under `parent`.
    static UIRallyListItem* Build(SceneObject& parent, const std::string& name, float width);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetView();
    void StartTicker();
    rally_window::RallyButton button_ = rally_window::RallyButton::None;
    std::uint64_t ticker_ = 0;
    Subscription updates_, troops_;
};

class UIWindowRally : public BaseScreen, public UIWindowRallyContent {
  public:
    static constexpr const char* kScreenName = "Content View - Rally Point";
    using RallyType = Rally::RallyType;

    Weak<ToggleGroup> _toggleGroup;
    Weak<Toggle> _offensiveRallyToggle;
    Weak<Toggle> _defensiveRallyToggle;
    Weak<Text> _offensiveRalliesNotification;
    Weak<Text> _defensiveRalliesNotification;
    Weak<SceneObject> _content;
    Weak<SceneObject> _emptyScreen;
    Weak<Text> _emptyTitle;
    Weak<Text> _emptySubTitle;
    Weak<Button> _joinButton;
    float _rowHeight = 300;
    std::vector<std::shared_ptr<Rally>> _data;
    RallyType _activeView = RallyType::Offensive;
    bool _forceTab = false;

    void SetActiveTab(std::int32_t rallyType) override;
    void CheckTabNotifiers();
    void RefreshView();
    void LoadView();
    std::vector<UIRallyListItem*> Rows() const;

    static UIWindowRally* Find();
    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void FillData();
    void OnSelectTab(RallyType type);
    std::vector<Weak<UIRallyListItem>> rows_;
    Subscription updateRally_, updateWindow_;
};

class UIWindowRallyDetails : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Window - Rally Details";

    Weak<UIRallyListItem> _rallyDetailsHeader;
    Weak<SceneObject> _content;
    Weak<SceneObject> _noMembersContainer;
    std::shared_ptr<Rally> _rally;

    void SetData(std::shared_ptr<Rally> rally);
    void SetUI();
    // The member rows: the member's name, troops and, while marching, the time left.
    std::vector<SceneObject*> MemberRows() const;

    static UIWindowRallyDetails* Find();
    static SceneObject* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void AddRallyMember(const RallyMember& member);
    std::vector<std::pair<std::uint64_t, Weak<SceneObject>>> members_;
    Subscription updated_, removed_, started_, added_, memberUpdated_;
    std::uint64_t ticker_ = 0;
};

}  // namespace bluegray
