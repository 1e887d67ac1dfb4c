// The short notice reports read from their entries: each kind's fields and the texts it picks
// (shield icons by reason and the attacker's name, the stamina refund's shared title, the king's
// tax by resource, the gift's status and expiry with its message escaped, the matchmaking link,
// the rankings' period, who invited whom, the last unlocked research), and the factory building
// each kind from its report type.
#include "mail/reports/report_notices.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "events/ports/event_kinds_port.hpp"
#include "foundation/text/rich_text.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_fixture.hpp"
#include "model/items/base_item.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/referral_gold.hpp"
#include "model/state/user.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using testing::Json;

// The shield texts begin in lower case here while the bodies expected below begin with a capital,
// so the report raises the first letter itself. Placeholders such as {TIME} stay in the text when
// nothing fills them.
const std::map<std::string, std::string> kNoticeTerms = {
    {"ShieldDeactivatedReportTitle", "Shield down"},
    {"ShieldDeactivatedReportReasonAttack", "you attacked {PLAYER_NAME}; a new shield for {TIME}"},
    {"ShieldDeactivatedReportReasonScout", "you scouted {PLAYER_NAME}"},
    {"WonderName", "a wonder"},
    {"StaminaRefundMessageSubject", "{AMOUNT_STAMINA} stamina back"},
    {"FortStaminaRefundMessageText", "the rally was cancelled"},
    {"MonsterStaminaRefundMessageText", "the monster was already down"},
    {"FortStaminaRefundNoMembersMessageSubject", "No members"},
    {"FortStaminaRefundNoMembersMessageText", "{AMOUNT_STAMINA} back: nobody joined"},
    {"GiftFriendReceivedReportMessage", "{PLAYER_NAME} sent a gift: {GIFT_MESSAGE}"},
    {"AvaMatchmakingReportTitle", "Matched"},
    {"AvaMatchmakingReportSubtitle", "Your opponent"},
    {"AvaMatchmakingReportText", "You face {OPPOSING_ALLIANCE_AND_LINK}."},
    {"AvaEventNotMatchedMessageTitle", "Not matched"},
    {"AvaEventNotMatchedMessageText", "No opponent this time."},
    {"AllianceResearchDailyRankingsReportTitle", "Daily"},
    {"AllianceResearchWeeklyRankingsReportTitle", "Weekly"},
    {"InvitedFriendJoinReportBody", "{FRIEND_NAME} joined: {GOLD_AMOUNT} gold"},
    {"InvitedFriendJoinReportBodyReffered", "you joined {FRIEND_NAME}"},
    {"AllianceResearchTroopLoadTitle", "Troop load"},
    {"AllianceResearchCompletedReportDescription", "{Research} reached {Level}"},
    {"GiftFriendAcceptedReportSubtitle", "accepted"},
    {"GiftFriendRejectedReportSubtitle", "declined"},
};

// Holds only the terms. Tests that depend on a player create one themselves, since the shield test
// needs players of both sides.
class ReportNoticesTest : public ::testing::Test {
  protected:
    testing::MailTerms terms{kNoticeTerms};
};

// The details are inserted as raw JSON, so they must be a complete value with their own braces.
// Each notice gets thread id 3, so two of them in one mailbox would share the same key.
std::string Notice(const char* type, const std::string& details) {
    return std::string(R"({"threadId": 3, "itemType": "Report", "threadType": "System", "type": ")") + type +
           R"(", "details": )" + details + "}";
}

