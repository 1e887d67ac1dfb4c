// The rules of the details panel's rows as tables: milestone titles and progress by event type (a
// castle-level milestone's bar from the previous milestone's level), the looks of the prize states,
// the claim scope and the claim toast's items, the task rows' progress lines, looks and where their
// go buttons lead, and which links a cross-promotion task may open.
#include "events/ui/event_row_rules.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "events/model/game_event_kinds.hpp"
#include "platform/json/json.hpp"
#include "platform/store/settings.hpp"
#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

using namespace std::chrono_literals;
using Claim = GameEventPrize::ClaimedStatus;
using Look = event_rows::MilestoneLook;
using Route = event_rows::GoRoute;
using Scope = GameEvent::EventScope;

// Builds an event with only its type and scope set and the other fields at their defaults, so a
// rule's result can depend on nothing else. The scope may be left out where a rule is tested by
// type alone.
GameEvent EventOf(std::string type, Scope scope = Scope::UserEvent) {
    GameEvent event;
    event.Type = std::move(type);
    event.GameEventScope = scope;
    return event;
}

TEST(EventRowRulesTest, MilestoneTitlesFollowTheEventType) {
    // The term texts are shared between tests. They are set here to show where the placeholder
    // lands and cleared at the end, because other tests expect the bare term key, such as
    // "DailyTasksProgress", in their lines.
    testing::TermTexts()["UpgradeFortToLevel"] = "Castle {LEVEL}";
    testing::TermTexts()["EventMilestone"] = "Day {VALUE}";
    testing::TermTexts()["EventGainPoints"] = "Gain {POINTS}";
    // The number in the title comes from a different place by type. "grind" shows the id 3 and
    // ignores the 500 points, while "permanent" shows the needed level 12 and ignores the id.
    // "welcomeBack" counts days from one, so 4 needed reads as day 5, and a login milestone
    // needing 0 reads as day 1. Other point events show the needed points with a thousands
    // separator.
    struct Case {
        const char* type;
        std::int32_t id;
        std::int64_t needed;
        const char* title;
    } cases[] = {
        {"grind", 3, 500, "Level <b>3</b>"},
        {"permanent", 1, 12, "Castle <b>12</b>"},
        {"login", 1, 0, "Day <b>1</b>"},
        {"welcomeBack", 2, 4, "Day <b>5</b>"},
        {"gatherResources", 1, 1500, "Gain <b>1,500</b>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(event_rows::MilestoneTitle(EventOf(c.type), c.id, c.needed), c.title) << c.type;
    testing::TermTexts().clear();
}

TEST(EventRowRulesTest, TheProgressLineCutsToOneDecimal) {
    EXPECT_EQ(event_rows::PercentLine(425, 1000), "DailyTasksProgress: <b>42.5%</b>");
    EXPECT_EQ(event_rows::PercentLine(1, 3), "DailyTasksProgress: <b>33.3%</b>") << "cut, not rounded up";
    // The exact value is 66.66..., which rounding would turn into 66.7, so this pair tells cutting
    // from rounding.
    EXPECT_EQ(event_rows::PercentLine(2, 3), "DailyTasksProgress: <b>66.6%</b>");
    // A whole percentage drops its decimal: 50, not 50.0.
    EXPECT_EQ(event_rows::PercentLine(50, 100), "DailyTasksProgress: <b>50%</b>");
    EXPECT_EQ(event_rows::FullLine(EventOf("login")), "") << "login rows settle without a line";
    EXPECT_EQ(event_rows::FullLine(EventOf("train")), "DailyTasksProgress: <b>100%</b>");
}

TEST(EventRowRulesTest, TheBarFractionByType) {
    // The castle level and the previous milestone's level matter to "permanent" rows alone; the
    // others pass 0. There the bar is (castle - previous) / (needed - previous), so castle 8
    // between 5 and 10 gives 3 / 5 = 0.6. When both levels are 10 the span is 0, and the result is
    // 1 once the castle has reached the level and 0 before that. "welcomeBack" has no partial bar:
    // 3 of 4 days is still 0.
    struct Case {
        const char* type;
        std::int64_t points, needed;
        bool available;
        std::int32_t castle;
        std::int64_t lastPrizeReq;
        float progress;
    } cases[] = {
        {"train", 50, 200, false, 0, 0, 0.25f},
        {"train", 500, 200, true, 0, 0, 1.0f},  // capped at the milestone
        {"login", 0, 0, false, 0, 0, 1.0f},     // a day-0 milestone before any login point
        {"welcomeBack", 3, 4, false, 0, 0, 0.0f},
        {"welcomeBack", 4, 4, false, 0, 0, 1.0f},
        {"permanent", 0, 10, true, 1, 5, 1.0f},    // Available: full whatever the castle level
        {"permanent", 0, 10, false, 8, 5, 0.6f},   // from the previous milestone's level 5 to 10
        {"permanent", 0, 10, false, 8, 0, 0.8f},   // the first milestone starts at 0
        {"permanent", 0, 10, false, 8, 10, 0.0f},  // the same level twice: no division by zero
        {"permanent", 0, 10, false, 10, 10, 1.0f},
    };
    for (const Case& c : cases) {
        const float progress = event_rows::MilestoneProgress(EventOf(c.type), c.points, c.needed, c.available,
                                                             c.castle, c.lastPrizeReq);
        // The fractions are floats, and values such as 0.6 have no exact binary form, so they are
        // compared within a small tolerance.
        EXPECT_NEAR(progress, c.progress, 1e-5) << c.type << " " << c.points << "/" << c.needed << " castle "
                                                << c.castle << " after " << c.lastPrizeReq;
    }
}

TEST(EventRowRulesTest, ThePrizeStatesLooks) {
    // The pass changes the look of a partly claimed prize: with it the prize can be claimed again
    // and its row counts as Available, without it the row stays PartiallyClaimed.
    struct Case {
        Claim claimed;
        bool pass;
        Look look;
        Claim row;
    } cases[] = {
        {Claim::Unavailable, false, Look::Unavailable, Claim::Unavailable},
        {Claim::Available, false, Look::Available, Claim::Available},
        {Claim::Claimed, true, Look::Claimed, Claim::Claimed},
        {Claim::PartiallyClaimed, true, Look::AvailableAgain, Claim::Available},
        {Claim::PartiallyClaimed, false, Look::PartiallyClaimed, Claim::PartiallyClaimed},
    };
    for (const Case& c : cases) {
        // The enum values are cast for the failure message because a scoped enum has no stream
        // output of its own.
        EXPECT_EQ(event_rows::LookOf(c.claimed, c.pass), c.look) << static_cast<int>(c.claimed) << c.pass;
        // The row status is derived from the look and not from the claimed state, so the effect of
        // the pass carries over into it.
        EXPECT_EQ(event_rows::RowStatusOf(c.look), c.row);
    }
}

TEST(EventRowRulesTest, TheClaimScopeAndTheToastsItems) {
    GameEventPrize prize;
    prize.IsAlliancePrize = true;
    // The same alliance prize gives "alliance" in a KVK event but an empty scope in an alliance
    // event below, so the event's scope decides whether a claim scope is sent at all and the prize
    // decides which one. In the claim body an empty scope means that "kvkScope" is left out.
    EXPECT_EQ(event_rows::ClaimScope(EventOf("killTroops", Scope::KVKEvent), prize), "alliance");
    EXPECT_EQ(event_rows::ClaimScope(EventOf("superwonder", Scope::SuperWonder), GameEventPrize{}), "user");
    EXPECT_EQ(event_rows::ClaimScope(EventOf("grind", Scope::AllianceEvent), prize), "");

    prize.Items = boost::json::parse(R"([{"id":"1","amount":1}])").as_array();
    prize.SeasonPassItems = boost::json::parse(R"([{"id":"2","amount":2}])").as_array();
    // The first flag adds the pass items after the normal ones; the second says that the normal
    // items were already taken, so they must not appear in the toast a second time.
    EXPECT_EQ(boost::json::serialize(event_rows::RewardsOnClaim(prize, false, false)),
              R"([{"id":"1","amount":1}])");
    EXPECT_EQ(boost::json::serialize(event_rows::RewardsOnClaim(prize, true, false)),
              R"([{"id":"1","amount":1},{"id":"2","amount":2}])");
    EXPECT_EQ(boost::json::serialize(event_rows::RewardsOnClaim(prize, true, true)),
              R"([{"id":"2","amount":2}])")
        << "after a partial claim only the pass items";
}

TEST(EventRowRulesTest, LoginMilestonesCountDaysFromTheStart) {
    const auto start =
        Clock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 12 / 1}.time_since_epoch());
    // Milestone 2 opens two days after the start. After 36 hours, or 1.5 days, 0.5 is left.
    EXPECT_NEAR(event_rows::LoginDaysLeft(2, start, start + 36h), 0.5, 1e-9);
    // A day-1 milestone after 30 hours is a quarter of a day overdue. The value may go below zero,
    // so callers have to test for zero or less and not for equality.
    EXPECT_LE(event_rows::LoginDaysLeft(1, start, start + 30h), 0);
    testing::TermTexts()["EventWaitButton"] = "Wait {AMOUNT} days";
    // The wait is the milestone's day less the days already counted: 5 - 2 = 3.
    EXPECT_EQ(event_rows::LoginWaitLine(5, 2), "Wait <b>3</b> days");
    testing::TermTexts().clear();
}

