// The event list's factory by scope, the seen array's pruning and the event pushes on a small list.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/game/game_manager.hpp"
#include "events/loading/event_loading.hpp"
#include "events/loading/event_requests.hpp"
#include "events/model/game_event_global_buff.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/variants/kvk/kvk_event_kind.hpp"
#include "events/variants/superwonder/super_wonder_event_kind.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/store/settings.hpp"
#include "term_keys_environment.hpp"

namespace bluegray {
namespace {

// Boost.JSON throws on malformed text, so a slip in one of the literals ends the test with an
// exception and does not pass as an empty node.
JsonNode Parse(std::string_view json) {
    return boost::json::parse(json);
}

// Dates far around now, so every event is running.
constexpr const char* kDates =
    R"("startAt": "2020-01-01T00:00:00.000Z", "finishAt": "2090-01-01T00:00:00.000Z",
       "claimBy": "2090-01-02T00:00:00.000Z")";

// `extra` goes straight after the dates, which end without a comma, so it has to bring its own
// leading one, as in `, "solo": {}`. The strings are inserted unescaped.
std::string Entry(int id, std::string_view scope, std::string_view type, std::string_view extra = "") {
    return "{\"id\": " + std::to_string(id) + ", \"scope\": \"" + std::string(scope) + "\", \"type\": \"" +
           std::string(type) + "\", " + kDates + std::string(extra) + "}";
}

// Five prizes at 10 points apart: the chain promotion's prize n holds item id n.
const std::string kChainPrizes =
    R"(, "prizes": {"prize1": {"pointsNeeded": 10, "items": [{"id": "1", "amount": 1}]},
        "prize2": {"pointsNeeded": 20, "items": [{"id": "2", "amount": 1}]},
        "prize3": {"pointsNeeded": 30, "items": [{"id": "3", "amount": 1}]},
        "prize4": {"pointsNeeded": 40, "items": [{"id": "4", "amount": 1}]},
        "prize5": {"pointsNeeded": 50, "items": [{"id": "5", "amount": 1}]}})";

// The tests share the Game singleton and the static hooks of GameEventLoading. Both are reset
// before and after each test so that no events or callbacks pass from one test to the next.
class EventLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Game::Instance().ResetGameData();
        // Loading a list without a super wonder keeps the earlier one, as a test below requires,
        // so SetGameEvents cannot be relied on to remove it.
        Game::Instance().SuperWonderEvent.reset();
        GameEventLoading::ClearHooks();
        // These five events are the ground for the push tests, which address them by id: 1 gather,
        // 2 piggy bank, 3 chain promotion, 4 alliance and 5 KvK. Event 5 has neither a solo nor an
        // alliance part, and some pushes are ignored for that reason.
        SetList({Entry(1, "solo", "gatherResources"), Entry(2, "solo", "piggyBank"),
                 Entry(3, "solo", "chainPromo", kChainPrizes), Entry(4, "alliance", "grind"),
                 Entry(5, "kvk", "killTroops")});
    }
    void TearDown() override {
        // Hooks set by the tests capture their local variables by reference, so one left
        // registered would point at a finished stack frame.
        GameEventLoading::ClearHooks();
        Game::Instance().ResetGameData();
    }

    static void SetList(const std::vector<std::string>& entries) {
        std::string text = "[";
        // The comma goes before every entry but the first, so an empty vector gives a valid "[]".
        for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
        const JsonNode list = Parse(text + "]");
        GameEventLoading::SetGameEvents(&list);
    }
    // Null means either that no event has the id or that the event is of another kind, so a test
    // for non-null checks both. The pointer does not own the event: loading a new list can end its
    // life, and it has to be looked up again afterwards.
    template <typename Kind>
    static Kind* Event(int id) {
        for (const auto& event : Game::Instance().m_GameEvents)
            if (event->Id == id) return dynamic_cast<Kind*>(event.get());
        return nullptr;
    }
    // The ids come in list order, so comparing them checks the order of the events as well as
    // which ones are there.
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& event : Game::Instance().m_GameEvents) ids.push_back(event->Id);
        return ids;
    }
};

