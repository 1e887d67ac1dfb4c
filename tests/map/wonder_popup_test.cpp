// The wonder popup's rules and the wonder titles: the state line and its countdown on the test
// clock, the actions by kingdom and status, the rally check's order, the disabled buttons' toasts,
// the three notices' texts, the title list's intake, the assignment's body and the title rows'
// bonus lines.
#include "foundation/text/rich_text.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/definitions/wonders.hpp"
#include "map/popups/ui_modal_wonder.hpp"
#include "map/popups/ui_window_wonder_info.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/items_port.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace bluegray {
namespace {

using Status = WonderCacheResource::WonderStatus;

// The term lookup hands back the key itself, so the tests compare term keys and need no
// translations. The lookup, the two title tables and the super kingdom are shared by the whole
// process, so the destructor resets them.
class WonderPopupTest : public ::testing::Test {
  protected:
    WonderPopupTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    ~WonderPopupTest() override {
        texts::SetTermLookup({});
        Game::wonderTitles.clear();
        Game::superWonderTitles.clear();
        Game::Instance().SuperKingdom = std::make_shared<KingdomData>(-1, -1, "");
    }
};

TEST_F(WonderPopupTest, TheStateLineAndItsCountdown) {
    const Clock::TimePoint now = Clock::UtcNow();
    // Stops the clock at the moment already taken, so the time passed to DescribeStatus and the
    // clock agree.
    ScopedTestClock clock(now);
    WonderCacheResource wonder;
    wonder.TypeId = 1;

    wonder.Status = Status::Contested;
    // kMinDateTime stands for no end time: the line then uses the term without a timer and asks
    // for no countdown.
    wonder.ExpireAt = kMinDateTime;
    auto line = wonder_popup::DescribeStatus(wonder, now);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "WonderStatusContestedNoTimer");
    EXPECT_FALSE(line->countdown);

    wonder.ExpireAt = now + std::chrono::seconds(90);
    line = wonder_popup::DescribeStatus(wonder, now);
    ASSERT_TRUE(line);
    // rfind with position 0 is a starts-with check. The remaining time after the term is left
    // open, so its format can change without breaking this test.
    EXPECT_EQ(line->text.rfind("WonderStatusContested ", 0), 0u) << line->text;
    EXPECT_TRUE(line->countdown);
    // A minute later the countdown shows 30 seconds less; past the end it stops at nothing left.
    const auto later = wonder_popup::DescribeStatus(wonder, now + std::chrono::seconds(60));
    EXPECT_NE(later->text, line->text);
    // At 90 seconds nothing is left and at 500 the end is 410 seconds past. Equal texts mean the
    // countdown stops at zero and does not go negative.
    EXPECT_EQ(wonder_popup::DescribeStatus(wonder, now + std::chrono::seconds(90))->text,
              wonder_popup::DescribeStatus(wonder, now + std::chrono::seconds(500))->text);

    wonder.Status = Status::Protected;
    line = wonder_popup::DescribeStatus(wonder, now);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text.rfind("WonderStatusProtected ", 0), 0u) << line->text;
    EXPECT_TRUE(line->countdown);

    // These two statuses give no line at all, not an empty one, even though the end time still
    // lies ahead.
    for (Status unchanged : {Status::FirstOccupying, Status::Occupying}) {
        wonder.Status = unchanged;
        EXPECT_FALSE(wonder_popup::DescribeStatus(wonder, now)) << static_cast<int>(unchanged);
    }
}

// Actions need both kingdom numbers to match and a status other than Protected. Ownership needs a
// king and an alliance that is not 0, so two zeros must not count as a match.
TEST_F(WonderPopupTest, ActionsByKingdomStatusAndHolder) {
    EXPECT_TRUE(wonder_popup::ActionsEnabled(47, 47, Status::Contested));
    EXPECT_FALSE(wonder_popup::ActionsEnabled(47, 47, Status::Protected));
    EXPECT_FALSE(wonder_popup::ActionsEnabled(48, 47, Status::Contested));

    WonderCacheResource wonder;
    wonder.KingId = 3003;
    wonder.AllianceID = 7;
    EXPECT_TRUE(wonder_popup::OwnedByAlliance(wonder, 7));
    EXPECT_FALSE(wonder_popup::OwnedByAlliance(wonder, 8));
    // A king without an alliance is nobody's alliance's, also for a player without alliance.
    wonder.AllianceID = 0;
    EXPECT_FALSE(wonder_popup::OwnedByAlliance(wonder, 0));
    wonder.KingId = 0;
    wonder.AllianceID = 7;
    EXPECT_FALSE(wonder_popup::OwnedByAlliance(wonder, 7));
}

