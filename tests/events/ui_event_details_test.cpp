// The details panel and its rows in a scene on the test clock, against a fake server: a milestone
// claim tapped twice goes once, claims of two rows go one after the other and each settles its own
// prize, a refusal leaves the prize claimable and a success dims the row after its punch; a login
// milestone counts its last day down; the prize list's alliance caption and hidden alliance rows;
// the bar segments; a task claim and a cross-promotion start with and without a link; the stage
// selector; the ranking and points rows; the calendar popup's go-to and web-shop link.
#include "events/ui/ui_event_details.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "events/events_module.hpp"
#include "events/model/event_variant_records.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/ui_event_calendar_popup.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_event_ranking_rows.hpp"
#include "events/ui/ui_event_requirement_listing.hpp"
#include "events/ui/ui_event_requirement_task_listing.hpp"
#include "events/ui/ui_event_selector.hpp"
#include "events/ui/ui_window_events.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "term_keys_environment.hpp"
#include "ui/ports/web_shop_port.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using namespace std::chrono_literals;
using Claim = GameEventPrize::ClaimedStatus;
constexpr const char* kClaimRoute = "city.eventHandler.claimEventPrize";

// A fixed moment, so that countdowns and day borders come out the same whenever the tests run.
Clock::TimePoint DetailsNoon() {
    return Clock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}.time_since_epoch() +
                            12h);
}

// Writes a time in the form the server's dates have, with the milliseconds set to zero. The
// seconds are split into whole days for the date and a rest for the time: noon leaves 43200, and
// 43200 / 3600 gives hour 12. It expects a time from 1970 on, as a negative rest would not format.
std::string Iso(Clock::TimePoint at) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(at.time_since_epoch()).count();
    const std::int64_t day = seconds / 86400, inDay = seconds % 86400;
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{day}}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.000Z", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(inDay / 3600), static_cast<int>(inDay % 3600 / 60),
                  static_cast<int>(inDay % 60));
    return text;
}

class UIEventDetailsTest : public testing::SceneTest {
  protected:
    // The test clock is set up first because the scene and the events read the time from it.
    // Hooking it to the frames lets Steps move the countdowns along.
    UIEventDetailsTest() : clock_(DetailsNoon()) {
        clockFollowsFrames = &clock_;
        Game::Instance().m_GameEvents.clear();
        BuildScene<EventsModule>();
        ProvideController();
        Connect();
        Steps(1);
        // User 9 is given no alliance. The tests on alliance rows and on the go button start from
        // that.
        auto user = std::make_shared<User>();
        user->Id = 9;
        user->Name = "Ann";
        Game::Instance().m_User = user;
        page_ = SceneObject::Create("Page");
        page_->AddComponent<RectTransform>()->sizeDelta = {1080, 1700};
        panel_ = UIEventDetails::Build(*page_);
        Steps(1);
    }
    // The event list, the go handlers and the opened links belong to shared objects that outlive
    // the fixture, so each is emptied for the next test.
    ~UIEventDetailsTest() override {
        Game::Instance().m_GameEvents.clear();
        UIEventRequirementTaskListing::GoHandlers.Set({});
        UrlOpener::Instance().Clear();
    }

    // A solo event of `type` running since yesterday for a week, with the prizes' JSON.
    std::shared_ptr<UserGameEvent> Solo(int id, const std::string& type, const std::string& rest) {
        const std::string json = R"({"id":)" + std::to_string(id) + R"(,"scope":"solo","type":")" + type +
                                 R"(","startAt":")" + Iso(Clock::ServerNow() - 24h) + R"(","finishAt":")" +
                                 Iso(Clock::ServerNow() + 144h) + R"(","claimBy":")" +
                                 Iso(Clock::ServerNow() + 168h) + R"(",)" + rest + "}";
        auto event = std::make_shared<UserGameEvent>(boost::json::parse(json));
        Game::Instance().m_GameEvents.push_back(event);
        return event;
    }
    // With 120 points the first two prizes, at 100 and 110, are reached and can be claimed. The
    // third, at 150, is not. In the claim state 0 reads as available and 2 as unavailable.
    std::shared_ptr<UserGameEvent> Gather() {
        return Solo(101, "gatherResources", R"("points":120,
            "prizes":{"prize1":{"pointsNeeded":100,"items":[{"id":"101","amount":1}]},
                      "prize2":{"pointsNeeded":110,"items":[{"id":"101","amount":2}]},
                      "prize3":{"pointsNeeded":150,"items":[{"id":"101","amount":3}]}},
            "claimablePrizes":{"prize1":{"claimed":0},"prize2":{"claimed":0},"prize3":{"claimed":2}})");
    }
    // The rows are not all there as soon as Set returns; the frames let the panel finish them
    // before a test reads them.
    void Show(const std::shared_ptr<GameEvent>& event, EventListingType type) {
        panel_->Set(event, type);
        Steps(3);
    }
    // Invokes the click event directly instead of imitating a pointer, so a second tap reaches the
    // row's own handling. A null button ends this helper but not the test that called it.
    void Tap(const Weak<Button>& button) {
        ASSERT_NE(button.Get(), nullptr);
        button.Get()->onClick.Invoke();
    }

    ScopedTestClock clock_;
    SceneObject* page_ = nullptr;
    UIEventDetails* panel_ = nullptr;
};

