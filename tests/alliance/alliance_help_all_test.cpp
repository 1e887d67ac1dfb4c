// The help-all button of the bottom menu with the alliance answering its help: one tap helps the
// members (the player's own request left out) and asks help on every own timer; only a successful
// help request marks the timer as asked.
#include <gtest/gtest.h>

#include "alliance/alliance_answers.hpp"
#include "alliance/help/alliance_help.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "hud/top_bar_fixture.hpp"
#include "model/config/queue_timer.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray::testing {
namespace {

// ---- help-all

class HelpAllTest : public TopBarTest {
  protected:
    // Members are built in the order they are declared, so the answers exist before the scoped
    // port takes a reference to them, and they are destroyed after it.
    AllianceAnswers answers_;
    ScopedPort<AllianceHelpPort> help_{answers_};
    HelpAllTest() {
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        // The id by which the player's own request is recognised and left out.
        game.m_User->Id = 77;
        game.GameLoaded = true;
        Localization& terms = Localization::Instance();
        // Each term is set to its own name, so the toasts can be compared with the keys.
        for (const char* term :
             {"HelpAll", "HelpAllNotification", "RequestHelpAllTitle", "RequestHelpAllNotification"}) {
            terms.SetTerm(term, "English", term);
        }
        terms.SetLanguage("English");
        // The scene runs two steps before the button is looked up; the tests check the result for
        // null where they use it.
        Steps(2);
        button = UIComponentHelpAllButton::Find();
    }
    // An upgrade with all of its 600 seconds left; each call makes a new timer on which no help
    // has been asked.
    static std::shared_ptr<UpgradeBuildingTimer> Upgrade() {
        return std::make_shared<UpgradeBuildingTimer>(
            JsonNode(JsonObject{{"time_left", 600}, {"real_time", 600}}), 1);
    }
    UIComponentHelpAllButton* button = nullptr;
};

TEST_F(HelpAllTest, OneTapHelpsTheMembersAndAsksHelpOnEveryOwnTimer) {
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsShown()) << "nothing to help with";
    Game& game = Game::Instance();
    JsonArray requests;
    requests.push_back(JsonObject{{"userId", 5}, {"type", "research"}});
    requests.push_back(JsonObject{{"userId", 77}, {"type", "healTroops"}});  // the player's own
    // This user id is a string where the others are numbers. It must pass the comparison with the
    // player's id and go out unchanged, still as a string.
    requests.push_back(JsonObject{{"userId", "6"}, {"type", "building"}});
    game._AllianceHelpRequests = requests;
    // The number of requests is a value of its own beside the list, so the test sets both.
    game._helpRequests.SetValue(3);
    auto upgrade = Upgrade();
    auto heal = std::make_shared<HealTroopsTimer>(JsonNode(JsonObject{{"time_left", 60}, {"real_time", 60}}));
    game.TimersWithHelpAvailableRx.SetValue({upgrade, heal});
    EXPECT_TRUE(button->IsShown());

    MainUIView::Find()->SetInCityView(false);
    EXPECT_FALSE(button->IsShown()) << "never on the kingdom map";
    MainUIView::Find()->SetInCityView(true);
    ASSERT_TRUE(button->IsShown());

    ASSERT_NE(button->_button.Get(), nullptr);
    button->_button->onClick.Invoke();

    const auto helpAll = Sent("city.cityHandler.helpAll");
    ASSERT_EQ(helpAll.size(), 1u);
    // Three requests went in and two come out: user 77 is gone, the other two keep their order.
    EXPECT_EQ(boost::json::serialize(helpAll[0].body),
              R"({"helpRequests":[{"userId":5,"type":"research"},{"userId":"6","type":"building"}]})");
    const auto asked = Sent("city.cityHandler.requestHelp");
    // One request per timer, in the order of the timers, each naming its timer's type.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(boost::json::serialize(asked[0].body), R"({"type":")" + upgrade->GetStringType() + R"("})");
    EXPECT_EQ(boost::json::serialize(asked[1].body), R"({"type":"healTroops"})");
    // No answer has been given up to here, so counter, list and timers are emptied on the tap
    // itself and the button hides without waiting for the server.
    EXPECT_EQ(game.HelpRequests(), 0);
    EXPECT_TRUE(game._AllianceHelpRequests.empty());
    EXPECT_TRUE(game.TimersWithHelpAvailableRx.Value().empty());
    EXPECT_FALSE(button->IsShown());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"HelpAll | HelpAllNotification",
                                                  "RequestHelpAllTitle | RequestHelpAllNotification"}));
}

TEST_F(HelpAllTest, HelpAllSendsTheMembersListAsItStands) {
    JsonArray requests;
    requests.push_back(JsonObject{{"userId", 5}, {"type", "research"}});
    Game::Instance()._AllianceHelpRequests = requests;
    // Called directly, without the button or any timer, so only the sending of the list is tested.
    alliance_help::HelpAll();
    const auto sent = Sent("city.cityHandler.helpAll");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::serialize(sent[0].body), R"({"helpRequests":[{"userId":5,"type":"research"}]})");
}

TEST_F(HelpAllTest, OnlyASuccessfulHelpRequestCountsTheHelpAsked) {
    struct Case {
        const char* reply;  // none: the connection ends before the reply
        int helps;
    };
    // The 500 answer carries the same count of 3 as the successful one, so the expected 0 proves
    // that the code is looked at before the count.
    for (const Case& c :
         {Case{R"({"code":200,"msg":{"helps_requested":3}})", 3},
          Case{R"({"code":500,"msg":{"helps_requested":3,"message":"no alliance"}})", 0}, Case{nullptr, 0}}) {
        // A fresh timer per case, since a count left from the first case would hide a wrong result
        // in the next ones.
        auto timer = Upgrade();
        bool done = false;
        alliance_help::RequestHelp(timer, [&done] { done = true; });
        if (c.reply != nullptr)
            Answer("city.cityHandler.requestHelp", c.reply);
        else
            LoseConnection();
        // The callback has to run in all three cases, a lost connection included, so whoever waits
        // for it is not left hanging.
        EXPECT_TRUE(done) << (c.reply ? c.reply : "lost");
        EXPECT_EQ(timer->m_HelpsRequested, c.helps) << (c.reply ? c.reply : "lost");
    }
}

}  // namespace
}  // namespace bluegray::testing
