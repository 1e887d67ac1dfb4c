/*
 * Checks events, observable properties and timers by what their handlers record. Each test
 * subscribes lambdas that append to local vectors or counters, fires the source or steps the
 * engine, and compares the record with the expected order. Several handlers act on the very source
 * that is calling them, so the expected lists also fix what happens in the middle of a
 * notification. The timer tests step fixed frame lengths, so their tick counts follow from
 * arithmetic and not from the wall clock.
 */
#include "platform/json/json.hpp"
#include "platform/reactive/event.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/reactive/reactive_property.hpp"

#include "engine_fixture.hpp"

namespace bluegray::testing {
namespace {

class ReactiveTest : public EngineTest {};

TEST_F(ReactiveTest, HandlersChangedDuringAFiringFollowTheRules) {
    // Three handlers a, b, c in that order; `a` does something to the list while the event fires.
    struct Case {
        const char* name;
        std::function<void(Event<int>&, std::vector<Subscription>&, Calls&)> duringA;
        Calls firstFiring;
        Calls secondFiring;
    };
    const std::vector<Case> cases = {
        {"nothing", [](auto&, auto&, auto&) {}, {"a", "b", "c"}, {"a", "b", "c"}},
        {"a removes b: b is not called afterwards in this firing",
         [](auto&, auto& subs, auto&) { subs[1].Dispose(); },
         {"a", "c"},
         {"a", "c"}},
        {"a removes itself",
         [](auto&, auto& subs, auto&) { subs[0].Dispose(); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a adds d: d is first called by the next firing",
         [](Event<int>& e, auto& subs, Calls& calls) {
             // `a` runs in both firings, but only the first finds three subscriptions, so a single
             // d is added. The handler's reference reaches the loop's own list, which outlives the
             // subscription.
             if (subs.size() == 3) subs.push_back(e.Subscribe([&calls](int) { calls.push_back("d"); }));
         },
         {"a", "b", "c"},
         {"a", "b", "c", "d"}},
        {"a clears the event", [](Event<int>& e, auto&, auto&) { e.Clear(); }, {"a"}, {}},
    };
    // Two firings per case: the first shows what the change does while handlers are being called,
    // the second shows the handler list it left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<int> event;
        Calls calls;
        std::vector<Subscription> subs;
        // Handlers index and grow this vector while the event fires; the reserve lets a fourth
        // element go in without moving the other three.
        subs.reserve(8);
        subs.push_back(event.Subscribe([&](int) {
            calls.push_back("a");
            c.duringA(event, subs, calls);
        }));
        subs.push_back(event.Subscribe([&](int) { calls.push_back("b"); }));
        subs.push_back(event.Subscribe([&](int) { calls.push_back("c"); }));
        event.Invoke(1);
        // The exchange empties the record, so the second firing is compared alone.
        EXPECT_EQ(std::exchange(calls, {}), c.firstFiring);
        event.Invoke(2);
        EXPECT_EQ(calls, c.secondFiring);
    }
}

// The first handler deletes the event while Invoke is still running. `after` is called all the
// same, giving 2, whereas Clear() in the table above cuts the firing short.
TEST_F(ReactiveTest, AnEventDestroyedByItsHandlerFinishesTheFiringSafely) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscription killer = event->Subscribe([&] {
        ++calls;
        event.reset();
    });
    Subscription after = event->Subscribe([&] { ++calls; });
    event->Invoke();
    EXPECT_EQ(calls, 2);
    killer.Dispose();  // the event is gone: disposing does nothing
}

// Subscribing calls the handler at once with the current value, which is where "1:start" and
// "2:next" come from. "2:next" appears only once, since the second handler joins after both
// changes to that value.
TEST_F(ReactiveTest, APropertyReplaysItsValueAndNotifiesChanges) {
    ReactiveProperty<std::string> property("start");
    Calls seen;
    Subscription first = property.Subscribe([&](const std::string& v) { seen.push_back("1:" + v); });
    property.SetValue("start");  // unchanged: no notification
    property.SetValue("next");
    property.SetValueAndForceNotify("next");  // forced: the same value again
    Subscription late = property.Subscribe([&](const std::string& v) { seen.push_back("2:" + v); });
    first.Dispose();
    property.SetValue("last");
    EXPECT_EQ(seen, (Calls{"1:start", "1:next", "1:next", "2:next", "2:last"}));
}

TEST_F(ReactiveTest, ALargeValueReachesEverySubscriberAsTheHeldValueEvenWhenOneSetsAnother) {
    ReactiveProperty<JsonNode> property;
    // Pins which kind of storage this test exercises: JsonNode is held by shared pointer, int is
    // not.
    static_assert(ReactiveProperty<JsonNode>::IsShared && !ReactiveProperty<int>::IsShared);
    std::vector<const JsonNode*> seen;
    std::vector<std::string> texts;
    Subscription first = property.Subscribe([&](const JsonNode& v) {
        seen.push_back(&v);
        // Only the value 1 triggers the nested set, so the recursion stops after one level. The
        // nested notification of 2 runs through both subscribers before the outer one goes on to
        // the second with 1, hence "2" before "1" in texts.
        if (v == JsonNode(1)) property.SetValueAndForceNotify(JsonNode(2));  // a new value meanwhile
    });
    Subscription second =
        property.Subscribe([&](const JsonNode& v) { texts.push_back(boost::json::serialize(v)); });
    // Drops the values replayed on subscribing.
    seen.clear();
    texts.clear();

    property.SetValueAndForceNotify(JsonNode(1));
    // The second subscriber still receives 1 in that notification, then 2.
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(property.Value(), JsonNode(2));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], property.Shared().get());  // the held value itself, not a copy

    // A value held elsewhere is published as it is, also a part of a larger one.
    const auto whole = std::make_shared<const JsonNode>(boost::json::parse(R"({"config":{"k":3}})"));
    const JsonNode& part = whole->at("config");
    // The aliasing pointer shares ownership of the whole document but points at the part inside
    // it, so the part stays valid as long as the property holds it. The address check shows that
    // nothing was copied.
    property.SetSharedAndForceNotify(std::shared_ptr<const JsonNode>(whole, &part));
    EXPECT_EQ(&property.Value(), &part);
    EXPECT_EQ(texts.back(), R"({"k":3})");
    // A null pointer is read back as a JSON null, so Value() still has something to refer to.
    property.SetSharedAndForceNotify(nullptr);
    EXPECT_TRUE(property.Value().is_null());
}