TEST_F(UIEventDetailsTest, ClaimsGoOneAtATimeAndEachSettlesItsOwnPrize) {
    auto event = Gather();
    Show(event, EventListingType::Gather);
    const auto rows = panel_->RequirementListings();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->ClaimedStatus, Claim::Available);
    EXPECT_EQ(rows[2]->ClaimedStatus, Claim::Unavailable);
    EXPECT_FALSE(views::Interactable(rows[2]->_button));

    // Two quick taps on the first row and one on the second: one request in flight.
    Tap(rows[0]->_button);
    Tap(rows[0]->_button);
    Tap(rows[1]->_button);
    Steps(1);
    // Of the three taps the first is sent, the repeated one on the same row is dropped, and the
    // one on the second row is queued.
    ASSERT_EQ(Sent(kClaimRoute).size(), 1u);
    // The prize goes out as a number and the event as a text.
    EXPECT_EQ(boost::json::serialize(Sent(kClaimRoute)[0].body), R"({"prizeId":1,"eventId":"101"})");
    EXPECT_EQ(UIEventRequirementListing::QueuedClaims(), 1u) << "the second row waits, once";

    // The first is refused: that prize stays claimable; the second row's claim goes out.
    Answer(kClaimRoute, R"({"code":500,"msg":{}})");
    EXPECT_EQ(event->Details.Rewards[0].Claimed, Claim::Available);
    EXPECT_TRUE(views::Interactable(rows[0]->_button));
    // The reply to the first claim is what releases the next one, whether it was accepted or
    // refused. No frame has to pass in between.
    ASSERT_EQ(Sent(kClaimRoute).size(), 2u);
    EXPECT_EQ(boost::json::serialize(Sent(kClaimRoute)[1].body), R"({"prizeId":2,"eventId":"101"})");

    // Accepted: the second prize is claimed and its own row dims once the punch has played.
    Answer(kClaimRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(event->Details.Rewards[1].Claimed, Claim::Claimed);
    EXPECT_EQ(event->Details.Rewards[0].Claimed, Claim::Available) << "the refused prize is untouched";
    // The status changes with the reply, but the look of the row waits for the punch animation, so
    // frames must pass before the alpha is checked.
    Steps(7);
    EXPECT_FLOAT_EQ(rows[1]->_canvasGroup->alpha, 0.6f);
    EXPECT_TRUE(rows[1]->_claimedStatus->ActiveSelf());
    EXPECT_FLOAT_EQ(rows[0]->_canvasGroup->alpha, 1.0f);
    // Both claims are settled, so the shared in-flight mark must be down; if it stayed up, later
    // claims would wait behind it.
    EXPECT_FALSE(UIEventRequirementListing::ClaimInFlight());
}

TEST_F(UIEventDetailsTest, AClaimWithoutAConnectionLeavesThePrizeClaimable) {
    auto event = Gather();
    Show(event, EventListingType::Gather);
    // With no client to send through, the claim ends with code 0 instead of a server reply. It
    // must be treated like a refusal, not like a success.
    RequestManager::Instance().SetClientSource({});
    Tap(panel_->RequirementListings()[0]->_button);
    Steps(3);
    EXPECT_EQ(event->Details.Rewards[0].Claimed, Claim::Available) << "code 0 is no claim";
    EXPECT_TRUE(views::Interactable(panel_->RequirementListings()[0]->_button));
}

