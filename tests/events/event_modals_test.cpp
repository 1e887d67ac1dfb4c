// The rankings, rewards, scoring-help, member-list and jump-to-kingdom modals in the built scene
// against a fake server: the boards as the server sends them with the pinned row, the red dot and
// the rewards label, the claim that counts only code 200, the places cleared at each load, the
// rewards' claim order and toasts, the scoring help's kingdom block and seen mark, the member list
// opened twice and the jump buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/game/game_manager_events.hpp"
#include "events/events_module.hpp"
#include "events/loading/event_requests.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_event_kvk_kingdom_button_listing.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_event_ranking_rows.hpp"
#include "events/ui/ui_modal_event_how_to_score_points.hpp"
#include "events/ui/ui_modal_event_member_listing.hpp"
#include "events/ui/ui_modal_event_rankings.hpp"
#include "events/ui/ui_modal_event_rewards.hpp"
#include "events/ui/ui_player_participation_listing.hpp"
#include "events/variants/kvk/kvk_event_kind.hpp"
#include "events/variants/kvk/ui/ui_kvk_competing_states.hpp"
#include "events/variants/kvk/ui/ui_modal_event_jump_to_kingdom.hpp"
#include "events/variants/superwonder/super_wonder_event_kind.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

JsonNode ModalsParse(const std::string& json) {
    return boost::json::parse(json);
}

// A board of `count` players with the player (id 7) at `mine`.
std::string ModalsUsers(int count, int mine) {
    std::string rows;
    // Ranks start at 1, so `mine` = 0 gives a board without the player. The other ids start at
    // 1001 and cannot meet the player's 7.
    for (int rank = 1; rank <= count; ++rank)
        rows += (rows.empty() ? "" : ",") + std::string(R"({"userId": )") +
                std::to_string(rank == mine ? 7 : 1000 + rank) + R"(, "name": "P)" + std::to_string(rank) +
                R"(", "rank": )" + std::to_string(rank) + "}";
    return "[" + rows + "]";
}

// The solo prize is waiting ("claimed": 0) and the alliance's is already taken, so a claim label
// or red dot for this event comes from the solo part alone. The prize band "51-100" covers rank
// 57, which the first test gives the player.
const char* const kModalsWonderEntry =
    R"({"id": 40, "scope": "superwonder", "solo": {"claimableLeaderboardPrize":
    {"claimed": 0}, "prizesTop100": {"1": [], "51-100": [{"id": "1", "amount": 1}]}},
    "alliance": {"claimableLeaderboardPrize": {"claimed": 1}, "prizesTop10": {"1": []}}})";

// The player's numbers recur in the boards of the tests: player 7, alliance 3 and kingdom 12. A
// row with one of them is the player's own.
class EventModalsTest : public testing::SceneTest {
  protected:
    EventModalsTest() {
        BuildScene<EventsModule>();
        ProvideController();
        Connect();
        auto user = std::make_shared<User>();
        user->Id = 7;
        user->AllianceId = 3;
        user->KingdomId = 12;
        Game::Instance().m_User = user;
        Steps(1);
    }
    // Game outlives the scene, so what the tests put there is taken out again. This destructor
    // runs before the base's, so the events go while the scene still stands.
    ~EventModalsTest() override {
        Game::Instance().m_GameEvents.clear();
        Game::Instance().m_User.reset();
        Game::Instance().AllianceEventMembers.reset();
    }
    template <typename M>
    M* Shown(const char* name) {
        // Opening takes a few frames. Afterwards null means that the screen was not created, that
        // it is gone, or that it lacks the component, so callers assert the result first.
        Steps(4);
        const auto found = Screens()->Screens().find(name);
        if (found == Screens()->Screens().end() || found->second.Get() == nullptr) return nullptr;
        return found->second->Object().template GetComponent<M>();
    }
    UIModalEventRankings* OpenRankings(GameEvent::EventScope scope, std::shared_ptr<GameEvent> event) {
        // The event enters the game's list before the modal opens and is copied there, because the
        // next call moves the pointer away.
        Game::Instance().m_GameEvents.push_back(event);
        events_screens::OpenEventRankingsModal(scope, std::move(event));
        return Shown<UIModalEventRankings>(UIModalEventRankings::kScreenName);
    }
    void AnswerRankings(const std::string& rows) {
        // The boards are wrapped in an accepted reply, and two frames give the modal time to build
        // its rows. The request has to be out already, so this follows OpenRankings or a change of
        // tab.
        Answer(EventRequests::GetUserEventRankingsRoute, R"({"code": 200, "msg": {"rows": )" + rows + "}}");
        Steps(2);
    }
};

