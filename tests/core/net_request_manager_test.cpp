/*
 * Runs a RequestManager over a client joined to a fake server, and checks how replies, lost
 * connections and pushes get back to the caller. A test sends through the manager, reads what the
 * server received, answers it and then steps the engine; until that step the result must not be
 * visible. The manager asks the fixture for its client, so a test simulates a reconnect or a
 * missing connection by replacing or resetting that one pointer. Several tests answer from a
 * second thread to show that handlers and routines still run on the main one.
 */
#include "core/net/request_manager.hpp"
#include "player_record.hpp"
#include "session_fakes.hpp"

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bluegray::testing {
namespace {

// Adds nothing to Component; the tests need an instance only to start routines on.
struct Host : Component {};

class RequestManagerTest : public SessionTest {
  protected:
    void SetUp() override {
        // The lambda reads the member when it is called, so it can be installed before the client
        // exists and follows every later assignment.
        manager.SetClientSource([this] { return client; });
        client = NewClient();
        host = SceneObject::Create("host")->AddComponent<Host>();
    }
    std::shared_ptr<PomeloClient> NewClient() {
        auto made = server.Factory()("server", 1, [](bool) {});
        made->Connect([](const JsonNode&) {});
        // server.Last() must be the connection this client has just opened, so the handshake comes
        // straight after Connect, before another client is made.
        server.Handshake(server.Last());
        return made;
    }

    // Members are destroyed in reverse order, so the fixture lets go of its client before the
    // manager is destroyed.
    RequestManager manager;
    std::shared_ptr<PomeloClient> client;
    Host* host = nullptr;
};

// Route and body are taken by value because a coroutine keeps its parameters in its own frame,
// while a reference would dangle once the caller's temporaries are gone. The response and frames
// are references and must outlive the routine. One entry in frames means the routine resumed, and
// its value says in which frame.
Routine Call(RequestManager& manager, std::string route, JsonObject body, Response& response,
             std::vector<std::int64_t>& frames) {
    co_await manager.Send(std::move(route), std::move(body), response);
    frames.push_back(Engine::Current().FrameCount());
}

TEST_F(RequestManagerTest, FrameSteppedRequestsEndInTheFrameAfterTheirOwnReply) {
    Response first, second;
    std::vector<std::int64_t> firstEnd, secondEnd;
    host->StartRoutine(Call(manager, "area.handler.one", JsonObject{{"x", 1}}, first, firstEnd));
    host->StartRoutine(Call(manager, "area.handler.two", JsonObject(), second, secondEnd));
    // No step has run yet: both requests reach the server while StartRoutine is still executing.
    const auto requests = FakeServer::Requests(server.Last());
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].id, requests[0].id + 1);
    EXPECT_EQ(requests[0].body, boost::json::parse(R"({"x":1})"));

    Steps(3);
    EXPECT_TRUE(firstEnd.empty());
    // The second request is answered first, so replies have to be matched by id and not by order
    // of sending.
    FakeServer::Reply(server.Last(), requests[1].id, R"({"code":200,"msg":{"two":2}})");
    const auto replyFrame = engine.FrameCount();
    Steps(1);
    // If the reply came in frame 10, the routine must resume in frame 11, while the other one
    // keeps waiting.
    EXPECT_EQ(secondEnd, std::vector<std::int64_t>{replyFrame + 1});
    EXPECT_TRUE(firstEnd.empty());
    EXPECT_EQ(second.Code(), 200);
    EXPECT_EQ(second.Message(), boost::json::parse(R"({"two":2})"));
    // A code other than 200 and a missing msg still complete the request in the normal way.
    FakeServer::Reply(server.Last(), requests[0].id, R"({"code":1005})");
    Steps(1);
    EXPECT_EQ(first.Code(), 1005);
    EXPECT_EQ(firstEnd.size(), 1u);
}

TEST_F(RequestManagerTest, ThePlayersGameServiceStatisticsGoOnTheTrackingRoute) {
    Response response;
    host->StartRoutine(manager.SendGooglePlayerStats(JsonObject{{"numberOfSessions", 12}}, response));
    const auto requests = FakeServer::Requests(server.Last());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].route, "city.trackingHandler.logGooglePlayServices");
    EXPECT_EQ(requests[0].body, boost::json::parse(R"({"numberOfSessions":12})"));
    FakeServer::Reply(server.Last(), requests[0].id, R"({"code":200})");
    Steps(2);
    EXPECT_EQ(response.Code(), 200);
}