TEST(EventRowRulesTest, TaskProgressLinesAndLooks) {
    TasksEventTask task(true);
    task.Progress = 12000;
    task.HowMany = 50000;
    EXPECT_EQ(event_rows::TaskProgressLine(task), "DailyTasksProgress: 12k / 50k");
    // Once TimesAmount is set it replaces HowMany as the goal, so the line reads 1 / 3 although
    // HowMany is still 50000.
    task.TimesAmount = 3;
    task.Progress = 1;
    EXPECT_EQ(event_rows::TaskProgressLine(task), "DailyTasksProgress: 1 / 3");

    using S = TasksEventTask::Status;
    // Each status shows exactly one of the claim button, the go button and the claimed mark.
    // Collected is also the one that dims the row, to 0.6.
    struct Case {
        S status;
        float alpha;
        bool claim, go, mark;
    } cases[] = {
        {S::Unavailable, 1, false, true, false},
        {S::Active, 1, false, true, false},
        {S::Completed, 1, true, false, false},
        {S::Collected, 0.6f, false, false, true},
    };
    for (const Case& c : cases) {
        const event_rows::TaskLook look = event_rows::TaskLookOf(c.status);
        EXPECT_FLOAT_EQ(look.alpha, c.alpha);
        EXPECT_EQ(look.claimShown, c.claim) << static_cast<int>(c.status);
        EXPECT_EQ(look.goShown, c.go);
        EXPECT_EQ(look.claimedMark, c.mark);
    }
}