TEST_F(EventLoadingTest, FactoryKeepsTheListsScopesAndDropsTheRest) {
    using Scope = GameEvent::EventScope;
    // Ten entries go in and six stay. Shop and royale are scopes this list does not take, "user"
    // is not the server's word for a user event ("solo" is), and the last entry has no scope.
    SetList({Entry(1, "solo", "gatherResources"), Entry(2, "alliance", "grind"),
             Entry(3, "kvk", "killTroops"), Entry(4, "superwonder", "wonder"),
             Entry(5, "immigrate", "immigrate"), Entry(6, "ava", "ava"), Entry(7, "shop", "shop"),
             Entry(8, "royale", "challenge"), Entry(9, "user", "gatherResources"), R"({"id": 10})"});
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The scopes are listed in the order of ids 1 to 6, so index i of the loaded list has to match
    // index i here.
    const std::vector<Scope> scopes{Scope::UserEvent,   Scope::AllianceEvent, Scope::KVKEvent,
                                    Scope::SuperWonder, Scope::Immigrate,     Scope::AvA};
    for (std::size_t i = 0; i < scopes.size(); ++i)
        EXPECT_EQ(Game::Instance().m_GameEvents[i]->GameEventScope, scopes[i]) << "event " << i + 1;
    EXPECT_NE(Event<UserGameEvent>(1), nullptr);
    EXPECT_NE(Event<AllianceGameEvent>(2), nullptr);
    EXPECT_NE(Event<KvKGameEvent>(3), nullptr);
    ASSERT_NE(Game::Instance().SuperWonderEvent, nullptr);
    EXPECT_EQ(Game::Instance().SuperWonderEvent->Id, 4);
    ASSERT_NE(Game::Instance().AvAEvent, nullptr);
    EXPECT_EQ(Game::Instance().AvAEvent->Id, 6);
    // The buff holder exists after a load even though none of these entries carries bonuses.
    EXPECT_NE(Game::Instance().EventGlobalBuff, nullptr);
}

TEST_F(EventLoadingTest, ACreationHookBuildsItsScope) {
    int built = 0;
    // The hook is keyed by the server's scope text and gets the raw entry. It returns a
    // default-constructed event, so it has to copy the id itself or the lookup by id below would
    // find nothing.
    GameEventLoading::Creators.Set("kvk", [&](const JsonNode& entry) {
        ++built;
        auto event = std::make_shared<KvKGameEvent>();
        event->Id = static_cast<std::int32_t>(entry.as_object().at("id").as_int64());
        // The entry names no kingdoms, so this flag serves as a mark that the event in the list is
        // the one the hook built.
        event->IsMultiKvkEvent = true;
        return event;
    });
    SetList({Entry(7, "kvk", "killTroops")});
    EXPECT_EQ(built, 1);
    ASSERT_NE(Event<KvKGameEvent>(7), nullptr);
    EXPECT_TRUE(Event<KvKGameEvent>(7)->IsMultiKvkEvent);
}

TEST_F(EventLoadingTest, AKvkEventKeepsItsKingdomsAndThoseOtherThanThePlayers) {
    auto user = std::make_shared<User>();
    // Kingdom 12 is the one to be left out of the others. In the first event [30, 12, 7] leaves
    // two and makes it a multi-kingdom event; in the second [12, 40] leaves one and does not.
    user->KingdomId = 12;
    Game::Instance().m_User = user;
    SetList({Entry(7, "kvk", "killTroops", R"(, "kingdoms": [30, 12, 7])"),
             Entry(8, "kvk", "killTroops", R"(, "kingdoms": [12, 40])")});
    ASSERT_NE(Event<KvKGameEvent>(7), nullptr);
    EXPECT_EQ(Event<KvKGameEvent>(7)->AllKingdoms, (std::vector<std::int32_t>{30, 12, 7}));
    // The others keep the server's order, 30 before 7; this level does not sort them.
    EXPECT_EQ(Event<KvKGameEvent>(7)->OtherKingdoms(), (std::vector<std::int32_t>{30, 7}));
    EXPECT_TRUE(Event<KvKGameEvent>(7)->IsMultiKvkEvent);
    EXPECT_FALSE(Event<KvKGameEvent>(8)->IsMultiKvkEvent);
    Game::Instance().m_User.reset();
}