TEST_F(EventModalsTest, TheSuperWonderBoardsPinThePlayerUntilTheirRowScrollsIn) {
    auto wonder = std::make_shared<SuperWonderEventKind>(ModalsParse(kModalsWonderEntry));
    UIModalEventRankings* modal = OpenRankings(GameEvent::EventScope::SuperWonder, wonder);
    ASSERT_NE(modal, nullptr);
    const auto sent = Sent(EventRequests::GetUserEventRankingsRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::serialize(sent.back().body), R"({"eventId":"40","type":"superwonder"})");
    // The height is set before the answer arrives, so the first layout already shows just the top
    // 20 rows and leaves rank 57 below them.
    modal->_scroller->viewportHeight = 20 * UIModalEventRankings::kRowHeight;  // 20 rows in view
    AnswerRankings(
        R"({"kingdoms": [{"id": 12}], "alliances": [{"id": 3}], "wonder": [{"id": 3}], "users": )" +
        ModalsUsers(100, 57) + "}");
    // Each board adds one row to its entries: the three boards with one entry take two rows apiece
    // and the hundred players take 101, 107 in all.
    ASSERT_EQ(modal->Rows().size(), 2u + 2u + 2u + 101u);
    EXPECT_EQ(modal->_title->text, "EventTopKvKTabTitle");
    // Places count from 1: alliance 3 is the first entry of the alliances' board.
    EXPECT_EQ(modal->_alliancePosition, 1u);
    ASSERT_NE(modal->_userInLeaderboard, nullptr);
    EXPECT_TRUE(modal->PinnedRowShown()) << "rank 57 is out of view";
    EXPECT_EQ(modal->_userPosition->_rank->text, "57");
    // The players' part has a waiting prize: the claim label and the red dot.
    EXPECT_EQ(modal->_rewardsButtonLabel->text, "ClaimRewardsButton");
    EXPECT_TRUE(modal->_redDot->ActiveSelf());

    // Scrolled down by 45 rows, the 20 visible ones are indexes 45 to 64. Rank 57 sits at index
    // 56, so the player's own row is in view and the pinned copy has to go.
    modal->_scroller->SetScrollPosition(45 * UIModalEventRankings::kRowHeight);
    Steps(2);
    ASSERT_NE(modal->_scroller->GetCellViewAtDataIndex(56), nullptr);
    EXPECT_FALSE(modal->PinnedRowShown()) << "the cell at index 56 is in view";
    modal->_scroller->SetScrollPosition(0);
    Steps(2);
    EXPECT_TRUE(modal->PinnedRowShown());

    // A claim elsewhere clears the prize: the dot hides, the label waits for the next load.
    wonder->SoloDetails->SetHasClaimableLeaderBoardPrize(false);
    GameManager::OnClaimedGameEventRewardsAction.Invoke();
    EXPECT_FALSE(modal->_redDot->ActiveSelf());
    EXPECT_EQ(modal->_rewardsButtonLabel->text, "ClaimRewardsButton");
}

