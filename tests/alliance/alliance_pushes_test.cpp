// The alliance pushes through the module's handlers: the alliance points with their defaults and
// their event only when listened to, the applications removed by "isRemoved" of any value and
// listed once per player, and the suggestion that opens the join modal with the escaped names; the
// alliance window's launcher, which closes every screen first.
#include <gtest/gtest.h>

#include "alliance/alliance_module.hpp"
#include "alliance/ui/ui_modal_join_alliance.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "city/ports/city_marketplace_port.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "support/push_recorder.hpp"
#include "support/scene_fixture.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

// Feeds server pushes to the alliance module's handlers and checks what they leave in Game, which
// events they raise and which screen they open. The constructor connects a scene and has the
// module define its handlers on the recorder; Push then calls one by its route with a JSON body.
// Points and applications live in the shared Game, so they are reset when a test ends.
class AlliancePushesTest : public testing::SceneTest {
  protected:
    AlliancePushesTest() {
        BuildScene<AllianceModule>();
        ProvideController();
        Connect();
        Steps(1);
        pushes.DefineAll(handlers);
        // The placeholder's spelling is the one the modal replaces, so it has to stay as it
        // stands. The template has no bold tags: those in the expected texts are added by the
        // modal.
        texts::SetTermLookup([](std::string_view key, bool) {
            return key == "JoinAllianceModalDescription"
                       ? std::string("{ALLANCE_LEADER_NAME} leads {ALLIANCE_NAME}.")
                       : std::string(key);
        });
        Game::Instance().AllianceApplications.clear();
    }
    ~AlliancePushesTest() override {
        Game::Instance().AllianceApplications.clear();
        Game::Instance().m_AlliancePoints = Game::Instance().m_HelpAlliancePoints = 0;
        texts::SetTermLookup({});
    }
    // The assertion leaves only this helper: after an unknown route the test is marked failed but
    // runs on.
    void Push(const char* route, const char* body) { ASSERT_TRUE(handlers.Push(route, body)) << route; }
    static std::vector<std::uint64_t> ApplicationIds() {
        std::vector<std::uint64_t> ids;
        for (const auto& application : Game::Instance().AllianceApplications) ids.push_back(application->Id);
        return ids;
    }

    testing::PushRecorder handlers;
};

TEST_F(AlliancePushesTest, TheAlliancePointsTakeTheirDefaultsAndFireOnlyWhenListenedTo) {
    // Nobody listens to the event yet, and the missing "pointsFromHelping" has to read as 0.
    Push("onRefreshAlliancePoints", R"({"total": 120})");
    EXPECT_EQ(Game::Instance().m_AlliancePoints, 120);
    EXPECT_EQ(Game::Instance().m_HelpAlliancePoints, 0);
    int fired = 0;
    Subscription listening = GameManagerEvents::UpdateAlliancePoints.Subscribe([&fired] { ++fired; });
    Push("onRefreshAlliancePoints", R"({"total": 150, "pointsFromHelping": 20})");
    EXPECT_EQ(Game::Instance().m_AlliancePoints, 150);
    EXPECT_EQ(Game::Instance().m_HelpAlliancePoints, 20);
    // The push before the subscription is not made up for: of the two pushes only the second
    // counts.
    EXPECT_EQ(fired, 1);
}

