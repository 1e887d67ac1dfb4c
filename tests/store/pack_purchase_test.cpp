// Buying a pack against a fake server and the platform store's stand-in: the pack locked before
// the intent, the intent's body and warning, the way of paying (the token drawer only with the
// token and never for an auto-renewing subscription), the token payment's answers, the platform
// purchase and its completion on the server's delivery, every cancel and failure making the pack
// buyable again, the purchase by product id and the gold check.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/ports/commanders_port.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/config/config_tables.hpp"
#include "model/state/game.hpp"
#include "model/state/subscription_record.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/store/settings.hpp"
#include "store/manager/iap_store_manager.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/store_module.hpp"
#include "store/ui/window/ui_drawer_use_game_tokens.hpp"
#include "support/push_recorder.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/items_port.hpp"

namespace bluegray {
namespace {

using store::PackPurchase;

constexpr const char* kCatalogue = R"({"store": "android", "products": [
  {"productId": "p.ok", "price": "$4.99", "purchase": {"outcome": "success"}},
  {"productId": "p.cancel", "price": "$2.99", "purchase": {"outcome": "cancel"}},
  {"productId": "p.fail", "price": "$1.99", "purchase": {"outcome": "failure"}}]})";

// The items as the purchase asks them: how many of an item the player owns.
struct OwnedItems : ItemsPort {
    std::map<std::int32_t, std::int32_t> owned;
    // An id missing from the map describes no item at all, while an id with a count of 0 describes
    // an item the player has none of.
    std::optional<CatalogueEntry> DescribeItem(std::int32_t id) const override {
        const auto found = owned.find(id);
        if (found == owned.end()) return std::nullopt;
        CatalogueEntry entry;
        entry.Title = "Token";
        entry.Owned = found->second;
        return entry;
    }
};

class PackPurchaseTest : public testing::SceneTest {
  protected:
    PackPurchaseTest() {
        BuildScene<StoreModule>();
        MakeController();
        Connect();
        Steps(2);
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        InAppStore::Instance().Reset();
        InAppStore::Instance().LoadText(kCatalogue);
        drawerRoot = SceneObject::Create("Drawer Root");
        drawer = UIDrawerUseGameTokens::Build(*drawerRoot);
        Steps(1);
    }
    // The platform store, the popups, the purchases in progress and the Game instance outlive the
    // fixture. Whatever stayed in them would reach the next test, for example a purchase still
    // awaiting its delivery.
    ~PackPurchaseTest() override {
        InAppStore::Instance().Reset();
        InAppStore::Instance().KeepPurchasesIn({});
        NativePopups::Instance().Clear();
        PackPurchase::Reset();
        Game::Instance().m_InAppPurchaseStoreItems.clear();
        Game::Instance().GameStorePacks.clear();
        texts::SetTermLookup({});
    }
    // An offered pack of that back-end id and product; unique when `unique`.
    std::shared_ptr<IAPStoreProduct> Offer(std::string id, std::string product, bool unique = true) {
        auto pack = std::make_shared<IAPStoreProduct>();
        pack->ProductBackEndId = std::move(id);
        pack->ProductId = std::move(product);
        pack->IsUniqueOffer = unique;
        pack->price = "$4.99";
        // The Game and the test share one pack object. Raising PurchasedCount on the returned
        // pointer therefore plays the server's update of the offer, which CheckDeliveries then
        // finds.
        Game::Instance().m_InAppPurchaseStoreItems.push_back(pack);
        return pack;
    }
    // The default reply accepts the intent and asks for no warning. It answers a request that was
    // already sent, so the tests run a step between BuyPackage and this call.
    void AnswerIntent(const std::string& reply = R"({"code":200,"msg":{}})") {
        Answer(store::kAddIntentRoute, reply);
        Steps(2);
    }

    SceneObject* drawerRoot = nullptr;
    UIDrawerUseGameTokens* drawer = nullptr;
    OwnedItems items;
    // Declared after `items` so that it is destroyed first: the port is given back while the
    // object it points to still exists.
    testing::ScopedPort<ItemsPort> itemsPort{items};
};

