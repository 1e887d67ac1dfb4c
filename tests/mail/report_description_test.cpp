// The description that opens a report view: which icon, text, link handling and map button each
// report kind gets (a scout's text names the other side in bold, escaped, and its map button goes
// to the scout's displayed place); the welcome-back letter's lines from the letter's facts and the
// player's state; and the web-shop sign-in link (only on the web shop's https host, only with a
// token that has not expired, the name and token as they are inside the URL-safe Base64).
#include "mail/ui/reports/ui_report_component_description.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/mail_fixture.hpp"
#include "mail/model/system_message.hpp"
#include "mail/reports/report_notices.hpp"
#include "mail/reports/report_scout.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/crypto/encoding.hpp"
#include "ui/core/interface_hooks.hpp"

namespace bluegray {
namespace {

using mail::report_views::DescriptionOf;
using testing::Json;

// Each term is short and differs from the others, so an expected text shows which term was picked
// and which placeholders were filled. A new line of the letter needs its own distinct term here.
const std::map<std::string, std::string> kDescriptionTerms = {
    {"ScoutReturnedInformation", "news of {PLAYER_NAME}"},
    {"AntiScoutScoutReturnedInformation", "{PLAYER_NAME} turned you back"},
    {"HaveBeenScoutedReportTitle", "{PLAYER_NAME} scouted you"},
    {"AntiScoutHaveBeenScoutedReportTitle", "you turned back {PLAYER_NAME}"},
    {"AntiScoutTileHaveBeenScoutedReportTitle", "your march turned back {PLAYER_NAME}"},
    {"ShieldDeactivatedReportTitle", "Shield down"},
    {"ShieldDeactivatedReportReasonScout", "you scouted {PLAYER_NAME}"},
    {"StaminaRefundMessageSubject", "{AMOUNT_STAMINA} stamina back"},
    {"MonsterStaminaRefundMessageText", "the monster was already down"},
    {"AvaMatchmakingReportTitle", "Matched"},
    {"AvaMatchmakingReportSubtitle", "Your opponent"},
    {"AvaMatchmakingReportText", "You face {OPPOSING_ALLIANCE_AND_LINK}."},
    // The welcome-back letter: each line names itself and its placeholders.
    {"WelcomeBackLetterMessageBodyStatusIntro", "[intro {days}]"},
    {"WelcomeBackLetterMessageBodyStatusKingdomEventYes", "[won {kingdom_number}]"},
    {"WelcomeBackLetterMessageBodyStatusKingdomEventNo", "[not won {kingdom_number}]"},
    {"WelcomeBackLetterMessageBodyStatusRankedAlliance", "[ranked {ALLIANCE_ACRONYM} {rank}]"},
    {"WelcomeBackLetterMessageBodyStatusUnankedAlliance", "[unranked {ALLIANCE_ACRONYM}]"},
    {"WelcomeBackLetterBodyMessageBodyMissedUpdates", "[missed {id=10} {side}]"},
    {"WelcomeBackLetterMessageBodyActionsTitle", "[title]"},
    {"WelcomeBackLetterMessageBodyActionsNeverAlliance", "[never {ALLIANCE_ID}]"},
    {"WelcomeBackLetterMessageBodyActionsNoAlliance", "[left {ALLIANCE_ACRONYM} {ALLIANCE_ID}]"},
    {"WelcomeBackLetterMessageBodyActionsYesAlliance", "[member {ALLIANCE_ACRONYM} {ALLIANCE_ID}]"},
    {"WelcomeBackLetterMessageBodyActionsNoEvents", "[shield first]"},
    {"WelcomeBackLetterMessageBodyActionsYesEvents", "[join events]"},
    {"WelcomeBackLetterMessageBodyActionsPacks", "[packs]"},
};

// Gives each test the terms, a player and a kingdom list in the shared Game instance. Members are
// built before the constructor body, so the terms and the player are in place when the body sets
// the name. The destructor body runs before they are destroyed and clears the kingdoms, so this
// list does not carry over into later tests.
class ReportDescriptionTest : public ::testing::Test {
  protected:
    ReportDescriptionTest() {
        Game::Instance().m_Kingdoms =
            std::make_shared<KingdomsHandler>(Json(R"({"0": {"displayedId": 1, "name": "Home"}})"));
        Game::Instance().m_User->Name = "Me";
    }
    ~ReportDescriptionTest() override { Game::Instance().m_Kingdoms = nullptr; }
    testing::MailTerms terms{kDescriptionTerms};
    testing::MailPlayer player;
};

// The details must hold at least one field, because a comma follows them. They and the two sides
// are passed without their outer braces. The battle place is fixed at 10, 20, which the map
// button's expected place relies on.
std::string ScoutEntry(const std::string& details, const std::string& attacker, const std::string& defender) {
    return R"({"threadId": 4, "itemType": "Report", "type": "scout", "details": {"battleAt": {"x": 10, "y": 20}, )" +
           details + R"(, "attacker": {)" + attacker + R"(}, "defender": {)" + defender + "}}}";
}

// Here the details are a whole JSON object with its braces, unlike the pieces that ScoutEntry
// takes.
std::string DescribedNotice(const char* type, const std::string& details) {
    return std::string(R"({"threadId": 3, "itemType": "Report", "threadType": "System", "type": ")") + type +
           R"(", "details": )" + details + "}";
}

