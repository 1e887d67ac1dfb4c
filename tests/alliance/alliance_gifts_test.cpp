// The alliance gifts: reading a gift record, the pushes (a gift pushed again replaces itself), the
// page's order and collect-all summary, the collect-all right by VIP, and the requests' effect on
// the list against a fake server.
#include <gtest/gtest.h>

#include "alliance/alliance_module.hpp"
#include "alliance/gifts/alliance_gifts.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/session_fakes.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/config_tables.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/reactive/subscription.hpp"
#include "support/scene_fixture.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray {
namespace {

namespace gifts = alliance_gifts;

// Feeds gift records and server answers to the gift functions and reads the result from the
// player's list in the shared Game state, often through the short text of Ids. Records come in as
// JSON pushes. A request is a routine that runs on the controller's host, needs a step before its
// message is sent, and finishes with the answer the test gives. List, VIP data and term lookup
// outlive a single test, so the fixture puts them back when it is destroyed.
class AllianceGiftsTest : public testing::SceneTest {
  protected:
    AllianceGiftsTest() {
        // Every term reads as its own key, so the expected texts can be written down without any
        // translation.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildScene<AllianceModule>();
        // Run takes the routine host from this controller, so it has to be provided before a test
        // starts a request.
        ProvideController();
        Connect();
        Steps(1);
        // Emptied last, after the scene is built and has run a step, so each test starts from an
        // empty list.
        Game::Instance().PlayerAllianceGifts.clear();
    }
    ~AllianceGiftsTest() override {
        Game& game = Game::Instance();
        game.PlayerAllianceGifts.clear();
        game.VipState = nullptr;
        Game::VIPLevels.clear();
        // Takes the lookup out again; the tests install lambdas of their own, which must not
        // answer for a later test.
        texts::SetTermLookup({});
    }
    // The parser throws on malformed text, so a mistyped literal fails its test instead of passing
    // as an empty record.
    static JsonNode Json(const std::string& text) { return boost::json::parse(text); }
    // Far enough ahead that a gift with this end is not expired whenever the test runs; Earlier is
    // its counterpart in the past.
    static std::string Later() { return "2999-01-01T00:00:00.000Z"; }
    static std::string Earlier() { return "2000-01-01T00:00:00.000Z"; }
    // Writes the list in its stored order, with a "c" behind each collected gift and a space after
    // every entry: gift 7 collected and gift 8 not gives "7c 8 ".
    static std::string Ids() {
        std::string ids;
        for (const auto& g : Game::Instance().PlayerAllianceGifts)
            ids += std::to_string(g->ID) + (g->IsCollected ? "c " : " ");
        return ids;
    }
    void Run(Routine routine) {
        Ports::Get<GameControllerPort>().RoutineHost()->StartRoutine(std::move(routine));
    }
};

TEST_F(AllianceGiftsTest, AGiftRecordIsReadWithItsRewardOnlyOnceItIsKnown) {
    struct Case {
        std::string record;
        const char* flags;  // available, collected, expired
        const char* reward;
    };
    // A type 4 gift keeps its reward back until it is collected, while type 100 shows its gold
    // when still available. A past end adds the expired flag without taking the available one
    // away. An end that is no date does not expire the gift, and the status "opened" sets neither
    // of the two status flags.
    const Case cases[] = {
        {R"({"id":1,"giftType":4,"status":"available","reward":{"loyaltyPoints":20},"expireAt":")" + Later() +
             "\"}",
         "a--", ""},
        {R"({"id":1,"giftType":4,"status":"collected","reward":{"loyaltyPoints":20}})", "-c-",
         "20 AlliancePoints"},
        {R"({"id":1,"giftType":100,"status":"available","reward":{"gold":5000},"expireAt":")" + Later() +
             "\"}",
         "a--", "5,000"},
        {R"({"id":1,"giftType":4,"status":"available","expireAt":")" + Earlier() + "\"}", "a-e", ""},
        {R"({"id":1,"giftType":4,"status":"available","expireAt":"yesterday"})", "a--", ""},
        {R"({"id":1,"giftType":4,"status":"opened"})", "---", ""},
    };
    for (const Case& c : cases) {
        const auto gift = gifts::ReadGift(Json(c.record));
        const std::string flags = std::string(gift->IsAvailable ? "a" : "-") +
                                  (gift->IsCollected ? "c" : "-") + (gift->IsExpired ? "e" : "-");
        EXPECT_EQ(flags, c.flags) << c.record;
        EXPECT_EQ(gift->Reward, c.reward) << c.record;
        // No record here names a pack, and the missing id reads as -1, a value for which the
        // purchaser line stays empty.
        EXPECT_EQ(gift->PackId, -1) << c.record;
    }
}