TEST(EventRowRulesTest, TheGoButtonLeadsByTaskType) {
    using Type = TasksEventTask::EventTaskType;
    // Alliance membership splits the collect, help and research tasks: members go to the matching
    // alliance screen, others to the alliance entry. The "what" text matters for miscellaneous
    // tasks, where "joinAlliance" leads to the entry even for a member and "spin" leads nowhere. A
    // heal task falls to the city view.
    struct Case {
        Type type;
        const char* what;
        bool inAlliance;
        Route route;
    } cases[] = {
        {Type::Train, "", false, Route::QuestGuide},
        {Type::Destroy, "", false, Route::QuestGuide},
        {Type::LootCrate, "", false, Route::Tavern},
        {Type::BlackMarket, "", false, Route::BlackMarket},
        {Type::DailyTask, "", false, Route::DailyTasks},
        {Type::Collect, "", true, Route::AllianceGifts},
        {Type::Collect, "", false, Route::AllianceEntry},
        {Type::Help, "", true, Route::AllianceHelp},
        {Type::Help, "", false, Route::AllianceEntry},
        {Type::DonateAllianceResearch, "", true, Route::AllianceResearch},
        {Type::DonateAllianceResearch, "", false, Route::AllianceEntry},
        {Type::Miscellaneous, "joinAlliance", true, Route::AllianceEntry},
        {Type::Miscellaneous, "spin", true, Route::Stay},
        {Type::Heal, "", false, Route::CityView},
    };
    for (const Case& c : cases) {
        // A fresh task for each row keeps a "what" from an earlier row out of the next.
        TasksEventTask task(true);
        task.TasksEventTaskType = c.type;
        task.TaskQuestRequirements.What = c.what;
        EXPECT_EQ(event_rows::GoRouteOf(task, c.inAlliance), c.route)
            << static_cast<int>(c.type) << " " << c.what << " " << c.inAlliance;
    }
}