TEST_F(ReportDescriptionTest, EachReportKindGetsItsIconTextLinksAndMapButton) {
    // The side that holds id 1001 decides the point of view: as attacker the player sent the
    // scout, as defender the player was scouted.
    const std::string me = R"("id": 1001, "name": "Me")";
    // Both the name and the acronym contain markup characters, so a description that skipped the
    // escaping would differ from the expected text.
    const std::string spy = R"("id": 2002, "name": "Spy<b>", "allianceAcronym": "S&")";
    // The acronym is wrapped in angle brackets and escaped together with the name. The bold tags
    // are added afterwards, so they are the only live markup.
    const std::string bold = "<b>" + Utils::EscapeRichText("<S&>Spy<b>") + "</b>";
    const GridVector3 place = KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(GridVector{10, 20});
    struct Case {
        const char* name;
        // A function instead of a finished report lets one table hold different report types, each
        // built only when its case runs.
        std::function<std::unique_ptr<MailThreadReport>()> make;
        std::string icon;
        std::string text;
        // Links and the map button are off unless a case turns them on, so the shorter rows also
        // check that neither appears.
        bool links = false;
        bool map = false;
    };
    // The inner lambda keeps its own copy of the entry. It runs after the outer one has returned,
    // when a reference to the parameter would no longer be valid.
    const auto scout = [](std::string entry) {
        return [entry] { return std::make_unique<ReportScout>(Json(entry)); };
    };
    // The player's own scouts get a map button and no icon, while being scouted gets the icon and
    // no button. With the antiscout flag, a defence that names no target type gets the march text
    // instead of the general one.
    const std::vector<Case> cases = {
        {"own scout", scout(ScoutEntry(R"("targetType": "Player")", me, spy)), "", "news of " + bold, false,
         true},
        {"own scout turned back", scout(ScoutEntry(R"("targetType": "Player", "antiscout": true)", me, spy)),
         "", bold + " turned you back", false, true},
        {"scouted", scout(ScoutEntry(R"("targetType": "Player")", spy, me)), "scout_icon",
         bold + " scouted you"},
        {"scout turned back", scout(ScoutEntry(R"("targetType": "Player", "antiscout": true)", spy, me)),
         "scout_icon", "you turned back " + bold},
        {"scout of a march turned back", scout(ScoutEntry(R"("antiscout": true)", spy, me)), "scout_icon",
         "your march turned back " + bold},
        {"stamina refund",
         [] {
             // The reason picks the text: monsterKilled leads to the monster term, and the amount
             // does not appear in the description.
             return std::make_unique<ReportStaminaRefund>(
                 Json(DescribedNotice("staminaRefund", R"({"amount": "10", "reason": "monsterKilled"})")));
         },
         "stamina", "the monster was already down"},
        {"shield down",
         [] {
             return std::make_unique<ReportShieldExpiration>(
                 Json(DescribedNotice("shieldDeactivated", R"({"reason": "scout", "playerName": "Bo"})")));
         },
         "scout_icon", " <b>you scouted Bo</b>"},
        {"matchmaking",
         [] {
             return std::make_unique<ReportAvAMatchmaking>(Json(
                 DescribedNotice("avaEvent", R"({"oppositeAllianceId": "42", "oppositeAllianceName": "Blue",)"
                                             R"( "oppositeAllianceAcronym": "B"})")));
         },
         "", "", true},
        {"kingdom pass expired",
         [] {
             // A kind with nothing to describe must yield an empty icon and text, with no links
             // and no map button.
             return std::make_unique<ReportKingdomPassExpired>(
                 Json(DescribedNotice("kingdomPassExpired", "{}")));
         },
         "", ""},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<MailThreadReport> report = c.make();
        const mail::report_views::DescriptionLook look = DescriptionOf(report.get());
        EXPECT_EQ(look.icon, c.icon) << c.name;
        // The case name selects the comparison here and in the next branch, so renaming
        // "matchmaking" or "shield down" in the table means changing it here too.
        if (std::string(c.name) == "matchmaking") {
            // The body carries the opponent's link, which the description lets open.
            EXPECT_EQ(look.text, report->GetBody()) << c.name;
            // Comparing with the body alone would pass even if the body had no link, so the link
            // tag is looked for separately.
            EXPECT_NE(look.text.find("<link="), std::string::npos) << look.text;
        } else if (std::string(c.name) == "shield down") {
            // The subtitle stays plain and only the body is bold, with one space between them.
            // Both are taken from the report, so the check covers how they are joined.
            EXPECT_EQ(look.text, report->GetSubtitle() + " <b>" + report->GetBody() + "</b>") << c.name;
        } else {
            EXPECT_EQ(look.text, c.text) << c.name;
        }
        EXPECT_EQ(look.links, c.links) << c.name;
        // This has to stop the test on a mismatch, because the place is dereferenced just below
        // and an empty optional must not be.
        ASSERT_EQ(look.mapAt.has_value(), c.map) << c.name;
        if (c.map) {
            EXPECT_EQ(*look.mapAt, place) << c.name;
        }
    }
    // A null report is accepted and gives an empty description without a map button.
    const mail::report_views::DescriptionLook none = DescriptionOf(nullptr);
    EXPECT_EQ(none.text, "");
    EXPECT_FALSE(none.mapAt);
}

