// The trail's store pack overlay against a stand-in store: its price and countdown, the expired
// offer, which intent answers start the purchase, a purchase that does not complete, and the close.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/store_records.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "trail/journey/ui_component_promo_button.hpp"
#include "trail/journey/veldtrek_store_pack.hpp"
#include "trail/model/game_data.hpp"
#include "trail/trail_fixture.hpp"
#include "ui/ports/store_port.hpp"

namespace bluegray {
namespace {

using ZOLT::Veldtrek::GameData;
using ZOLT::Veldtrek::UIComponentPromoButton;
using ZOLT::Veldtrek::VeldtrekStorePack;

// The store as the overlay sees it: the product's data at once, the intent answered as scripted,
// the purchases recorded and ended by the test.
class FakeStore final : public StorePort {
  public:
    // The defaults describe an intent that succeeds, so a test that sets nothing gets as far as
    // the purchase.
    std::int32_t intentCode = 200;
    std::string intentPayload = R"({"intent":1})";
    // Both lists grow with each call and are emptied only by the tests, which is why some look at
    // the last entry and others clear first.
    std::vector<std::string> intents;
    std::vector<std::string> payloads;
    // Holds the completion of the purchase. Until the test calls it, the purchase stays open, so
    // the test decides when and how it ends.
    std::function<void(bool)> pendingPurchase;

    std::shared_ptr<IAPStoreProduct> ReadStorePack(const boost::json::value& pack) const override {
        auto product = std::make_shared<IAPStoreProduct>();
        product->ProductId = "bg.trail.supplies";
        product->ProductBackEndId = std::to_string(pack.at("internalId").as_int64());
        // The relative seconds become a fixed end time at the moment of this call: 3000 ends fifty
        // minutes from now, -5 gives an offer that is already over.
        product->ExpireTime = Clock::ServerNow() + std::chrono::seconds(pack.at("seconds").as_int64());
        return product;
    }
    void LoadProductData(const std::string& productId,
                         std::function<void(std::optional<IAPProduct>)> done) override {
        // Answers inside the call, before it returns, so the overlay has its price without waiting
        // a frame.
        done(IAPProduct{productId, "Trail Supplies", "$3.99", "", "USD"});
    }
    // The pack id is taken by value because a coroutine's reference parameters may dangle once its
    // caller has moved on; a copy lives in the coroutine's frame.
    Task<PaymentIntent> AddPaymentIntent(std::string packId) override {
        intents.push_back(packId);
        co_return PaymentIntent{intentCode, intentPayload};
    }
    void PurchaseProduct(const std::shared_ptr<IAPStoreProduct>&, const std::string& payload,
                         std::function<void(bool)> done) override {
        payloads.push_back(payload);
        // Kept and not called, so the overlay sees a purchase that is still running.
        pendingPurchase = std::move(done);
    }
};

class TrailStorePackTest : public testing::SceneTest {
  protected:
    TrailStorePackTest() {
        // The base fixture gets a pointer to this class's clock so that stepped frames move it.
        // Members are constructed before this body runs, so the clock exists by now.
        clockFollowsFrames = &clock_;
        // Each term resolves to its own key, which lets the tests compare with keys such as
        // ExpiredGoldGift and not with translated text.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        SceneObject* canvas = SceneObject::Create("VT Canvas");
        canvas->AddComponent<RectTransform>();
        pack = VeldtrekStorePack::Build(*canvas)->GetComponent<VeldtrekStorePack>();
    }
    ~TrailStorePackTest() override {
        // Cleared before the members are destroyed; the base fixture outlives clock_ and would
        // otherwise hold a dangling pointer.
        clockFollowsFrames = nullptr;
        texts::SetTermLookup({});
    }

    // Builds the product through the fake's own reader, so the end time is counted from the moment
    // of this call.
    std::shared_ptr<IAPStoreProduct> Offer(std::int64_t seconds) {
        return store.ReadStorePack(boost::json::value{{"internalId", 95}, {"seconds", seconds}});
    }
    // Opened for `product`; the opening's animation has ended.
    void Open(const std::shared_ptr<IAPStoreProduct>& product) {
        // Each show reports its end through this callback, so the length of results tells how many
        // shows have ended.
        pack->ShowStorePack(product, [this](bool result) { results.push_back(result); });
        Steps(25);
    }
    bool BuyShown() const { return pack->_buyButton->Object().ActiveSelf(); }
    // A button that shows but is not interactable is one waiting for an answer, so both are needed
    // for a tap to count.
    bool BuyTakesTaps() const { return BuyShown() && pack->_buyButton->interactable; }
    void TapBuy() {
        pack->_buyButton->onClick.Invoke();
        // The intent is answered through a task, so a few frames pass before its result is looked
        // at.
        Steps(4);
    }