TEST_F(UIEventDetailsTest, AClaimStillInFlightWhenThePanelShowsAnotherEventSettlesItsPrize) {
    auto event = Gather();
    Show(event, EventListingType::Gather);
    Tap(panel_->RequirementListings()[0]->_button);
    Steps(1);
    auto other = Solo(102, "train", R"("points":0,"prizes":{"prize1":{"pointsNeeded":10,"items":[]}},
        "claimablePrizes":{})");
    // The panel now shows another event while the first claim is still open. The reply must
    // therefore be settled on the prize that was claimed, not on whatever prize the row holds by
    // then.
    Show(other, EventListingType::Train);
    Answer(kClaimRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(event->Details.Rewards[0].Claimed, Claim::Claimed);
    // The in-flight mark has to come down even though the claiming row has moved on, or claims
    // made from the new event would stay queued.
    EXPECT_FALSE(UIEventRequirementListing::ClaimInFlight());
}

TEST_F(UIEventDetailsTest, ALoginMilestoneDueTodayCountsDown) {
    // Day 2 of an event that started a day and a half ago: due in half a day.
    clock_.Advance(-12h);
    auto event =
        Solo(103, "login", R"("prizes":{"day2":{"pointsNeeded":2,"items":[]}},"claimablePrizes":{})");
    clock_.Advance(12h);
    // Noon on the 28th less 36 hours is 00:00 on the 27th. Day 2 therefore ends 48 hours after
    // that, at 00:00 on the 29th, which leaves the 12:00:00 expected below.
    event->StartDate = Clock::ServerNow() - 36h;
    Show(event, EventListingType::Login);
    auto rows = panel_->RequirementListings();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->_progress->text, "<b>12:00:00</b>");
    // Switched off by hand so that finding it on again proves that the end of the countdown did
    // it.
    rows[0]->_button->SetEnabled(false);
    // Jumps to one second before the end and leaves the crossing of zero to the stepped frames, as
    // the row notices it while it updates.
    clock_.Advance(12h - 1s);
    Steps(11);
    EXPECT_TRUE(rows[0]->_button->Enabled()) << "the count reached zero";
    EXPECT_EQ(rows[0]->_progress->text, "");
}

TEST_F(UIEventDetailsTest, AllianceRewardsFollowTheirCaption) {
    GameEventComponent solo, alliance;
    solo.Rewards.resize(2);
    alliance.Rewards.resize(1);
    alliance.Rewards[0].IsAlliancePrize = true;
    UIEventListing::PartsHooks.Set(GameEvent::EventScope::KVKEvent, [&](const GameEvent&) {
        return UIEventListing::Parts{&solo, &alliance, nullptr, &solo};
    });
    auto kvk = std::make_shared<GameEvent>();
    kvk->Id = kvk->ParentEventId = 105;
    kvk->Type = "killTroops";
    kvk->GameEventScope = GameEvent::EventScope::KVKEvent;
    kvk->StartDate = Clock::ServerNow() - 1h;
    kvk->FinishDate = Clock::ServerNow() + 1h;
    Show(kvk, EventListingType::Kill);
    // Two solo prizes, the caption and one alliance prize make four entries. The caption is the
    // entry without a prize.
    ASSERT_EQ(panel_->Data().size(), 4u);
    EXPECT_EQ(panel_->Data()[2].prize, nullptr) << "the caption before the alliance prizes";
    EXPECT_EQ(panel_->Rows().size(), 3u) << "no caption for a player without an alliance";
    // The alliance prize still has its row, merely inactive. Captions are not among the
    // requirement rows, so index 2 is the alliance prize both with and without the caption.
    EXPECT_FALSE(panel_->RequirementListings()[2]->Object().ActiveSelf()) << "nor the alliance rows";

    Game::Instance().m_User->AllianceId = 77;
    // The panel must be shown again after the user joins an alliance, because the caption is
    // decided while the rows are built.
    Show(kvk, EventListingType::Kill);
    ASSERT_EQ(panel_->Rows().size(), 4u);
    auto* caption = panel_->Rows()[2]->GetComponent<UIEventRequirementHeader>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->_title->text, "EventAllianceRewards");
    EXPECT_TRUE(panel_->RequirementListings()[2]->Object().ActiveSelf());
}

TEST_F(UIEventDetailsTest, BarSegmentsFillUpToTheRowAfterTheLastReached) {
    auto event = Solo(110, "train", R"("points":150,
        "prizes":{"prize1":{"pointsNeeded":100,"items":[]},"prize2":{"pointsNeeded":200,"items":[]},
                  "prize3":{"pointsNeeded":300,"items":[]}},
        "claimablePrizes":{"prize1":{"claimed":1}})");
    Show(event, EventListingType::Train);
    const auto rows = panel_->RequirementListings();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0]->_verticalProgress->fillAmount, 1.0f) << "claimed";
    // The share is counted from zero, not from the prize before: 150 / 200 = 0.75, where counting
    // from 100 would give 0.5.
    EXPECT_FLOAT_EQ(rows[1]->_verticalProgress->fillAmount, 0.75f) << "the row after the last reached";
    // 150 / 300 would be half, but a segment beyond the next prize stays empty until its turn
    // comes.
    EXPECT_FLOAT_EQ(rows[2]->_verticalProgress->fillAmount, 0.0f);
    EXPECT_EQ(panel_->_myPoints->text, "150");
}