TEST_F(ReportDescriptionTest, EachIconComesFromItsOwnAtlasAndAShieldMissingFromTheItemsFromTheGameAtlas) {
    // The temporary report lives until the end of the full expression, so the raw pointer stays
    // valid while the description is built.
    const auto look = [](const std::string& entry, auto make) {
        return DescriptionOf(make(Json(entry)).get());
    };
    const auto staminaOf = [](const JsonNode& n) { return std::make_unique<ReportStaminaRefund>(n); };
    const auto scoutOf = [](const JsonNode& n) { return std::make_unique<ReportScout>(n); };
    const auto shieldOf = [](const JsonNode& n) { return std::make_unique<ReportShieldExpiration>(n); };
    const std::string stamina =
        DescribedNotice("staminaRefund", R"({"amount": "10", "reason": "monsterKilled"})");
    const std::string scouted = ScoutEntry(R"("targetType": "Player")", R"("id": 2002, "name": "Spy")",
                                           R"("id": 1001, "name": "Me")");
    const std::string shield =
        DescribedNotice("shieldDeactivated", R"({"reason": "scout", "playerName": "Bo"})");
    EXPECT_EQ(look(stamina, staminaOf).atlas, "GameItems");
    EXPECT_EQ(look(scouted, scoutOf).atlas, "GameAtlas");

    InterfaceHooks& hooks = InterfaceHooks::Instance();
    // The hook sits in a shared instance, so the previous one is kept to be put back.
    const auto saved = hooks.atlasHasSprite;
    std::string askedAtlas;
    bool inItems = true;
    hooks.atlasHasSprite = [&](const std::string& atlas, const std::string&) {
        askedAtlas = atlas;
        return inItems;
    };
    const mail::report_views::DescriptionLook found = look(shield, shieldOf);
    inItems = false;
    const mail::report_views::DescriptionLook missing = look(shield, shieldOf);
    // The hook captures local variables by reference, so it must be replaced before the test
    // returns; a later call would otherwise use variables that are gone.
    hooks.atlasHasSprite = saved;
    // This holds the last atlas asked about, after both looks. It therefore also shows that a miss
    // in GameItems is not followed by a question about GameAtlas.
    EXPECT_EQ(askedAtlas, "GameItems");
    EXPECT_EQ(found.atlas, "GameItems");
    EXPECT_EQ(missing.atlas, "GameAtlas");
    // The fallback changes only the atlas; the icon name stays the same.
    EXPECT_EQ(missing.icon, found.icon);
}