TEST_F(EventModalsTest, AnotherEventsBoardsStartWithoutTheEarlierPlaces) {
    auto solo = std::make_shared<UserGameEvent>(ModalsParse(R"({"id": 41, "scope": "solo"})"));
    UIModalEventRankings* modal = OpenRankings(GameEvent::EventScope::UserEvent, solo);
    ASSERT_NE(modal, nullptr);
    // Alliance 3 comes second and the player is at rank 4, so both places are set and would be
    // visible if they leaked into the next event's boards.
    AnswerRankings(R"({"alliances": [{"id": 9}, {"id": 3}], "users": )" + ModalsUsers(5, 4) + "}");
    EXPECT_EQ(modal->_alliancePosition, 2u);
    ASSERT_NE(modal->_userInLeaderboard, nullptr);
    EXPECT_EQ(modal->_title->text, "EventTop100TabTitle");

    // The modal has to be fully closed before the second opening, or the test would not cover a
    // reopened one.
    Screens()->Hide();
    Steps(4);
    auto other = std::make_shared<UserGameEvent>(ModalsParse(R"({"id": 42, "scope": "solo"})"));
    modal = OpenRankings(GameEvent::EventScope::UserEvent, other);
    // This answer has no alliances and no row for the player, so nothing in it overwrites the
    // earlier places. They have to be cleared by the load itself, to 0 and null.
    AnswerRankings(R"({"users": )" + ModalsUsers(3, 0) + "}");
    EXPECT_EQ(modal->_alliancePosition, 0u);
    EXPECT_EQ(modal->_userInLeaderboard, nullptr);
    EXPECT_FALSE(modal->PinnedRowShown());
}

TEST_F(EventModalsTest, AMultiStageEventOpensOnTheOverallTabAndLoadsTheRunningStage) {
    // All three events share parent id 50, and the parent gets it as well, which marks it as the
    // head of its own group.
    const auto stage = [](std::int32_t id, const char* start, const char* finish, const char* extra = "") {
        auto event = std::make_shared<UserGameEvent>(
            ModalsParse(std::string(R"({"id": )") + std::to_string(id) +
                        R"(, "scope": "solo", "type": "mightyGeneral", "startAt": ")" + start +
                        R"(", "finishAt": ")" + finish + R"(")" + extra + "}"));
        event->ParentEventId = 50;
        event->Title = "Stage " + std::to_string(id);
        return event;
    };
    auto parent = stage(50, "2020-01-01T00:00:00.000Z", "2090-01-01T00:00:00.000Z");
    // Stage 52 stands before stage 51 and the parent is added last by OpenRankings, so the
    // expected order has to be made by the modal. Just stage 52 has a prize waiting.
    Game::Instance().m_GameEvents = {stage(52, "2021-01-01T00:00:00.000Z", "2089-01-01T00:00:00.000Z",
                                           R"(, "claimableLeaderboardPrize": {"claimed": 0})"),
                                     stage(51, "2020-01-01T00:00:00.000Z", "2020-06-01T00:00:00.000Z")};
    UIModalEventRankings* modal = OpenRankings(GameEvent::EventScope::UserEvent, parent);
    ASSERT_NE(modal, nullptr);
    // The three entries are the parent and its two stages.
    ASSERT_EQ(modal->MultipleEventsStages.size(), 3u);
    EXPECT_EQ(modal->MultipleEventsStages[1]->Id, 51);
    // StageIndex counts the stages from 0 without the parent, so 1 means stage 52. It is not a
    // direct index into MultipleEventsStages, where position 1 holds stage 51.
    EXPECT_EQ(modal->StageIndex, 1) << "the first stage finished, the second runs";
    EXPECT_EQ(modal->RankType, UIModalEventRankings::MultipleEventRankingType::OverallRankings);
    EXPECT_EQ(boost::json::serialize(Sent(EventRequests::GetUserEventRankingsRoute).back().body),
              R"({"eventId":"50","type":"user"})");
    EXPECT_TRUE(modal->_overallAndStageElem->ActiveSelf());
    EXPECT_FALSE(modal->_stageNameElem->ActiveSelf());
    // The stage tab's badges: the second header tab watches the stages, the second stage tab its own.
    const auto badgeShown = [](const Weak<Toggle>& tab) {
        return tab->Object()
            .GetComponent<UIEventTopRewardsNotificationHelper>()
            ->notificationBubble->ActiveSelf();
    };
    EXPECT_FALSE(badgeShown(modal->_multipleEventsHeaderTabs[0]));
    EXPECT_TRUE(badgeShown(modal->_multipleEventsHeaderTabs[1]));
    EXPECT_FALSE(badgeShown(modal->_multipleEventsStageTabs[0]));
    EXPECT_TRUE(badgeShown(modal->_multipleEventsStageTabs[1]));

    // Turning the tab on is enough to send a new request, now for stage 52 and no longer for the
    // parent's id 50.
    modal->_multipleEventsHeaderTabs[1]->SetIsOn(true);
    Steps(1);
    EXPECT_EQ(modal->RankType, UIModalEventRankings::MultipleEventRankingType::StageRankings);
    EXPECT_EQ(boost::json::serialize(Sent(EventRequests::GetUserEventRankingsRoute).back().body),
              R"({"eventId":"52","type":"user"})")
        << "the running stage's board";
    EXPECT_TRUE(modal->_stageNameElem->ActiveSelf());
    EXPECT_EQ(modal->_stageNameText->text, "Stage II: Stage 52");
    // The board does not contain the player, yet the label offers the claim: it follows the
    // waiting prize of the running stage, not a place in the board.
    AnswerRankings(R"({"users": )" + ModalsUsers(3, 0) + "}");
    EXPECT_EQ(modal->_rewardsButtonLabel->text, "ClaimRewardsButton")
        << "the running stage waits for its claim";
}