TEST_F(AlliancePushesTest, ApplicationsAreListedOncePerPlayerAndRemovedByAnyIsRemoved) {
    int fired = 0;
    Subscription listening = GameManagerEvents::UpdateAllianceApplications.Subscribe([&fired] { ++fired; });
    Push("onApplicationRefresh", R"({"id": 7, "name": "Ann"})");
    // The same player again adds no second entry, yet the event still fires.
    Push("onApplicationRefresh", R"({"id": 7, "name": "Ann"})");
    Push("onApplicationRefresh", R"({"id": 8, "name": "Bo"})");
    EXPECT_EQ(ApplicationIds(), (std::vector<std::uint64_t>{7, 8}));
    // The presence of "isRemoved" makes this a removal, so even false takes player 7 off the list.
    // A removal names its player in "playerId", an application in "id".
    Push("onApplicationRefresh", R"({"isRemoved": false, "playerId": 7})");
    EXPECT_EQ(ApplicationIds(), (std::vector<std::uint64_t>{8}));
    Push("onApplicationRefresh", R"({"isRemoved": true, "playerId": 99})");
    EXPECT_EQ(ApplicationIds(), (std::vector<std::uint64_t>{8})) << "nobody listed: nothing changes";
    // Three applications, one of them a repeat, and two removals, one of them without a match,
    // make five.
    EXPECT_EQ(fired, 5) << "the event fires after each push";
}

TEST_F(AlliancePushesTest, TheSuggestionOpensTheJoinModalWithTheEscapedNames) {
    Push("onAutoInviteAlliance",
         R"({"leaderAvatarId": 3, "leaderSide": 0, "leaderName": "Ada <b>", "allianceAcronym": "OAK",
             "allianceName": "Oak <i>Wardens</i>"})");
    auto* modal = Current<UIModalJoinAlliance>();
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    EXPECT_EQ(modal->AllianceAcronym(), "OAK");
    EXPECT_EQ(modal->avatarImage.Get()->spriteName, "0_avatar_1");
    // Each name is escaped by itself and then set between the modal's own bold tags. Escaping the
    // finished sentence would break those tags too, and the player's "<b>" must not open one.
    EXPECT_EQ(modal->joinText.Get()->text, "<b>" + Utils::EscapeRichText("Ada <b>") + "</b> leads <b>" +
                                               Utils::EscapeRichText("Oak <i>Wardens</i>") + "</b>.");
    modal->joinAllianceButton.Get()->onClick.Invoke();
    Steps(2);
    const auto sent = Sent("city.allianceHandler.join");
    ASSERT_EQ(sent.size(), 1u);
    // The acronym alone identifies the alliance to join; the names and the avatar are not sent
    // back.
    EXPECT_EQ(boost::json::serialize(sent.back().body), R"({"allianceAcronym":"OAK"})");
}

TEST_F(AlliancePushesTest, ASuggestionWithoutTextsStillOpensTheModal) {
    Push("onAutoInviteAlliance", "{}");
    auto* modal = Current<UIModalJoinAlliance>();
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    EXPECT_EQ(modal->AllianceAcronym(), "");
    // Missing names read as empty, and the bold tags around them stay.
    EXPECT_EQ(modal->joinText.Get()->text, "<b></b> leads <b></b>.");
}

TEST_F(AlliancePushesTest, TheLauncherClosesEveryScreenBeforeTheAllianceWindowShows) {
    Push("onAutoInviteAlliance", R"({"allianceAcronym": "OAK"})");
    auto* invitation = Current<UIModalJoinAlliance>();
    ASSERT_NE(invitation, nullptr) << CurrentScreen();
    Ports::Get<CityMarketplacePort>().LaunchJoinAllianceOrAllianceWindow();
    // The launcher only starts the closing: right after the call the invitation is still current,
    // and the window comes within the next four frames.
    EXPECT_EQ(Screens()->Current.Get(), invitation) << "a frame later";
    Steps(4);
    EXPECT_NE(dynamic_cast<UIWindowAlliance*>(Screens()->Current.Get()), nullptr) << CurrentScreen();
    // The modal is read after it closed, so the test counts on a closed screen being hidden rather
    // than destroyed.
    EXPECT_FALSE(invitation->isVisible);
    // One Hide has to leave no current screen; an invitation still waiting underneath would come
    // back here.
    Screens()->Hide();
    Steps(3);
    EXPECT_EQ(Screens()->Current.Get(), nullptr)
        << "the alliance window was the one screen: " << CurrentScreen();
}

}  // namespace
}  // namespace bluegray