// Without a client, or when the connection ends under the request, the routine ends with code 0:
// the caller's failure path runs instead of a wait that would last until the next login.
TEST_F(RequestManagerTest, NoClientOrALostConnectionEndsWithCodeZero) {
    Response lost;
    std::vector<std::int64_t> lostEnd;
    host->StartRoutine(Call(manager, "a.b.c", JsonObject(), lost, lostEnd));
    // The client pointer stays set here; only the connection under the pending request ends.
    client->Dispose();
    Steps(1);
    EXPECT_EQ(lostEnd.size(), 1u);
    EXPECT_EQ(lost.Code(), 0);

    // From here the client source returns null, so Send finishes inside StartRoutine, with no step
    // needed.
    client.reset();
    Response none;
    std::vector<std::int64_t> noneEnd;
    host->StartRoutine(Call(manager, "a.b.c", JsonObject(), none, noneEnd));
    EXPECT_EQ(noneEnd.size(), 1u) << "ends at once";
    EXPECT_EQ(none.Code(), 0);
    // These two calls throw without a client, where Send reports code 0.
    EXPECT_THROW(manager.On("onX", [](const JsonNode&) {}), std::runtime_error);
    EXPECT_THROW(manager.Request("a.b.c", JsonObject(), [](Response) {}), std::runtime_error);
}

TEST_F(RequestManagerTest, ARequestNotYetAnsweredWhenItsRoutineIsStoppedFillsNothing) {
    auto response = std::make_unique<Response>();
    std::vector<std::int64_t> ends;
    RoutineHandle handle = host->StartRoutine(Call(manager, "a.b.c", JsonObject(), *response, ends));
    // The routine holds a reference to the response, so it must be stopped before the response is
    // freed. The answer comes only after both.
    handle.Stop();
    response.reset();
    FakeServer::Answer(server.Last(), "a.b.c", R"({"code":200})");
    Steps(2);  // ASan would catch a write to the freed response
    EXPECT_TRUE(ends.empty());
}

Routine AwaitPower(RequestManager& manager, Response& response, std::int64_t& powerAtResume) {
    co_await manager.Send("city.h.build", JsonObject(), response);
    // Read straight after the await, so the value shows whether the bonus was applied before the
    // routine resumed.
    powerAtResume = PlayerPower();
}

TEST_F(RequestManagerTest, APowerBonusIsInThePlayerRecordWhenTheRoutineResumes) {
    SetPlayerPower(0);
    int raised = 0;
    Subscription watch = Response::UpdatePower().Subscribe([&] { ++raised; });
    Response response;
    // Starts at -1 to tell a routine that never resumed from one that saw a power of 0.
    std::int64_t power = -1;
    host->StartRoutine(AwaitPower(manager, response, power));
    FakeServer::Answer(server.Last(), "city.h.build", R"({"code":200,"msg":{"addPower":25}})");
    Steps(2);
    EXPECT_EQ(power, 25);
    EXPECT_EQ(raised, 1);
    // The power is kept outside the fixture, so it is cleared to keep 25 from reaching later
    // tests.
    SetPlayerPower(std::nullopt);
}

// Turns each outcome into one log line. The await sits inside the try, so a missing client ends up
// as an error entry and does not escape the routine.
Routine AwaitRequest(RequestManager& manager, std::vector<std::string>& log) {
    JsonObject body;
    body["k"] = "v";  // not a braced list: g++ 12 miscompiles those inside a coroutine
    try {
        const Response response = co_await manager.Request("a.b.c", std::move(body));
        log.push_back("code " + std::to_string(response.Code()) + " " +
                      boost::json::serialize(response.Message()));
    } catch (const std::exception& e) {
        log.push_back(std::string("error ") + e.what());
    }
}