TEST_F(AllianceGiftsTest, AGiftPushedAgainReplacesItselfAndKeepsItsPurchaser) {
    gifts::OnRefreshAllianceGift(
        Json(R"({"id":7,"giftType":4,"status":"available","playerName":"Bo","packId":3})"));
    gifts::OnRefreshAllianceGift(Json(R"({"id":8,"giftType":4,"status":"available"})"));
    // The second push for gift 7 names neither purchaser nor pack. Both must be taken over from
    // the gift it replaces, which also keeps its place ahead of gift 8.
    gifts::OnRefreshAllianceGift(Json(R"({"id":7,"giftType":4,"status":"collected","reward":{"gold":5}})"));
    EXPECT_EQ(Ids(), "7c 8 ");
    const auto& first = Game::Instance().PlayerAllianceGifts[0];
    EXPECT_EQ(first->PlayerName, "Bo");
    EXPECT_EQ(first->PackId, 3);
    gifts::OnRefreshAllianceGift(Json("[1]"));
    EXPECT_EQ(Ids(), "7c 8 ") << "a record that is no object is ignored";
}

// A gift read before the server's terms arrive shows its reward in those terms once they load, and
// the pages that show gifts are told.
TEST_F(AllianceGiftsTest, ARewardReadBeforeTheTermsIsWrittenAgainWhenTheyLoad) {
    // Empty at first, as if the term had not arrived. The lookup holds it by reference, so
    // assigning the variable later is enough to let the term load.
    std::string pointsTerm;
    texts::SetTermLookup([&pointsTerm](std::string_view key, bool) {
        return key == "AlliancePoints" ? pointsTerm : std::string(key);
    });
    gifts::OnRefreshAllianceGift(
        Json(R"({"id":503,"giftType":1,"status":"collected","reward":{"loyaltyPoints":20}})"));
    gifts::OnRefreshAllianceGift(Json(R"({"id":504,"giftType":1,"status":"available"})"));
    // From here on the name means the list, not the namespace of the gift functions.
    const auto& gifts = Game::Instance().PlayerAllianceGifts;
    ASSERT_FALSE(gifts.empty());
    // Keeps the gift object itself, so the later check proves that its text is rewritten in place
    // and not only in a new gift put on the list.
    const auto collected = gifts.front();
    ASSERT_EQ(collected->ID, 503u);
    // The amount and the space are already there; only the name of the points is missing.
    EXPECT_EQ(collected->Reward, "20 ");
    int told = 0;
    // Held in a local so that the subscription lasts until the count is compared.
    Subscription counting = GameManagerEvents::UpdateAllianceGifts.Subscribe([&told] { ++told; });
    pointsTerm = "Alliance points";
    Localization::Instance().LocalizeAll();
    EXPECT_EQ(collected->Reward, "20 Alliance points");
    EXPECT_EQ(gifts.back()->Reward, "") << "an available gift still shows no reward";
    // Two gifts are on the list, yet the pages are told once for the whole pass.
    EXPECT_EQ(told, 1);
}

TEST_F(AllianceGiftsTest, ThePageListsAvailableGiftsFirstAndSummarisesFiveRewards) {
    std::vector<std::shared_ptr<AllianceGift>> list;
    for (std::uint32_t id = 1; id <= 7; ++id) {
        auto gift = std::make_shared<AllianceGift>();
        gift->ID = id;
        // Of the ids 1 to 7 only 3 and 6 are available. They come first and the others follow as
        // 1, 2, 4, 5, 7, so both groups keep the order of the list.
        gift->IsAvailable = id % 3 == 0;
        gift->IsCollected = !gift->IsAvailable;
        gift->Reward = "r" + std::to_string(id);
        list.push_back(gift);
    }
    std::string order;
    for (const auto& g : gifts::PageOrder(list)) order += std::to_string(g->ID);
    EXPECT_EQ(order, "3612457");
    // The summary takes the first five rewards in the order of the list it is given, whether
    // available or not; the sixth and seventh are dropped without a sign.
    EXPECT_EQ(gifts::CollectAllSummary(list), "r1, r2, r3, r4, r5");
    EXPECT_EQ(gifts::CollectAllSummary({}), "");
}

TEST_F(AllianceGiftsTest, CollectAllIsTheRightOfAnActiveVipLevelThatGrantsIt) {
    Game& game = Game::Instance();
    // Level 3 is the only one that grants the right. Level 2 has no benefits, level 4 has a key in
    // the wrong place, and level 9 of the last case is not in the table at all.
    Game::VIPLevels.insert_or_assign(VipLevel(Json(R"({"benefits":{"collectAllAllianceGifts":true}})"), 3));
    Game::VIPLevels.insert_or_assign(VipLevel(Json(R"({"points":2000})"), 2));
    // The privilege is one of the level's benefits; a key beside them grants nothing.
    Game::VIPLevels.insert_or_assign(VipLevel(Json(R"({"collectAllGifts":true})"), 4));
    struct Case {
        std::int32_t level;
        bool active;
        gifts::CollectAllRight right;
    };
    // The same level 3 gives two answers: with VIP active the gifts may be collected, otherwise
    // the player is asked to activate it. Levels without the privilege are tested with VIP active,
    // so only the missing benefit can explain the refusal.
    const Case cases[] = {{3, true, gifts::CollectAllRight::Collect},
                          {3, false, gifts::CollectAllRight::ActivateVip},
                          {2, true, gifts::CollectAllRight::NoPrivilege},
                          {4, true, gifts::CollectAllRight::NoPrivilege},
                          {9, true, gifts::CollectAllRight::NoPrivilege}};
    for (const Case& c : cases) {
        game.VipState = std::make_shared<VIPState>();
        game.VipState->Level = c.level;
        game.VipState->IsActive = c.active;
        EXPECT_EQ(gifts::CollectAllRightNow(), c.right) << c.level << " " << c.active;
    }
    game.VipState = nullptr;
    // A player without any VIP state is treated like one without the privilege.
    EXPECT_EQ(gifts::CollectAllRightNow(), gifts::CollectAllRight::NoPrivilege);
}