TEST_F(UIEventDetailsTest, AMultiStageEventOpensOnItsRunningStage) {
    // The main event has no prizes of its own. Its stages are the events in Game's list whose
    // parent id is 120.
    auto main = Solo(120, "mightyGeneral", R"("prizes":{},"claimablePrizes":{})");
    auto first = Solo(121, "train", R"("parentEventId":120,"prizes":{},"claimablePrizes":{})");
    auto second = Solo(122, "build", R"("parentEventId":120,"prizes":{},"claimablePrizes":{})");
    first->ParentEventId = second->ParentEventId = 120;
    // The first stage now ended a day ago. The second began an hour ago and keeps the finish date
    // Solo gave it, 144 hours ahead, so it is the one running.
    first->StartDate = Clock::ServerNow() - 48h;
    first->FinishDate = Clock::ServerNow() - 24h;
    second->StartDate = Clock::ServerNow() - 1h;
    Show(main, EventListingType::MightyGeneral);
    // Showing the main event leads to the running stage, so the panel's shown event is not the one
    // that was passed in.
    EXPECT_EQ(panel_->ShownEvent(), second);
    UIEventSelector* selector = panel_->EventSelectorHolder.Get();
    ASSERT_TRUE(selector->Object().ActiveSelf());
    const auto stages = selector->EventSelectors();
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[0]->_name->text, "I");
    EXPECT_TRUE(stages[1]->IsSelected());
    EXPECT_TRUE(stages[0]->_check->Object().ActiveSelf()) << "the finished stage";
    // A finished stage can still be opened by hand, unlike the announced one further down.
    stages[0]->Click();
    EXPECT_EQ(panel_->ShownEvent(), first);

    // An announced stage shows its countdown without being chosen.
    auto later = Solo(123, "train", R"("prizes":{},"claimablePrizes":{})");
    later->ParentEventId = 120;
    later->StartDate = Clock::ServerNow() + 2h;
    // The new stage joined the list after the selector was built, so the main event is shown again
    // to have it listed.
    Show(main, EventListingType::MightyGeneral);
    UIEventSelectorListing* announced = selector->EventSelectors().back();
    EXPECT_FLOAT_EQ(announced->_canvas->alpha, 0.6f);
    EXPECT_TRUE(announced->_lock->Object().ActiveSelf());
    announced->Click();
    EXPECT_FALSE(announced->IsSelected());
    EXPECT_NE(panel_->ShownEvent(), later);
    // Tapping a locked stage leaves the selection alone and fills the tooltip. The search covers
    // just the start of the text, because the remaining time follows the bold tag.
    EXPECT_NE(announced->_tooltipText->text.find("StartsIn <b>"), std::string::npos)
        << announced->_tooltipText->text;
}