// At half speed, 8 frames of 0.5 s give 2 s of game time, so `g` ticks at 1 s and 2 s with the
// numbers 0 and 1. `r` ticks once at the start and then at each of 4 real seconds, giving 0 to 4.
TEST_F(ReactiveTest, IntervalsTickInGameOrRealTimeUntilDisposed) {
    engine_.SetTimeScale(0.5);
    std::vector<std::int64_t> game;
    std::vector<std::int64_t> real;
    Subscription g = Interval(1, [&](std::int64_t t) { game.push_back(t); });
    Subscription r = Interval(1, [&](std::int64_t t) { real.push_back(t); },
                              {.time = TimeMode::Unscaled, .tickAtStart = true});
    EXPECT_EQ(real, (std::vector<std::int64_t>{0}));
    Steps(8, 0.5);  // 4 s of real time, 2 s of game time
    EXPECT_EQ(game, (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(real, (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    g.Dispose();
    Steps(8, 0.5);
    EXPECT_EQ(game.size(), 2u);
}

TEST_F(ReactiveTest, TimersTiedToAnObjectEndWithIt) {
    SceneObject* owner = SceneObject::Create("bar");
    int ticks = 0;
    int done = 0;
    Interval(1, [&](std::int64_t) { ++ticks; }, {.owner = owner, .stopOnDisable = true}).AddTo(*owner);
    After(2, [&] { ++done; }, {.owner = owner}).AddTo(*owner);
    Steps(10, 0.1);
    EXPECT_EQ(ticks, 1);
    owner->SetActive(false);  // ends the interval, not the one-shot
    Steps(20, 0.1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(done, 1);
    // Not handed over with AddTo, so it is the owner option alone that keeps this timer from
    // firing.
    Subscription late = After(1, [&] { ++done; }, {.owner = owner});
    DestroyImmediate(owner);
    Steps(20, 0.1);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace bluegray::testing