TEST_F(EventLoadingTest, TheFirstKvkEventWithBuffsInForceKeepsThem) {
    // Both events are running and name the same buff with different values. The expected 5 shows
    // that the second neither replaces the first (9) nor adds to it (14).
    SetList({Entry(1, "kvk", "killTroops", R"(, "bonuses": {"marchSpeed": 5})"),
             Entry(2, "kvk", "killTroops", R"(, "bonuses": {"marchSpeed": 9})")});
    ASSERT_NE(Game::Instance().EventGlobalBuff, nullptr);
    EXPECT_FLOAT_EQ(Game::Instance().EventGlobalBuff->GetGlobalBuffsValue("marchSpeed", 0), 5.0f);
    SetList({Entry(3, "solo", "gatherResources")});
    EXPECT_FALSE(Game::Instance().EventGlobalBuff->HasGlobalBuffs()) << "the next list withdraws them";
}

TEST_F(EventLoadingTest, SuperWonderStaysOverAListWithoutOne) {
    SetList({Entry(4, "superwonder", "wonder")});
    // This copy of the shared pointer keeps the object alive, so the comparison below is about
    // identity: the same wonder has to remain, not an equal one built anew.
    const auto wonder = Game::Instance().SuperWonderEvent;
    SetList({Entry(1, "solo", "gatherResources")});
    EXPECT_EQ(Game::Instance().SuperWonderEvent, wonder);
    // The wonder has left the event list; just the separate reference in Game still holds it.
    EXPECT_EQ(Ids(), (std::vector<int>{1}));
}

TEST_F(EventLoadingTest, CalendarBuildsShopEventsAndMarksThem) {
    // The calendar takes a scope that the event list drops: a shop entry becomes a ShopEvent here.
    // A royale entry is refused by both, and here the refusal is a null result.
    const auto shop = GameEventLoading::MakeCalendarEvent(Parse(Entry(7, "shop", "shop")));
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(dynamic_cast<ShopEvent*>(shop.get()), nullptr);
    EXPECT_TRUE(shop->IsCalendarEvent);
    EXPECT_EQ(GameEventLoading::MakeCalendarEvent(Parse(Entry(8, "royale", "challenge"))), nullptr);
    // SetUp dropped the wonder and its list has none, so this is null and has to be null still
    // after the calendar builds its own.
    const auto wonder = Game::Instance().SuperWonderEvent;
    EXPECT_NE(GameEventLoading::MakeCalendarEvent(Parse(Entry(9, "superwonder", "wonder"))), nullptr);
    EXPECT_EQ(Game::Instance().SuperWonderEvent, wonder) << "the calendar stores no super wonder";
}

TEST_F(EventLoadingTest, RefreshEventsPushTakesOnlyAnArray) {
    // An object that wraps an empty array is ignored. Had it been read as a list, all five events
    // would be gone.
    GameEventLoading::OnRefreshEvents(Parse(R"({"events": []})"));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5}));
    // A bare array replaces the whole list, so event 9 stands alone afterwards and is not appended
    // to the five.
    GameEventLoading::OnRefreshEvents(Parse("[" + Entry(9, "solo", "gatherResources") + "]"));
    EXPECT_EQ(Ids(), (std::vector<int>{9}));
}

