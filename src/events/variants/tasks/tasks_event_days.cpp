/*
 * Works out which days of a tasks event are open and boils its task list down to per-day counts
 * and totals, and its theme to sprite names. The day tests rest on DayStart and take the time from
 * the caller; the task functions pick out one day's tasks and skip null entries. Nothing is kept
 * between calls.
 */
#include "events/variants/tasks/tasks_event_days.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "events/ui/event_listing_rules.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/tasks_event_task.hpp"

namespace bluegray::tasks_event {

namespace tj = tolerant_json;

Clock::TimePoint DayStart(const GameEvent& event, std::int32_t day) {
    // Day numbers begin at 1. For a start on the 3rd at 15:00, day 1 begins on the 3rd at 00:00
    // and day 3 on the 5th at 00:00.
    const auto midnight = std::chrono::floor<std::chrono::days>(event.StartDate);
    return std::chrono::time_point_cast<Clock::Ticks>(midnight + std::chrono::days(day - 1));
}

bool IsDayUnlocked(const GameEvent& event, std::int32_t day, Clock::TimePoint now) {
    return now > DayStart(event, day);
}

std::int32_t FindLatestUnlockedDay(const GameEvent& event, Clock::TimePoint now) {
    // An announced event may start on a later date, where the loop below would find no day and
    // give 0.
    if (event.State() == BasicEvent::EventState::Announced) return 1;
    std::int32_t latest = 0;
    for (std::int32_t day = 1; day <= kDays; ++day)
        if (IsDayUnlocked(event, day, now)) latest = day;
    return latest;
}

std::string CountdownText(std::int64_t secondsLeft) {
    // The time left less the second under way, as the countdown ticks each second.
    return secondsLeft - 1 > 0 ? Utils::FormatTime(static_cast<double>(secondsLeft - 1)) : std::string();
}

std::int32_t ClaimableTasks(const GameEvent& event, std::int32_t day) {
    std::int32_t count = 0;
    for (const auto& task : event.TasksEventTasks)
        if (task && task->m_Day == day && task->IsAvailableForCollect()) ++count;
    return count;
}

HeaderSprites HeaderSpritesOf(const GameEvent& event) {
    if (event.AdditionalInfo == GameEvent::Keys::WelcomeBackEvent)
        return {"returning-players-full-event", "returning-player-event-icon",
                "returning-player-activity-points"};
    const std::string theme = event_listing::ThemeName(event.EventTheme);
    std::string lower = theme;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // A theme name of "Winter" gives "tasks-winter-full-event", "tasksEventWinter" and
    // "tasks-event-winter-token"; only the icon keeps the capitals.
    return {"tasks-" + lower + "-full-event", "tasksEvent" + theme, "tasks-event-" + lower + "-token"};
}

DayPreview LockedPreview(const GameEvent& event, std::int32_t day) {
    DayPreview preview;
    for (const auto& task : event.TasksEventTasks) {
        if (!task || task->m_Day != day) continue;
        preview.points += task->m_Points;
        for (const JsonNode& item : task->Items) {
            std::string id = tj::Text(tj::Member(item, "id"));
            // An id that does not read as text is read as a number and written out in decimal, so
            // entries of either form can share one key.
            if (id.empty()) id = std::to_string(tj::Int(tj::Member(item, "id"), "task reward id"));
            const std::int64_t amount = tj::Int(tj::Member(item, "amount"), "task reward amount");
            auto found = std::find_if(preview.rewards.begin(), preview.rewards.end(),
                                      [&id](const auto& entry) { return entry.first == id; });
            if (found == preview.rewards.end()) {
                preview.rewards.emplace_back(id, amount);
            } else {
                // Amounts of 5 and 3 for the same id, even from different tasks of the day, end up
                // as one entry of 8.
                found->second += amount;
            }
        }
    }
    return preview;
}

}  // namespace bluegray::tasks_event