// Both rally reasons share one icon, and replaced and warZone share the peace shield. An unknown
// reason falls back to the advisor of the player's own side, which is why "other" appears twice
// with different results.
TEST_F(ReportNoticesTest, TheShieldsIconFollowsTheReasonAndTheBodyNamesTheTarget) {
    struct Case {
        const char* reason;
        PlayerSide side;
        const char* icon;
    };
    const std::vector<Case> cases = {
        {"rally", PlayerSide::North, "rally_icon"},
        {"joinRally", PlayerSide::North, "rally_icon"},
        {"attack", PlayerSide::North, "attack_icon"},
        {"scout", PlayerSide::North, "scout_icon"},
        {"reinforcements", PlayerSide::North, "reinforce_icon"},
        {"replaced", PlayerSide::North, "peaceShield"},
        {"warZone", PlayerSide::North, "peaceShield"},
        {"other", PlayerSide::North, "1_advisor_circle"},
        {"other", PlayerSide::South, "2_advisor_circle"},
    };
    for (const Case& c : cases) {
        // Created anew in each round, before the report, so that each case runs with its own side
        // and the previous player is already gone.
        testing::MailPlayer player(c.side);
        const ReportShieldExpiration shield(
            Json(Notice("shieldDeactivated", std::string(R"({"reason": ")") + c.reason + "\"}")));
        EXPECT_EQ(shield.GetIconSprite(), c.icon) << c.reason;
    }
    testing::MailPlayer player;
    // Without a player name the wonder type supplies the target's name. Scouting also sets
    // HasAttacked.
    const ReportShieldExpiration wonder(
        Json(Notice("shieldDeactivated", R"({"reason": "scout", "seconds": 0, "wonderType": 3})")));
    EXPECT_TRUE(wonder.HasAttacked);
    EXPECT_EQ(wonder.GetBody(), "You scouted a wonder");
    // When the entry has both a player name and a wonder type, the player name wins. It is
    // escaped, so its <i> cannot format the rest of the body. No seconds are given, so {TIME}
    // remains in the text.
    const ReportShieldExpiration both(
        Json(Notice("shieldDeactivated", R"({"reason": "attack", "wonderType": 3, "playerName": "<i>Bo"})")));
    EXPECT_EQ(both.GetBody(), "You attacked " + Utils::EscapeRichText("<i>Bo") + "; a new shield for {TIME}");
    EXPECT_EQ(both.ClientType, MailThreadReport::ReportType::ShieldDeactivated);
}

// The amount arrives as the string "1200" and is shown grouped as "1,200". For noMember it moves
// from the title to the subtitle, so both texts must have it filled in. An unknown reason such as
// timeout leaves both empty, even though an amount is present.
TEST_F(ReportNoticesTest, TheStaminaRefundSharesItsTitleAndTellsTheReasonInTheSubtitle) {
    struct Case {
        const char* reason;
        const char* title;
        const char* subtitle;
    };
    const std::vector<Case> cases = {
        {"cancel", "1,200 stamina back", "the rally was cancelled"},
        {"monsterKilled", "1,200 stamina back", "the monster was already down"},
        {"noMember", "No members", "1,200 back: nobody joined"},
        {"timeout", "", ""},
    };
    for (const Case& c : cases) {
        const ReportStaminaRefund refund(Json(
            Notice("staminaRefund", std::string(R"({"amount": "1200", "reason": ")") + c.reason + "\"}")));
        EXPECT_EQ(refund.GetTitle(), c.title) << c.reason;
        EXPECT_EQ(refund.GetSubtitle(), c.subtitle) << c.reason;
    }
}

TEST_F(ReportNoticesTest, TheKingsTaxAndTheUnlockedResearchReadTheirMembers) {
    // Keys are resource numbers. Amounts may be numbers or numeric strings, so "1200" reads as
    // 1200, while the key "x" is no number and its entry is dropped without failing the report.
    const ReportKingTax tax(Json(Notice("kingTax", R"({"resources": {"1": 500, "4": "1200", "x": 3}})")));
    EXPECT_EQ(tax.Resources, (std::map<std::int32_t, std::int64_t>{{1, 500}, {4, 1200}}));
    // Each member maps a research type to its level. Of 5 at level 2 and 13 at level 4 the report
    // keeps the latter and takes its name from the terms.
    const ReportUnlockedAllianceResearch research(
        Json(Notice("unlockedAllianceResearch", R"({"5": 2, "13": 4})")));
    EXPECT_EQ(research.ResearchType, 13);
    EXPECT_EQ(research.Level, 4u);
    EXPECT_EQ(research.ResearchName, "Troop load");
    EXPECT_EQ(research.GetSubtitle(), "Troop load reached 4");
}

