// Support, about and referrals: which questions replies are shown, the about links that may open,
// the version line, the referral gold by castle level, the refused codes' texts and the sent
// requests with the dialog's answers to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/game_manager_events.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/referral_gold.hpp"
#include "platform/reactive/subscription.hpp"
#include "profile/profile_fixture.hpp"
#include "profile/referrals/ui_modal_referral.hpp"
#include "profile/support/ui_modal_support.hpp"

namespace bluegray {
namespace {

// The plain checks feed parsed JSON, addresses and codes to the support and referral functions and
// compare what comes back, with no scene behind them. The last test goes through the scene: it
// subscribes to the questions event, sends the request, answers it as the server would and looks
// at what was announced. SupportParse supplies the JSON for the plain checks of both features.
JsonNode SupportParse(const char* text) {
    return boost::json::parse(text);
}

TEST(SupportTest, OnlyA200WithAQuestionsArrayIsShown) {
    const struct {
        std::int32_t code;
        const char* message;
        int shown;  // -1: nothing announced
    } kCases[] = {
        {200, R"({"faq":[{"question":"Q","answer":"A"},{"question":"R","answer":""}]})", 2},
        {200, R"({"faq":[]})", 0},
        {500, R"({"faq":[{"question":"Q","answer":"A"}]})", -1},
        {0, R"({"faq":[{"question":"Q","answer":"A"}]})", -1},
        {200, R"({"faq":{}})", -1},
        {200, R"({})", -1},
    };
    for (const auto& c : kCases) {
        const JsonNode message = SupportParse(c.message);
        const JsonArray* shown = support::AnnouncedQuestions(c.code, message);
        // A null result becomes -1, which keeps it apart from 0: an empty array is still
        // announced, while a reply whose faq is an object or is absent is not.
        EXPECT_EQ(shown == nullptr ? -1 : static_cast<int>(shown->size()), c.shown)
            << c.code << " " << c.message;
    }
}

TEST(SupportTest, AboutLinksOpenOnlyOverHttpsWithAHost) {
    // Having https and a host is not enough: the row with user@ in front of its host is refused as
    // well.
    const struct {
        const char* url;
        bool opens;
    } kCases[] = {
        {"https://www.ironhollow.example/privacy", true},
        {"http://www.ironhollow.example/privacy", false},
        {"javascript:alert(1)", false},
        {"https://user@evil.example/", false},
        {"", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& c : kCases) EXPECT_EQ(support::SafeOutsideAddress(c.url).has_value(), c.opens) << c.url;
    EXPECT_EQ(support::VersionLine("Version", "0.1.0", "17", 42), "Version: 0.1.0 (17)+42");
}

TEST(ReferralsTest, TheGoldOfALevelIsTheNearestLevelsTheLowerOnATie) {
    Game game;
    // Rewards exist for levels 1, 5 and 10 alone, so the other levels asked for below must borrow
    // from a neighbour.
    for (const auto& [level, gold] : {std::pair{1u, 100}, std::pair{5u, 300}, std::pair{10u, 600}})
        game.ReferralRewards[level] = std::make_shared<JsonNode>(JsonObject{{"gold", gold}});
    // Level 7 is 2 away from 5 and 3 from 10, which gives 300, and level 8 is nearer to 10, which
    // gives 600. Level 3 is 2 away from both 1 and 5, and the tie goes to level 1 with 100. Level
    // 20 lies past the end and takes 600.
    const struct {
        std::int32_t level;
        std::uint32_t gold;
    } kCases[] = {{5, 300}, {7, 300}, {8, 600}, {3, 100}, {20, 600}, {1, 100}};
    for (const auto& c : kCases) EXPECT_EQ(GetReferalGoldForLevel(game, c.level), c.gold) << c.level;
    // With no rewards configured there is no nearest level, and the answer is 0.
    EXPECT_EQ(GetReferalGoldForLevel(Game(), 5), 0u);
}

TEST(ReferralsTest, TextsOfTheCodeAndItsRefusals) {
    // The comparison is case-sensitive: the same sentence with a small u falls through to
    // ReferralIDError, the term for every text not recognised, the empty one included.
    const struct {
        const char* error;
        const char* term;
    } kErrors[] = {
        {"max number of referrals reached", "MaxReferralsReachedError"},
        {"User cannot refer himself", "HimselfReferralError"},
        {"user cannot refer himself", "ReferralIDError"},
        {"Invalid referral code", "ReferralIDError"},
        {"", "ReferralIDError"},
    };
    for (const auto& c : kErrors) EXPECT_EQ(referrals::ErrorTerm(c.error), c.term) << c.error;
    // The acronym's angle brackets would read as a rich text tag, so the expected text is the
    // escaped form. An empty or absent acronym adds no brackets at all.
    EXPECT_EQ(referrals::ShownName(SupportParse(R"({"name":"Ranger7","allianceAcronym":"ABC"})")),
              Utils::EscapeRichText("<ABC>Ranger7"));
    EXPECT_EQ(referrals::ShownName(SupportParse(R"({"name":"Ranger7","allianceAcronym":""})")), "Ranger7");
    EXPECT_EQ(referrals::ShownName(SupportParse(R"({"name":"Ranger7"})")), "Ranger7");
    // The amount is grouped in thousands and brings the word Gold with it, so the template must
    // not add that word itself.
    EXPECT_EQ(referrals::ShareText("Use {REFERRAL_CODE} for {GOLD_AMOUNT}!", "CMDR1001", 1500),
              "Use CMDR1001 for 1,500 Gold!");
}

class SupportRequestsTest : public testing::ProfileSceneTest {};

TEST_F(SupportRequestsTest, TheQuestionsAreAnnouncedOnlyForA200) {
    std::vector<std::size_t> announced;
    const Subscription s = GameManagerEvents::UpdateFrequentlyAskedQuestions.Subscribe(
        [&](const JsonArray& questions) { announced.push_back(questions.size()); });
    support::GetFrequentlyAskedQuestions();
    Steps(2);
    EXPECT_EQ(Body(support::kFaqRoute), "{}");
    // The refused reply carries a usable question, so its code is the sole reason for announcing
    // nothing.
    Answer(support::kFaqRoute, R"({"code":500,"msg":{"faq":[{"question":"Q","answer":"A"}]}})");
    support::GetFrequentlyAskedQuestions();
    Steps(2);
    // The index counts from 0 over the requests sent on this route, so 1 is the second request;
    // the first has had its answer.
    AnswerNth(support::kFaqRoute, 1, R"({"code":200,"msg":{"faq":[{"question":"Q","answer":"A"}]}})");
    // One entry of value 1 means a single announcement holding a single question.
    EXPECT_EQ(announced, std::vector<std::size_t>{1});
}

}  // namespace
}  // namespace bluegray
