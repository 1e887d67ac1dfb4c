// The token shop's events in a main scene against a fake server: the record read from an entry
// (its own id as the event's Id, the token prices by the catalogue's rarities), the events reply's
// "shopEvents", and the trade, which only a reply of code 200 counts.
#include "events/variants/shop/shop_events.hpp"

#include <gtest/gtest.h>

#include "events/events_module.hpp"
#include "events/loading/event_loading.hpp"
#include "events/loading/event_requests.hpp"
#include "foundation/text/rich_text.hpp"
#include "items/model/items_handler.hpp"
#include "model/state/game.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "support/items_catalogue.hpp"
#include "support/scene_fixture.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {
namespace {

using testing::ScopedPort;

// Counts the calls by which the events code asks the HUD to look at the running events again.
struct ShopHud : HudPort {
    int refreshed = 0;
    void EventsButtonCheckRunningEvents() override { ++refreshed; }
};

// Items 501 and 502 are a common and a rare token, 503 a token without rarity, 504 no token.
constexpr const char* kShopCatalogue = R"({
    "501": {"category": "token", "type": "shop", "tokenRarity": "Common"},
    "502": {"category": "token", "type": "shop", "tokenRarity": "Rare"},
    "503": {"category": "token", "type": "shop"},
    "504": {"category": "gold", "quantity": 5}})";

// The entry mixes complete and incomplete data: finishAt is no date, the wonder source names no
// commons, and the second offer has no purchases. Its tokens also include 503 and 504, which the
// catalogue gives no rarity.
constexpr const char* kShopEntry = R"({"id": 201, "type": "shop", "specialEvent": 1,
    "announceAt": "2026-12-01T00:00:00.000Z", "startAt": "2026-12-02T00:00:00.000Z",
    "finishAt": "not a date", "collectFinishAt": "2026-12-20T00:00:00.000Z",
    "reinforceWonderSource": {"hours": 1.5, "rare": 2},
    "specialMonsters": true, "sources": ["monsters", "wonder"], "tokens": [501, 502],
    "shop": [
      {"id": 1, "limit": 5, "purchases": 1, "items": [{"id": 101, "amount": 2}],
       "tokens": [{"id": 501, "amount": 10}, {"id": 502, "amount": 2}]},
      {"id": 2, "limit": 3, "items": [{"id": 101, "amount": 1}],
       "tokens": [{"id": 503, "amount": 4}, {"id": 504, "amount": 7}, {"id": 501, "amount": 6}]}]})";

class ShopEventsTest : public testing::SceneTest {
  protected:
    // The code under test reads the catalogue through its port.
    testing::ItemsCatalogue itemsCatalogue;
    // The catalogue is loaded first, since token prices are worked out from its rarities when an
    // entry is read. The scene, the controller and the connection follow, and one step runs before
    // the tests begin.
    ShopEventsTest() {
        ItemsHandler::Instance().ItemDetails(boost::json::parse(kShopCatalogue));
        BuildScene<EventsModule>();
        ProvideController();
        Connect();
        Steps(1);
        // Drops whatever was reported while the scene was set up, so that a test can count its own
        // exceptions from zero.
        CrashReporter::Instance().Clear();
    }
    ~ShopEventsTest() override { ItemsHandler::Instance().ItemDetails(boost::json::parse("{}")); }

    // Replaces the game's shop events with the one sample event and returns the offer from that
    // list. The pointer is shared with the list, so a test sees a trade's change on it without
    // another lookup.
    std::shared_ptr<ShopItemDetails> Listed(std::int32_t offer) {
        Game::Instance().ShopEvents =
            Game::List<ShopEvent>{shop_events::MakeShopEvent(boost::json::parse(kShopEntry))};
        return Game::Instance().ShopEvents->front()->FindItem(offer);
    }

    ShopHud hud;
    // Declared after hud, so the port is released before the object it points to is destroyed. As
    // a member it is also in place before the constructor's body builds the scene.
    ScopedPort<HudPort> hudCalls{hud};
};