// Each refused state also breaks a later rule, except the last, which has none after it. Were two
// neighbouring checks swapped, another title would appear: noAlliance also leads a rally, yet must
// be told to join an alliance.
TEST_F(WonderPopupTest, TheRallyCheckStopsAtItsFirstRefusal) {
    // Leaves hasWonder at its default, which must be true: noHall does not set it and gets a
    // title, while noWonder turns it off and gets none.
    wonder_popup::RallyState ready;
    ready.hasHallOfWar = true;
    ready.inAlliance = true;
    struct Case {
        const char* what;
        wonder_popup::RallyState state;
        std::string title;
    };
    auto noHall = ready;
    noHall.hasHallOfWar = false;
    noHall.inAlliance = false;  // the hall of war is asked first
    auto noAlliance = ready;
    noAlliance.inAlliance = false;
    noAlliance.leadsRally = true;
    auto leads = ready;
    leads.leadsRally = true;
    leads.allianceRalliesHere = true;
    auto alliance = ready;
    alliance.allianceRalliesHere = true;
    alliance.isProtected = true;
    auto shielded = ready;
    shielded.isProtected = true;
    // Built from the state without a hall to show that the missing wonder is asked about even
    // earlier. Its empty title equals that of the allowed case, so the title alone does not tell
    // the two apart.
    auto noWonder = noHall;
    noWonder.hasWonder = false;
    const std::vector<Case> cases{
        {"allowed", ready, ""},
        {"no wonder shown", noWonder, ""},
        {"no hall of war", noHall, "RallyPointNoBuildingTitle"},
        {"no alliance", noAlliance, "RallyJoinAlliancePopUpTitle"},
        {"leads a rally", leads, "OneRallyPerPlayerTitle"},
        {"the alliance rallies here", alliance, "OneRallyPerPlayerPerAllianceTitle"},
        {"protected", shielded, "CantAttackUserHasShieldTitle"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wonder_popup::CheckRallyButtonStatus(c.state).title, c.title) << c.what;
}

// With both flags true the first one decides. The second matters just when the first is false, and
// with both false the general warning is left.
TEST_F(WonderPopupTest, TheDisabledButtonsToasts) {
    const auto ava = wonder_popup::NotSameKingdomWarning(true, true, "WonderName1");
    EXPECT_EQ(ava.text, "AvaTeleportNotOpenNotificationText");
    EXPECT_EQ(ava.icon, "_empty");
    const auto shield = wonder_popup::NotSameKingdomWarning(false, true, "WonderName1");
    EXPECT_EQ(shield.title, "CantScoutUserHasShieldTitle*");
    EXPECT_EQ(shield.icon, "error_icon");
    const auto elsewhere = wonder_popup::NotSameKingdomWarning(false, false, "Capitol");
    EXPECT_EQ(elsewhere.title, "Warning");
    EXPECT_EQ(elsewhere.text, "ErrorWonderMarchProtected");
}

TEST_F(WonderPopupTest, TheNoticesTexts) {
    // Replaces the fixture's lookup so that two terms carry placeholders to fill. Other keys still
    // return themselves, which is why the title names below read as TheQueen or TheHand.
    texts::SetTermLookup([](std::string_view key, bool) {
        if (key == "NotificationWonderProtectedText") return std::string("held by {PLAYER_NAME}");
        if (key == "NotificationWonderTitleIssuedText")
            return std::string("{PLAYER_NAME} is {TITLE_NAME} of {KINGDOM_NUMBER}");
        return std::string(key);
    });
    EXPECT_EQ(wonder_popup::ContestedNotice().title, "NotificationWonderContestedTitle");
    // The tag's angle brackets would be read as rich text markup, so the joined name has to be
    // escaped before it goes into the text.
    EXPECT_EQ(wonder_popup::ProtectedNotice(
                  boost::json::parse(R"({"kingAllianceAcronym":"RNG","kingName":"Ranger"})"))
                  .text,
              "held by " + Utils::EscapeRichText("<RNG> Ranger"));
    struct Case {
        const char* what;
        const char* body;
        std::string text;
    };
    // The call passes 47 as the number to show and 300 as the super kingdom's id. The body's
    // kingdomId is not shown: 12 still reads "of 47". A given type decides first, so type 2 is
    // super even in kingdom 12; without a type, kingdomId is compared with 300.
    const std::vector<Case> cases{
        {"with the tag, type 1",
         R"({"ownerAllianceAcronym":"RNG","ownerName":"Ranger","id":2,"kingdomId":12,"type":1})",
         Utils::EscapeRichText("<RNG> Ranger") + " is TheQueen of 47"},
        {"without the tag", R"({"ownerName":"Ranger","id":3,"kingdomId":12,"type":1})",
         "Ranger is TheHand of 47"},
        {"super by type", R"({"ownerName":"Ranger","id":1,"kingdomId":12,"type":2})",
         "Ranger is SuperWonderTheKing of 47"},
        {"super by kingdom without type", R"({"ownerName":"Ranger","id":1,"kingdomId":300})",
         "Ranger is SuperWonderTheKing of 47"},
        {"normal by kingdom without type", R"({"ownerName":"Ranger","id":1,"kingdomId":12})",
         "Ranger is TheKing of 47"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wonder_popup::RefreshTitleNotice(boost::json::parse(c.body), 47, 300).notice.text, c.text)
            << c.what;
}

// A reply is a full replacement. Holders are cleared and then filled from the rows, so title 3,
// which the reply does not name, ends up without its old holder.
TEST_F(WonderPopupTest, TheTitleListReplacesTheHoldersOfBothTables) {
    Game& game = Game::Instance();
    // Needed to sort the rows: the one with kingdomId 300 goes to the super table, and the one
    // without a kingdomId goes to the normal table.
    game.SuperKingdom = std::make_shared<KingdomData>(300, 900, "");
    for (std::uint32_t id : {1u, 2u, 3u}) Game::wonderTitles[id] = std::make_shared<WonderTitle>();
    Game::superWonderTitles[1] = std::make_shared<WonderTitle>();
    Game::wonderTitles[3]->AssignPlayer(boost::json::parse(R"({"userId":5,"userName":"Old"})"));

    // The first userId is 2 to the power of 64 minus 1, the largest unsigned 64-bit number. It
    // does not fit a signed integer, and a double would round it. Id 42 is in neither table, and
    // its row must not make the call fail.
    const JsonNode reply = boost::json::parse(R"({"titles":[
        {"titleId":2,"userId":18446744073709551615,"userName":"Ranger","allianceAcronym":"RNG"},
        {"titleId":1,"kingdomId":300,"userId":7,"userName":"Emperor"},
        {"titleId":42,"userId":8,"userName":"Nobody"}]})");
    EXPECT_TRUE(wonder_titles::TakeTitles(game, 200, reply));
    // Asserted because the next lines read through the pointer.
    ASSERT_TRUE(Game::wonderTitles[2]->AssignedPlayer);
    EXPECT_EQ(Game::wonderTitles[2]->AssignedPlayer->UserId, 18446744073709551615ull);
    EXPECT_EQ(Game::wonderTitles[2]->AssignedPlayer->AllianceAcronym, "RNG");
    EXPECT_FALSE(Game::wonderTitles[1]->AssignedPlayer);  // the emperor's is the super table's
    ASSERT_TRUE(Game::superWonderTitles[1]->AssignedPlayer);
    EXPECT_EQ(Game::superWonderTitles[1]->AssignedPlayer->UserName, "Emperor");
    EXPECT_FALSE(Game::wonderTitles[3]->AssignedPlayer);  // cleared before the list was taken in

    // A refused list and one without titles leave the holders as they were.
    EXPECT_FALSE(wonder_titles::TakeTitles(game, 500, boost::json::parse("{}")));
    // A status of 200 is not enough. The list has to be found before any holder is cleared,
    // otherwise this reply would empty both tables.
    EXPECT_FALSE(wonder_titles::TakeTitles(game, 200, boost::json::parse(R"({"other":1})")));
    EXPECT_TRUE(Game::wonderTitles[2]->AssignedPlayer);
}