TEST_F(EventModalsTest, ALeaderboardClaimCountsOnlyCode200) {
    auto kvk = std::make_shared<KvKEventKind>(ModalsParse(
        R"({"id": 43, "scope": "kvk", "kingdoms": [12, 5], "solo": {"claimableLeaderboardPrize": {"claimed": 0}}})"));
    UIModalEventRankings* modal = OpenRankings(GameEvent::EventScope::KVKEvent, kvk);
    ASSERT_NE(modal, nullptr);
    // The claim takes whatever object it is given as its button and hides that, so a bare object
    // is enough to watch.
    SceneObject* button = SceneObject::Create("Claim Button");
    struct Case {
        const char* reply;
        bool claimed;
    };
    // The refusals come first because the accepted claim clears the prize. After 500 and 403 the
    // button and the waiting prize have to be as before, so the next round can claim again.
    for (const Case& c : {Case{R"({"code": 500})", false}, Case{R"({"code": 403})", false},
                          Case{R"({"code": 200, "msg": {}})", true}}) {
        modal->ClaimEventLeaderBoard("user", button);
        Steps(1);
        Answer(EventRequests::ClaimLeaderboardPrizeRoute, c.reply);
        Steps(2);
        EXPECT_EQ(button->ActiveSelf(), !c.claimed) << c.reply;
        EXPECT_EQ(kvk->SoloDetails->HasClaimableLeaderBoardPrize(), !c.claimed) << c.reply;
    }
    EXPECT_EQ(boost::json::serialize(Sent(EventRequests::ClaimLeaderboardPrizeRoute).back().body),
              R"({"eventId":"43","kvkScope":"user"})")
        << "the rankings modal's claim sends the event id as text";
}

