// The rules of the details panel's rows, kept apart from their widgets so that tables can check them:
// a milestone row's title, progress line, bar fraction and look by claim state, its login countdown
// and claim scope; a task row's progress line, looks, points cell and where its go button leads;
// a cross-promotion task's looks and the link its start returns.
//
// Points of attention:
// - A milestone of a castle level ("permanent") fills its bar from the previous milestone's level
//   (`lastPrizeReq`, 0 for the first milestone) to its own; two milestones of the same level give a
//   full or an empty bar instead of a division by zero.
// - A milestone that needs no points counts as reached: its bar is full.
// - A task link is taken only when it is an https address with a host; anything else opens nothing.
// Stateless; main thread only (the texts read the localisation service).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/state/game_event.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/tasks_event_task.hpp"
#include "platform/clock/clock.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
class GameEventExternalTask;
}

namespace bluegray::event_rows {

// ---- milestone rows

// Event-pass events: a solo grind event, or a battle pass.
bool IsEventPass(const GameEvent& event);
// The milestone's text for the row numbered `id` (from 1) that needs `pointsNeeded`.
std::string MilestoneTitle(const GameEvent& event, std::int32_t id, std::int64_t pointsNeeded);
// "Progress: <b>42.5%</b>": the percentage cut (not rounded) to one decimal.
std::string PercentLine(std::int64_t points, std::int64_t pointsNeeded);
// The line of a settled look: empty for login and welcome-back events, else 100 %.
std::string FullLine(const GameEvent& event);
// The bar's fraction of an unsettled milestone: `points` is the part's points (not yet capped),
// `castleLevel` the castle's level and `lastPrizeReq` the previous milestone's points needed.
float MilestoneProgress(const GameEvent& event, std::int64_t points, std::int64_t pointsNeeded,
                        bool available, std::int32_t castleLevel, std::int64_t lastPrizeReq);
// The progress line is hidden for castle-level and monster-progress milestones.
bool ShowsProgressLine(const GameEvent& event);

// The look a prize state gives the row.
enum class MilestoneLook { Unavailable, Available, Claimed, AvailableAgain, PartiallyClaimed };
MilestoneLook LookOf(GameEventPrize::ClaimedStatus claimed, bool hasEventPass);
// The row's ClaimedStatus for that look.
GameEventPrize::ClaimedStatus RowStatusOf(MilestoneLook look);

// Login milestones count days from the event's start: the days left at `now` (fractional).
double LoginDaysLeft(std::int64_t pointsNeeded, Clock::TimePoint start, Clock::TimePoint now);
// The login line for `daysLeft` >= 1: "Wait <b>n</b> days".
std::string LoginWaitLine(std::int64_t pointsNeeded, std::int64_t points);

// The "kvkScope" of a claim: "alliance" or "user" on the kingdom-versus-kingdom and super-wonder
// scopes, empty elsewhere.
std::string ClaimScope(const GameEvent& event, const GameEventPrize& prize);
// The rewards a claim's toast lists.
JsonArray RewardsOnClaim(const GameEventPrize& prize, bool hasEventPass, bool wasPartiallyClaimed);

// ---- task rows

// "Progress: 3 / 10" (short numbers against HowMany when TimesAmount is below 1).
std::string TaskProgressLine(const TasksEventTask& task);

struct TaskLook {
    float alpha = 1;
    bool claimShown = false;
    bool goShown = false;
    bool claimedMark = false;
};
TaskLook TaskLookOf(TasksEventTask::Status status);

// The event points cell of a task's rewards.
struct PointsCell {
    std::string title;
    std::string icon;
};
PointsCell TaskPointsCell(const GameEvent& event);

// Where a task's go button takes the player.
enum class GoRoute {
    CityView,
    QuestGuide,
    Tavern,
    BlackMarket,
    DailyTasks,
    AllianceGifts,
    AllianceHelp,
    AllianceResearch,
    AllianceEntry,
    Stay,
};
GoRoute GoRouteOf(const TasksEventTask& task, bool inAlliance);
std::string_view GoRouteName(GoRoute route);

// ---- cross-promotion rows

// The external task's status values.
enum class ExternalStatus : std::int32_t { NotStarted = 0, Active = 1, Completed = 2, Collected = 3 };
struct ExternalTaskView {
    ExternalStatus status = ExternalStatus::NotStarted;
    std::string title;
    std::int32_t progress = 0;
    std::int32_t times = 0;
    JsonArray items;
};
// The fields the row reads of an external task's entry ("title", "progress", "status",
// "requirement"."times", "items"); bad values are logged and defaulted.
ExternalTaskView ReadExternalTask(const JsonNode& json);
// The same of a task record.
ExternalTaskView ExternalTaskViewOf(const GameEventExternalTask& task);
TaskLook ExternalLookOf(ExternalStatus status);
std::string ExternalProgressLine(const ExternalTaskView& task);
// The setting of the hosts a task's link may lead to (comma-separated; default: the product
// website's host).
inline constexpr const char* TaskLinkHostsKey = "taskLinkHosts";
// The task's link when `value` is an https address on an allowed host; none otherwise (logged).
std::optional<std::string> TaskLink(const JsonNode* value);

}  // namespace bluegray::event_rows
