// The alliance profile's buttons by admission status, membership and rank, its values (the power
// rank row, the capacity with the research bonus, the gift level of the shown alliance), and a
// description save that fails or holds only markup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alliance/alliance_module.hpp"
#include "alliance/ui/ui_window_alliance_profile.hpp"
#include "core/session_fakes.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

// Opens alliance profiles on made-up alliance records and compares the window's buttons, labels
// and rows with what the record, the player and the game state call for. The constructor builds
// the scene, then puts a player and a gift level into the shared Game; Record supplies an
// alliance, and Show opens its profile and returns the current window. A test that depends on the
// player's alliance or rank sets it before Show. The destructor takes the player, the gift level
// and the term lookup back out, since Game outlives each test.
class AllianceProfileTest : public testing::SceneTest {
  protected:
    AllianceProfileTest() {
        // Labels then read as their term keys, which is how a test can expect
        // AllianceNoDescriptionPlaceholder as the text of a description.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildScene<AllianceModule>();
        ProvideController();
        Connect();
        Steps(1);
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        game.m_User->Id = 1001;
        game.AllianceGiftLevel = 3;
    }
    ~AllianceProfileTest() override {
        Game::Instance().m_User = nullptr;
        Game::Instance().AllianceGiftLevel = 0;
        texts::SetTermLookup({});
    }
    UIWindowAllianceProfile* Show(std::shared_ptr<Alliance> alliance) {
        alliance_members_screens::ShowAllianceProfile(std::move(alliance));
        return Current<UIWindowAllianceProfile>();
    }
    // The leader 2001 is not the player 1001, and gift level 7 differs from the 3 in Game, so a
    // label tells which of the two it was filled from. Rank, Leader and Description keep their
    // defaults until a test sets them.
    static std::shared_ptr<Alliance> Record(std::int32_t id, const char* status) {
        auto alliance = std::make_shared<Alliance>();
        alliance->ID = id;
        alliance->Status = status;
        alliance->LeaderId = 2001;
        alliance->Members = 40;
        alliance->GiftLevel = 7;
        return alliance;
    }
    static bool Shown(const Weak<Button>& b) { return b.Get()->Object().ActiveSelf(); }
    static bool Usable(const Weak<Button>& b) { return b.Get()->interactable; }
};

