// What the missions window and its daily-task chests show, worked out from the quest lists alone:
// the rows of a tab in order (headers included), the tab badges, the footer countdown, the daily
// task titles, the chests' states and the lines of a chest's reward toast. No scene is touched, so
// each rule is tested on its own. Main thread only (the texts read the localisation service).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/state/quest_records.hpp"
#include "platform/clock/clock.hpp"
#include "ui/ports/quests_port.hpp"

namespace bluegray::missions {

// At most this many town quests of one category are listed.
inline constexpr std::size_t kTownQuestsPerCategory = 5;

// One row of a redraw: a header (its text) or one quest, task or mission.
struct Row {
    enum class Kind { Header, Town, DailyTask, TimeBased };
    Kind kind = Kind::Header;
    std::string header;
    std::shared_ptr<CityQuest> town;
    std::shared_ptr<DailyTask> task;
    std::shared_ptr<TimeBasedQuest> mission;
};

// The town tab: the completed quests without a header, then a header per category (shown even
// when the category is empty) and its quests, each category cut at five in list order.
std::vector<Row> TownRows(const std::vector<std::shared_ptr<CityQuest>>& quests);
// The quest, task or mission rows of the list, in order (headers are not counted).
std::size_t CountedRows(const std::vector<Row>& rows);

bool IsTimeBased(MissionsTab tab);
// The mission kind of a timed tab (Daily for any other tab).
TimeBasedQuestType KindOf(MissionsTab tab);
// "town", "dailyTasks", "commander", "alliance", "vip": the "tapMissionsType" metric's value.
std::string TabMetricName(MissionsTab tab);
// "NoAvailableMissionsCommander", "...Alliance", "...Vip".
std::string NoMissionsTerm(MissionsTab tab);

// The daily tasks' badge: collectable tasks plus chests reached and not yet opened.
int DailyTasksBadgeCount(const std::vector<std::shared_ptr<DailyTask>>& tasks,
                         const std::vector<std::shared_ptr<DailyTaskThreshold>>& thresholds);
// A badge's text: the count, or "99+" from 100 on.
std::string BadgeText(int count);

// Whole seconds from the device's local `now` to the next local midnight.
int SecondsToLocalMidnight(Clock::LocalTimePoint now);
// Whole seconds from `now` to `refresh`; negative once passed.
int SecondsUntil(Clock::TimePoint now, Clock::TimePoint refresh);
// The footer: empty below one second, else the prefix without its "{TIME}", a line break and the
// time left.
std::string FooterText(const std::string& prefix, int secondsUntilRefresh);

// "<title> (<progress>/<required>)", both numbers short ("12.5k").
std::string DailyTaskTitle(const DailyTask& task);

// Whether the current VIP level names the benefit (for example "autoCompleteDailyQuests").
bool VipLevelHas(const std::string& benefit);
// The benefit that lets the tab's missions be collected all at once.
std::string AutoCompleteBenefit(TimeBasedQuestType kind);

// ---- the daily-task chests

// The bar's fill: the points over 100, at most 1.
float BarValue(std::uint32_t points);
struct ChestLook {
    bool canBeCollected = false;  // the points reach the threshold
    bool canCollect = false;      // reached and not yet opened
    std::string sprite;           // "dailytask_threshold_40", "_open" once opened
    float alpha = 1;
};
ChestLook LookOfChest(std::int32_t threshold, std::uint32_t points, bool collected);
// The tooltip's title: the collected text, or the threshold in its term.
std::string ChestTooltipTitle(bool collected, std::int32_t threshold);
// One line of the chest's reward toast: the name alone below 2; a resource shows " x " and the
// first word of its name, any other item "x" and its full name.
std::string ToastLine(std::int32_t amount, const std::string& name, bool isResource);

}  // namespace bluegray::missions
