/*
 * Turns event, prize and task records into what a details row shows: text, bar fraction, look,
 * claim scope, go route or link. The functions keep no state of their own; the wording comes from
 * the localisation terms, and the theme and the allowed link hosts are read at the time of the
 * call. For a milestone, the claim state goes through LookOf, and RowStatusOf turns that look back
 * into a claim state for the row. Cross-promotion tasks arrive as JSON or as a record, and both
 * become one ExternalTaskView that the look and progress functions read.
 */
#include "events/ui/event_row_rules.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "events/special_event_handler.hpp"
#include "events/ui/event_listing_rules.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/client_context.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/game_event_external_task.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/net/web_address.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::event_rows {
namespace {

namespace tj = tolerant_json;
using Claim = GameEventPrize::ClaimedStatus;
using ServerType = BasicEvent::EventServerType;
using TaskType = TasksEventTask::EventTaskType;

// Replaces each occurrence of the key, and returns the text unchanged when the key is absent. The
// key must not be empty, since an empty one is found at every position.
std::string RowsReplaced(std::string text, std::string_view key, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains the key is not
    // expanded again and the loop ends.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

std::string RowsBold(const std::string& text) {
    return "<b>" + text + "</b>";
}

// Groups the two kinds whose milestones count days, for the title and the settled line.
// MilestoneProgress does not use it, because there only WelcomeBack departs from the plain
// fraction.
bool IsLoginLike(const GameEvent& event) {
    return event.Type == ServerType::Login || event.Type == ServerType::WelcomeBack;
}

}  // namespace

// A grind event counts only in the user scope; a battle pass counts in any scope.
bool IsEventPass(const GameEvent& event) {
    return (event.Type == ServerType::Grind && event.GameEventScope == GameEvent::EventScope::UserEvent) ||
           event.Type == ServerType::BattlePass;
}

// What pointsNeeded means depends on the kind: a castle level for Permanent, a monster level for
// MonsterProgress, days for the login kinds, points otherwise. Only Grind shows the row number
// instead.
std::string MilestoneTitle(const GameEvent& event, std::int32_t id, std::int64_t pointsNeeded) {
    const std::string needed = Utils::FormatNumber(pointsNeeded);
    if (event.Type == ServerType::Grind)
        return texts::Term("Level") + " " + RowsBold(Utils::FormatNumber(id));
    if (event.Type == ServerType::Permanent)
        return RowsReplaced(texts::Term("UpgradeFortToLevel"), "{LEVEL}", RowsBold(needed));
    // Days are stored from zero and shown from one: a milestone that needs 0 is titled with 1, one
    // that needs 6 with 7.
    if (IsLoginLike(event))
        return RowsReplaced(texts::Term("EventMilestone"), "{VALUE}",
                            RowsBold(Utils::FormatNumber(pointsNeeded + 1)));
    if (event.Type == ServerType::MonsterProgress) {
        std::string text = RowsReplaced(texts::Term("DefeatMonsterLevel"), "{LEVEL}", RowsBold(needed));
        return RowsReplaced(
            text, "{MONSTER}",
            SpecialEventHandler::GetMonsterNameByLevel(static_cast<std::int32_t>(pointsNeeded),
                                                       SpecialEventHandler::CurrentTheme(), false));
    }
    return RowsReplaced(texts::Term("EventGainPoints"), "{POINTS}", RowsBold(needed));
}

// Points are not capped here, so 150 of 100 reads 150%. With nothing needed the line reads 100%.
std::string PercentLine(std::int64_t points, std::int64_t pointsNeeded) {
    const double percent =
        pointsNeeded > 0 ? static_cast<double>(points) * 100.0 / static_cast<double>(pointsNeeded) : 100.0;
    // Cutting keeps an unfinished milestone from reading 100%: 9999 of 10000 is 99.99, times ten
    // and floored 999, shown as 99.9.
    const double cut = std::floor(percent * 10.0) / 10.0;
    char number[32];
    // A whole value drops its decimal, so 1 of 2 reads 50% and not 50.0%.
    if (cut == std::floor(cut))
        std::snprintf(number, sizeof number, "%.0f", cut);
    else
        std::snprintf(number, sizeof number, "%.1f", cut);
    return texts::Term("DailyTasksProgress") + ": " + RowsBold(std::string(number) + "%");
}

std::string FullLine(const GameEvent& event) {
    if (IsLoginLike(event)) return {};
    return texts::Term("DailyTasksProgress") + ": " + RowsBold("100%");
}

float MilestoneProgress(const GameEvent& event, std::int64_t points, std::int64_t pointsNeeded,
                        bool available, std::int32_t castleLevel, std::int64_t lastPrizeReq) {
    // The cap keeps the plain fraction from passing a full bar; the castle-level branch below
    // works from castleLevel and ignores it.
    const std::int64_t capped = std::min(points, pointsNeeded);
    float progress = pointsNeeded > 0 ? static_cast<float>(capped) / static_cast<float>(pointsNeeded) : 1.0f;
    if (event.Type == ServerType::Permanent) {
        if (available) return 1;
        // With the previous milestone at level 6, this one at 10 and the castle at 8, the span is
        // 4 and 2 levels are missing, so the bar stands at 1 - 2/4 = 0.5.
        const std::int64_t span = pointsNeeded - lastPrizeReq;
        if (span <= 0) return castleLevel >= pointsNeeded ? 1.0f : 0.0f;
        return 1.0f - static_cast<float>(pointsNeeded - castleLevel) / static_cast<float>(span);
    }
    // A welcome-back bar is all or nothing: 2 of 3 days still gives an empty bar.
    if (event.Type == ServerType::WelcomeBack) return capped < pointsNeeded ? 0.0f : 1.0f;
    return progress;
}

bool ShowsProgressLine(const GameEvent& event) {
    return event.Type != ServerType::Permanent && event.Type != ServerType::MonsterProgress;
}

// A partly claimed prize becomes claimable again once the player holds the event pass; without the
// pass it stays partly claimed.
MilestoneLook LookOf(GameEventPrize::ClaimedStatus claimed, bool hasEventPass) {
    switch (claimed) {
        case Claim::Unavailable:
            return MilestoneLook::Unavailable;
        case Claim::Available:
            return MilestoneLook::Available;
        case Claim::Claimed:
            return MilestoneLook::Claimed;
        case Claim::PartiallyClaimed:
            return hasEventPass ? MilestoneLook::AvailableAgain : MilestoneLook::PartiallyClaimed;
    }
    return MilestoneLook::Unavailable;
}

// Not an exact inverse of LookOf: a PartiallyClaimed prize seen with the pass becomes
// AvailableAgain there and comes back from here as Available.
GameEventPrize::ClaimedStatus RowStatusOf(MilestoneLook look) {
    switch (look) {
        case MilestoneLook::Unavailable:
            return Claim::Unavailable;
        case MilestoneLook::Available:
        case MilestoneLook::AvailableAgain:
            return Claim::Available;
        case MilestoneLook::Claimed:
            return Claim::Claimed;
        case MilestoneLook::PartiallyClaimed:
            return Claim::PartiallyClaimed;
    }
    return Claim::Unavailable;
}

// The result is fractional and turns negative once the day has passed: 3 needed and a start 36
// hours ago leaves 1.5.
double LoginDaysLeft(std::int64_t pointsNeeded, Clock::TimePoint start, Clock::TimePoint now) {
    const double days = std::chrono::duration<double>(now - start).count() / 86400.0;
    return static_cast<double>(pointsNeeded) - days;
}

// Counts in whole points, unlike the fractional LoginDaysLeft: 5 needed with 2 reached shows 3.
std::string LoginWaitLine(std::int64_t pointsNeeded, std::int64_t points) {
    return RowsReplaced(texts::Term("EventWaitButton"), "{AMOUNT}",
                        RowsBold(Utils::FormatNumber(pointsNeeded - points)));
}

std::string ClaimScope(const GameEvent& event, const GameEventPrize& prize) {
    using Scope = GameEvent::EventScope;
    if (event.GameEventScope == Scope::KVKEvent || event.GameEventScope == Scope::SuperWonder)
        return prize.IsAlliancePrize ? "alliance" : "user";
    return {};
}

// With 2 normal and 3 pass items, a claim without the pass lists 2, a first claim with it lists 5,
// and a claim after a partial one lists only the 3 pass items, as the normal ones were taken
// before.
JsonArray RewardsOnClaim(const GameEventPrize& prize, bool hasEventPass, bool wasPartiallyClaimed) {
    if (prize.SeasonPassItems.empty() || !hasEventPass) return prize.Items;
    if (wasPartiallyClaimed) return prize.SeasonPassItems;
    JsonArray all = prize.Items;
    for (const JsonNode& item : prize.SeasonPassItems) all.push_back(item);
    return all;
}

// ---- task rows

std::string TaskProgressLine(const TasksEventTask& task) {
    const std::string label = texts::Term("DailyTasksProgress");
    // Without a repeat count the target is the amount in HowMany, shortened by FormatNumberKilo;
    // with one, both numbers are written in full.
    if (task.TimesAmount < 1)
        return label + ": " + Utils::FormatNumberKilo(static_cast<std::int64_t>(task.Progress)) + " / " +
               Utils::FormatNumberKilo(static_cast<std::int64_t>(task.HowMany));
    return label + ": " + std::to_string(task.Progress) + " / " + std::to_string(task.TimesAmount);
}

// The braces fill TaskLook by position (alpha, claimShown, goShown, claimedMark), so reordering
// its fields would silently change these looks.
TaskLook TaskLookOf(TasksEventTask::Status status) {
    using S = TasksEventTask::Status;
    switch (status) {
        case S::Completed:
            return {1, true, false, false};
        case S::Collected:
            return {0.6f, false, false, true};
        // An unavailable task looks the same as an active one and keeps its go button.
        case S::Active:
        case S::Unavailable:
            break;
    }
    return {1, false, true, false};
}

PointsCell TaskPointsCell(const GameEvent& event) {
    // The welcome-back case is told by AdditionalInfo, not by Type, and is tested first because
    // its title and icon take no theme.
    if (event.AdditionalInfo == GameEvent::Keys::WelcomeBackEvent)
        return {texts::Term("ReturnTasksEventPointsTitle"), "returning-player-activity-points"};
    // The generic theme adds no suffix to the title term, while the icon name below includes the
    // theme's lower-case name in every case.
    const std::string theme =
        event.EventTheme == EventTheme::Generic ? std::string() : event_listing::ThemeName(event.EventTheme);
    return {texts::Term("FiveDayTasksEventPointsTitle" + theme),
            "tasks-event-" + event_listing::ThemeLower(event.EventTheme) + "-token"};
}

// Tasks done inside an alliance lead to the alliance entry while the player has none. Kinds
// without a case of their own open the city view.
GoRoute GoRouteOf(const TasksEventTask& task, bool inAlliance) {
    switch (task.TasksEventTaskType) {
        case TaskType::Train:
        case TaskType::Build:
        case TaskType::Research:
        case TaskType::Gather:
        case TaskType::UseStamina:
        case TaskType::Destroy:
            return GoRoute::QuestGuide;
        case TaskType::LootCrate:
            return GoRoute::Tavern;
        case TaskType::BlackMarket:
            return GoRoute::BlackMarket;
        case TaskType::DailyTask:
            return GoRoute::DailyTasks;
        case TaskType::Collect:
            return inAlliance ? GoRoute::AllianceGifts : GoRoute::AllianceEntry;
        case TaskType::Help:
            return inAlliance ? GoRoute::AllianceHelp : GoRoute::AllianceEntry;
        case TaskType::DonateAllianceResearch:
            return inAlliance ? GoRoute::AllianceResearch : GoRoute::AllianceEntry;
        case TaskType::Miscellaneous:
            // Only the joinAlliance requirement leads anywhere, and it does so without looking at
            // inAlliance; a missing requirement counts as empty and stays.
            return task.TaskQuestRequirements.What.value_or("") == "joinAlliance" ? GoRoute::AllianceEntry
                                                                                  : GoRoute::Stay;
        default:
            return GoRoute::CityView;
    }
}

std::string_view GoRouteName(GoRoute route) {
    switch (route) {
        case GoRoute::CityView:
            return "city view";
        case GoRoute::QuestGuide:
            return "quest guide";
        case GoRoute::Tavern:
            return "tavern";
        case GoRoute::BlackMarket:
            return "black market";
        case GoRoute::DailyTasks:
            return "daily tasks";
        case GoRoute::AllianceGifts:
            return "alliance gifts";
        case GoRoute::AllianceHelp:
            return "alliance help";
        case GoRoute::AllianceResearch:
            return "alliance research";
        case GoRoute::AllianceEntry:
            return "alliance entry";
        case GoRoute::Stay:
            return "stay";
    }
    return "stay";
}

// ---- cross-promotion rows

ExternalTaskView ReadExternalTask(const JsonNode& json) {
    ExternalTaskView task;
    task.title = tj::Text(tj::Member(json, "title"));
    task.progress = tj::Int(tj::Member(json, "progress"), "external task progress");
    task.times = tj::Int(tj::Member(tj::Member(json, "requirement"), "times"), "external task times");
    const JsonNode* status = tj::Member(json, "status");
    // The status may come as a name or as a number. An unknown name keeps the default NotStarted.
    if (status != nullptr && status->is_string()) {
        const std::string name = tj::Text(status);
        if (name == "active") task.status = ExternalStatus::Active;
        if (name == "completed") task.status = ExternalStatus::Completed;
        if (name == "collected") task.status = ExternalStatus::Collected;
    } else if (status != nullptr) {
        const std::int32_t value = tj::Int(status, "external task status");
        // The range check comes before the cast so that only declared enum values get in; 4 or -1
        // leaves NotStarted.
        if (value >= 0 && value <= 3) task.status = static_cast<ExternalStatus>(value);
    }
    if (const JsonNode* items = tj::Member(json, "items"); items != nullptr && items->is_array())
        task.items = items->as_array();
    return task;
}

ExternalTaskView ExternalTaskViewOf(const GameEventExternalTask& task) {
    ExternalTaskView view;
    view.status = static_cast<ExternalStatus>(task.Status);
    view.title = task.Title;
    view.progress = task.Progress;
    // A record without a requirement shows 0 as its target.
    view.times = task.Requirement ? task.Requirement->Times : 0;
    view.items = task.Items;
    return view;
}

// Alpha keeps its default of 1, so a collected external task is marked but not dimmed as
// TaskLookOf dims its own.
TaskLook ExternalLookOf(ExternalStatus status) {
    TaskLook look;
    look.claimShown = status == ExternalStatus::Completed;
    look.goShown = status == ExternalStatus::NotStarted || status == ExternalStatus::Active;
    look.claimedMark = status == ExternalStatus::Collected;
    return look;
}

std::string ExternalProgressLine(const ExternalTaskView& task) {
    return texts::Term("DailyTasksProgress") + ": " + std::to_string(task.progress) + " / " +
           std::to_string(task.times);
}

// Returns the text as it was given, not rebuilt from the parsed address. Values that fail the form
// check are refused silently; only a refused host is logged.
std::optional<std::string> TaskLink(const JsonNode* value) {
    if (value == nullptr || !value->is_string()) return std::nullopt;
    const std::string text = tj::Text(value);
    const auto address = ParseWebAddress(text);
    if (!address || address->scheme != "https" || address->host.empty()) return std::nullopt;
    const auto website = ParseWebAddress(ClientContext::Product().Website);
    // The website's host is just the default for an unset setting. If the website does not parse
    // either, the list is empty and no host matches.
    const std::string hosts =
        Settings::Instance().GetString(TaskLinkHostsKey, website ? website->host : std::string());
    for (std::size_t start = 0; start <= hosts.size();) {
        // The last entry has no comma behind it, so its end is the end of the list; start then
        // moves past the size and the loop stops.
        const std::size_t comma = std::min(hosts.find(',', start), hosts.size());
        std::string host = hosts.substr(start, comma - start);
        // Spaces around an entry are dropped, so "a.example, b.example" gives two hosts. An entry
        // of spaces alone becomes empty and is skipped below.
        host.erase(0, host.find_first_not_of(' '));
        host.erase(host.find_last_not_of(' ') + 1);
        if (!host.empty() && host == address->host) return text;
        start = comma + 1;
    }
    log::Warn("[events] a task link to the host \"{}\" is not allowed: not opened", address->host);
    return std::nullopt;
}

}  // namespace bluegray::event_rows