class SeenArrayTest : public EventLoadingTest {
  protected:
    // The base runs first so that events 1 to 5 are loaded, and an old file is removed before
    // Settings opens it, so the seen array starts absent.
    void SetUp() override {
        EventLoadingTest::SetUp();
        std::filesystem::remove(file_);
        settings_ = std::make_unique<Settings>(file_);
    }
    void TearDown() override {
        // The settings are released before their file is removed, so the file is not deleted while
        // still in use.
        settings_.reset();
        std::filesystem::remove(file_);
        EventLoadingTest::TearDown();
    }
    // The process id in the name keeps test processes running at the same time from sharing one
    // file.
    std::filesystem::path file_ =
        std::filesystem::temp_directory_path() / ("events-seen-" + std::to_string(::getpid()) + ".db");
    std::unique_ptr<Settings> settings_;
};

TEST_F(SeenArrayTest, EndedEventsAreFreedAndAnUnchangedArrayIsNotWritten) {
    Utils::AddToPrefsIntArray(*settings_, Constants::EVENTS_SEEN_ARRAY, 1);
    // No event with id 77 is loaded, so this is the entry the check has to free; 1 and 4 belong to
    // loaded events.
    Utils::AddToPrefsIntArray(*settings_, Constants::EVENTS_SEEN_ARRAY, 77);
    Utils::AddToPrefsIntArray(*settings_, Constants::EVENTS_SEEN_ARRAY, 4);
    GameEventLoading::CheckEventSeenStatus(*settings_);
    // The array has 30 slots and -1 marks a free one. Freeing 77 empties slot 1 in place, so 4
    // stays in slot 2 and does not move up.
    std::vector<int> expected(30, -1);
    expected[0] = 1;
    expected[2] = 4;
    EXPECT_EQ(Utils::GetPrefsIntArray(*settings_, Constants::EVENTS_SEEN_ARRAY), expected);

    // Nothing to free: the stored text stays as it is, even one written in another form.
    settings_->SetString(Constants::EVENTS_SEEN_ARRAY, "1,-1");
    GameEventLoading::CheckEventSeenStatus(*settings_);
    EXPECT_EQ(settings_->GetString(Constants::EVENTS_SEEN_ARRAY), "1,-1");
    // Without a stored array the check has nothing to free and must not create the key.
    settings_->DeleteKey(Constants::EVENTS_SEEN_ARRAY);
    GameEventLoading::CheckEventSeenStatus(*settings_);
    EXPECT_FALSE(settings_->HasKey(Constants::EVENTS_SEEN_ARRAY));
}

TEST_F(EventLoadingTest, RefreshEventSetsPointsAndRankByScope) {
    // The count is never reset, so it has to stay at 1 through all the ignored pushes below.
    int raised = 0;
    auto subscription = GameManager::UpdateEventPoints.Subscribe([&] { ++raised; });
    GameEventLoading::OnRefreshEvent(Parse(R"({"id": 1, "points": 120, "rank": 3, "scope": "solo"})"));
    EXPECT_EQ(Event<UserGameEvent>(1)->Details.Points(), 120);
    EXPECT_EQ(Event<UserGameEvent>(1)->Details.Rank, 3);
    EXPECT_EQ(raised, 1);

    struct Case {
        const char* body;
        const char* why;
    };
    // In each case the push has no part it may write to: event 5 was loaded without a solo part,
    // 99 is not in the list, alliance event 4 needs a scope in the push, and "royale" does not fit
    // event 1.
    for (const Case& c :
         {Case{R"({"id": 5, "points": 9, "rank": 1, "scope": "kvk"})", "kvk without a solo part"},
          Case{R"({"id": 99, "points": 9, "rank": 1})", "unknown id"},
          Case{R"({"id": 4, "points": 9, "rank": 1})", "alliance event without scope"},
          Case{R"({"id": 1, "points": 9, "rank": 1, "scope": "royale"})", "other scope"}}) {
        GameEventLoading::OnRefreshEvent(Parse(c.body));
        EXPECT_EQ(raised, 1) << c.why;
    }
    // The counter alone would not notice points that were changed silently, so the values are
    // checked as well.
    EXPECT_EQ(Event<UserGameEvent>(1)->Details.Points(), 120);
    EXPECT_EQ(Event<AllianceGameEvent>(4)->Details.Points(), 0);
}