TEST_F(AllianceProfileTest, TheButtonsFollowTheStatusTheMembershipAndTheRank) {
    struct Case {
        const char* what;
        std::int32_t myAlliance, myRank;
        std::int32_t shown;
        const char* status;
        // One flag serves both buttons: usable is compared for whichever of join and apply the
        // case expects to be shown.
        bool join, apply, usable, edit, flag;
    };
    // The status picks the button: "open" shows join, the other two show apply. Being in an
    // alliance, one's own or another, leaves that button shown but disabled. In the own alliance
    // rank 4 adds the description editing and rank 5 the flag as well, so rank 3 has neither.
    const Case cases[] = {
        {"open, no alliance", 0, 0, 78, "open", true, false, true, false, false},
        {"join, no alliance", 0, 0, 78, "join", false, true, true, false, false},
        {"closed", 0, 0, 78, "closed", false, false, true, false, false},
        {"open, in another", 77, 1, 78, "open", true, false, false, false, false},
        {"own, rank 3", 77, 3, 77, "join", false, true, false, false, false},
        {"own, rank 4", 77, 4, 77, "join", false, true, false, true, false},
        {"own, rank 5", 77, 5, 77, "join", false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::Instance().m_User->AllianceId = c.myAlliance;
        Game::Instance().m_User->AllianceRank = c.myRank;
        UIWindowAllianceProfile* profile = Show(Record(c.shown, c.status));
        // A null window ends the whole test here, later cases included, because the lines below
        // dereference it.
        ASSERT_NE(profile, nullptr) << CurrentScreen();
        EXPECT_EQ(Shown(profile->_joinButton), c.join);
        EXPECT_EQ(Shown(profile->_applyButton), c.apply);
        if (c.join) {
            EXPECT_EQ(Usable(profile->_joinButton), c.usable);
        }
        if (c.apply) {
            EXPECT_EQ(Usable(profile->_applyButton), c.usable);
        }
        EXPECT_EQ(profile->_editDescriptionContainer.Get()->ActiveSelf(), c.edit);
        EXPECT_EQ(Usable(profile->_changeFlagButton), c.flag);
        // Each case closes its profile and steps three frames, so that the next Show does not
        // start on top of the previous window.
        Screens()->HideAll();
        Steps(3);
    }
}

TEST_F(AllianceProfileTest, TheValuesOfAnotherAllianceAreItsOwn) {
    Game::Instance().m_User->AllianceId = 77;
    // The bonus of 10 stored under 48 is part of the capacity of 110 expected below.
    // GetAllianceResearchBonus gives 0 to a player outside an alliance, hence the alliance 77
    // above.
    Game::Instance().AllianceBonuses[48] = 10;
    auto other = Record(78, "open");
    other->Rank = 0;
    other->Leader = "<i>Tor</i>";
    UIWindowAllianceProfile* profile = Show(other);
    ASSERT_NE(profile, nullptr) << CurrentScreen();
    EXPECT_FALSE(profile->_powerRankContainer.Get()->ActiveSelf()) << "rank 0 hides the power rank";
    EXPECT_EQ(profile->_membersCountLabel.Get()->text, "40 / 110");
    EXPECT_EQ(profile->_giftLevelLabel.Get()->text, "3")
        << "another alliance's profile shows the player's own gift level, not the record's 7";
    // The expected text comes from the same escaping function, so the test demands that the name
    // is escaped without fixing how.
    EXPECT_EQ(profile->_leaderLabel.Get()->text, Utils::EscapeRichText("<i>Tor</i>"));
    EXPECT_EQ(profile->_descriptionLabel.Get()->text, "AllianceNoDescriptionPlaceholder");
    Screens()->HideAll();
    Steps(3);
    // This record carries gift level 7 too, so the 3 can only come from Game.
    profile = Show(Record(77, "join"));
    EXPECT_EQ(profile->_giftLevelLabel.Get()->text, "3") << "the own alliance shows the player's gift level";
    // The fixture's destructor does not reset the bonuses, so a test that sets them has to clear
    // them itself.
    Game::Instance().AllianceBonuses.clear();
}

// The value rows stand one under another: without a power rank the leader takes its place.
TEST_F(AllianceProfileTest, AHiddenPowerRankLeavesNoGapBetweenTheValueRows) {
    // Names the active rows from top to bottom and marks a row that does not stand exactly 80
    // below the one before. With rows at -40, -120 and -280 the third gets " (gap)", as -120 minus
    // -280 is 160. The first row has nothing above it and is never marked; inactive rows are
    // skipped and leave the last position as it was.
    const auto rowsShown = [](UIWindowAllianceProfile& profile) {
        std::vector<std::string> rows;
        float above = 1e9f;
        for (SceneObject* row : profile._verticalLayout.Get()->Children()) {
            if (!row->ActiveSelf()) continue;
            const float y = row->GetComponent<RectTransform>()->anchoredPosition.y;
            rows.push_back(row->Name() + (above - y == 80 || rows.empty() ? "" : " (gap)"));
            above = y;
        }
        return rows;
    };
    auto ranked = Record(78, "open");
    ranked->Rank = 4;
    UIWindowAllianceProfile* profile = Show(ranked);
    ASSERT_NE(profile, nullptr) << CurrentScreen();
    EXPECT_EQ(rowsShown(*profile),
              (std::vector<std::string>{"Power", "Power Rank", "Leader", "Gift Level", "Members"}));
    Screens()->HideAll();
    Steps(3);
    auto unranked = Record(79, "open");
    // If the hidden row kept its place, Leader would stand 160 below Power and read "Leader
    // (gap)".
    unranked->Rank = 0;
    profile = Show(unranked);
    ASSERT_NE(profile, nullptr) << CurrentScreen();
    EXPECT_EQ(rowsShown(*profile), (std::vector<std::string>{"Power", "Leader", "Gift Level", "Members"}));
}

TEST_F(AllianceProfileTest, ASaveOfMarkupSendsNothingAndAFailedSaveKeepsTheDescription) {
    Game::Instance().m_User->AllianceId = 77;
    // Rank 4 is the lowest rank in the button cases above that gets the description editing.
    Game::Instance().m_User->AllianceRank = 4;
    auto own = Record(77, "join");
    own->Description = "Old";
    UIWindowAllianceProfile* profile = Show(own);
    ASSERT_NE(profile, nullptr) << CurrentScreen();
    profile->EditDescription();
    profile->_inputField.Get()->SetText("<b></b>");
    profile->SaveDescription();
    // The frame gives a request the chance to go out before the check for none. The second save
    // below sends its request within the same single step, so the empty result means something.
    Steps(1);
    EXPECT_TRUE(Sent("city.allianceHandler.updateDescription").empty());
    // The editor is not opened again: a save that sent nothing leaves it ready for the next text.
    profile->_inputField.Get()->SetText("New");
    profile->SaveDescription();
    Steps(1);
    ASSERT_EQ(Sent("city.allianceHandler.updateDescription").size(), 1u);
    Answer("city.allianceHandler.updateDescription", R"({"code":500,"msg":{}})");
    Steps(2);
    EXPECT_TRUE(profile->_editState.Get()->ActiveSelf()) << "the editor stays open";
    // The test and the profile share this record, so a description written before the server
    // agreed would show up here.
    EXPECT_EQ(own->Description, "Old");
    EXPECT_EQ(profile->_descriptionLabel.Get()->text, "Old");
}

}  // namespace
}  // namespace bluegray