TEST_F(UIEventDetailsTest, ATaskClaimKeepsItsButtonOnARefusalAndCollectsOnSuccess) {
    auto event = Solo(130, "tasks", R"("tasks":[
        {"id":1,"day":1,"points":10,"status":"completed","requirement":{"type":"train","what":"1","howMany":10}},
        {"id":2,"day":1,"points":5,"status":"active","progress":3,"requirement":{"type":"help","howMany":5}}])");
    // A five-day event on its first day: the day tabs show Day 1's tasks.
    event->StartDate =
        std::chrono::time_point_cast<Clock::Ticks>(std::chrono::floor<std::chrono::days>(Clock::ServerNow()));
    Show(event, EventListingType::Tasks);
    auto rows = panel_->TaskListings();
    ASSERT_EQ(rows.size(), 2u);
    Steps(7);
    // The rows are matched by task id, so the test does not depend on whether completed or active
    // tasks are listed first.
    UIEventRequirementTaskListing* completed = rows[0]->CurrentTask()->Id == 1 ? rows[0] : rows[1];
    UIEventRequirementTaskListing* active = completed == rows[0] ? rows[1] : rows[0];
    EXPECT_TRUE(completed->_button->Object().ActiveSelf());
    EXPECT_FALSE(completed->_goButton->Object().ActiveSelf());
    EXPECT_EQ(active->_progress->text, "DailyTasksProgress: 3 / 5");

    Tap(completed->_button);
    Steps(1);
    ASSERT_EQ(Sent("city.eventHandler.claimEventTaskRewards").size(), 1u);
    // Unlike a prize claim, a task claim sends the event id as a number.
    EXPECT_EQ(boost::json::serialize(Sent("city.eventHandler.claimEventTaskRewards")[0].body),
              R"({"eventId":130,"taskId":1})");
    Answer("city.eventHandler.claimEventTaskRewards", R"({"code":500})");
    Steps(7);
    // After the refusal the button must be both visible and usable, or the second attempt below
    // could not be made.
    EXPECT_TRUE(completed->_button->Object().ActiveSelf());
    EXPECT_TRUE(views::Interactable(completed->_button));

    Tap(completed->_button);
    Steps(1);
    Answer("city.eventHandler.claimEventTaskRewards", R"({"code":200,"msg":{}})");
    Steps(7);
    // The claim refreshes the day tabs, which list the day's tasks again.
    rows = panel_->TaskListings();
    ASSERT_EQ(rows.size(), 2u);
    completed = rows[0]->CurrentTask()->Id == 1 ? rows[0] : rows[1];
    active = completed == rows[0] ? rows[1] : rows[0];
    EXPECT_EQ(completed->CurrentTask()->CurrentStatus, TasksEventTask::Status::Collected);
    EXPECT_FLOAT_EQ(completed->_canvasGroup->alpha, 0.6f);

    // The go button of a help task leads to the alliance entry for a player without one.
    std::string route;
    // The handler notes the route instead of opening a window. It writes into a local of this test
    // and is replaced by an empty one in the fixture's destructor.
    UIEventRequirementTaskListing::GoHandlers.Set(
        [&](event_rows::GoRoute r, const TasksEventTask&) { route = event_rows::GoRouteName(r); });
    Tap(active->_goButton);
    EXPECT_EQ(route, "alliance entry");
}

TEST_F(UIEventDetailsTest, ACrossPromotionStartOpensOnlyAnHttpsLink) {
    // The allowed host is the one in both test links. What tells the opened link from the refused
    // one is therefore the scheme alone.
    Settings::Instance().SetString(event_rows::TaskLinkHostsKey, "promo.example");
    auto event = Solo(140, "cross-promo", R"("tasks":[
        {"id":1,"title":"Play <b>it</b>","status":0,"progress":0,"requirement":{"times":3},"items":[]},
        {"id":2,"title":"Two","status":0,"requirement":{"times":1},"items":[]},
        {"id":3,"title":"Three","status":0,"requirement":{"times":1},"items":[]}])");
    Show(event, EventListingType::CrossPromo);
    auto rows = panel_->TaskListings();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->_title->text.find("<b>"), std::string::npos) << "the title is escaped";
    EXPECT_TRUE(rows[0]->_border->ActiveSelf());
    EXPECT_FALSE(rows[2]->_border->ActiveSelf()) << "the last row has no separator";

    // Each row gives the server's reply, how many links open and the status that follows. A reply
    // whose link is a number or absent leaves the task not started, so the same row can be tapped
    // again. An http link is not opened, yet its task becomes active.
    struct Case {
        int row;
        const char* reply;
        std::size_t opened;
        event_rows::ExternalStatus status;
    } cases[] = {
        {0, R"({"code":200,"msg":{"oneLink":"https://promo.example/1"}})", 1,
         event_rows::ExternalStatus::Active},
        {1, R"({"code":200,"msg":{"oneLink":5}})", 0, event_rows::ExternalStatus::NotStarted},
        {1, R"({"code":200,"msg":{}})", 0, event_rows::ExternalStatus::NotStarted},
        {2, R"({"code":200,"msg":{"oneLink":"http://promo.example/3"}})", 0,
         event_rows::ExternalStatus::Active},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the count belongs to this tap and not to the link opened by
        // the first case.
        UrlOpener::Instance().Clear();
        Tap(rows[c.row]->_goButton);
        Steps(1);
        Answer("city.eventHandler.startQuest", c.reply);
        EXPECT_EQ(UrlOpener::Instance().Opened().size(), c.opened) << c.reply;
        EXPECT_EQ(rows[c.row]->ExternalStatus(), c.status) << c.reply;
    }
    EXPECT_EQ(UrlOpener::Instance().Opened().size(), 0u);
    EXPECT_EQ(boost::json::serialize(Sent("city.eventHandler.startQuest")[0].body),
              R"({"eventId":140,"taskId":1})");
}