TEST_F(EventModalsTest, TheRewardsClaimTheUserThenTheAllianceAFrameLater) {
    auto kvk = std::make_shared<KvKEventKind>(ModalsParse(R"({"id": 44, "scope": "kvk", "kingdoms": [12, 5],
        "solo": {"claimableLeaderboardPrize": {"claimed": 0}, "prizesTop100": {"1": [], "2": []}},
        "alliance": {"claimableLeaderboardPrize": {"claimed": 0}, "prizesTop10": {"1": [], "6-8": []}}})"));
    UIModalEventRankings* rankings = OpenRankings(GameEvent::EventScope::KVKEvent, kvk);
    ASSERT_NE(rankings, nullptr);
    // The two numbers are the places of the player and of the alliance. The player's 2 matches
    // band "2" and the alliance's 7 falls in "6-8".
    events_screens::OpenModalEventRewards(EventRewardType::Event, 2, 7);
    UIModalEventRewards* rewards = Shown<UIModalEventRewards>(UIModalEventRewards::kScreenName);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->_data.size(), 3u + 2u + 1u + 2u + 1u)
        << "three headers, two claimable rows, four bands";
    ASSERT_TRUE(rewards->_claimButton->interactable);
    // Toasts from before the claim stay in the list, so the count below starts at this position.
    const std::size_t before = Toasts().size();

    rewards->OnClaim();
    Steps(1);
    // After one frame the player's claim has to be out, and it comes first. The exact number is
    // checked a frame later, when the alliance's has followed.
    auto sent = Sent(EventRequests::ClaimLeaderboardPrizeRoute);
    ASSERT_GE(sent.size(), 1u);
    EXPECT_EQ(boost::json::serialize(sent[0].body), R"({"eventId":44,"kvkScope":"user"})");
    Steps(1);
    sent = Sent(EventRequests::ClaimLeaderboardPrizeRoute);
    ASSERT_EQ(sent.size(), 2u) << "the alliance's claim a frame later, before any reply";
    EXPECT_EQ(boost::json::serialize(sent[1].body), R"({"eventId":44,"kvkScope":"alliance"})");
    // Two requests are open on the same route, so each is answered by its own id.
    for (const auto& request : sent)
        testing::FakeServer::Reply(server.Last(), request.id, R"({"code": 200, "msg": {}})");
    Steps(3);
    EXPECT_FALSE(rewards->_claimButton->interactable);
    const auto toasts = Toasts();
    EXPECT_EQ(std::count(toasts.begin() + static_cast<std::ptrdiff_t>(before), toasts.end(),
                         "Success | AdminMessageRewardsCollected"),
              2)
        << "one toast per accepted claim";
    EXPECT_FALSE(kvk->SoloDetails->HasClaimableLeaderBoardPrize());
    EXPECT_FALSE(kvk->AllianceDetails->HasClaimableLeaderBoardPrize());
}

// Closed, the rewards modal puts its rows back in the list's pool.
TEST_F(EventModalsTest, AClosedRewardsModalReleasesItsRows) {
    auto kvk = std::make_shared<KvKEventKind>(ModalsParse(R"({"id": 46, "scope": "kvk", "kingdoms": [12, 5],
        "solo": {"claimableLeaderboardPrize": {"claimed": 0}, "prizesTop100": {"1": [], "2": []}}})"));
    ASSERT_NE(OpenRankings(GameEvent::EventScope::KVKEvent, kvk), nullptr);
    events_screens::OpenModalEventRewards(EventRewardType::Event, 2, 7);
    UIModalEventRewards* rewards = Shown<UIModalEventRewards>(UIModalEventRewards::kScreenName);
    ASSERT_NE(rewards, nullptr);
    RecyclingList* list = rewards->_scroller.Get();
    ASSERT_NE(list, nullptr);
    // The rows appear after a number of frames that is not fixed. The limit of 200 turns a list
    // that stays empty into a failure at the next line, not an endless loop.
    for (int i = 0; i < 200 && list->ActiveCellViews().empty(); ++i) Steps(1);
    ASSERT_FALSE(list->ActiveCellViews().empty()) << "the rows are laid out after the modal opens";
    // No frame passes before the check, so the rows have to be released by the deactivation itself
    // and not by a later update.
    rewards->Object().SetActive(false);
    EXPECT_TRUE(list->ActiveCellViews().empty());
}

TEST_F(EventModalsTest, ARefusedRewardsClaimReenablesTheButtonWithoutAToast) {
    auto wonder = std::make_shared<SuperWonderEventKind>(ModalsParse(
        R"({"id": 45, "scope": "superwonder", "solo": {"claimableLeaderboardPrize": {"claimed": 0},
            "prizesTop100": {"51-100": []}}})"));
    ASSERT_NE(OpenRankings(GameEvent::EventScope::SuperWonder, wonder), nullptr);
    // Place 57 falls in the band "51-100", so there is a prize to claim. The alliance's 0 means
    // that it has no place.
    events_screens::OpenModalEventRewards(EventRewardType::Event, 57, 0);
    UIModalEventRewards* rewards = Shown<UIModalEventRewards>(UIModalEventRewards::kScreenName);
    ASSERT_NE(rewards, nullptr);
    const std::size_t before = Toasts().size();
    rewards->OnClaim();
    Steps(1);
    EXPECT_EQ(boost::json::serialize(Sent(EventRequests::ClaimLeaderboardPrizeRoute).back().body),
              R"({"eventId":45})")
        << "a super wonder without an alliance part claims with no scope";
    // A refusal must leave a state from which the player can try again: the button is enabled, the
    // prize still waits, and no toast reports a success.
    Answer(EventRequests::ClaimLeaderboardPrizeRoute, R"({"code": 500})");
    EXPECT_TRUE(rewards->_claimButton->interactable);
    EXPECT_EQ(Toasts().size(), before);
    EXPECT_TRUE(wonder->SoloDetails->HasClaimableLeaderBoardPrize());
}