// The facts are pasted after the kingdom object, so they are either empty or begin with a comma.
// The kingdom is a whole object, and the default has no win. The previousLogin of 12 is the number
// the intro line shows.
std::shared_ptr<MailThreadSystemMessage> WelcomeLetter(const std::string& facts,
                                                       const std::string& kingdom = R"({"id": 0})") {
    return std::make_shared<MailThreadSystemMessage>(
        Json(R"({"id": 901, "details": {"type": "welcomeBackLetter", "previousLogin": 12, "kingdom": )" +
             kingdom + facts + "}}"));
}

TEST_F(ReportDescriptionTest, TheWelcomeBackLetterTellsTheAllianceAndEventLinesFromItsFacts) {
    struct Case {
        std::string facts;
        bool killEvent;
        bool shield;
        const char* alliance;  // the status line's alliance part
        const char* actions;
        const char* events;
    };
    // The alliance lines follow the facts: none means never in one, a past acronym alone means
    // left, an id means member, and a lastWon rank turns unranked into ranked. The two flags run
    // through all four combinations, and only a kill event without a shield gives "[shield
    // first]".
    const std::vector<Case> cases = {
        {"", false, false, "", "[never 0]", "[join events]"},
        {R"(, "alliance": {"past": "OLD"})", true, false, "", "[left OLD 0]", "[shield first]"},
        {R"(, "alliance": {"id": 42, "acronym": "A<"})", true, true, "[unranked A<]", "[member A< 42]",
         "[join events]"},
        {R"(, "alliance": {"id": 42, "acronym": "BB", "lastWon": {"rank": 3}})", false, true, "[ranked BB 3]",
         "[member BB 42]", "[join events]"},
    };
    for (const Case& c : cases) {
        const auto letter = WelcomeLetter(c.facts);
        // The state's kingdom number is 7 while the letter's kingdom id is 0, so the "[not won 7]"
        // expected below proves that the line uses the state.
        const mail::report_views::WelcomeBackState state{7, c.killEvent, c.shield, "Capt. Nora",
                                                         "Side: North"};
        const std::string text = mail::report_views::WelcomeBackText(*letter, state);
        // The table holds the acronym in its raw form, and the escaping is applied to the expected
        // text here. Rows without "A<" pass through unchanged.
        const std::string alliance =
            Utils::ReplaceAll(c.alliance, "A<", Utils::EscapeRichText("A<"));  // acronyms are escaped
        const std::string actions = Utils::ReplaceAll(c.actions, "A<", Utils::EscapeRichText("A<"));
        // The whole text is compared, so line breaks count too: the intro, kingdom and alliance
        // parts run on without a break, and a player with no current alliance adds nothing there.
        EXPECT_EQ(text, "\n[intro 12][not won 7]" + alliance +
                            "\n\n[missed Capt. Nora Side: North]\n\n[title]\n\n" + actions + "\n" + c.events +
                            "\n[packs]\n")
            << c.facts;
    }
    // A kingdom war won: the kingdom line names it.
    const auto won = WelcomeLetter("", R"({"id": 0, "lastWon": "2024-03-01T00:00:00Z"})");
    EXPECT_NE(mail::report_views::WelcomeBackText(*won, {}).find("[won 0]"), std::string::npos);
}