TEST_F(PackPurchaseTest, AUniqueOfferIsLockedBeforeTheIntentAndTheMoneyPurchaseCompletesOnDelivery) {
    auto pack = Offer("22", "p.ok");
    PackPurchase::BuyPackage(pack);
    Steps(1);
    EXPECT_FALSE(pack->IsAvailable()) << "locked before the intent is answered";
    ASSERT_EQ(Sent(store::kAddIntentRoute).size(), 1u);
    // The intent names the pack by its back-end id, as text, and not by its product id.
    EXPECT_EQ(boost::json::serialize(Sent(store::kAddIntentRoute)[0].body), R"({"packId":"22"})");
    EXPECT_TRUE(InAppStore::Instance().PurchaseAttempts().empty()) << "nothing bought before the intent";
    AnswerIntent();
    Steps(3);
    EXPECT_EQ(InAppStore::Instance().PurchaseAttempts(), std::vector<std::string>{"p.ok"});
    // The platform has reported success, but the purchase only moves to the waiting list; pack
    // content and toast depend on the server.
    ASSERT_EQ(PackPurchase::AwaitingDelivery().size(), 1u);
    EXPECT_TRUE(Toasts().empty()) << "the platform's word completes nothing";

    // A rebuild without a new purchase count leaves it waiting; the server's delivery completes it.
    PackPurchase::CheckDeliveries();
    EXPECT_EQ(PackPurchase::AwaitingDelivery().size(), 1u);
    // The count was 0 at the purchase, so 1 is the sign of delivery.
    pack->PurchasedCount = 1;
    auto pass = std::make_shared<GameEvent>();
    pass->Type = std::string(GameEvent::EventServerType::BattlePass);
    // The pass is found through the pack that sells it, "22", the bought pack's back-end id. The
    // event announced afterwards carries the pass's own id, 7.
    pass->BattlePassPackId = "22";
    pass->Id = 7;
    Game::Instance().m_GameEvents.push_back(pass);
    std::vector<std::int32_t> unlocked;
    // The subscription lasts as long as `hearing`. It is declared after `unlocked`, which its
    // callback writes to, and so ends before it.
    Subscription hearing = GameManagerEvents::OnUnlockEventPass.Subscribe(
        [&unlocked](std::int32_t id) { unlocked.push_back(id); });
    PackPurchase::CheckDeliveries();
    EXPECT_TRUE(PackPurchase::AwaitingDelivery().empty());
    EXPECT_TRUE(pass->HasEventPass);
    EXPECT_EQ(unlocked, std::vector<std::int32_t>{7});
    Steps(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"PurchaseCompletedSubTitle | PurchaseCompletedMessage"});
    // The fixture does not clear the events, so the test removes its pass itself.
    Game::Instance().m_GameEvents.clear();
}