// The status is read without regard to case, so "PENDING" is pending. An unknown or missing status
// counts as accepted, the opposite of the result report further down.
TEST_F(ReportNoticesTest, TheGiftReadsItsStatusAndExpiryAndEscapesItsMessage) {
    struct Case {
        const char* status;
        BuyForAFriendReportStatus expected;
    };
    // Each status text carries its own trailing comma, so the empty one still leaves valid JSON
    // when it is placed before the sender's name.
    const std::vector<Case> cases = {
        {R"("status": "PENDING",)", BuyForAFriendReportStatus::pending},
        {R"("status": "rejected",)", BuyForAFriendReportStatus::rejected},
        {R"("status": "lost",)", BuyForAFriendReportStatus::accepted},
        {"", BuyForAFriendReportStatus::accepted},
    };
    for (const Case& c : cases) {
        const ReportPendingBuyForAFriend gift(
            Json(Notice("pendingBuyForAFriend",
                        std::string("{") + c.status + R"( "senderName": "Ann", "items": [{"id": 9}]})")));
        EXPECT_EQ(gift.ReportStatus, c.expected) << c.status;
        EXPECT_FALSE(gift.GiftItem);  // the catalogue does not know it
        // An unknown item gives an empty string, so callers can ask for the text without checking
        // the item first.
        EXPECT_EQ(gift.GiftItemString(), "");
    }
    // The sender's name and the message are escaped separately, and then the report puts its own
    // bold tags around the message. Escaping the finished body instead would also turn those tags
    // into plain text.
    const ReportPendingBuyForAFriend gift(Json(Notice(
        "pendingBuyForAFriend",
        R"({"senderName": "<b>Ann", "message": "<b>hi</b>", "expireAt": "2024-05-01T10:00:00.000Z"})")));
    EXPECT_EQ(gift.GetBody(), Utils::EscapeRichText("<b>Ann") + " sent a gift: <b>" +
                                  Utils::EscapeRichText("<b>hi</b>") + "</b>");
    EXPECT_NE(gift.ExpireAt, Clock::TimePoint{});
    // The expiry is read only with its milliseconds. Without them the report is still made, but
    // its expiry is the default time point, so code that uses it must treat that value as no
    // expiry.
    const ReportPendingBuyForAFriend noMillis(
        Json(Notice("pendingBuyForAFriend", R"({"expireAt": "2024-05-01T10:00:00Z"})")));
    EXPECT_EQ(noMillis.ExpireAt, Clock::TimePoint{});

    // Anything that is not an acceptance reads as declined, including the unknown "expired" and an
    // empty status.
    for (const char* status : {"rejected", "expired", ""}) {
        const ReportBuyForAFriendResult result(
            Json(Notice("buyForAFriendResult", std::string(R"({"status": ")") + status + "\"}")));
        EXPECT_EQ(result.GetSubtitle(), "declined") << status;
    }
    EXPECT_EQ(ReportBuyForAFriendResult(Json(Notice("buyForAFriendResult", R"({"status": "accepted"})")))
                  .GetSubtitle(),
              "accepted");
}

TEST_F(ReportNoticesTest, TheMatchmakingLinksTheOpponentByItsNumberAndTagsStayText) {
    // The id may be a numeric string and goes into the link as 42. The label, made of the tag in
    // angle brackets and the name, is escaped as a whole, so the stray "<" in the tag cannot break
    // the link markup around it.
    const ReportAvAMatchmaking matched(Json(Notice(
        "avaEvent",
        R"({"oppositeAllianceId": "42", "oppositeAllianceName": "Blue", "oppositeAllianceAcronym": "B<x",)"
        R"( "registeredMembers": ["Ann", "Bo"]})")));
    EXPECT_EQ(matched.GetTitle(), "Matched");
    EXPECT_EQ(matched.GetSubtitle(), "Your opponent");
    EXPECT_EQ(matched.GetBody(), "You face <link=Alliance Profile?allianceId=42><u><color=#1c11f0>" +
                                     Utils::EscapeRichText("<B<x> Blue") + "</color></u></link>.");
    EXPECT_EQ(matched.Members, (std::vector<std::string>{"Ann", "Bo"}));
    // With no opposing alliance in the entry the report switches to the unmatched texts, and the
    // subtitle is empty instead of naming an opponent.
    const ReportAvAMatchmaking unmatched(Json(Notice("avaEvent", R"({"reason": "noOpponent"})")));
    EXPECT_EQ(unmatched.GetTitle(), "Not matched");
    EXPECT_EQ(unmatched.GetSubtitle(), "");
    EXPECT_EQ(unmatched.GetBody(), "No opponent this time.");
}

