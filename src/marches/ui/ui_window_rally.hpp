// The rally point's page of the building details window ("Content View - Rally Point",
// UIWindowRally): the rallies of the model's two tables in a war and a defence tab with their
// badges, an empty view, and one row (UIRallyListItem) a rally. The same row heads the rally
// details window ("Window - Rally Details", UIWindowRallyDetails) with the join and cancel actions,
// above the commander block (UIRallyCommander) and one expandable row a member (the reinforcement
// views' UIExpandableTroopsItem).
// A row's leader and target blocks (UIRallyListItemPlayer) show their avatars, coordinates and
// distance, and move the map to their position.
//
// Points of attention:
// - What a row shows and offers is decided by marches/rallies/rally_window_rules.hpp, what the
//   details and the blocks show by marches/rallies/rally_details_rules.hpp.
// - The page's rows live in a recycling list that reloads 0.2 s after its data changed; a refresh
//   keeps the scroll position, a tab change starts at the top.
// - Players' names and alliance tags are escaped before they meet the rich text.
// - A row counts down on the main thread while it is shown; nothing runs once it is hidden.
// - A join is checked before anything is sent: the kingdom, then taking part already, then a free
//   march slot.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "city/ports/building_content_views.hpp"
#include "marches/rallies/rally_details_rules.hpp"
#include "marches/rallies/rally_window_rules.hpp"
#include "marches/reinforcements/reinforcements_view_rules.hpp"
#include "model/state/rally.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

class Button;
class Image;
class ParticleSystem;
class SceneObject;
class UIExpandableTroopsItem;
class UIGarrisonTroopsGrid;
class Slider;
class Text;
class Toggle;
class ToggleGroup;

// The leader or the target of a rally inside its row.
class UIRallyListItemPlayer : public Component {
  public:
    Weak<Text> _name;
    Weak<Image> _avatar;
    Weak<Image> _frame;
    Weak<Image> _recommendedTroop;
    Weak<Text> _coordinates;
    Weak<Text> _distance;
    Weak<Button> _goToCoordinates;
    rally_details::SideBlock _shown;

    void SetRallyOwner(const RallySideLeader& leader, std::int32_t recommendedTroops);
    void SetRallyTarget(const RallyTarget& target);
    // Moves the map to the block's position.
    void GoToCoordinates() const;

    static UIRallyListItemPlayer* Build(SceneObject& parent, const std::string& name, Vector2 at);

  private:
    void Draw();
};

class UIRallyListItem : public RecyclingCellView {
  public:
    static constexpr float kHeight = 400;

    Weak<UIRallyListItemPlayer> _rallyOwner;
    Weak<UIRallyListItemPlayer> _rallyTarget;
    Weak<Text> _ralliedTroops;
    Weak<Slider> _slider;
    Weak<Text> _sliderDescription;
    Weak<Button> _blueButton;
    Weak<Text> _blueButtonText;
    Weak<Button> _redButton;
    Weak<Text> _redButtonText;
    Weak<SceneObject> _rallyJoinedContainer;
    Weak<SceneObject> _rallyFullContainer;
    Weak<SceneObject> _rallyInfoContainer;
    Weak<ParticleSystem> _particles;
    Weak<Image> _rallyIcon;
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
    Weak<SceneObject> _emptyScreen;
    Weak<Text> _emptyTitle;
    Weak<Text> _emptySubTitle;
    Weak<Button> _joinButton;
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
    // Takes the current tab's rallies and reloads the list 0.2 s later, at the top or where it is.
    void FillData(bool keepScroll);
    void OnSelectTab(RallyType type);
    std::uint64_t reload_ = 0;
    Subscription updateRally_, updateWindow_;
};

// The commander block of the rally details: the rally's commander for a rally of the player's
// alliance, else the target's defender's: its avatar button (built by the commanders), the leader's
// and the commander's names.
class UIRallyCommander : public Component {
  public:
    static constexpr float kAvatarSize = 100;

    Weak<Text> _rallyLeaderlayerName;
    Weak<Text> _rallyCommanderName;
    // Holds the commander's avatar button, which the commanders build.
    Weak<SceneObject> _commanderPopupButton;
    std::shared_ptr<Rally> _rally;

    void Set(std::shared_ptr<Rally> rally);

    static UIRallyCommander* Build(SceneObject& parent, Vector2 at);
};

class UIWindowRallyDetails : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Window - Rally Details";

    Weak<UIRallyListItem> _rallyDetailsHeader;
    Weak<SceneObject> _content;
    Weak<UIRallyCommander> _rallyCommander;
    Weak<SceneObject> _noMembersContainer;
    std::shared_ptr<Rally> _rally;

    void SetData(std::shared_ptr<Rally> rally);
    void SetUI();
    void RefreshData(const std::shared_ptr<Rally>& rally);
    void RefreshRallyMember(std::uint64_t rallyId, const RallyMember& member);
    void RefreshDefenderCommander(std::uint64_t rallyId);
    // The member rows in the order of the rally's members.
    std::vector<UIExpandableTroopsItem*> MemberRows() const;

    static UIWindowRallyDetails* Find();
    static SceneObject* Build(SceneObject& parent);
    // Shows the window with the rally (ScreenManager::OpenRallyDetailsWindow); the window built
    // by the show takes the rally as well.
    static void Open(const std::shared_ptr<Rally>& rally);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void AddRallyMember(const RallyMember& member);
    void StackMembers();
    std::vector<Weak<UIExpandableTroopsItem>> members_;
    Subscription updated_, removed_, started_, added_, memberUpdated_, defender_, marchStarted_;
};

}  // namespace bluegray