TEST_F(UIEventDetailsTest, RankingRowsTintEscapeAndBindOneAction) {
    UIEventRankingListing* row = UIEventRankingListing::Build(*page_);
    row->Object().SetActive(true);
    AllianceMember member;
    member.Rank = 2;
    member.Name = "<color=red>Eve</color>";
    member.AllianceAcronym = "AB";
    // The same id as the fixture's user, which is what marks the entry as the player's own.
    member.UserId = 9;
    member.Value = 1200;
    row->Set(member, true, false);
    EXPECT_FLOAT_EQ(row->_background->color.a, 0.6f);
    EXPECT_EQ(row->_name->text.find("<color"), std::string::npos) << row->_name->text;
    EXPECT_TRUE(row->_backgroundMyPlayer->ActiveSelf()) << "the player's own entry";
    EXPECT_EQ(row->_points->text, "1,200");
    member.Rank = 1;
    member.UserId = 3;
    // The same row is filled again for another user. Set must therefore also switch the player's
    // highlight off, not just on, and the opacity follows the new rank: 0.6 for rank 2 and 0.3 for
    // rank 1.
    row->Set(member, true, false);
    EXPECT_FLOAT_EQ(row->_background->color.a, 0.3f);
    EXPECT_FALSE(row->_backgroundMyPlayer->ActiveSelf());
    KingdomDataModel kingdom;
    kingdom.IsMyKingdom = true;
    row->Set(kingdom, false);
    EXPECT_TRUE(row->_backgroundMyPlayer->ActiveSelf()) << "the player's kingdom whatever the flag";
    row->SetButtonAction();
    // A row is bound again when it is reused. The second call must replace the first handler, or
    // one tap would run the action twice.
    row->SetButtonAction();
    EXPECT_EQ(row->_actionButton->onClick.RuntimeCount(), 1u);
}

TEST_F(UIEventDetailsTest, PointsRowsScaleSmallValues) {
    // Values below one are raised by powers of ten until they reach at least one, and `per` says
    // for how many units they then count: 0.05 becomes 5 per 100. From one upwards the value
    // stays, so 1.5 is not made whole.
    struct Case {
        float value;
        double shown;
        std::int64_t per;
    } cases[] = {{0.2f, 2, 10}, {0.05f, 5, 100}, {5, 5, 1}, {1.5f, 1.5, 1}};
    for (const Case& c : cases) {
        const auto [shown, per] = UIEventPointsListing::Scale(c.value);
        // Compared with a tolerance because a float such as 0.2f has no exact binary value, and
        // scaling it carries the small error along.
        EXPECT_NEAR(shown, c.shown, 1e-4) << c.value;
        EXPECT_EQ(per, c.per) << c.value;
    }
    SceneObject* object = SceneObject::Create("Points", page_);
    auto* row = object->AddComponent<UIEventPointsListing>();
    row->_points = Weak<Text>(object->AddComponent<Text>());
    SceneObject* requirement = SceneObject::Create("Requirement", object);
    row->_requirement = Weak<Text>(requirement->AddComponent<Text>());
    testing::TermTexts()["EventDefeatMonsterLvlDynamic"] = "Defeat {MONSTER} {LEVEL}";
    // The trailing 10 is split off the key: the rest picks the "EventDefeatMonsterLvlDynamic" term
    // and the number fills {LEVEL}. The value 0.2 is scaled as above and shows as 2 points.
    row->Set({"defeatMonsterLvl10", 0.2f}, false, "defeatMonsters", false, EventTheme::Generic);
    EXPECT_EQ(row->_points->text, "2 Points");
    EXPECT_NE(row->_requirement->text.find(" 10"), std::string::npos) << row->_requirement->text;
    testing::TermTexts().clear();
}

// Hands out a copy of whatever `token` holds at the time of the call, so a test can change it
// between two taps. It starts out empty, which stands for no token.
struct FakeWebShop : WebShopPort {
    std::optional<WebShopToken> token;
    Task<std::optional<WebShopToken>> GetWebShopToken() override { co_return token; }
};