TEST_F(EventLoadingTest, RefreshEventSetsThePiggyBankLevel) {
    // This push has no scope, which a solo event accepts, unlike the alliance event in the test
    // above. Level and points are both taken from the one message.
    GameEventLoading::OnRefreshEvent(Parse(R"({"id": 2, "points": 40, "rank": 0, "piggyBankLevel": 3})"));
    EXPECT_EQ(Event<UserGameEvent>(2)->Details.PiggyBankLevel, 3);
    EXPECT_EQ(Event<UserGameEvent>(2)->Details.Points(), 40);
}

TEST_F(EventLoadingTest, ChainPromotionShowsThePrizeThePointsReached) {
    std::vector<std::string> shown;
    // The items are turned into text inside the handler, so the test keeps nothing that belongs to
    // the event.
    auto subscription = GameManager::ShowChainPromoItems.Subscribe(
        [&](const JsonArray& items) { shown.push_back(boost::json::serialize(items)); });
    // `shown` lists every call of the handler, so an empty vector means that it was not called.
    struct Case {
        int points;
        std::vector<std::string> shown;
    };
    // Points p show prize p - 1: 5 shows item 4 and 2 shows item 1. With 1 point that would be
    // prize 0 and with 7 prize 6, which the five prizes do not have, so nothing is shown. The
    // thresholds in pointsNeeded play no part.
    for (const Case& c : {Case{5, {R"([{"id":"4","amount":1}])"}}, Case{2, {R"([{"id":"1","amount":1}])"}},
                          Case{1, {}}, Case{0, {}}, Case{7, {}}}) {
        shown.clear();
        GameEventLoading::OnRefreshEvent(
            Parse(R"({"id": 3, "rank": 0, "points": )" + std::to_string(c.points) + "}"));
        EXPECT_EQ(shown, c.shown) << "points " << c.points;
    }
}

TEST_F(EventLoadingTest, AllianceEventPointsAndRepeatedAllianceEvents) {
    GameEventLoading::OnRefreshAllianceEventPoints(Parse(R"({"id": 4, "points": 70})"));
    EXPECT_EQ(Event<AllianceGameEvent>(4)->Details.Points(), 70);
    // Event 5 has no alliance part to take these points. Nothing is checked afterwards; the call
    // just has to return without throwing.
    GameEventLoading::OnRefreshAllianceEventPoints(Parse(R"({"id": 5, "points": 70, "scope": "kvk"})"));

    const std::string entry = Entry(20, "alliance", "grind");
    // Id 20 is new, so the first push appends it. The second finds it there, and the list stays at
    // six events.
    GameEventLoading::OnRefreshAllianceEvent(Parse(entry));
    GameEventLoading::OnRefreshAllianceEvent(Parse(entry));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5, 20})) << "the second push replaces the first";
}