TEST_F(AllianceGiftsTest, TheRequestsChangeTheListOnlyOnSuccess) {
    for (
        const char* record :
        {R"({"id":1,"giftType":4,"status":"available","expireAt":"2999-01-01T00:00:00.000Z","playerName":"Bo"})",
         R"({"id":2,"giftType":4,"status":"available","expireAt":"2999-01-01T00:00:00.000Z"})",
         R"({"id":3,"giftType":4,"status":"collected"})"}) {
        gifts::OnRefreshAllianceGift(Json(record));
    }
    auto& list = Game::Instance().PlayerAllianceGifts;
    // Collects the outcome each request reports, to be compared in one go at the end.
    std::vector<bool> done;
    const auto record = [&](bool ok) { done.push_back(ok); };

    Run(gifts::ICollectAllianceGift(list[0], record));
    // The routine has to run one step before its message is there to be inspected and answered.
    Steps(1);
    EXPECT_EQ(boost::json::serialize(Sent("city.allianceHandler.collectGift").back().body), R"({"id":1})");
    // After the refusal the list is unchanged, so the gift is still at index 0 and the same call
    // can be repeated.
    Answer("city.allianceHandler.collectGift", R"({"code":500,"msg":{}})");
    EXPECT_EQ(Ids(), "1 2 3c ");
    Run(gifts::ICollectAllianceGift(list[0], record));
    Steps(1);
    Answer("city.allianceHandler.collectGift",
           R"({"code":200,"msg":{"id":1,"giftType":4,"status":"collected","reward":{"gold":9}}})");
    EXPECT_EQ(Ids(), "2 3c 1c ") << "the collected gift moves to the end";
    // The answer does not repeat the purchaser, so the name has to come from the gift it replaces.
    EXPECT_EQ(list.back()->PlayerName, "Bo");

    // Only the gifts named in the answer change: gift 2 becomes collected and moves behind 3 and
    // 1.
    Run(gifts::ICollectAllAllianceGifts(gifts::PageOrder(list), record));
    Steps(1);
    Answer("city.allianceHandler.collectAllGifts",
           R"({"code":200,"msg":{"collectedGifts":[{"id":2,"giftType":4,"status":"collected"}]}})");
    EXPECT_EQ(Ids(), "3c 1c 2c ");

    // By now all three gifts are collected, so clearing leaves nothing, although the answer itself
    // names no gift.
    Run(gifts::IClearOpenedAndExpiredGifts(record));
    Steps(1);
    Answer("city.allianceHandler.clearExpiredGifts", R"({"code":200,"msg":{}})");
    EXPECT_EQ(Ids(), "");
    // One entry per request, the refused one included: the callback runs on failure as well, with
    // false.
    EXPECT_EQ(done, (std::vector<bool>{false, true, true, true}));
}

TEST_F(AllianceGiftsTest, ThePurchaserLineNamesThePackAndEscapesTheBuyer) {
    texts::SetTermLookup([](std::string_view key, bool) {
        if (key == "AllianceGiftShowCustomerBackup") return std::string("From {CUSTOMER_NAME}");
        return std::string(key);
    });
    auto& packs = Game::Instance().m_storePacksInfo;
    packs.clear();
    // Gives the player a pack with internal id 3, the number the gift's PackId is matched against.
    packs.Add(Json(R"({"internalId":3,"packName":""})"));
    AllianceGift gift;
    gift.PlayerName = "<b>Bo</b>";
    gift.PackId = 3;
    // The buyer's name is text from another player, so its tags must be escaped before it enters a
    // rich text line.
    EXPECT_EQ(gifts::PurchaserLine(gift), "From " + Utils::EscapeRichText("<b>Bo</b>"));
    gift.PackId = 4;
    EXPECT_EQ(gifts::PurchaserLine(gift), "") << "a pack the player's list does not know";
    gift.PackId = -1;
    EXPECT_EQ(gifts::PurchaserLine(gift), "");
    // The fixture does not reset the packs, so the test clears them itself.
    packs.clear();
}

}  // namespace
}  // namespace bluegray