// The catalogue decides which price a token adds to: 501 is Common and gives 10, 502 is Rare and
// gives 2. The entry itself carries only ids and amounts.
TEST_F(ShopEventsTest, AnEntryBecomesAShopEventWithItsOwnIdAndTokenPrices) {
    const auto event = shop_events::MakeShopEvent(boost::json::parse(kShopEntry));
    EXPECT_EQ(event->ID, 201);
    EXPECT_EQ(event->Id, 201) << "seen marks and the window find it by Id";
    EXPECT_EQ(event->GameEventScope, GameEvent::EventScope::ShopEvent);
    // The theme comes from the entry's specialEvent number, here 1, and not from its type, which
    // is plain shop.
    EXPECT_EQ(event->EventTheme, EventTheme::Halloween);
    EXPECT_EQ(event->FinishDate, kMinDateTime) << "an unreadable date keeps its default";
    EXPECT_LT(event->AnnounceDate, event->StartDate);
    EXPECT_FLOAT_EQ(event->ReinforceWonderHours, 1.5f);
    EXPECT_EQ(event->ReinforceWonderRares, 2);
    // A count missing from the wonder source reads as 0, just as the missing purchases of the
    // second offer do below.
    EXPECT_EQ(event->ReinforceWonderCommons, 0);
    EXPECT_TRUE(event->SpecialMonsters);
    EXPECT_FALSE(event->SpecialMonsterForts);
    EXPECT_EQ(event->Sources, (std::vector<std::string>{"monsters", "wonder"}));
    EXPECT_EQ(event->TokenIDs, (std::vector<std::int32_t>{501, 502}));
    ASSERT_EQ(event->ShopItems.size(), 2u);
    const ShopItemDetails& first = *event->ShopItems[0];
    // Each offer also carries the id of its event, which the entry does not repeat inside the shop
    // list.
    EXPECT_EQ(first.EventID, 201);
    EXPECT_EQ(first.Purchases, 1);
    EXPECT_EQ(first.RequiredCommonTokens, 10);
    EXPECT_EQ(first.RequiredRareTokens, 2);
    // A token without rarity and an item that is no token add to neither price.
    EXPECT_EQ(event->ShopItems[1]->RequiredCommonTokens, 6);
    // The second offer lists amounts of 4, 7 and 6, and only the 6 of the common token 501 is
    // counted; adding them all would give 17.
    EXPECT_EQ(event->ShopItems[1]->RequiredRareTokens, 0);
    EXPECT_EQ(event->ShopItems[1]->Purchases, 0);
}

// The three names are chosen separately for a theme and cannot be derived from one another.
// Christmas is shop_christmas, Winter2018 and Xmas in turn. ThanksGiving has a source name of its
// own but the plain type and no special name, and easter falls back to the generic names
// throughout.
TEST_F(ShopEventsTest, TheThemesNamesAndSources) {
    struct Case {
        EventTheme theme;
        const char* type;
        const char* special;
        const char* source;
    };
    const Case cases[] = {
        {EventTheme::Halloween, "shop_halloween", "Halloween", "shopEventMonstersHalloween"},
        {EventTheme::Christmas, "shop_christmas", "Winter2018", "shopEventMonstersXmas"},
        {EventTheme::ThanksGiving, "shop", "", "shopEventMonstersThanksGiving"},
        {EventTheme::Chinese, "shop_chinese", "Chinese", "shopEventMonstersChinese"},
        {EventTheme::Generic, "shop", "", "shopEventMonsters"},
        {EventTheme::easter, "shop", "", "shopEventMonsters"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shop_events::GetTypeName(c.theme), c.type);
        EXPECT_EQ(shop_events::GetSpecialEventType(c.theme), c.special);
        EXPECT_EQ(shop_events::GetLocalizedSourceName("monsters", c.theme), c.source);
    }
}