TEST(EventRowRulesTest, TheTasksPointsCellByKind) {
    GameEvent returning = EventOf("tasks");
    // A returning player's event has the same "tasks" type as the others and is told apart by this
    // field, which changes both the icon and the title.
    returning.AdditionalInfo = "welcomeBackEvent";
    EXPECT_EQ(event_rows::TaskPointsCell(returning).icon, "returning-player-activity-points");
    EXPECT_EQ(event_rows::TaskPointsCell(returning).title, "ReturnTasksEventPointsTitle");
    GameEvent themed = EventOf("tasks");
    themed.EventTheme = EventTheme::Halloween;
    EXPECT_EQ(event_rows::TaskPointsCell(themed).icon, "tasks-event-halloween-token");
    EXPECT_EQ(event_rows::TaskPointsCell(themed).title, "FiveDayTasksEventPointsTitleHalloween");
    EXPECT_EQ(event_rows::TaskPointsCell(EventOf("tasks")).title, "FiveDayTasksEventPointsTitle");
}

TEST(EventRowRulesTest, OnlyHttpsLinksToAnAllowedHostOpen) {
    // The allowed hosts are one comma-separated text. The space after the comma must not become
    // part of the second host, or the first row below would be refused.
    Settings::Instance().SetString(event_rows::TaskLinkHostsKey, "other.example, promo.example");
    // The host has to match as a whole: "promo.example.evil.example" merely begins with an allowed
    // name and is refused. User info before the host, plain http, other schemes, an empty text and
    // a value that is no string are refused as well. The javascript row needs the R"x( delimiter
    // because its text contains a parenthesis followed by a quote, which would end a plain raw
    // string.
    struct Case {
        const char* json;
        bool opens;
    } cases[] = {
        {R"("https://promo.example/task?id=1")", true},
        {R"("https://other.example/")", true},
        {R"("https://evil.example/task")", false},
        {R"("https://promo.example.evil.example/")", false},
        {R"("http://promo.example/task")", false},
        {R"x("javascript:alert(1)")x", false},
        {R"("https://user@promo.example/")", false},
        {R"("")", false},
        {"17", false},
    };
    for (const Case& c : cases) {
        const JsonNode value = boost::json::parse(c.json);
        EXPECT_EQ(event_rows::TaskLink(&value).has_value(), c.opens) << c.json;
    }
    // A null pointer is accepted and gives no link, so a caller can pass on the result of a failed
    // key lookup.
    EXPECT_FALSE(event_rows::TaskLink(nullptr));
}

TEST(EventRowRulesTest, AnExternalTaskIsReadTolerantly) {
    const auto task = event_rows::ReadExternalTask(boost::json::parse(
        R"({"id":4,"title":"Play","progress":2,"status":"completed","requirement":{"times":5},"items":[{"id":"1","amount":3}]})"));
    EXPECT_EQ(task.status, event_rows::ExternalStatus::Completed);
    // Progress is taken as it stands here, 2 of 5, and isn't divided by a hundred as
    // GameEventExternalTask does.
    EXPECT_EQ(event_rows::ExternalProgressLine(task), "DailyTasksProgress: 2 / 5");
    EXPECT_TRUE(event_rows::ExternalLookOf(task.status).claimShown);
    // A status that is a number and a requirement that is a string are both of the wrong kind.
    // They fall back to the defaults and don't throw, so one bad entry can't break the list, and
    // the row still offers its go button.
    const auto bad = event_rows::ReadExternalTask(boost::json::parse(R"({"status":9,"requirement":"x"})"));
    EXPECT_EQ(bad.status, event_rows::ExternalStatus::NotStarted);
    EXPECT_TRUE(event_rows::ExternalLookOf(bad.status).goShown);
}

}  // namespace
}  // namespace bluegray