TEST_F(ReportNoticesTest, RankingsInvitationsAndTheFactoryPickTheirKind) {
    testing::MailPlayer player;
    // The details are a list here, not an object. The 7 is no donor and is skipped, so one donor
    // remains.
    const ReportAllianceResearchDonations daily(Json(
        R"({"type": "dailyAllianceResearch", "details": [{"points": 900, "name": "Ann", "rank": 1}, 7]})"));
    EXPECT_EQ(daily.ResearchType,
              ReportAllianceResearchDonations::AllianceResearchDonationsReportType::DAILY);
    EXPECT_EQ(daily.GetTitle(), "Daily");
    ASSERT_EQ(daily.DonationsDetails.size(), 1u);
    EXPECT_EQ(daily.DonationsDetails[0].Points, 900u);
    // The period comes from the report's type alone; a weekly report without details still gets
    // its title.
    EXPECT_EQ(ReportAllianceResearchDonations(Json(R"({"type": "weeklyAllianceResearch"})")).GetTitle(),
              "Weekly");

    // The gold comes from the referral table by castle level, not from the report's own gold.
    Game::Instance().ReferralRewards = {{5, std::make_shared<JsonNode>(Json(R"({"gold": 2500})"))}};
    // The sender's id decides the point of view: 1001 gives the text about the friend who joined,
    // and the 7 below gives the text naming the sender. The report's own 10 gold differs from the
    // table's 2500 so that a mix-up would show.
    const ReportInvite sent(Json(Notice("acceptedInvite", R"({"senderId": 1001, "receiverName": "Rob",
        "senderName": "Me", "gold": 10, "castleLevel": 5})")));
    EXPECT_EQ(sent.GetBody(), "Rob joined: 2,500 gold");
    // The game instance is shared between tests, so the table is emptied again. The received
    // invitation needs no gold and reads without it.
    Game::Instance().ReferralRewards = {};
    const ReportInvite received(Json(Notice("acceptedInvite", R"({"senderId": 7, "senderName": "Sue"})")));
    EXPECT_EQ(received.GetBody(), "you joined Sue");

    // The check is a plain function pointer, so its lambdas can capture nothing. A cast from a
    // null thread gives null, so a thread that was not built counts as the wrong kind.
    struct Kind {
        const char* type;
        bool (*is)(const MailThread*);
    };
    const std::vector<Kind> kinds = {
        {"shieldDeactivated",
         [](const MailThread* t) { return dynamic_cast<const ReportShieldExpiration*>(t) != nullptr; }},
        {"staminaRefund",
         [](const MailThread* t) { return dynamic_cast<const ReportStaminaRefund*>(t) != nullptr; }},
        {"kingTax", [](const MailThread* t) { return dynamic_cast<const ReportKingTax*>(t) != nullptr; }},
        {"pendingBuyForAFriend",
         [](const MailThread* t) { return dynamic_cast<const ReportPendingBuyForAFriend*>(t) != nullptr; }},
        {"buyerBuyForAFriend",
         [](const MailThread* t) { return dynamic_cast<const ReportBuyForAFriendResult*>(t) != nullptr; }},
        {"avaEvent",
         [](const MailThread* t) { return dynamic_cast<const ReportAvAMatchmaking*>(t) != nullptr; }},
        {"allianceGiftLevel",
         [](const MailThread* t) { return dynamic_cast<const ReportAllianceGiftLevel*>(t) != nullptr; }},
        {"supplyExpired",
         [](const MailThread* t) { return dynamic_cast<const ReportSupplyExpiration*>(t) != nullptr; }},
        {"kingdomPassExpired",
         [](const MailThread* t) { return dynamic_cast<const ReportKingdomPassExpired*>(t) != nullptr; }},
        {"activatedAllianceExpertise",
         [](const MailThread* t) {
             return dynamic_cast<const ReportActivatedAllianceExpertise*>(t) != nullptr;
         }},
    };
    // Each kind gets a fresh game and empty details, so this also shows that these reports can be
    // built when all their fields are missing.
    for (const Kind& kind : kinds) {
        Game game;
        const JsonNode entry = Json(Notice(kind.type, "{}"));
        const auto built = mail::GameMail::CreateNewMailThread(game, MailThread(entry), entry);
        EXPECT_TRUE(kind.is(built.get())) << kind.type;
    }
}

// Level 6 lies one away from both 5 and 7 and takes the 2500 of level 5. Level 8 likewise takes
// the 3000 of level 7. Level 30 is nearest to 9, whose entry has no gold, and gives 0 without
// falling back to 7.
TEST_F(ReportNoticesTest, TheReferralGoldIsThatOfTheNearestLevelOfTheTable) {
    Game& game = Game::Instance();
    // The gold of level 5 is a string on purpose: both forms must read as the same number.
    game.ReferralRewards = {
        {1, std::make_shared<JsonNode>(Json(R"({"gold": 500})"))},
        {5, std::make_shared<JsonNode>(Json(R"({"gold": "2500"})"))},
        {7, std::make_shared<JsonNode>(Json(R"({"gold": 3000})"))},
        {9, std::make_shared<JsonNode>(Json(R"({"items": []})"))},
    };
    struct Case {
        std::int32_t castleLevel;
        std::uint32_t gold;
    };
    // An exact level, a tie between two levels (the lower wins), beyond the table's last level
    // (whose entry has no gold), below the first.
    for (const Case& c : std::vector<Case>{{1, 500}, {6, 2500}, {8, 3000}, {30, 0}, {0, 500}})
        EXPECT_EQ(GetReferalGoldForLevel(game, c.castleLevel), c.gold) << "level " << c.castleLevel;
    // An empty table has no nearest level, and the answer is then 0. This also leaves the shared
    // game clean for the next test.
    game.ReferralRewards = {};
    EXPECT_EQ(GetReferalGoldForLevel(game, 3), 0u);
}

// Event tokens of both rarities and an item that is no token; the texts come from the events.
class TokenCatalogue : public ItemCataloguePort {
  public:
    // Ids 1 and 4 are common tokens and 2 is rare. Id 3 is an item without token data, and
    // anything else gives null. Id 3 must be handled first, or the next check would turn it into
    // an unknown id and the two cases could not be told apart.
    std::shared_ptr<Item> GetItem(std::int32_t id) const override {
        if (id == 3) return std::make_shared<Item>();  // not a token
        if (id != 1 && id != 2 && id != 4) return nullptr;
        auto data = std::make_shared<BaseItemToken>();
        data->SetId(std::to_string(id));
        data->TokenRarity = id == 2 ? TokenRarity::Rare : TokenRarity::Common;
        return std::make_shared<TitledToken>(data);
    }
    // Used by GetItem above its declaration, which works because member function bodies are
    // compiled with the whole class known.
    class TitledToken : public Item {
      public:
        using Item::Item;
        // Puts the id in the title, so the expected texts show which token was chosen.
        std::string GetTitle() const override { return "token " + Id(); }
    };
};

class EventTexts : public EventKindsPort {
  public:
    // Shows each token as its amount and title, or "-" when there is none. A token that is present
    // must hold an item, because its title is read without a check.
    std::string ShopEventReportTitle(const std::optional<ReportToken>& common,
                                     const std::optional<ReportToken>& rare) const override {
        const auto part = [](const std::optional<ReportToken>& t) {
            return t ? std::to_string(t->amount) + " " + t->item->GetTitle() : std::string("-");
        };
        return part(common) + " / " + part(rare);
    }
    // Joins the arguments as received, so a test sees the source, the theme, the chosen token and
    // the super kingdom flag that the report passed on.
    std::string ShopEventReportSubtitle(std::string_view source, std::int32_t theme,
                                        std::string_view itemTitle, bool isSuperKingdom) const override {
        return std::string(source) + " " + std::to_string(theme) + " " + std::string(itemTitle) +
               (isSuperKingdom ? " super" : "");
    }
    // Decides whether the theme is passed on: defeatFort keeps its special event 3, while
    // gatherResources with the same 3 is given theme 0.
    bool ShopEventSourceHasSpecialSuffix(std::string_view source) const override {
        return source == "defeatFort";
    }
};

TEST_F(ReportNoticesTest, TheEventTokenReportFixesItsTextsFromTheTokensItHolds) {
    TokenCatalogue catalogue;
    EventTexts events;
    // Both ports are in place before any report is built, since the report asks them for its items
    // and texts. They are declared after the objects they refer to and so are released first.
    testing::ScopedPort<ItemCataloguePort> catalogueCalls{catalogue};
    testing::ScopedPort<EventKindsPort> eventCalls{events};
    struct Case {
        const char* details;
        std::size_t tokens;
        const char* title;
        const char* subtitle;
    };
    const std::vector<Case> cases = {
        // The first common and the first rare count; unknown ids and items that are no token are
        // left out; the theme counts only for a source with its own texts.
        {R"({"source": "defeatFort", "specialEvent": 3, "type": 2, "items": [{"id": 2, "amount": 5},)"
         R"( {"id": 1, "amount": 40}, {"id": 4, "amount": 9}, {"id": 3, "amount": 1}, {"id": 99, "amount": 1}]})",
         3, "40 token 1 / 5 token 2", "DefeatFort 3 token 1 super"},
        {R"({"source": "gatherResources", "specialEvent": 3, "type": 1, "items": [{"id": 2, "amount": 7}]})",
         1, "- / 7 token 2", "GatherResources 0 token 2"},
        {R"({"source": "gatherResources", "items": [{"id": 99, "amount": 7}]})", 0, "- / -", ""},
        {R"({"source": "gatherResources", "items": {"id": 1}})", 0, "- / -", ""},
    };
    // In the first case ids 2, 1 and 4 are kept, hence three tokens, but 4 is the second common
    // one and stays out of the title. The subtitle prefers the common token and falls back to the
    // rare one. With no token it is empty, while the title is still built. Items given as an
    // object count as none instead of failing the report.
    for (const Case& c : cases) {
        const ReportShopEventReward report(Json(Notice("shopEventRewards", c.details)));
        EXPECT_EQ(report.Tokens.size(), c.tokens) << c.details;
        EXPECT_EQ(report.GetTitle(), c.title) << c.details;
        EXPECT_EQ(report.GetSubtitle(), c.subtitle) << c.details;
    }
    const JsonNode threads = Json("[" + Notice("shopEventRewards", R"({"items": []})") + "]");
    // The mailbox belongs to the shared game and each notice uses id 3, so it is emptied first;
    // otherwise a thread left from earlier could be the one found.
    Game::Instance().MailThreads.Clear();
    mail::GameMail::SetMailThreads(Game::Instance(), &threads, false);
    const auto* built = Game::Instance().MailThreads.Find(3);
    // Find gives null for an id that is not listed, so the test must stop here before the pointer
    // is used. A reward report without any items is still expected in the list.
    ASSERT_NE(built, nullptr);
    EXPECT_NE(dynamic_cast<const ReportShopEventReward*>(built->get()), nullptr);
    // Emptied again so that later tests do not meet this thread in the shared game.
    Game::Instance().MailThreads.Clear();
}

}  // namespace
}  // namespace bluegray