TEST_F(EventLoadingTest, LeaderboardPrizePushMarksTheEventsPart) {
    // Events 1 and 4 have a single part, so the push needs no scope to say which one is meant.
    GameEventLoading::OnRefreshLeaderboardPrize(Parse(R"({"eventId": 1, "rank": 2, "claimed": 0})"));
    GameEventLoading::OnRefreshLeaderboardPrize(Parse(R"({"eventId": 4, "rank": 2, "claimed": 0})"));
    EXPECT_TRUE(Event<UserGameEvent>(1)->Details.HasClaimableLeaderBoardPrize());
    EXPECT_TRUE(Event<AllianceGameEvent>(4)->Details.HasClaimableLeaderBoardPrize());
    // The kingdom-versus-kingdom kind marks the part the push names; the duel's kind is another
    // domain's, reached through its hook.
    SetList({Entry(5, "kvk", "killTroops", R"(, "solo": {}, "alliance": {})"), Entry(6, "ava", "ava"),
             Entry(7, "superwonder", "superWonder", R"(, "solo": {}, "alliance": {})")});
    // The push calls the part "user" where the event's entry calls it "solo". The alliance part
    // has to stay unmarked until its own push arrives.
    GameEventLoading::OnRefreshLeaderboardPrize(Parse(R"({"eventId": 5, "scope": "user"})"));
    const auto* kvk = Event<KvKEventKind>(5);
    ASSERT_NE(kvk, nullptr);
    EXPECT_TRUE(kvk->SoloDetails->HasClaimableLeaderBoardPrize());
    EXPECT_FALSE(kvk->AllianceDetails->HasClaimableLeaderBoardPrize());
    GameEventLoading::OnRefreshLeaderboardPrize(Parse(R"({"eventId": 5, "scope": "alliance"})"));
    EXPECT_TRUE(kvk->AllianceDetails->HasClaimableLeaderBoardPrize());
    // A super wonder's prizes are marked by its list, never by the push, for either part.
    const auto* wonder = Event<SuperWonderEventKind>(7);
    ASSERT_NE(wonder, nullptr);
    // The flags are read through these parts at the end, so a part that was not built has to stop
    // the test here and not at a null pointer.
    ASSERT_NE(wonder->SoloDetails, nullptr);
    ASSERT_NE(wonder->AllianceDetails, nullptr);
    GameEventLoading::OnRefreshLeaderboardPrize(Parse(R"({"eventId": 7, "scope": "user"})"));
    GameEventLoading::OnRefreshLeaderboardPrize(Parse(R"({"eventId": 7, "scope": "alliance"})"));
    EXPECT_FALSE(wonder->SoloDetails->HasClaimableLeaderBoardPrize());
    EXPECT_FALSE(wonder->AllianceDetails->HasClaimableLeaderBoardPrize());
    std::string seenScope;
    // The hook is keyed by the scope enum and gets the event, the pushed scope and the flag.
    // Joining the flag to the scope text lets one comparison check both.
    GameEventLoading::LeaderboardPrizeHooks.Set(
        GameEvent::EventScope::AvA, [&](GameEvent&, std::string_view scope, bool claimable) {
            seenScope = std::string(scope) + (claimable ? " claimable" : "");
        });
    GameEventLoading::OnRefreshLeaderboardPrize(Parse(R"({"eventId": 6, "scope": "user"})"));
    EXPECT_EQ(seenScope, "user claimable");
}

}  // namespace
}  // namespace bluegray

namespace bluegray {
namespace {

TEST(EventRequestsTest, TheRankingsTypeFollowsTheScope) {
    using Scope = GameEvent::EventScope;
    struct Case {
        Scope scope;
        const char* body;
    };
    // None is sent as "user", and battle royale leaves the type key out altogether. The numeric id
    // 7 travels as text in all of them.
    const Case cases[] = {
        {Scope::None, R"({"eventId":"7","type":"user"})"},
        {Scope::UserEvent, R"({"eventId":"7","type":"user"})"},
        {Scope::AllianceEvent, R"({"eventId":"7","type":"alliance"})"},
        {Scope::KVKEvent, R"({"eventId":"7","type":"kvk"})"},
        {Scope::BattleRoyaleEvent, R"({"eventId":"7"})"},
        {Scope::SuperWonder, R"({"eventId":"7","type":"superwonder"})"},
    };
    // Comparing the serialized text also fixes the order of the keys, not just their values.
    for (const Case& c : cases)
        EXPECT_EQ(boost::json::serialize(EventRequests::UserEventRankingsBody(c.scope, 7)), c.body);
    // These scopes have no rankings type, and the body's builder throws, so no request with a
    // made-up type can be formed.
    for (Scope scope : {Scope::ShopEvent, Scope::Immigrate, Scope::AvA})
        EXPECT_THROW(EventRequests::UserEventRankingsBody(scope, 7), std::out_of_range);
}

}  // namespace
}  // namespace bluegray