TEST_F(EventModalsTest, TheReferralRewardsListOneRowEachWithoutAClaimButton) {
    // The rewards are put in as 5 and then 2, and the first row is expected to be "2", so the rows
    // follow the ascending key and not the order of insertion.
    Game::Instance().ReferralRewards[5] = std::make_shared<JsonNode>(ModalsParse(R"({"gold": 10})"));
    Game::Instance().ReferralRewards[2] = std::make_shared<JsonNode>(ModalsParse(R"({"gold": 5})"));
    events_screens::OpenModalEventRewards(EventRewardType::Referral, 0, 0);
    UIModalEventRewards* rewards = Shown<UIModalEventRewards>(UIModalEventRewards::kScreenName);
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->_data.size(), 2u);
    EXPECT_EQ(dynamic_cast<const ReferralReward*>(rewards->_data[0].get())->Data.first, "2");
    EXPECT_FALSE(rewards->_claimButton->Object().ActiveSelf());
    EXPECT_EQ(rewards->_title->text, "ReferralRewards");
    // The fixture's destructor does not clear the referral rewards, so the test has to, or they
    // would remain in Game for the next one.
    Game::Instance().ReferralRewards.clear();
}

TEST_F(EventModalsTest, TheScoringHelpShowsTheKingdomsOfAnAnnouncedKillEvent) {
    // The start in 2090 makes the event an announced one, and that, together with its type and
    // kingdoms, brings up the kingdom block.
    auto kvk = std::make_shared<KvKEventKind>(
        ModalsParse(R"({"id": 46, "scope": "kvk", "type": "killTroops", "kingdoms": [31, 12, 7],
            "startAt": "2090-01-01T00:00:00.000Z", "finishAt": "2091-01-01T00:00:00.000Z",
            "howToEarnPoints": {"killTroops": 2, "gather": 0.05}})"));
    kvk->Title = "Kingdom Clash";
    events_screens::OpenModalEventHowToGetPoints(kvk);
    auto* help = Shown<UIModalEventHowToScorePoints>(UIModalEventHowToScorePoints::kScreenName);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->_kvkCompetingStatesHolder->ActiveSelf());
    // With the kingdom block shown the list's top is at 420; without it the same list goes back to
    // 100, as checked below.
    EXPECT_FLOAT_EQ(help->ListTop(), 420);
    EXPECT_EQ(help->_title->text, "Kingdom Clash");
    // The title names all competing kingdoms in ascending order, the player's 12 among them. The
    // buttons leave 12 out and so number two.
    EXPECT_EQ(help->_kvkCompetingStates->_title->text, "KvkCombatants 7, 12, 31");
    ASSERT_EQ(help->_kvkCompetingStates->KingdomButtons().size(), 2u) << "the other kingdoms";
    EXPECT_EQ(help->_kvkCompetingStates->KingdomButtons()[0]->KingdomId(), 7);
    // Opening the help is what marks the event as seen; nothing else in the test writes to that
    // array.
    EXPECT_TRUE(Utils::PrefsIntArrayHasValue(Constants::EVENTS_SEEN_ARRAY, 46));
    Steps(4);
    EXPECT_EQ(help->_scroller->ActiveCellViews().size(), 2u) << "one row per scoring rule";

    // Running, it is an ordinary help.
    kvk->StartDate = Clock::ServerNow() - std::chrono::hours(1);
    help->Set(kvk);
    EXPECT_FALSE(help->_kvkCompetingStatesHolder->ActiveSelf());
    EXPECT_FLOAT_EQ(help->ListTop(), 100);
    EXPECT_EQ(help->_title->text, "HowToScorePoints");
    kvk->Requirements.clear();
    help->Set(kvk);
    Steps(4);
    EXPECT_TRUE(help->_scroller->ActiveCellViews().empty()) << "no scoring entries, no rows";
}

