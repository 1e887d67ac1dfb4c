// The choose-alliance page against a fake server: the founding inputs (too short, the check sent
// at once with its white space folded, a late reply for an earlier text dropped), the submit button
// waiting for both checks, the castle level the founding tab needs, and the list's rows.
#include <gtest/gtest.h>

#include "alliance/alliance_module.hpp"
#include "alliance/ui/ui_window_choose_alliance.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/session_fakes.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

using Input = UIComponentCreateAllianceInput;

// Builds the page over a fake server connection with a fresh user and drives it through its
// widgets. Labels equal their term keys because the lookup returns the key.
class AllianceChooseTest : public testing::SceneTest {
  protected:
    AllianceChooseTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildScene<AllianceModule>();
        ProvideController();
        Connect();
        Steps(1);
        Game::Instance().m_User = std::make_shared<User>();
        // Built under an inactive holder, as the screens are, so that the parts wake wired.
        SceneObject* holder = SceneObject::Create("Choose Root");
        holder->SetActive(false);
        page = UIWindowChooseAlliance::Build(*holder);
        holder->SetActive(true);
        Steps(1);
    }
    ~AllianceChooseTest() override {
        // The user and the building levels live in the shared Game instance, so they are cleared
        // for the tests that follow.
        Game::Instance().m_User = nullptr;
        Game::Instance().m_BuildingsMaxLevel.clear();
        texts::SetTermLookup({});
    }
    void OpenCreate() {
        // The level has to be in place before the tab is switched on, because the switch is what
        // tests it; with a lower level the tab is refused and a popup opens.
        Game::Instance().m_BuildingsMaxLevel[1] = 5;
        page->_createTab.Get()->SetIsOn(true);
        Steps(1);
    }
    Input& Name() { return *page->_createAlliance.Get()->_allianceName.Get(); }
    Input& Acronym() { return *page->_createAlliance.Get()->_allianceAcronym.Get(); }
    // The bodies are compared as serialised text, so both the exact white space and the set of
    // fields count.
    std::vector<std::string> Checked(const char* route) {
        std::vector<std::string> bodies;
        for (const auto& request : Sent(route)) bodies.push_back(boost::json::serialize(request.body));
        return bodies;
    }
    bool SubmitUsable() { return page->_createAlliance.Get()->_submitButton.Get()->interactable; }

    UIWindowChooseAlliance* page = nullptr;
};

// Level 4 is refused: the selection stays on Join, the founding part stays hidden and a popup
// opens. Raising the level to 5 afterwards lets the same page in, so the level is read at the
// switch and not when the page is built.
TEST_F(AllianceChooseTest, TheCreateTabNeedsACastleOfLevelFive) {
    Game::Instance().m_BuildingsMaxLevel[1] = 4;
    page->_createTab.Get()->SetIsOn(true);
    Steps(1);
    EXPECT_EQ(page->_selectedTab, UIWindowChooseAlliance::ChooseAllianceTab::Join);
    EXPECT_FALSE(page->_createAlliance.Get()->Object().ActiveSelf());
    // A result of 0 from rfind with start 0 means that the screen's name begins with this text.
    EXPECT_EQ(CurrentScreen().rfind("General Popup", 0), 0u) << CurrentScreen();
    page->ReturnToAlliancesList();  // the popup's OK
    Steps(2);
    EXPECT_TRUE(page->_alliancesListTab.Get()->isOn());
    OpenCreate();
    EXPECT_EQ(page->_selectedTab, UIWindowChooseAlliance::ChooseAllianceTab::Create);
    EXPECT_TRUE(page->_createAlliance.Get()->Object().ActiveSelf());
}

