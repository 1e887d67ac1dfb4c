// The days of a five-day tasks event: day starts at midnight UTC of the start's date plus the day,
// unlocked strictly after; the countdown's text; the locked day's preview summed per item.
#include "events/variants/tasks/tasks_event_days.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "model/state/tasks_event_task.hpp"

namespace bluegray {
namespace {

using namespace std::chrono;

// Builds a UTC time in December 2026. The sum is counted in seconds, so it is cast to the clock's
// own tick before it can be compared with event dates.
Clock::TimePoint TasksAt(int day, int hour, int minute = 0, int second = 0) {
    const auto date = sys_days{year{2026} / December / day};
    return time_point_cast<Clock::Ticks>(date + hours(hour) + minutes(minute) + seconds(second));
}

TEST(TasksEventDays, DaysStartAtMidnightUtcAndUnlockStrictlyAfter) {
    GameEvent event;
    event.StartDate = TasksAt(10, 15);
    event.FinishDate = TasksAt(15, 15);
    // The event starts at 15:00 on the 10th, but its first day counts from 00:00 of that date,
    // before the event itself has begun.
    EXPECT_EQ(tasks_event::DayStart(event, 1), TasksAt(10, 0));
    EXPECT_EQ(tasks_event::DayStart(event, 2), TasksAt(11, 0)) << "the next midnight, not 24 hours on";
    struct Case {
        Clock::TimePoint now;
        std::int32_t day;
        bool unlocked;
    };
    // Day 2 starts on the 11th at 00:00: at that very moment it is still locked, and one second
    // later it is open.
    const Case cases[] = {
        {TasksAt(10, 16), 1, true},      {TasksAt(10, 23, 59, 59), 2, false}, {TasksAt(11, 0), 2, false},
        {TasksAt(11, 0, 0, 1), 2, true}, {TasksAt(12, 12), 3, true},          {TasksAt(12, 12), 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tasks_event::IsDayUnlocked(event, c.day, c.now), c.unlocked) << c.day;
    EXPECT_EQ(tasks_event::FindLatestUnlockedDay(event, TasksAt(12, 12)), 3);
}

TEST(TasksEventDays, CountdownTexts) {
    // The text runs one second behind the value: 61 seconds show as one minute, and 1 second shows
    // as nothing.
    EXPECT_EQ(tasks_event::CountdownText(61), "01:00");
    EXPECT_EQ(tasks_event::CountdownText(1), "") << "one second left shows nothing";
    EXPECT_EQ(tasks_event::CountdownText(0), "");
}

TEST(TasksEventDays, ALockedDaysPreviewSumsItsRewardsPerItem) {
    GameEvent event;
    for (
        const char* task :
        {R"({"id": 1, "day": 3, "points": 25, "rewards": {"items": [{"id": "1001", "amount": 5}]}})",
         R"({"id": 2, "day": 3, "points": 25, "rewards": {"items": [{"id": "1001", "amount": 5}, {"id": 7, "amount": 1}]}})",
         R"({"id": 3, "day": 2, "points": 90, "rewards": {"items": [{"id": "1001", "amount": 9}]}})"})
        event.TasksEventTasks.push_back(std::make_shared<TasksEventTask>(boost::json::parse(task)));
    // Only day 3 counts: 25 + 25 points, and 5 + 5 of item 1001. The 90 points and 9 items belong
    // to day 2. The numeric id 7 is reported as the text "7", and items keep the order in which
    // they first appear.
    const tasks_event::DayPreview preview = tasks_event::LockedPreview(event, 3);
    EXPECT_EQ(preview.points, 50);
    ASSERT_EQ(preview.rewards.size(), 2u);
    EXPECT_EQ(preview.rewards[0], (std::pair<std::string, std::int64_t>{"1001", 10}));
    EXPECT_EQ(preview.rewards[1], (std::pair<std::string, std::int64_t>{"7", 1}));
    EXPECT_EQ(tasks_event::LockedPreview(event, 5).points, 0);
}

TEST(TasksEventDays, HeaderSpritesByThemeAndTheWelcomeBackVariant) {
    GameEvent event;
    event.EventTheme = EventTheme::Christmas;
    const tasks_event::HeaderSprites themed = tasks_event::HeaderSpritesOf(event);
    EXPECT_EQ(themed.fullBackground, "tasks-christmas-full-event");
    EXPECT_EQ(themed.eventIcon, "tasksEventChristmas");
    EXPECT_EQ(themed.tokenIcon, "tasks-event-christmas-token");
    event.AdditionalInfo = std::string(GameEvent::Keys::WelcomeBackEvent);
    // The theme is still Christmas here, so the welcome-back mark outranks it for the token icon.
    EXPECT_EQ(tasks_event::HeaderSpritesOf(event).tokenIcon, "returning-player-activity-points");
}

}  // namespace
}  // namespace bluegray