TEST_F(UIEventDetailsTest, TheCalendarPopupGoesToItsEventOrTheWebShop) {
    ASSERT_TRUE(Screens()->HasScreen(UIEventCalendarPopup::kScreenName));
    BaseScreen* screen = Screens()->ShowScreen(UIEventCalendarPopup::kScreenName, false);
    Steps(2);
    auto* popup = screen->Object().GetComponent<UIEventCalendarPopup>();
    ASSERT_NE(popup, nullptr);

    auto tasks = Solo(150, "tasks", R"("tasks":[
        {"id":1,"day":1,"rewards":{"items":[{"id":"7","amount":2},{"id":"3","amount":1}]},"requirement":{"type":"train"}},
        {"id":2,"day":2,"rewards":{"items":[{"id":"7","amount":5}]},"requirement":{"type":"train"}}])");
    popup->Set(tasks, &tasks->Details, "tasksEventGeneric", true);
    // The tasks' rewards are summed over the days per item: item 7 gets 2 + 5 = 7. It comes first
    // because it is met first, not because of its number.
    ASSERT_EQ(popup->Rewards().Entries().size(), 2u);
    EXPECT_EQ(popup->Rewards().Entries()[0], (std::pair<std::string, std::int32_t>{"7", 7}));
    // Searching backwards from position 0 can match at the very beginning and nowhere else, so
    // this checks that the text starts with "UTC ".
    EXPECT_EQ(popup->_eventDurationText->text.rfind("UTC ", 0), 0u);
    EXPECT_TRUE(popup->GoToEnabled());

    // Without rewards to show, the go-to reports the upcoming or finished event instead.
    tasks->ShowRewards = false;
    popup->Set(tasks, &tasks->Details, "", false);
    EXPECT_FALSE(popup->GoToEnabled());
    EXPECT_TRUE(popup->_eventPossibleRewardsDisclaimerHolder->ActiveSelf());
    // The button still reacts while the go-to is off; its tap ends in a toast instead of a change
    // of window.
    popup->_goToEventButton->onClick.Invoke();
    EXPECT_FALSE(Toasts().empty());

    // A web-shop event opens the web shop's sign-in link with a fresh token.
    FakeWebShop shop;
    shop.token = WebShopToken{"tok", Clock::ServerNow() + 10min};
    // From here to the end of the test the popup gets its token from the fake.
    testing::ScopedPort<WebShopPort> port(shop);
    Settings::Instance().SetString(UIEventCalendarPopup::kWebShopAddressKey,
                                   "https://shop.example/in?redirect");
    Settings::Instance().SetString(UIEventCalendarPopup::kWebShopHostKey, "shop.example");
    auto webshop = Solo(151, "recharge-rewards-webshop", R"("prizes":{},"claimablePrizes":{})");
    popup->Set(webshop, &webshop->Details, "", true);
    EXPECT_EQ(popup->_goToEventText->text, "RechargeRewardsWebshopGoToButton");
    UrlOpener::Instance().Clear();
    popup->_goToEventButton->onClick.Invoke();
    // The token arrives through a task, so the link is opened some frames after the tap and not
    // within it.
    Steps(2);
    ASSERT_EQ(UrlOpener::Instance().Opened().size(), 1u);
    EXPECT_EQ(UrlOpener::Instance().Opened()[0], "https://shop.example/in?redirect=dT1Bbm4mdD10b2s");

    // An expired token opens nothing.
    shop.token = WebShopToken{"tok", Clock::ServerNow() - 1s};
    // Drops the link of the first tap, so the emptiness checked below speaks for the expired token
    // alone.
    UrlOpener::Instance().Clear();
    popup->_goToEventButton->onClick.Invoke();
    Steps(2);
    EXPECT_TRUE(UrlOpener::Instance().Opened().empty());
}

}  // namespace
}  // namespace bluegray

namespace bluegray {
namespace {

class UIWindowEventsPagesTest : public UIEventDetailsTest {
  protected:
    // Gives null if the window has not finished loading within five frames; callers assert on that
    // before they use it. Result is read only once the task is complete.
    UIWindowEvents* OpenWindow() {
        Task<UIWindowEvents*> load =
            Screens()->LoadAndShowScreen<UIWindowEvents>(UIWindowEvents::kScreenName, true);
        Steps(5);
        return load.IsCompleted() ? load.Result() : nullptr;
    }
};

TEST_F(UIWindowEventsPagesTest, AChristmasEventsDetailsWearTheWinterThemeUntilTheListReturns) {
    auto event = Gather();
    // The theme is set before the window opens, so the list is built from an event that already
    // has it.
    event->EventTheme = EventTheme::Christmas;
    UIWindowEvents* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->_calendarCell.Get(), nullptr) << "the calendar entry leads the list by default";
    // The calendar entry is not counted among the event rows, so the single event gives exactly
    // one.
    ASSERT_EQ(window->EventListings().size(), 1u);
    window->EventListings().front()->ClickButton();
    Steps(5);
    ASSERT_TRUE(window->ShowsDetails());
    EXPECT_TRUE(window->_winterThemedBackground->ActiveSelf());
    EXPECT_TRUE(window->_snowEffect->ActiveSelf());
    EXPECT_EQ(window->_eventDetailsPanel->RequirementListings().size(), 3u);