    // The countdowns read the clock, which moves with the frames.
    ScopedTestClock clock_{
        Clock::TimePoint{std::chrono::sys_days{std::chrono::year{2026} / 6 / 1}.time_since_epoch()}};
    testing::FreshTrailModel fresh_;
    // Declared before the port that refers to it, so it is destroyed after the port is released.
    FakeStore store;
    testing::ScopedPort<StorePort> storePort{store};
    VeldtrekStorePack* pack = nullptr;
    std::vector<bool> results;
};

TEST_F(TrailStorePackTest, AnOfferShowsItsPriceAndCountsDownAndAnEndedOneCannotBeBought) {
    Open(Offer(3000));
    EXPECT_TRUE(pack->IsStorePackOpen());
    EXPECT_TRUE(BuyTakesTaps());
    EXPECT_EQ(pack->_buyButton->Label->text, "$3.99");
    const std::string first = pack->_timeLeft->text;
    // 3000 s is 50:00. Opening takes some seconds off, so only the start "49:5" is compared and
    // the last digit is left free.
    EXPECT_EQ(first.rfind("TimeLeft: 49:5", 0), 0u) << first;
    // The card shines and the rays turn while the offer shows.
    ASSERT_NE(pack->_shiny.Get(), nullptr);
    EXPECT_TRUE(pack->_shiny->IsPlaying());
    // A copy taken before the frames are stepped; a reference would turn along with the rays and
    // the comparison would find no change.
    const Quaternion turned = pack->_rays->Object().GetComponent<RectTransform>()->localRotation;
    Steps(25);
    EXPECT_NE(pack->_timeLeft->text, first) << "counted down each second";
    EXPECT_NE(pack->_rays->Object().GetComponent<RectTransform>()->localRotation, turned);

    // Opened over the first offer without closing it. The first show then reports false, and it is
    // the only result, because the second show is still open.
    const auto ended = Offer(-5);
    Open(ended);
    EXPECT_EQ(pack->_timeLeft->text, "ExpiredGoldGift");
    EXPECT_FALSE(BuyShown());
    EXPECT_FALSE(ended->IsAvailable());
    EXPECT_EQ(results, std::vector<bool>{false}) << "the first show ended when the second began";
}

TEST_F(TrailStorePackTest, OnlyAnIntentAnswered200WithAPayloadStartsThePurchase) {
    struct Case {
        std::int32_t code;
        std::string payload;
        bool purchases;
    };
    // The second case carries the same payload as the first and differs in its code, so a payload
    // alone is not enough to start a purchase.
    for (const Case& c : {Case{200, R"({"intent":1})", true}, Case{500, R"({"intent":1})", false},
                          Case{200, "", false}, Case{0, "", false}}) {
        // The payloads are cleared for each case, but the intents are not, which is why the check
        // below reads the last intent.
        store.payloads.clear();
        store.pendingPurchase = nullptr;
        store.intentCode = c.code;
        store.intentPayload = c.payload;
        // Each pass opens a new offer over the previous one without closing it, so the button must
        // be usable again whatever the previous case left behind.
        Open(Offer(3600));
        TapBuy();
        EXPECT_EQ(store.intents.back(), "95");
        EXPECT_EQ(store.payloads.size(), c.purchases ? 1u : 0u) << c.code << " " << c.payload;
        if (c.purchases) {
            EXPECT_EQ(store.payloads.front(), c.payload);
        }
        // This holds for the first case too, whose purchase is still pending: the loading ends
        // with the intent's answer and not with the purchase.
        EXPECT_TRUE(BuyTakesTaps()) << "the loading ends with the intent's answer: " << c.code;
        EXPECT_TRUE(pack->IsStorePackOpen());
    }
}

TEST_F(TrailStorePackTest, APurchaseThatDoesNotCompleteKeepsTheOfferAndAReopenedPackBuysOnce) {
    Open(Offer(3600));
    TapBuy();
    ASSERT_TRUE(store.pendingPurchase);
    // A purchase that ends with false is not the end of the show: the pack stays open, the button
    // can be tapped again and no result is reported.
    store.pendingPurchase(false);
    Steps(10);
    EXPECT_TRUE(pack->IsStorePackOpen());
    EXPECT_TRUE(BuyTakesTaps());
    EXPECT_TRUE(results.empty());

    // Closed: the show ends with false once the fade is over; opened again, one tap, one intent.
    pack->_closeButton->onClick.Invoke();
    EXPECT_TRUE(results.empty()) << "not before the fade";
    Steps(10);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(pack->IsStorePackOpen());
    EXPECT_FALSE(pack->_shiny->IsPlaying()) << "the shine rests while the pack is hidden";
    Open(Offer(3600));
    // The first tap of this test left an intent in the list. After clearing it, a tap handler
    // added once per opening would show up as two intents.
    store.intents.clear();
    TapBuy();
    EXPECT_EQ(store.intents.size(), 1u);
}

TEST_F(TrailStorePackTest, TheHeaderButtonShowsWhileTheTrailOffersAPackAndCountsItsTimeDown) {
    SceneObject* header = SceneObject::Create("Header");
    header->AddComponent<RectTransform>();
    auto* button = UIComponentPromoButton::Build(*header)->GetComponent<UIComponentPromoButton>();
    // Checked before a pack is added, so the button starts hidden and the later checks show a real
    // change.
    EXPECT_FALSE(button->IsShown()) << "no offer";
    GameData::Instance().VeldStorePacks.push_back(boost::json::value{{"internalId", 95}, {"seconds", 2}});
    // Adding to the list tells nobody, so the button has to be asked to look again.
    button->CheckForPromoButton();
    EXPECT_TRUE(button->IsShown());
    EXPECT_EQ(button->_label->text, "00:02");
    // These frames take the clock past the offer's 2 s. The button hides from its own countdown,
    // with no second call to look for offers.
    Steps(25);
    EXPECT_FALSE(button->IsShown()) << "the offer has ended";
}

}  // namespace
}  // namespace bluegray