TEST_F(PackPurchaseTest, EveryWayAPurchaseEndsWithoutDeliveryMakesThePackBuyableAgain) {
    struct Case {
        const char* name;
        const char* product;
        const char* intentReply;
        int answer;  // the warning's button; -1: no warning
    };
    // Button 1 cancels the warning and button 0 confirms it. The refused intent also carries
    // showIntentWarning, yet expects no popup: the reply's code is looked at before its message,
    // and a 500 ends the purchase there.
    const std::vector<Case> cases = {
        {"the warning cancelled", "p.ok", R"({"code":200,"msg":{"showIntentWarning":true}})", 1},
        {"the platform's dialog cancelled", "p.cancel", R"({"code":200,"msg":{}})", -1},
        {"the platform purchase failed", "p.fail", R"({"code":200,"msg":{}})", -1},
        {"confirmed, then failed", "p.fail", R"({"code":200,"msg":{"showIntentWarning":true}})", 0},
        // The server registered no intent: it would deliver nothing, so nothing is paid.
        {"the intent refused", "p.ok", R"({"code":500,"msg":{"showIntentWarning":true}})", -1},
    };
    // Each case gets its own id and pack, since packs of earlier cases stay among the offers.
    int id = 30;
    for (const Case& c : cases) {
        auto pack = Offer(std::to_string(id++), c.product);
        PackPurchase::BuyPackage(pack);
        Steps(1);
        // The lock comes first in every case, so the later check that the pack is available shows
        // a real release and not a pack that was never locked.
        EXPECT_FALSE(pack->IsAvailable()) << c.name;
        AnswerIntent(c.intentReply);
        if (c.answer >= 0) {
            ASSERT_EQ(NativePopups::Instance().Open().size(), 1u) << c.name;
            EXPECT_EQ(NativePopups::Instance().Open()[0].message,
                      "GameTokenWarningMessageMultipleTransactions");
            NativePopups::Instance().Answer(c.answer);
        } else {
            // For the cases without a warning this also shows that no popup of an earlier case is
            // still open.
            EXPECT_TRUE(NativePopups::Instance().Open().empty()) << c.name;
        }
        Steps(3);
        EXPECT_TRUE(pack->IsAvailable()) << c.name;
        EXPECT_TRUE(PackPurchase::AwaitingDelivery().empty()) << c.name;
        // No manager counts as no transaction in progress.
        const store::IAPStoreManager* manager = store::IAPStoreManager::Instance();
        EXPECT_FALSE(manager != nullptr && manager->IsTransactionInProgress()) << c.name;
    }
    // Counted over all five cases: one cancelled and two failed platform purchases, in the order
    // of the table.
    EXPECT_EQ(InAppStore::Instance().PurchaseAttempts(),
              (std::vector<std::string>{"p.cancel", "p.fail", "p.fail"}))
        << "a cancelled warning and a refused intent buy nothing";
    // A single toast for five endings: cancelling the warning or the platform's dialog, and a
    // failed platform purchase, show none.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ActionNotCompleted | PleaseTryAgainLater"})
        << "the refused intent says so";
}

TEST_F(PackPurchaseTest, AUniqueOfferPaidWithItsTokenIsBuyableAgainWhenTheDrawerClosesOrThePaymentIsRefused) {
    // One owned token is what leads the purchases below to the drawer instead of the platform
    // store.
    items.owned[900] = 1;
    struct Case {
        const char* name;
        // What the player does in the drawer: close it, hide the store (the drawer with it), or
        // pay with the token, which the server answers with `reply`.
        enum class Step { Close, HideDrawer, UseNow } step;
        const char* reply;
        bool availableAfter;
    };
    // Three endings give the offer back. After an accepted payment it stays locked, because a
    // unique offer that was paid for must not be bought a second time.
    const std::vector<Case> cases = {
        {"the drawer closed", Case::Step::Close, nullptr, true},
        {"the drawer hidden with the store", Case::Step::HideDrawer, nullptr, true},
        {"the token payment refused", Case::Step::UseNow, R"({"code":500})", true},
        {"the token payment accepted", Case::Step::UseNow, R"({"code":200})", false},
    };
    int id = 50;
    for (const Case& c : cases) {
        auto pack = Offer(std::to_string(id++), "p.ok");
        pack->PackGameTokenId = 900;
        PackPurchase::BuyPackage(pack);
        Steps(1);
        AnswerIntent();
        ASSERT_TRUE(drawer->Shown()) << c.name;
        EXPECT_FALSE(pack->IsAvailable()) << c.name;
        if (c.step == Case::Step::UseNow) {
            drawer->UseNow();
            Steps(1);
            // Unlocking as soon as the button is pressed would let the player buy the same offer
            // again before the answer arrives.
            EXPECT_FALSE(pack->IsAvailable()) << c.name << ": while the server checks";
            Answer(store::kValidateTransactionRoute, c.reply);
            Steps(2);
        } else {
            drawer->CloseDrawer();
            Steps(1);
        }
        EXPECT_FALSE(drawer->Shown()) << c.name;
        EXPECT_EQ(pack->IsAvailable(), c.availableAfter) << c.name;
        // Hiding the drawer once more changes nothing.
        pack->SetIsAvailable(c.availableAfter);
        drawer->CloseDrawer();
        EXPECT_EQ(pack->IsAvailable(), c.availableAfter) << c.name;
    }
    EXPECT_TRUE(InAppStore::Instance().PurchaseAttempts().empty()) << "no money purchase";
}