TEST_F(EventModalsTest, TheScoringHelpsExplanationFollowsTheType) {
    struct Case {
        const char* type;
        const char* text;
    };
    // The text depends on the type alone. The piggy bank has a description of its own, while the
    // others share a tooltip to which "train" adds a second line.
    for (const Case& c : {Case{"piggyBank", "PiggyBankInfoDescription"},
                          Case{"train", "HowToScorePointsTooltip\nEventUpgradeTroop"},
                          Case{"gatherResources", "HowToScorePointsTooltip"}})
        EXPECT_EQ(UIModalEventHowToScorePoints::DescriptionFor(c.type), c.text) << c.type;
}

TEST_F(EventModalsTest, TheMemberListShowsTheMembersOnceWhenOpenedTwice) {
    Game::Instance().AllianceEventMembers =
        ModalsParse(
            R"([{"id": 7, "name": "Me", "points": 1234567}, {"id": 8, "name": "<b>Rival</b>", "points": 5}])")
            .as_array();
    // The second round opens the same list again with the same members. Rows left from the first
    // opening would make four and fail the count of two.
    for (int opening = 0; opening < 2; ++opening) {
        Screens()->ShowScreen(UIModalEventMemberListing::kScreenName, false);
        auto* list = Shown<UIModalEventMemberListing>(UIModalEventMemberListing::kScreenName);
        ASSERT_NE(list, nullptr);
        const auto rows = list->Rows();
        ASSERT_EQ(rows.size(), 2u) << "opening " << opening;
        EXPECT_EQ(rows[0]->_points->text, "1,234,567");
        // The first member has id 7, the player's own, so its button is off while the rival's
        // works.
        EXPECT_FALSE(rows[0]->_button->interactable) << "no mail to oneself";
        EXPECT_TRUE(rows[1]->_button->interactable);
        EXPECT_EQ(rows[1]->_name->text.find("<b>"), std::string::npos) << "a name reaches the text escaped";
        // The list has to close fully before the loop comes round, so that the second pass is a
        // real reopening.
        Screens()->Hide();
        Steps(4);
    }
}

TEST_F(EventModalsTest, TheJumpModalOffersTheOtherKingdomsAscending) {
    auto kvk =
        std::make_shared<KvKEventKind>(ModalsParse(R"({"id": 47, "scope": "kvk", "kingdoms": [31, 12, 7]})"));
    BaseScreen* screen = Screens()->ShowScreen(UIModalEventJumpToKingdom::kScreenName, false);
    // The map HUD knows the modal just as this set-up interface. The cast checks that the screen
    // really offers it, and Set is called through it before the concrete class is looked up.
    auto* setup = dynamic_cast<UIModalJumpToKingdomSetup*>(screen);
    ASSERT_NE(setup, nullptr) << "the map HUD's set-up";
    setup->Set(kvk, false);
    auto* modal = Shown<UIModalEventJumpToKingdom>(UIModalEventJumpToKingdom::kScreenName);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_title->text, "EventKillKvKGoToForeignKingdomPopupTitle");
    EXPECT_EQ(modal->_description->text, "EventKillKvKGoToForeignKingdomPopupText");
    const auto buttons = modal->KingdomButtons();
    // From [31, 12, 7] the player's kingdom 12 is left out and the rest is sorted, so 7 comes
    // before 31 although the server sent 31 first.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->KingdomId(), 7);
    EXPECT_EQ(buttons[1]->KingdomId(), 31);
    // The second argument picks the wording for several kingdoms; the event is the same, so the
    // buttons have to be the same two.
    setup->Set(kvk, true);
    EXPECT_EQ(modal->_title->text, "EventMultiKvKGoToForeignKingdomPopupTitle");
    EXPECT_EQ(modal->KingdomButtons().size(), 2u) << "refilled, not added to";
}

}  // namespace
}  // namespace bluegray
