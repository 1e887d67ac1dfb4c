// The membership operations against a fake server: every request's route and body, the toasts
// chosen from a failure's "errorMessage", the blocks lifted on every path, the first membership
// judged before the reply, and what leaving takes away (and what a refused leave keeps).
#include <gtest/gtest.h>

#include "alliance/alliance_module.hpp"
#include "alliance/membership/alliance_membership.hpp"
#include "alliance_scene_fixture.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/session_fakes.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "ui/core/interface_blocking.hpp"

namespace bluegray {
namespace {

namespace ms = alliance_membership;

// Each test starts an operation, lets the scene step once so that the request goes out, and then
// answers it by route with a reply of its choice. What the operation did is read from the shared
// game, the events, the toasts and the blocks held, so the order of start, step and answer matters
// throughout.
class AllianceMembershipTest : public testing::AllianceSceneTest {
  protected:
    AllianceMembershipTest() {
        // Each term reads as its own key, so the expected toasts are term keys and do not depend
        // on any language.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildAsMember();
    }
    ~AllianceMembershipTest() override { texts::SetTermLookup({}); }
    // Gives the body of the index-th request sent to a route as text. A request that never went
    // out yields "(not sent)", so the comparison fails with a readable message instead of reading
    // past the end.
    std::string Body(const char* route, std::size_t index = 0) {
        const auto sent = Sent(route);
        return index < sent.size() ? boost::json::serialize(sent[index].body) : "(not sent)";
    }
    static JsonNode Json(const char* text) { return boost::json::parse(text); }
    // Puts title, text and icon on one line, so a table cell holds a whole toast.
    static std::string Terms(const ms::ToastTerms& t) { return t.title + " | " + t.text + " | " + t.icon; }
};

// The builders are checked on their own here, with nothing sent. Bodies are compared as serialized
// text, so the order of keys counts as well as their values.
TEST_F(AllianceMembershipTest, EachRequestHasItsRouteAndBody) {
    struct Case {
        ms::MembershipRequest request;
        const char* route;
        const char* body;
    };
    // Joining takes either a number, sent as "id", or a string, sent as "allianceAcronym". For the
    // members request a zero means "not given": 0 and 0 send an empty body, 78 and 0 only
    // allianceId, 0 and 9 only eventId.
    const Case cases[] = {
        {ms::CheckAllianceName("Oak"), "city.allianceHandler.checkName", R"({"name":"Oak"})"},
        {ms::CheckAllianceAcronym("OAK"), "city.allianceHandler.checkAcronym", R"({"acronym":"OAK"})"},
        {ms::CreateAllianceRequest("Oak", "OAK"), "city.allianceHandler.createAlliance",
         R"({"name":"Oak","acronym":"OAK"})"},
        {ms::RequestJoinAlliance(78), "city.allianceHandler.join", R"({"id":78})"},
        {ms::RequestJoinAlliance(std::string("OAK")), "city.allianceHandler.join",
         R"({"allianceAcronym":"OAK"})"},
        {ms::LeaveAllianceRequest(), "city.allianceHandler.leave", "{}"},
        {ms::KickAllianceMember(2003), "city.allianceHandler.kick", R"({"memberId":2003})"},
        {ms::SetAllianceUserRankRequest(2003, 3), "city.allianceHandler.setUserRank",
         R"({"memberId":2003,"newRank":3})"},
        {ms::SetAllianceStatus(Alliance::AllianceStatus::closed), "city.allianceHandler.setStatus",
         R"({"status":"closed"})"},
        {ms::RequestGetAlliance(), "city.cityHandler.getAlliance", "{}"},
        {ms::RequestGetJoinAlliances(), "city.cityHandler.getAlliances", "{}"},
        {ms::RequestGetJoinAlliancesByName("oa"), "city.allianceHandler.getByName", R"({"name":"oa"})"},
        {ms::RequestAllianceMembers(0, 0), "city.cityHandler.getAllianceMembers", "{}"},
        {ms::RequestAllianceMembers(78, 0), "city.cityHandler.getAllianceMembers", R"({"allianceId":78})"},
        {ms::RequestAllianceMembers(0, 9), "city.cityHandler.getAllianceMembers", R"({"eventId":9})"},
        {ms::CheckAllianceMemberInfo(6460, 492), "city.cityHandler.getAllianceMemberInfo",
         R"({"x":6460,"y":492})"},
        {ms::GetAllianceInvitesRequest(), "city.allianceHandler.invites", "{}"},
        {ms::GetAllianceApplications(), "city.allianceHandler.applications", "{}"},
        {ms::AllianceMemberManagement("invite", 5), "city.allianceHandler.allianceManagement",
         R"({"action":"invite","userId":5})"},
        {ms::AlliancePlayerManagement("apply", 78), "city.allianceHandler.playerManagement",
         R"({"action":"apply","allianceId":78})"},
        {ms::GetAllianceProfileDetails(78), "city.allianceHandler.getAllianceDetails", R"({"id":78})"},
        {ms::UpdateAllianceDescriptionRequest("Hi"), "city.allianceHandler.updateDescription",
         R"({"description":"Hi"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.request.route, c.route);
        EXPECT_EQ(boost::json::serialize(c.request.body), c.body) << c.route;
    }
}

// Each operation looks only for the texts it knows and otherwise falls back to its general
// failure. The king's text changes the leave toast but not the join or kick one, and the
// battlefield text changes only the kick toast.
TEST_F(AllianceMembershipTest, FailureToastsAreChosenByTheServersText) {
    struct Case {
        const char* message;
        const char* join;
        const char* leave;
        const char* kick;
    };
    // The fourth case differs from the second just in its small "k" and gets the general toast, so
    // the match is case sensitive. An empty message also gets the general toast and not none.
    const Case cases[] = {
        {R"({"errorMessage":"JoinAllianceDifferentKingdomErrorTitle"})",
         "JoinAllianceDifferentKingdomErrorTitle | JoinAllianceDifferentKingdomErrorText | error_icon",
         "LeaveAlliance | LeaveAllianceFailed | advisor_circle", "Kick | KickFailed | _empty"},
        {R"({"errorMessage":"King cannot leave alliance"})", "JoinAlliance | JoinAllianceFailed | error_icon",
         "LeaveAlliance | ErrorWonderKingCannotLeaveAlliance | advisor_circle", "Kick | KickFailed | _empty"},
        {R"({"errorMessage":"Player cannot leave alliance while in a battlefield"})",
         "JoinAlliance | JoinAllianceFailed | error_icon",
         "LeaveAlliance | LeaveAllianceFailed | advisor_circle", "Kick | AvABattlefieldKickMember | _empty"},
        {R"({"errorMessage":"king cannot leave alliance"})", "JoinAlliance | JoinAllianceFailed | error_icon",
         "LeaveAlliance | LeaveAllianceFailed | advisor_circle", "Kick | KickFailed | _empty"},
        {"{}", "JoinAlliance | JoinAllianceFailed | error_icon",
         "LeaveAlliance | LeaveAllianceFailed | advisor_circle", "Kick | KickFailed | _empty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Terms(ms::JoinFailureToast(Json(c.message))), c.join) << c.message;
        EXPECT_EQ(Terms(ms::LeaveFailureToast(Json(c.message))), c.leave) << c.message;
        EXPECT_EQ(Terms(ms::KickFailureToast(Json(c.message))), c.kick) << c.message;
    }
    // The first text has "x: " in front and is still recognised, so the phrase may stand inside a
    // longer message. An unknown text falls to the generic title.
    const std::pair<const char*, const char*> invites[] = {
        {R"({"errorMessage":"x: invite fail due to user has blocked you!"})",
         "AllianceInviteErrorBlockedTitle"},
        {R"({"errorMessage":"invite fail due to alliance invitation list is already full"})",
         "AllianceInviteErrorListFullTitle"},
        {R"({"errorMessage":"invite fail due to alliance list is already full"})",
         "AllianceMaximumMembersReachedTitle"},
        {R"({"errorMessage":"other"})", "AllianceInviteGenericErrorTitle"},
    };
    for (const auto& [message, title] : invites)
        EXPECT_EQ(ms::InviteFailureToast(Json(message))->title, title);
    // Invitations differ from join, leave and kick here: without a server text the result is
    // empty, so a caller has to check it before use.
    EXPECT_FALSE(ms::InviteFailureToast(Json("{}")).has_value()) << "no toast without a text";
    // The text stands under "m" and not "errorMessage" and is still found, so this choice does not
    // depend on that key. The action name is passed along with the message.
    EXPECT_EQ(ms::PlayerActionFailureToast(
                  "apply", Json(R"({"m":"cannot apply due to alliance applications list full"})"))
                  ->title,
              "AllianceApplicationListFullErrorTitle");
    EXPECT_EQ(
        ms::PlayerActionFailureToast("accept", Json(R"({"m":"Player is already in an alliance"})"))->title,
        "AllianceInvitationAlreayInAllianceErrorTitle");
    // A failed action with no recognised text gives no toast, so this result can be empty as well.
    EXPECT_FALSE(ms::PlayerActionFailureToast("reject", Json("{}")).has_value());
}

// Both a success and a failure reply are run, because a block left behind by either would keep the
// interface shut. Four operations are started together, so their blocks have to be counted
// separately.
TEST_F(AllianceMembershipTest, EveryBlockingOperationLiftsItsBlockWhateverTheReply) {
    for (const char* reply : {R"({"code":200,"msg":{}})", R"({"code":500,"msg":{"errorMessage":"no"}})"}) {
        // No callback is given, so creating an alliance has to cope with a null one on both
        // replies.
        ms::CreateAlliance("Oak", "OAK", nullptr);
        ms::JointAlliance("OAK");
        ms::AllianceMemberActions("invite", 5);
        ms::PlayerAllianceActions("apply", 78);
        Steps(1);
        // One block per operation, four in all, held while the replies are outstanding.
        EXPECT_EQ(InterfaceBlocking::Instance().BlocksHeld(), 4) << reply;
        Answer("city.allianceHandler.createAlliance", reply);
        // The first reply lifts only its own block.
        EXPECT_EQ(InterfaceBlocking::Instance().BlocksHeld(), 3) << reply;
        Answer("city.allianceHandler.join", reply);
        Answer("city.allianceHandler.allianceManagement", reply);
        Answer("city.allianceHandler.playerManagement", reply);
        EXPECT_EQ(InterfaceBlocking::Instance().BlocksHeld(), 0) << reply;
        // The blocking state is shared, so a count that went wrong for the first reply must not
        // carry over into the second.
        InterfaceBlocking::Instance().Reset();
    }
}

// The callback's second argument tells whether the player had never been in an alliance, as it
// stood when the creation was requested. Reading the flag on the reply would give false here,
// since it has been turned off in between.
TEST_F(AllianceMembershipTest, TheFirstMembershipIsJudgedBeforeTheReply) {
    Game::Instance().m_User->NeverBeenInAlliance = true;
    // Starts empty, so a callback that never ran is told apart from one that reported false.
    std::optional<bool> never;
    // A non-null marker that is never dereferenced. The final comparison with nullptr can only
    // hold if the callback wrote the value, which a null start would not show.
    const JsonNode* error = reinterpret_cast<const JsonNode*>(1);
    ms::CreateAlliance("Oak", "OAK", [&](const JsonNode* e, bool n) {
        error = e;
        never = n;
    });
    // The request goes out while the flag is still true; the change below has to come after this
    // step for the test to mean anything.
    Steps(1);
    Game::Instance().m_User->NeverBeenInAlliance = false;  // the player-record push came first
    Answer("city.allianceHandler.createAlliance", R"({"code":200,"msg":{}})");
    ASSERT_TRUE(never.has_value());
    EXPECT_TRUE(*never);
    EXPECT_EQ(error, nullptr);
}

// The name counts as free only when a 200 reply says so outright. A 200 without "nameTaken" and a
// 500 that carries false both report it as taken, so a doubtful answer never offers a name.
TEST_F(AllianceMembershipTest, AFailedNameCheckReportsTheNameTaken) {
    const std::pair<const char*, bool> cases[] = {{R"({"code":200,"msg":{"nameTaken":false}})", false},
                                                  {R"({"code":200,"msg":{}})", true},
                                                  {R"({"code":500,"msg":{"nameTaken":false}})", true}};
    for (const auto& [reply, taken] : cases) {
        // A fresh empty answer for each case shows that the callback ran for this reply and not
        // just for an earlier one.
        std::optional<bool> answer;
        ms::CheckAllianceNameTaken("Oak", [&](bool t) { answer = t; });
        Steps(1);
        Answer("city.allianceHandler.checkName", reply);
        ASSERT_TRUE(answer.has_value()) << reply;
        EXPECT_EQ(*answer, taken) << reply;
    }
}

TEST_F(AllianceMembershipTest, LeavingTakesTheAllianceEventsGiftsAndResearchButARefusalKeepsThem) {
    Game& game = Game::Instance();
    // Builds an event that carries nothing but its scope, the one property that decides here
    // whether leaving removes it.
    const auto event = [](GameEvent::EventScope scope) {
        auto e = std::make_shared<GameEvent>();
        e->GameEventScope = scope;
        return e;
    };
    // Gives the game one alliance event, one event without scope, one gift and a research in
    // progress, so each kind of loss can be seen separately.
    const auto fill = [&] {
        game.m_GameEvents = {event(GameEvent::EventScope::AllianceEvent), event(GameEvent::EventScope::None)};
        game.PlayerAllianceGifts = {std::make_shared<AllianceGift>()};
        game.AllianceResearchInProgress = std::make_shared<AllianceResearchInProgress>();
    };
    fill();
    // The refused leave comes first, on the filled state. Nothing may be taken away when the
    // request is sent, only once a successful reply is in, so everything is still there for the
    // second attempt.
    ms::LeaveAlliance();
    Steps(1);
    Answer("city.allianceHandler.leave",
           R"({"code":500,"msg":{"errorMessage":"King cannot leave alliance"}})");
    EXPECT_EQ(game.m_GameEvents.size(), 2u);
    EXPECT_EQ(game.PlayerAllianceGifts.size(), 1u);
    EXPECT_NE(game.AllianceResearchInProgress, nullptr);

    ms::LeaveAlliance();
    Steps(1);
    Answer("city.allianceHandler.leave", R"({"code":200,"msg":{}})");
    // Asserted before the element is read, since indexing an empty list would be undefined.
    ASSERT_EQ(game.m_GameEvents.size(), 1u) << "only the alliance's events go";
    EXPECT_EQ(game.m_GameEvents[0]->GameEventScope, GameEvent::EventScope::None);
    EXPECT_TRUE(game.PlayerAllianceGifts.empty());
    EXPECT_EQ(game.AllianceResearchInProgress, nullptr);
    // The donated research is an object after leaving and not null, unlike the research in
    // progress.
    EXPECT_NE(game.AllianceResearchDonated, nullptr);
    // The shared game outlives the test, so the event that is left is removed by hand.
    game.m_GameEvents.clear();
}

TEST_F(AllianceMembershipTest, TheMembersReplyMarksTheOnlineMembersAndThePlayer) {
    std::vector<std::string> seen;
    // The list is cleared on each event, so it holds the latest members only. It is declared
    // before the subscription and therefore outlives it, which the capture by reference needs.
    Subscription listening = GameManagerEvents::UpdateAllianceMembers.Subscribe([&](const auto& members) {
        seen.clear();
        for (const auto& m : members)
            seen.push_back(std::to_string(m->UserId) + (m->IsOnline ? " online" : "") +
                           (m->IsHighlighted ? " me" : ""));
    });
    ms::GetAllianceMembers(0, 0);
    Steps(1);
    EXPECT_EQ(Body("city.cityHandler.getAllianceMembers"), "{}");
    // Member 5 is missing from onlineMembers and gets no mark. Member 1001 is listed there and is
    // also the player, so it gets both.
    Answer("city.cityHandler.getAllianceMembers",
           R"({"code":200,"msg":{"members":[{"userId":5},{"userId":1001}],"onlineMembers":[1001]}})");
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "1001 online me"}));
    ms::GetAllianceMembers(0, 0);
    Steps(1);
    // A reply without "members" still raises the event, with an empty list; the two entries from
    // before would otherwise remain. An id in onlineMembers alone adds no member.
    Answer("city.cityHandler.getAllianceMembers", R"({"code":200,"msg":{"onlineMembers":[5]}})");
    EXPECT_TRUE(seen.empty());
}

TEST_F(AllianceMembershipTest, AKickMarksTheMemberAndOnlyAServerErrorKeepsTheProfileShut) {
    std::vector<std::uint64_t> kicked;
    // Collects the ids in order, so a missing event, a wrong id and a repeated event would all
    // show in the comparison.
    Subscription listening =
        GameManagerEvents::OnKickAllianceMember.Subscribe([&](std::uint64_t id) { kicked.push_back(id); });
    ms::KickAllianceUser(2003);
    Steps(1);
    // A refused kick raises no event, so listeners keep the member as it was.
    Answer("city.allianceHandler.kick", R"({"code":500,"msg":{}})");
    EXPECT_TRUE(kicked.empty());
    ms::KickAllianceUser(2003);
    Steps(1);
    Answer("city.allianceHandler.kick", R"({"code":200,"msg":{}})");
    EXPECT_EQ(kicked, std::vector<std::uint64_t>{2003});
    EXPECT_EQ(Sent("city.cityHandler.getAlliance").size(), 1u) << "the alliance is read again";

    // A profile whose details meet a server error (500) shows nothing but the error toast; a reply
    // of any other code shows what its message holds.
    ms::OpenAllianceProfile(78, false);
    Steps(1);
    Answer("city.allianceHandler.getAllianceDetails", R"({"code":500,"msg":{}})");
    EXPECT_NE(CurrentScreen(), "Alliance Profile");
    // The toasts are searched rather than compared as a whole, because the kicks above may have
    // added their own.
    const auto toasts = Toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Error | PleaseTryAgainLater"), toasts.end());
    ms::OpenAllianceProfile(78, false);
    Steps(1);
    // The code is neither 200 nor 500, and the profile opens all the same because the message
    // holds an id.
    Answer("city.allianceHandler.getAllianceDetails", R"({"code":1001,"msg":{"id":78}})");
    // The screen is looked at a few steps after the reply, to give it time to open.
    Steps(3);
    EXPECT_EQ(CurrentScreen(), "Alliance Profile");
}

}  // namespace
}  // namespace bluegray
