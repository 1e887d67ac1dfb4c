// The bingo board of a bingo tasks event in the event details: fifteen task cells in five rows of
// three, a chest beside each row, under each column and a final one. The server decides every
// task's progress and completion, chests included; the board shows each task's state, opens a
// tooltip with its title and rewards, and claims completed ones.
//
// Points of attention:
// - A task with a row and a column from 1 goes to the cell "R<row>C<column>"; any other task is a
//   chest task: "FinalChest" for CompleteAll, "R<what>" for CompleteRow, "C<what>" for
//   CompleteColumn. A task with no cell on the board is not shown.
// - Only a claim answered 200 collects the task (then the board refills on the claimed-rewards
//   event and the rewards toast shows); a refusal leaves it as it was, and a task cell shows its
//   button again.
// - Catalogue names reach the toast as plain text.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class DomainContext;

class Button;
class GameEvent;
class GameEventComponent;
class Image;
class SceneObject;
class TasksEventTask;
class Text;

// What the two kinds of cells share: the task, its event, the tooltip and the claim.
class UIComponentBingoCell : public Component {
  public:
    Weak<Button> _button;
    Weak<SceneObject> _redDot;

    // Opens the tooltip of the task's title and rewards when asked (and the cell cannot be
    // collected); prepares it either way.
    void ShowTooltip(bool showTooltip);
    void LogMetrics();
    void CollectTaskReward();

    const std::shared_ptr<TasksEventTask>& Task() const { return _task; }
    bool CanCollect() const { return _canCollect; }
    bool ClaimInFlight() const { return _claim.IsRunning(); }

    // The rewards toast's lines, one per sprite (the first line of a sprite stands): the name alone
    // below two, else the amount, the separator (" x " for a resource, whose name is cut at its
    // first blank, "x" otherwise) and the name.
    static std::vector<std::pair<std::string, std::string>> RewardLines(const JsonArray& items);

  protected:
    void Bind(std::shared_ptr<GameEvent> gameEvent, std::shared_ptr<TasksEventTask> task,
              const Weak<SceneObject>& tooltipStyle);
    virtual bool IsChest() const = 0;
    virtual Routine ClaimRewardAsync(std::int32_t eventId, std::int32_t taskId) = 0;
    // A claim answered 200: the task collected, the board refilled, the toast.
    void AfterCollected();
    void OnTap();

    std::shared_ptr<TasksEventTask> _task;
    std::shared_ptr<GameEvent> _gameEvent;
    Weak<SceneObject> _tooltipStyle;
    bool _canCollect = false;
    RoutineHandle _claim;
};

class UIComponentBingoTask final : public UIComponentBingoCell {
  public:
    Weak<Image> _icon;

    void SetTask(std::shared_ptr<GameEvent> gameEvent, std::shared_ptr<TasksEventTask> task,
                 const Weak<SceneObject>& tooltipStyle);
    // "bingo_icon_" + the icon key of the task's requirement type.
    std::string GetBingoTaskIconString() const;
    static std::string IconKey(std::string_view requirementType);

  protected:
    bool IsChest() const override { return false; }
    Routine ClaimRewardAsync(std::int32_t eventId, std::int32_t taskId) override;
};

class UIComponentBingoChest final : public UIComponentBingoCell {
  public:
    Weak<Image> _image;
    Weak<SceneObject> _glow, _checkmark;

    void SetChest(std::shared_ptr<GameEvent> gameEvent, std::shared_ptr<TasksEventTask> task,
                  const Weak<SceneObject>& tooltipStyle);

  protected:
    bool IsChest() const override { return true; }
    Routine ClaimRewardAsync(std::int32_t eventId, std::int32_t taskId) override;
};

class UIComponentBingoEvent final : public Component {
  public:
    // The cells' names: "R1C1".."R5C3" (1..15) and "R1".."R5", "C1".."C3", "FinalChest" (0..8).
    static constexpr std::int32_t kRows = 5;
    static constexpr std::int32_t kColumns = 3;

    Weak<Text> _description;
    Weak<Image> _eventBgImage;
    Weak<SceneObject> _tooltipStyle;
    std::map<std::string, Weak<UIComponentBingoTask>> _bingoTaskDisplay;
    std::map<std::string, Weak<UIComponentBingoChest>> _bingoChestDisplay;

    void Set(std::shared_ptr<GameEvent> gameEvent, const GameEventComponent* gameEventComponent);
    void SetTasks();

    // The cell a task belongs to: a task cell's name, a chest's name, or none.
    static std::optional<std::string> TaskCellName(const TasksEventTask& task);
    static std::optional<std::string> ChestCellName(const TasksEventTask& task);

    UIComponentBingoTask* TaskAt(const std::string& name) const;
    UIComponentBingoChest* ChestAt(const std::string& name) const;

    // The board under the bingo row of the details panel.
    static UIComponentBingoEvent* Build(SceneObject& row);
    // The details panel's bingo hook.
    static void InstallHook(DomainContext& context);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<GameEvent> _gameEvent;
    const GameEventComponent* _gameEventComponent = nullptr;
    Subscription _points, _claimed;
};

}  // namespace bluegray
