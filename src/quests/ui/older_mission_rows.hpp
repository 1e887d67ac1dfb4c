// The timed mission rows of the older widget kit: one family for the alliance, daily and VIP
// missions (title, a start button with the mission's duration, a collect button, and a reward
// list that expands in place). The rows only show the mission; their start and collect do nothing
// of their own (the scene binds them), and a confirmed start marks the mission started.
//
// Points of attention:
// - An available mission waits with a disabled start while a mission of its kind runs; one the
//   active VIP level completes at once shows its collect button instead.
// - Expanding adds a heading and one line per reward that is not 0; collapsing removes them all
//   and gives the row its height back.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "model/state/quest_records.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

class WidgetLabel;
class WidgetSprite;

class UITimedMissionItem : public Component {
  public:
    static constexpr int kRewardHeight = 50;

    Weak<WidgetSprite> bulletSprite;
    Weak<WidgetLabel> questTypeLabel;
    Weak<SceneObject> startQuestButton;
    Weak<WidgetLabel> startQuestButtonLabel;
    Weak<SceneObject> collectQuestButton;
    Weak<SceneObject> rewardsGrid;
    bool extended = false;
    int rewardHeight = kRewardHeight;

    void Set(std::shared_ptr<TimeBasedQuest> record);
    const std::shared_ptr<TimeBasedQuest>& Record() const { return record_; }
    void Toggle();
    SceneObject* AddRewardRow(const std::string& iconName, const std::string& text);
    // The start and collect buttons' operations: the rows only show a mission (the missions window
    // starts and collects), so both do nothing, as do the collect replies.
    void StartQuest() {}
    void CollectQuest() {}
    void CollectResponse(bool /*ok*/, const std::shared_ptr<TimeBasedQuest>& /*record*/) {}
    // A confirmed start: the mission runs.
    void StartResponse(bool ok);
    TimeBasedQuestType Kind() const { return kind_; }

  protected:
    explicit UITimedMissionItem(TimeBasedQuestType kind) : kind_(kind) {}

  private:
    bool InProgress() const;
    const char* StatusPrefix() const;
    TimeBasedQuestType kind_;
    std::shared_ptr<TimeBasedQuest> record_;
};

class UIAllianceQuestItem final : public UITimedMissionItem {
  public:
    UIAllianceQuestItem() : UITimedMissionItem(TimeBasedQuestType::Alliance) {}
};
class UIDailyQuestItem final : public UITimedMissionItem {
  public:
    UIDailyQuestItem() : UITimedMissionItem(TimeBasedQuestType::Daily) {}
};
class UIVipQuestItem final : public UITimedMissionItem {
  public:
    UIVipQuestItem() : UITimedMissionItem(TimeBasedQuestType::VIP) {}
};

// Gives a new row its parts (title, bullet, start with its label, collect, reward grid).
void BuildTimedMissionParts(UITimedMissionItem& row);

// A row of the kind's class under `parent`, with its parts.
template <typename Row>
Row* BuildTimedMissionItem(SceneObject& parent, const std::string& name) {
    SceneObject* object = SceneObject::Create(name, &parent);
    Row* row = object->AddComponent<Row>();
    BuildTimedMissionParts(*row);
    return row;
}

}  // namespace bluegray
