// One line of the missions window: a category header, the recommended quest, a town quest, a daily
// task or a timed mission, with its title, description or level, its action button (collect,
// guide me, start with the duration, or disabled), for a town quest the player may skip a second
// button that dismisses it, and its rewards (an expandable list of lines for
// town quests, a strip of up to six cells otherwise). Rows live in a MissionsObjectPool and are
// reused on every redraw; a row sends nothing itself, its buttons call the quest claims.
//
// Points of attention:
// - A button that starts a claim turns non-interactable at the click; the next fill of the row
//   makes it interactable again.
// - Returning a row to the pool (hiding it) collapses it and undoes the header shape.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/state/quest_records.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;

// One reward cell of the strip.
class UIComponentMissionReward : public Component {
  public:
    Weak<Image> _icon;
    Weak<Text> _text;

    // The sprite of that name from the game items, with the value.
    void SetGameItem(const std::string& spriteName, const std::string& value);
    void Set(const std::string& sprite, const std::string& value);
    void Set(const std::string& value);
    void Hide();
};

class UIComponentExpandableMission : public Component {
  public:
    enum class ViewType { Town = 0, DailyTasks = 1, TimeBased = 2 };
    static constexpr int _maxHorizontalRewards = 6;
    static constexpr float kHeaderHeight = 80;
    static constexpr float kRowHeight = 230;
    static constexpr float kRewardLineHeight = 56;

    Weak<Text> _header;
    Weak<SceneObject> _body;  // everything but the header strip
    Weak<SceneObject> _missionTop, _recommendedMission;
    Weak<Image> _icon, _advisorImage, _background, _toggleIcon;
    Weak<Button> _toggleButton;
    Weak<Text> _title, _level, _description;
    Weak<SceneObject> _inProgressIndicator;
    Weak<Button> _actionButton, _actionButtonWithTimer;
    Weak<Text> _actionButtonText, _duration;
    // "Skip", in blue, under the action button of a skippable town quest that is not completed.
    Weak<Button> _skipButton;
    Weak<Text> _skipButtonText;
    Weak<SceneObject> _expandedView, _horizontalGroup, _verticalGroup;

    bool _isExpanded = false;
    bool _isHeader = false;
    ViewType _missionType = ViewType::Town;
    std::shared_ptr<DailyTask> _dailyTask;
    std::shared_ptr<CityQuest> _townQuest;
    std::shared_ptr<TimeBasedQuest> _baseQuest;
    Color _initialBackgroundColor, _greenColor;
    std::vector<Weak<UIComponentMissionReward>> _horizontalRewards;

    void SetHeader(const std::string& text);
    void SetRecommendedQuest(std::shared_ptr<CityQuest> quest);
    void SetTownQuest(std::shared_ptr<CityQuest> quest);
    void SetDailyTask(std::shared_ptr<DailyTask> task);
    void SetTimeBased(std::shared_ptr<TimeBasedQuest> mission, TimeBasedQuestType type);
    void SetTitle(const std::string& title, TimeBasedQuest::Category rarity);
    // An empty duration shows the plain button with `text` tinted `colour`; a duration shows the
    // timer button with it. Without an action the listeners stay as they are.
    void SetActionButton(const std::string& text, Color colour, std::function<void()> action,
                         const std::string& duration = {});
    void SetBackground(bool isGreen);
    void SetExpandedState();
    void SetRewards();
    void OnToggle();
    // Back to the pool: collapsed, header shape undone, records dropped, hidden.
    void ReturnToPool();

    // The height the row takes in the list as it stands.
    float Height() const;
    // The reward lines shown in the expanded view.
    std::vector<std::string> RewardLines() const;

    static UIComponentExpandableMission* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    void ShowPlainButton(bool interactable);
    // Shows the skip for a skippable quest (none: hidden) and binds it to the quest's dismissal.
    void SetSkipButton(const std::shared_ptr<CityQuest>& quest);
    std::vector<Weak<SceneObject>> _rewardLines;
    float _toggleAngle = 0;
};

// The rows of the list: 25 made at once, more only when all are in use, never destroyed.
class MissionsObjectPool : public Component {
  public:
    static constexpr int kInitialRows = 25;
    std::vector<Weak<UIComponentExpandableMission>> _pooledMissions;

    void PopulateList();
    // The first row not in use (activated), or a new one at the end.
    UIComponentExpandableMission* GetPooledObject();
    void HideAll(bool deleteHeaders = false);
    // The rows in use, in list order.
    std::vector<UIComponentExpandableMission*> Shown() const;
    // Stacks the rows in use from the top and sizes the content to them.
    void LayOut();
};

}  // namespace bluegray