// The comparison is on the text, so it also fixes the order of the fields, which Boost.JSON writes
// in the order they were inserted. The id must appear with all its digits, neither negative nor in
// exponent form.
TEST_F(WonderPopupTest, TheAssignmentSendsThePlayerIdAsA64BitNumber) {
    EXPECT_EQ(boost::json::serialize(wonder_titles::AssignTitleBody(12, 18446744073709551615ull, 2)),
              R"({"kingdomId":12,"userId":18446744073709551615,"titleId":2})");
}

// Builds the name from the id, so a line shows whether its name came from the port.
class WonderTitleBonusNames : public ItemsPort {
  public:
    std::string BonusName(std::int32_t bonusId) override { return "Bonus" + std::to_string(bonusId); }
};

TEST_F(WonderPopupTest, TitleTermsAndBonusLines) {
    WonderTitleBonusNames names;
    testing::ScopedPort<ItemsPort> namesPort{names};
    EXPECT_EQ(wonder_titles::TitleTerm(2, false), "TheQueen");
    EXPECT_EQ(wonder_titles::TitleTerm(1, true), "SuperWonderTheKing");
    EXPECT_EQ(wonder_titles::TitleSprite(17, false), "theWhippingBoy");
    // An id without a sprite of its own falls back to the not assigned one, and the super prefix
    // is still put in front.
    EXPECT_EQ(wonder_titles::TitleSprite(99, true), "SuperWondertheNotAssigned");
    // Id -1 has a fixed term and skips the port, which would have given "Bonus-1". The sign of the
    // value picks the colour: 10 gets one, -5 the other, and the minus comes from the number
    // itself. The newline stands between lines, with none after the last.
    const std::string lines = wonder_titles::BonusLines({{-1, 10}, {13, -5}});
    EXPECT_EQ(lines,
              "<color=#B9A186>HeroSkillAllResources:</color> <b><color=#609C2B>10%</color></b>\n"
              "<color=#B9A186>Bonus13:</color> <b><color=#FA545F>-5%</color></b>");
}

}  // namespace
}  // namespace bluegray