TEST_F(PackPurchaseTest, TheTokenDrawerOnlyWithTheTokenAndNeverForAnAutoRenewingSubscription) {
    struct Case {
        const char* name;
        std::int32_t owned;
        bool autoRenewing;
        bool drawer;
    };
    // Owning the token is not enough: with two tokens an auto-renewing subscription still goes to
    // the platform store.
    const std::vector<Case> cases = {
        {"no token", 0, false, false},
        {"the token owned", 2, false, true},
        {"the token owned, an auto-renewing subscription", 2, true, false},
    };
    int id = 40;
    for (const Case& c : cases) {
        items.owned[900] = c.owned;
        // The product id differs from row to row ("p.ok40", "p.ok41", "p.ok42"), so the
        // auto-renewing mark registered for one row cannot be found for another.
        auto pack = Offer(std::to_string(id), "p.ok" + std::to_string(id), false);
        pack->PackGameTokenId = 900;
        Game::Instance().GameStorePacks.push_back({pack->ProductId, id, c.autoRenewing});
        ++id;
        // Attempts add up over the rows, so each row compares with the count from just before its
        // own purchase.
        const std::size_t attempts = InAppStore::Instance().PurchaseAttempts().size();
        PackPurchase::BuyPackage(pack);
        Steps(1);
        AnswerIntent();
        EXPECT_EQ(drawer->Shown(), c.drawer) << c.name;
        // Each purchase takes exactly one of the two ways: the drawer and no new attempt, or no
        // drawer and one new attempt.
        EXPECT_EQ(InAppStore::Instance().PurchaseAttempts().size(), attempts + (c.drawer ? 0 : 1)) << c.name;
        // Leaves the drawer hidden for the next row, which checks Shown() again.
        drawer->CloseDrawer();
        Steps(3);
    }
}

TEST_F(PackPurchaseTest, TheDrawersButtons) {
    items.owned[900] = 1;
    // Not a unique offer, so this one pack can go through the drawer four times in the test.
    auto pack = Offer("41", "p.ok", false);
    pack->PackGameTokenId = 900;
    const auto showDrawer = [&] {
        PackPurchase::BuyPackage(pack);
        Steps(1);
        AnswerIntent();
        ASSERT_TRUE(drawer->Shown());
    };
    // Close: nothing bought.
    showDrawer();
    drawer->CloseDrawer();
    Steps(2);
    EXPECT_TRUE(InAppStore::Instance().PurchaseAttempts().empty());
    // Closing also sends no token payment to the server.
    EXPECT_TRUE(Sent(store::kValidateTransactionRoute).empty());
    // Use later: the money purchase.
    showDrawer();
    // Keeps the token for another time: the purchase goes on with the platform store as if no
    // token were owned.
    drawer->UseLater();
    Steps(3);
    EXPECT_EQ(InAppStore::Instance().PurchaseAttempts(), std::vector<std::string>{"p.ok"});
    // Use now: the token payment, and its toast by the server's answer.
    for (const auto& [reply, toast] : std::vector<std::pair<std::string, std::string>>{
             {R"({"code":200})", "PurchaseCompletedSubTitle | PurchaseCompletedMessage"},
             {R"({"code":500})", "ActionNotCompleted | PleaseTryAgainLater"}}) {
        showDrawer();
        drawer->UseNow();
        Steps(1);
        ASSERT_FALSE(Sent(store::kValidateTransactionRoute).empty());
        // Here productId is the back-end id, and a number, where the intent sent its packId as
        // text. The last request is read because the second round adds another to the list.
        EXPECT_EQ(boost::json::serialize(Sent(store::kValidateTransactionRoute).back().body),
                  R"({"productId":41,"specialStore":"packGameToken"})");
        Answer(store::kValidateTransactionRoute, reply);
        Steps(2);
        // The drawer closes on either answer; only the toast tells acceptance from refusal.
        EXPECT_FALSE(drawer->Shown());
        EXPECT_EQ(Toasts().back(), toast) << reply;
    }
}