TEST_F(RequestManagerTest, TheAwaitableShapeResumesOnTheMainThreadWithTheResponse) {
    std::vector<std::string> log;
    host->StartRoutine(AwaitRequest(manager, log));
    EXPECT_EQ(FakeServer::LastRequest(server.Last(), "a.b.c").body, boost::json::parse(R"({"k":"v"})"));
    std::thread receive(
        [&] { FakeServer::Answer(server.Last(), "a.b.c", R"({"code":1004,"msg":{"a":1}})"); });
    // Joining first means the answer has fully arrived, so the empty log proves that the receiving
    // thread did not resume the routine.
    receive.join();
    EXPECT_TRUE(log.empty());
    Steps(2);
    EXPECT_EQ(log, std::vector<std::string>{R"(code 1004 {"a":1})"});

    log.clear();
    host->StartRoutine(AwaitRequest(manager, log));
    // A lost connection is a normal response here, with code 0 and an empty object as its message;
    // only a missing client throws.
    client->Dispose();  // the connection ends under the request
    Steps(3);
    EXPECT_EQ(log, std::vector<std::string>{"code 0 {}"});

    log.clear();
    client.reset();
    host->StartRoutine(AwaitRequest(manager, log));
    Steps(2);
    EXPECT_EQ(log, std::vector<std::string>{"error no protocol client for a.b.c"});
}

TEST_F(RequestManagerTest, TheCallbackShapeCompletesOnTheMainThread) {
    std::vector<Response> got;
    manager.Request("a.b.c", JsonObject{{"k", "v"}}, [&](Response r) { got.push_back(r); });
    std::thread receive(
        [&] { FakeServer::Answer(server.Last(), "a.b.c", R"({"code":200,"msg":{"ok":true}})"); });
    receive.join();
    EXPECT_TRUE(got.empty());
    Steps(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Code(), 200);
}

TEST_F(RequestManagerTest, PushHandlersRunOnTheMainThreadAndStayWithTheirClient) {
    std::vector<std::string> calls;
    manager.On("onTick", [&](const JsonNode& data) { calls.push_back("a " + boost::json::serialize(data)); });
    // Throws between two working handlers: the third must still run, and in the order of
    // registration.
    manager.On("onTick", [&](const JsonNode&) { throw std::runtime_error("handler failed"); });
    manager.On("onTick", [&](const JsonNode&) { calls.push_back("c"); });
    std::thread receive([&] { FakeServer::Push(server.Last(), "onTick", R"({"n":1})"); });
    receive.join();
    EXPECT_TRUE(calls.empty());
    Steps(1);
    EXPECT_EQ(calls, (std::vector<std::string>{R"(a {"n":1})", "c"}));

    // A new connection starts without handlers; the old one's are gone with it.
    auto& old = server.Last();
    client = NewClient();
    calls.clear();
    FakeServer::Push(server.Last(), "onTick", R"({"n":2})");
    FakeServer::Push(old, "onTick", R"({"n":3})");
    Steps(1);
    EXPECT_TRUE(calls.empty());
    manager.On("onTick", [&](const JsonNode&) { calls.push_back("again"); });
    FakeServer::Push(server.Last(), "onTick", R"({"n":4})");
    Steps(1);
    EXPECT_EQ(calls, std::vector<std::string>{"again"});
}

TEST_F(RequestManagerTest, APushHandlerOutlivesItsConnectionUntilThePushesPostedForItHaveRun) {
    // The pushes' closures do not hold the handler; it is freed through the queue, after them.
    std::vector<std::string> calls;
    auto held = std::make_shared<int>(7);
    // Watches the handler's lifetime: the shared pointer is moved into the lambda below, so this
    // expires once the handler is destroyed.
    std::weak_ptr<int> watch = held;
    manager.On("onTick", [&calls, held = std::move(held)](const JsonNode& data) {
        calls.push_back(std::to_string(*held) + " " + boost::json::serialize(data));
    });
    std::thread receive([&] {
        FakeServer::Push(server.Last(), "onTick", R"({"n":1})");
        // Two pushes, so a handler freed after the first would show up as a missing second call.
        FakeServer::Push(server.Last(), "onTick", R"({"n":2})");
    });
    receive.join();
    client.reset();  // the connection goes, and its handlers with it, before the pushes have run
    EXPECT_FALSE(watch.expired());
    Steps(1);
    EXPECT_EQ(calls, (std::vector<std::string>{R"(7 {"n":1})", R"(7 {"n":2})"}));
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace bluegray::testing
