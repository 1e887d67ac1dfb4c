// The task row of an event's details panel, for two kinds of task: a tasks event's task (its text,
// progress, reward items with a cell for the event points it gives, the claim button once it is
// completed and a go button that takes the player where the task is done), and a cross-promotion
// event's external task (its title, progress, rewards, a go button that starts it on the server and
// opens the link the server returns, and the claim button once it is completed).
//
// Points of attention:
// - Only code 200 claims or starts a task; a task claim with any other code shows the task's look
//   again (a completed task keeps its claim button), an external start or claim shows the error toast.
// - A returned link opens only when it is an https address; anything else is logged and dropped.
// - Each row disables only its own claim button while its claim is in flight.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/ui/event_row_rules.hpp"
#include "foundation/engine/process_hook.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class CanvasGroup;
class GameEventExternalTask;
class SceneObject;
class Text;

class UIEventRequirementTaskListing final : public Component {
  public:
    Weak<Text> _title, _progress, _goButtonGuideMeText;
    Weak<SceneObject> _taskRewardsHolder, _claimedStatus, _border;
    Weak<Button> _button, _goButton;
    Weak<CanvasGroup> _canvasGroup;
    Weak<SceneObject> Border;
    TasksEventTask::Status ClaimedStatus = TasksEventTask::Status::Unavailable;

    // Where a go button leads; the row's default opens each place as the game does. Tests replace
    // it to record the route.
    using GoHandler = std::function<void(event_rows::GoRoute route, const TasksEventTask& task)>;
    // What a task's go button does instead of its route (a test's hook); empty: the route.
    static inline ProcessHook<GoHandler> GoHandlers{"UIEventRequirementTaskListing::GoHandlers"};
    static void Go(event_rows::GoRoute route, const TasksEventTask& task);

    const std::shared_ptr<TasksEventTask>& CurrentTask() const { return _task; }
    const std::shared_ptr<GameEventExternalTask>& ExternalTask() const { return _externalTask; }
    event_rows::ExternalStatus ExternalStatus() const { return _external.status; }
    std::int32_t CellCount() const { return static_cast<std::int32_t>(_instantiatedTaskPrizes.size()); }

    void Set(std::shared_ptr<TasksEventTask> task, std::shared_ptr<GameEvent> gameEvent);
    void Set(std::shared_ptr<GameEventExternalTask> externalTask, std::shared_ptr<GameEvent> gameEvent,
             bool isLast);

    void OnClaimClick();
    void OnGoClick();
    void OnExternalClaimClick();
    void OnExternalGoClick();

    // A row (1000 x 230).
    static UIEventRequirementTaskListing* Build(SceneObject& parent);

  private:
    void ApplyLook(const event_rows::TaskLook& look);
    void ChangeTaskPrizeClaimedStatus();
    void DisplayRewards(const JsonArray& items, bool withPoints);
    void SetExternalTaskStatus();
    void Punch(std::function<void()> then);
    Routine IClaimReward(std::int32_t eventId, std::int32_t taskId);
    Routine IExternalGo(std::int32_t eventId, std::int32_t taskId);
    Routine IExternalClaim(std::int32_t eventId, std::int32_t taskId);

    std::shared_ptr<TasksEventTask> _task;
    std::shared_ptr<GameEventExternalTask> _externalTask;
    event_rows::ExternalTaskView _external;
    std::shared_ptr<GameEvent> _gameEvent;
    std::vector<SceneObject*> _instantiatedTaskPrizes;
};

}  // namespace bluegray