// Undoes the URL-safe form on a copy: the two replaced characters go back to the standard
// alphabet, and the dropped padding is added until the length divides by four. For example, the 10
// bytes of "u=Me&t=tok" arrive as 14 characters and get two equals signs.
std::string DecodedWebShopValue(const std::string& value) {
    std::string padded = value;
    for (char& c : padded) {
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    while (padded.size() % 4 != 0) padded += '=';
    return crypto::ToString(crypto::Base64Decode(padded));
}

TEST_F(ReportDescriptionTest, TheWebShopLinkCarriesTheNameAndAFreshTokenOnlyToTheWebShopsHost) {
    // A fixed time is passed in as the present, so the expiry cases do not depend on the real
    // clock.
    const auto now = Clock::TimePoint{} + std::chrono::hours(1000);
    const auto later = now + std::chrono::minutes(10);
    // The link ends in a parameter name with no equals sign; the sign and the value are what
    // WebShopLink appends.
    const std::string shop = "https://shop.example/signin?redirect";
    struct Case {
        const char* name;
        std::string link;
        std::string player;
        std::string token;
        Clock::TimePoint expiry;
        bool opens;
    };
    // A token that expires exactly now already counts as expired. The host has to match as a
    // whole, so one that merely begins with "shop.example" is refused, as is plain http on the
    // right host. Symbols and non-ASCII letters in the name or token do not prevent a link.
    const std::vector<Case> cases = {
        {"plain name", shop, "Me", "tok", later, true},
        {"name with & and =", shop, "A&t=evil", "tok", later, true},
        {"name with a diaeresis", shop, "Zoë", "t+k/", later, true},
        {"expired token", shop, "Me", "tok", now, false},
        {"no token", shop, "Me", "", later, false},
        {"another host", "https://evil.example/signin?redirect", "Me", "tok", later, false},
        {"a look-alike host", "https://shop.example.evil.example/signin?redirect", "Me", "tok", later, false},
        {"plain http", "http://shop.example/signin?redirect", "Me", "tok", later, false},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> link =
            mail::report_views::WebShopLink(c.link, "shop.example", c.player, c.token, c.expiry, now);
        // This must end the test on a mismatch, since the link is dereferenced below. Refused
        // cases have nothing further to check and are skipped.
        ASSERT_EQ(link.has_value(), c.opens) << c.name;
        if (!c.opens) continue;
        // Searching backwards from position 0 can only match at the start, so this tests that the
        // original link is kept whole as a prefix.
        ASSERT_EQ(link->rfind(c.link + "=", 0), 0u) << *link;
        const std::string value = link->substr(c.link.size() + 1);
        // These three characters have special meanings in a query string, so neither the standard
        // Base64 alphabet's own symbols nor its padding may be left in the value.
        EXPECT_EQ(value.find_first_of("+/="), std::string::npos) << value;
        // The web shop reads the name and token as they are, in this order.
        EXPECT_EQ(DecodedWebShopValue(value), "u=" + c.player + "&t=" + c.token) << c.name;
    }
}

}  // namespace
}  // namespace bluegray