// The offer starts with 1 purchase. The refusal with code 500 and the reply without a code leave
// it there, and the success adds the traded amount of 2 to make 3.
TEST_F(ShopEventsTest, OnlyASuccessCountsATrade) {
    const auto offer = Listed(1);
    ASSERT_NE(offer, nullptr);
    struct Case {
        const char* reply;
        std::int32_t purchases;
    };
    const Case cases[] = {
        {R"({"code":500,"msg":{"errorMessage":"<b>not enough tokens</b>"}})", 1},
        {R"({"msg":{}})", 1},
        {R"({"code":200,"msg":{}})", 3},
    };
    int done = 0;
    for (const Case& c : cases) {
        // The callback runs after a refusal as well as after a success, so done ends at 3. A
        // caller can therefore use it to end a wait, but not to learn whether the trade went
        // through.
        shop_events::ShopEventTrade(201, 1, 2, [&done] { ++done; });
        Steps(1);
        // The newest request on the route is compared as text, which also fixes the order of its
        // keys.
        EXPECT_EQ(boost::json::serialize(Sent(shop_events::CollectShopItemsRoute).back().body),
                  R"({"id":1,"eventId":201,"amount":2})");
        Answer(shop_events::CollectShopItemsRoute, c.reply);
        EXPECT_EQ(offer->Purchases, c.purchases) << c.reply;
    }
    EXPECT_EQ(done, 3);
    // A refusal's toast gives the server's reason, escaped; one without a reason says to try later.
    const auto toasts = Toasts();
    // A toast is recorded as its title and body joined by a bar. The reason is escaped because the
    // server's tags would otherwise act as rich text in the toast.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(),
                         "EventShopExchangeErrorText | " + Utils::EscapeRichText("<b>not enough tokens</b>")),
              1);
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "EventShopExchangeErrorText | PleaseTryAgainLater"),
              1);

    // An offer or event that is not listed changes nothing.
    shop_events::ShopEventTrade(999, 1, 1);
    Steps(1);
    Answer(shop_events::CollectShopItemsRoute, R"({"code":200,"msg":{}})");
    // Event 999 is not in the list, so even a reply of code 200 finds no offer to count on. The
    // offer with the same id 1 in event 201 must keep its 3.
    EXPECT_EQ(offer->Purchases, 3);
}

TEST_F(ShopEventsTest, TheEventsReplyBuildsTheShopEventsBesideTheList) {
    struct Case {
        const char* reply;
        std::size_t shops;
        int refreshed;
    };
    // The cases keep a pointer into this string, so it has to be a named variable that lives as
    // long as they do.
    const std::string shops =
        std::string(R"({"code":200,"msg":{"events":[],"shopEvents":[)") + kShopEntry + "]}}";
    // The order matters, as the list carries over from one load to the next. The second reply
    // follows one that listed a shop event, so its size of 0 shows that a reply without shopEvents
    // empties the list.
    const Case cases[] = {
        {shops.c_str(), 1, 1},
        {R"({"code":200,"msg":{"events":[]}})", 0, 1},
        {R"({"code":500,"msg":{"errorMessage":"down"}})", 0, 0},
    };
    for (const Case& c : cases) {
        // Loading the events asks for a refresh, so the count starts again for each reply.
        hud.refreshed = 0;
        Task<> load = GameEventLoading::LoadEvents();
        Steps(1);
        Answer(EventRequests::GetEventsRoute, c.reply);
        ASSERT_TRUE(load.IsCompleted()) << c.reply;
        // The list is present after each reply, the failed one included; having no shop events is
        // an empty list and not an absent one.
        ASSERT_TRUE(Game::Instance().ShopEvents.has_value());
        EXPECT_EQ(Game::Instance().ShopEvents->size(), c.shops) << c.reply;
        if (c.refreshed == 0) {
            EXPECT_EQ(hud.refreshed, 0) << "a failed load does not refresh the HUD";
        } else {
            // Only a lower bound is checked, so further refreshes during the same load are
            // allowed.
            EXPECT_GE(hud.refreshed, c.refreshed) << c.reply;
        }
    }
    // Three loads leave one recorded exception in all, counted from the Clear in the constructor.
    EXPECT_EQ(CrashReporter::Instance().Exceptions().size(), 1u);
    // The calendar builds the same record for its shop entries.
    const auto calendar = GameEventLoading::MakeCalendarEvent(
        boost::json::parse(R"({"id": 7, "scope": "shop", "type": "shop", "tokens": [501]})"));
    // The calendar hands back a general event, so the cast is what proves that a scope of shop
    // built a ShopEvent. Its Id is filled from the entry's id as in the events reply, and
    // IsCalendarEvent marks where it came from.
    ASSERT_NE(dynamic_cast<ShopEvent*>(calendar.get()), nullptr);
    EXPECT_EQ(calendar->Id, 7);
    EXPECT_TRUE(calendar->IsCalendarEvent);
}

}  // namespace
}  // namespace bluegray