TEST_F(AllianceChooseTest, TheInputsCheckWithTheServerAndDropALateReply) {
    OpenCreate();
    InputField* name = Name()._inputField.Get();
    // Two letters are too short and send nothing. The "k" typed next is appended, making "Oak",
    // which is sent; SetText further down replaces the whole text instead.
    name->TypeText("Oa");
    Steps(1);
    EXPECT_EQ(Name()._error.Get()->text, "TextTooShort");
    EXPECT_TRUE(Checked("city.allianceHandler.checkName").empty());
    name->TypeText("k");
    Steps(1);
    EXPECT_EQ(Checked("city.allianceHandler.checkName"), std::vector<std::string>{R"({"name":"Oak"})"});
    name->SetText("  Oak   Riders ");
    Steps(1);
    EXPECT_EQ(Checked("city.allianceHandler.checkName").back(), R"({"name":"Oak Riders"})");
    // The check of the current text answers "taken"; then the late reply for "Oak" says "free".
    const auto checks = Sent("city.allianceHandler.checkName");
    ASSERT_EQ(checks.size(), 2u);
    // Replies are matched by request id, which lets the test answer the second check before the
    // first. If the older "free" were accepted afterwards, a taken name would turn valid.
    testing::FakeServer::Reply(server.Last(), checks[1].id, R"({"code":200,"msg":{"nameTaken":true}})");
    Steps(2);
    EXPECT_FALSE(Name().IsValid());
    testing::FakeServer::Reply(server.Last(), checks[0].id, R"({"code":200,"msg":{"nameTaken":false}})");
    Steps(2);
    EXPECT_FALSE(Name().IsValid()) << "the late reply for an earlier text is dropped";
    EXPECT_EQ(Name()._error.Get()->text, "AllianceNameTaken");
}

TEST_F(AllianceChooseTest, SubmitWaitsForBothChecksAndSendsTheTrimmedTexts) {
    OpenCreate();
    EXPECT_FALSE(SubmitUsable());
    Name()._inputField.Get()->SetText("  Oak   Riders ");
    Acronym()._inputField.Get()->SetText("OAK");
    Steps(1);
    Answer("city.allianceHandler.checkName", R"({"code":200,"msg":{"nameTaken":false}})");
    // One favourable answer is not enough: the button stays unusable until the name and the
    // acronym have both been confirmed.
    EXPECT_FALSE(SubmitUsable()) << "the acronym has not answered";
    Answer("city.allianceHandler.checkAcronym", R"({"code":200,"msg":{"acronymTaken":false}})");
    EXPECT_TRUE(SubmitUsable());
    page->_createAlliance.Get()->Submit();
    Steps(1);
    // The founding request trims the ends of the name but keeps its inner spaces, unlike the name
    // check, which folds them to one.
    ASSERT_EQ(Sent("city.allianceHandler.createAlliance").size(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent("city.allianceHandler.createAlliance")[0].body),
              R"({"name":"Oak   Riders","acronym":"OAK"})");
}

TEST_F(AllianceChooseTest, TheListLeavesOutTheOwnAllianceAndButtonsFollowTheStatus) {
    // The player belongs to alliance 77, so of the three delivered below that one must drop out,
    // leaving 78 and 79 in their order.
    Game::Instance().m_User->AllianceId = 77;
    UIViewAlliancesList* list = page->_alliancesList.Get();
    std::vector<std::shared_ptr<Alliance>> alliances;
    for (const auto& [id, status] :
         std::vector<std::pair<int, const char*>>{{77, "open"}, {78, "open"}, {79, "closed"}}) {
        auto alliance = std::make_shared<Alliance>();
        alliance->ID = id;
        alliance->Status = status;
        // The name contains rich-text tags so that the row can be checked for showing them
        // escaped, as plain characters and not as bold type.
        alliance->Name = "<b>A</b>";
        alliances.push_back(alliance);
    }
    GameManagerEvents::UpdateJoinAlliances.Invoke(alliances);
    Steps(2);
    ASSERT_EQ(list->_data.size(), 2u);
    std::vector<std::string> rows;
    // The scroller's active views may include other kinds of cell; the cast picks out the alliance
    // rows.
    for (RecyclingCellView* view : list->_scroller.Get()->ActiveCellViews()) {
        auto* row = dynamic_cast<UIComponentAllianceItem*>(view);
        if (row == nullptr) continue;
        rows.push_back(std::to_string(row->_allianceId) + " " + row->_buttonLabel.Get()->text +
                       (row->_button.Get()->interactable ? "" : " (grey)"));
        EXPECT_EQ(row->_allianceName.Get()->text, Utils::EscapeRichText("<><b>A</b>"));
    }
    // An open alliance offers to join and a closed one to apply, and both buttons are greyed for
    // this player.
    EXPECT_EQ(rows, (std::vector<std::string>{"78 JoinAlliance (grey)", "79 Apply (grey)"}));
}

}  // namespace
}  // namespace bluegray