TEST_F(PackPurchaseTest, AProductIdPurchaseSendsNoIntentAndTheGoldCheck) {
    // There is only a product id and no offered pack, so nothing is locked and no intent is
    // registered before the platform purchase.
    PackPurchase::BuyProductWithId("p.ok");
    Steps(3);
    EXPECT_TRUE(Sent(store::kAddIntentRoute).empty());
    EXPECT_EQ(InAppStore::Instance().PurchaseAttempts(), std::vector<std::string>{"p.ok"});

    Game::Instance().m_GoldAmount = 500;
    EXPECT_TRUE(PackPurchase::CheckIfEnoughGoldAvailable(499));
    EXPECT_TRUE(PackPurchase::CheckIfEnoughGoldAvailable(500)) << "equal to the gold passes";
    EXPECT_FALSE(PackPurchase::CheckIfEnoughGoldAvailable(501));
}

TEST(PackPurchaseRules, TheIntentsWarningIsABooleanTrue) {
    // Stricter than the flags of a pack's configuration: the text "true" does not count here.
    // Messages that are null or a list must read as no warning and not throw, since the server's
    // msg may be something other than an object.
    const std::vector<std::pair<const char*, bool>> cases = {
        {R"({"showIntentWarning":true})", true},
        {R"({"showIntentWarning":false})", false},
        {R"({"showIntentWarning":"true"})", false},
        {R"({})", false},
        {R"(null)", false},
        {R"([true])", false},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(PackPurchase::ShowsIntentWarning(boost::json::parse(message)), expected) << message;
}

// What the store asks of the events and the commanders after a purchase, in order.
struct AfterPurchaseCalls : EventKindsPort, CommandersPort {
    // Both ports write to one list, which makes the order of calls across them visible.
    std::vector<std::string>* calls = nullptr;
    void CloseEventPassPurchaseAfterPurchase() override { calls->push_back("event pass"); }
    void RefreshPiggyBankAfterPurchase() override { calls->push_back("piggy bank"); }
    void RefreshEquipmentUpgradeAfterPurchase() override { calls->push_back("equipment"); }
};

TEST_F(PackPurchaseTest, ADeliveredPurchaseClosesThePassModalAndRefreshesThePiggyBankAndTheEquipmentUpgrade) {
    std::vector<std::string> calls;
    AfterPurchaseCalls answers;
    // Set before the ports are registered, as the calls write through this pointer without
    // checking it.
    answers.calls = &calls;
    // One object answers for both ports; the two registrations end before it does, being declared
    // later.
    testing::ScopedPort<EventKindsPort> events{answers};
    testing::ScopedPort<CommandersPort> commanders{answers};
    auto pack = Offer("22", "p.ok");
    PackPurchase::BuyPackage(pack);
    Steps(1);
    AnswerIntent();
    Steps(3);
    ASSERT_EQ(PackPurchase::AwaitingDelivery().size(), 1u);
    // A check while the count is still unchanged must not refresh anything.
    PackPurchase::CheckDeliveries();
    EXPECT_TRUE(calls.empty()) << "nothing before the server's delivery";
    pack->PurchasedCount = 1;
    PackPurchase::CheckDeliveries();
    // The comparison includes the order: the pass modal closes first, then the piggy bank and the
    // equipment upgrade are refreshed, each once.
    EXPECT_EQ(calls, (std::vector<std::string>{"event pass", "piggy bank", "equipment"}));
}

TEST_F(PackPurchaseTest, APurchaseIsConsumedOnlyOnDeliveryAndOneLeftUnconsumedIsAwaitedAgainAtTheNextLogin) {
    // Has to come before the purchase, so that the purchase is written to the file the restart
    // below reads.
    InAppStore::Instance().KeepPurchasesIn((DataFolder() / "owned.json").string());
    auto user = std::make_shared<User>();
    user->Id = 1001;
    // The payload names the player, so a user must be logged in by the time of the purchase.
    Game::Instance().m_User = user;
    auto pack = Offer("22", "p.ok");
    // Starting at 2 shows that a delivery is measured against the count before the purchase, and
    // not against zero.
    pack->PurchasedCount = 2;
    PackPurchase::BuyPackage(pack);
    Steps(1);
    AnswerIntent();
    Steps(3);
    ASSERT_EQ(InAppStore::Instance().Unconsumed().size(), 1u);
    // The payload is all that survives a restart. It holds what is needed to wait again: whose
    // purchase it is, which pack, and the count before it.
    EXPECT_EQ(InAppStore::Instance().Unconsumed()[0].payload,
              R"({"player":1001,"packId":"22","purchasedCount":2})");
    PackPurchase::CheckDeliveries();
    EXPECT_EQ(InAppStore::Instance().Unconsumed().size(), 1u) << "not delivered yet";

    // The program ends and starts again: the platform reads its file, the store awaits the
    // purchase again and consumes it once the server's packs show it delivered.
    PackPurchase::Reset();
    InAppStore::Instance().Reset();
    InAppStore::Instance().LoadText(kCatalogue);
    InAppStore::Instance().KeepPurchasesIn((DataFolder() / "owned.json").string());
    // This first check after the start takes the unconsumed purchase back onto the waiting list.
    // The offer still shows 2, equal to the kept count, so it is not completed.
    PackPurchase::CheckDeliveries();
    ASSERT_EQ(PackPurchase::AwaitingDelivery().size(), 1u);
    EXPECT_EQ(PackPurchase::AwaitingDelivery()[0].purchasedCount, 2);
    EXPECT_EQ(InAppStore::Instance().Unconsumed().size(), 1u);
    // 3 is above the kept 2, which delivers it.
    pack->PurchasedCount = 3;
    PackPurchase::CheckDeliveries();
    EXPECT_TRUE(PackPurchase::AwaitingDelivery().empty());
    // Reading the file once more shows that the consumption was saved; otherwise the purchase
    // would be awaited again at each start.
    InAppStore::Instance().Reset();
    InAppStore::Instance().KeepPurchasesIn((DataFolder() / "owned.json").string());
    EXPECT_TRUE(InAppStore::Instance().Unconsumed().empty()) << "consumed, also in the file";
    // The fixture's destructor leaves the user in place, so it is removed here.
    Game::Instance().m_User = nullptr;
}

// How the server's pushes show a delivery: a higher count, the pack gone when the purchase sold it
// out (a unique offer only before its end), or the subscription running later than before.
TEST(PackPurchaseRules, ADeliveryIsRecognisedHoweverThePushesShowIt) {
    using Delivery = PackPurchase::Delivery;
    constexpr std::int64_t kNow = 1000;
    // The offer as it may look now, beside a purchase made when the count was 2: `same` shows no
    // change, `more` shows 3.
    IAPStoreProduct same;
    same.PurchasedCount = 2;
    IAPStoreProduct more;
    more.PurchasedCount = 3;
    struct Case {
        const char* name;
        // The time before which the pack's disappearance counts as delivery, on the same scale as
        // kNow; 0 means that it does not count at any time.
        std::int64_t goneBefore;
        // Empty for a purchase that is no subscription, 0 for a subscription the player did not
        // hold before, otherwise its earlier end.
        std::optional<std::int64_t> expiresBefore;
        const IAPStoreProduct* live;
        std::optional<std::int64_t> expires;
        Delivery expected;
    };
    // With the time at 1000, a pack gone before 2000 is delivered, while one whose limit was 900
    // may simply have ended. A subscription has to end strictly later than before: 600 against 500
    // delivers, 500 against 500 does not. A live offer with an unchanged count is awaited even
    // where its disappearance would have counted.
    const std::vector<Case> cases = {
        {"offered with the same count", 0, std::nullopt, &same, std::nullopt, Delivery::Awaited},
        {"offered with a higher count", 0, std::nullopt, &more, std::nullopt, Delivery::Delivered},
        {"gone, not sold out by it", 0, std::nullopt, nullptr, std::nullopt, Delivery::Awaited},
        {"gone, sold out by it", 2000, std::nullopt, nullptr, std::nullopt, Delivery::Delivered},
        {"gone after the offer's end", 900, std::nullopt, nullptr, std::nullopt, Delivery::Awaited},
        {"still offered though sold out by it", 2000, std::nullopt, &same, std::nullopt, Delivery::Awaited},
        {"a subscription running later", 0, 500, nullptr, 600, Delivery::Delivered},
        {"a subscription as before", 0, 500, nullptr, 500, Delivery::Awaited},
        {"a new subscription", 0, 0, nullptr, 600, Delivery::Delivered},
        {"a subscription not held yet", 0, 0, nullptr, std::nullopt, Delivery::Awaited},
        {"a record of a pack bought as no subscription", 0, std::nullopt, nullptr, 600, Delivery::Awaited},
    };
    for (const Case& c : cases) {
        PackPurchase::Awaiting awaited;
        awaited.backEndId = "20";
        awaited.purchasedCount = 2;
        awaited.deliveredIfGoneBefore = c.goneBefore;
        awaited.expiresBefore = c.expiresBefore;
        // `live` is null when the pack is no longer offered. The time is passed in, so the rows do
        // not depend on a clock.
        EXPECT_EQ(PackPurchase::DeliveryOf(awaited, c.live, c.expires, kNow), c.expected) << c.name;
    }
}

// A purchase by product id is kept unconsumed and completes (its toast) only on the delivery, also
// when it is awaited again after a start from what the platform kept.
// Which disappearance of the pack from the offers counts as this purchase's delivery: a limited
// pack's last one sells it out, but one whose offer ends (a trove crate) only before that end; a
// unique offer only before its end; any other pack never.
TEST_F(PackPurchaseTest, APackSoldOutByThePurchaseCountsAsDeliveredWhenGoneOnlyBeforeItsOfferEnds) {
    using namespace std::chrono;
    // The end lies 5000 seconds after the clock's epoch, the number expected back in the rows with
    // a timer.
    const Clock::TimePoint end = Clock::TimePoint(seconds(5000));
    struct Case {
        const char* name;
        std::int32_t limit;
        std::int32_t bought;
        bool unique;
        bool timer;
        std::int64_t goneBefore;
    };
    // With a limit of 5 and 4 bought, this purchase takes the last one, so the disappearance
    // counts at any later time, the largest value. With 2 bought two more would be left, giving 0.
    // A timer lowers the value to the offer's end, as the pack would vanish then anyway. For a
    // unique offer without an end a disappearance proves nothing.
    const std::vector<Case> cases = {
        {"limited, at its last one", 5, 4, false, false, std::numeric_limits<std::int64_t>::max()},
        {"limited, at its last one, its offer ending", 1, 0, false, true, 5000},
        {"limited, more left", 5, 2, false, true, 0},
        {"a unique offer ending", 0, 0, true, true, 5000},
        {"a unique offer without an end", 0, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        // Each row offers a pack with the same id "90", so the one before it is taken out first.
        Game::Instance().m_InAppPurchaseStoreItems.clear();
        const std::shared_ptr<IAPStoreProduct> pack = Offer("90", "bg.trove.wood", c.unique);
        pack->Limit = c.limit;
        pack->PurchasedCount = c.bought;
        pack->HasTimer = c.timer;
        // Set in each row, but it matters only where HasTimer is true: the first and last rows
        // have this end too and do not give 5000.
        pack->EndDate = end;
        EXPECT_EQ(PackPurchase::BeforePurchase("90", pack).deliveredIfGoneBefore, c.goneBefore) << c.name;
    }
}

TEST_F(PackPurchaseTest, APurchaseByProductIdIsConsumedAndCompletedOnlyOnDelivery) {
    InAppStore::Instance().KeepPurchasesIn((DataFolder() / "owned.json").string());
    auto user = std::make_shared<User>();
    user->Id = 1001;
    Game::Instance().m_User = user;
    // Links the product id to back-end id 812 and marks it auto-renewing. This is how a purchase
    // that knows only "p.ok" learns which pack to wait for.
    Game::Instance().GameStorePacks.push_back({"p.ok", 812, true});
    PackPurchase::BuyProductWithId("p.ok");
    Steps(3);
    ASSERT_EQ(PackPurchase::AwaitingDelivery().size(), 1u);
    ASSERT_EQ(InAppStore::Instance().Unconsumed().size(), 1u) << "nothing consumed on the platform's word";
    // Beyond the usual fields the payload keeps the product id and the subscription's end before
    // the purchase, 0 because the player holds none. Without that value a delivery could not be
    // recognised after a restart.
    EXPECT_EQ(InAppStore::Instance().Unconsumed()[0].payload,
              R"({"player":1001,"packId":"812","purchasedCount":0,"productId":"p.ok","expiresBefore":0})");
    PackPurchase::CheckDeliveries();
    EXPECT_TRUE(Toasts().empty()) << "not delivered yet";

    // Awaited again from what the platform kept; the server's subscription record is the delivery.
    PackPurchase::Reset();
    // Rebuilt from the platform's unconsumed purchase, as after a new start; no subscription
    // record exists yet, so it goes on waiting.
    PackPurchase::CheckDeliveries();
    ASSERT_EQ(PackPurchase::AwaitingDelivery().size(), 1u);
    EXPECT_EQ(PackPurchase::AwaitingDelivery()[0].productId, "p.ok");
    // The player's subscription record from the store's namespace, not the event subscription of
    // the same name used in an earlier test.
    auto record = std::make_shared<store::Subscription>();
    record->PackId = 812;
    // An end 30 days ahead is later than the kept 0, which makes this a delivery. No pack is
    // offered in this test, so the record alone decides.
    record->ExpireDate = Clock::ServerNow() + std::chrono::hours(24 * 30);
    Game::Instance().PlayerSubscriptions[812] = record;
    PackPurchase::CheckDeliveries();
    EXPECT_TRUE(PackPurchase::AwaitingDelivery().empty());
    EXPECT_TRUE(InAppStore::Instance().Unconsumed().empty());
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "PurchaseCompletedSubTitle | PurchaseCompletedMessage");
    // Neither the subscriptions nor the user are cleared by the fixture.
    Game::Instance().PlayerSubscriptions.clear();
    Game::Instance().m_User = nullptr;
}

TEST_F(PackPurchaseTest, OnlyTheLoggedInPlayersReadablePurchasesAreAwaitedAgain) {
    struct Case {
        const char* name;
        const char* payload;
        bool awaited;
    };
    // The payload comes back from outside the program and may hold anything, so whatever does not
    // fit is passed over without an exception. Types are strict: the count must be a number that
    // is not negative, and the pack id must be text.
    const std::vector<Case> cases = {
        {"the player's", R"({"player":7,"packId":"22","purchasedCount":4})", true},
        {"another player's", R"({"player":8,"packId":"22","purchasedCount":4})", false},
        {"no payload", "", false},
        {"not JSON", "22:4", false},
        {"a count that is no number", R"({"player":7,"packId":"22","purchasedCount":"4"})", false},
        {"a negative count", R"({"player":7,"packId":"22","purchasedCount":-1})", false},
        {"a pack id that is a number", R"({"player":7,"packId":22,"purchasedCount":4})", false},
    };
    for (const Case& c : cases) {
        // 7 is the logged-in player. A purchase made by player 8 on the same device must not be
        // completed for this one.
        const auto awaited = PackPurchase::AwaitedFromPayload(c.payload, 7, "order-3");
        ASSERT_EQ(awaited.has_value(), c.awaited) << c.name;
        if (!awaited) continue;
        EXPECT_EQ(awaited->backEndId, "22");
        EXPECT_EQ(awaited->purchasedCount, 4);
        // The order id is handed over beside the payload and not read from it.
        EXPECT_EQ(awaited->orderId, "order-3");
    }
}

}  // namespace
}  // namespace bluegray