    // The close button returns to the list first, and the theme goes.
    window->_closeButton->onClick.Invoke();
    Steps(5);
    EXPECT_FALSE(window->ShowsDetails());
    // The first tap on the close button leaves the details and keeps the window open, so the
    // current screen must still be the events window.
    EXPECT_EQ(CurrentScreen(), UIWindowEvents::kScreenName);
    EXPECT_FALSE(window->_winterThemedBackground->ActiveSelf());
    EXPECT_TRUE(window->_eventDetailsPanel->Rows().empty()) << "the panel's parts are closed";
}

TEST_F(UIWindowEventsPagesTest, OpeningATypeWithoutARowLogsItAfterTheList) {
    // The returned pointer is not needed: the event stays in Game's list and gives the window its
    // one row.
    Gather();
    UIWindowEvents* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // With no row of this type there is nothing to open, so the window stays on its list and
    // remains usable for the next request.
    window->OpenEventView(EventListingType::WheelOfFortune);
    Steps(5);
    EXPECT_FALSE(window->ShowsDetails());
    window->OpenEventView(EventListingType::Gather);
    Steps(5);
    EXPECT_TRUE(window->ShowsDetails()) << "a row of the type opens after the 0.2 s wait";
}

}  // namespace
}  // namespace bluegray

namespace bluegray {
namespace {

TEST_F(UIEventDetailsTest, RewardRowsAreTitledByTheirKind) {
    UIEventRewardListing* row = UIEventRewardListing::Build(*page_);
    row->Object().SetActive(true);
    EventReward place;
    // The first value is the range of places and goes into the title after the number sign; the
    // second is the list of items for those places.
    place.ParsedData = {"2-10", {EventRewardItem("101", 3)}};
    row->Set(place, EventRewardType::Event);
    EXPECT_EQ(row->_title->text, "#2-10 PlaceRewards");
    EXPECT_EQ(row->CellIdentifier, "eventRewardListing");
    EventRewardClaimable mine;
    // A claimable reward for the alliance gets the title of the player's own top ten and shows the
    // background that marks it.
    mine.ForAlliance = true;
    row->Set(mine, EventRewardType::Event);
    EXPECT_EQ(row->_title->text, "EventYourTop10Rewards");
    EXPECT_TRUE(row->_backgroundImage->ActiveSelf());
    testing::TermTexts()["CastleRewardsTitle"] = "Castle {LEVEL}";
    ReferralReward referral;
    // The first value is the castle level, which fills {LEVEL} in the title set above.
    referral.Data = {"7", boost::json::parse(R"({"gold":5,"items":[]})")};
    row->Set(referral, EventRewardType::Referral);
    EXPECT_EQ(row->_title->text, "Castle 7");
    testing::TermTexts().clear();
    // A kind that Set does not handle is reported by an exception instead of a row with a wrong or
    // empty title.
    EXPECT_THROW(row->Set(place, static_cast<EventRewardType>(4)), std::out_of_range);
}

}  // namespace
}  // namespace bluegray

namespace bluegray {
namespace {

TEST_F(UIEventDetailsTest, AStageWhoseFinishComesBeforeItsStartDoesNotRebuildThePanelWithoutEnd) {
    auto main = Solo(160, "mightyGeneral", R"("prizes":{},"claimablePrizes":{})");
    auto stage = Solo(161, "train", R"("prizes":{},"claimablePrizes":{})");
    stage->ParentEventId = 160;
    // The start is two hours ahead and the finish two hours past, so the stage is both not yet
    // begun and already over. The start decides, and the stage stays locked. If the passed finish
    // counted as a change of stage, each refresh would call for another.
    stage->StartDate = Clock::ServerNow() + 2h;
    stage->FinishDate = Clock::ServerNow() - 2h;  // bad server dates
    Show(main, EventListingType::MightyGeneral);
    // Gives the countdown several frames in which to refresh. Coming back from here with a single
    // stage listed shows that the panel settled.
    Steps(12);
    ASSERT_EQ(panel_->EventSelectorHolder->EventSelectors().size(), 1u);
    EXPECT_TRUE(panel_->EventSelectorHolder->EventSelectors().front()->_lock->Object().ActiveSelf())
        << "it reads as announced";
}

}  // namespace
}  // namespace bluegray
