// The dispatch of the login data by key: the model's rows and the domains' readers run in the order
// of their places; a reader runs only for a key that is there, unless it asks to run always; a
// failure is reported for its key and the rest still runs; a key nobody reads is logged once.
#include "model/state/login_data_readers.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/engine/log_capture.hpp"

namespace bluegray {
namespace {

class LoginDataDispatchTest : public ::testing::Test {
  protected:
    // A reader that records "<owner> <key> <value>".
    LoginDataReader Recording(const std::string& owner, const std::string& key, int place,
                              LoginDataReader::When when = LoginDataReader::When::Present) {
        return {key, place,
                [this, owner, key](const LoginValue& value) {
                    calls.push_back(owner + " " + key + " " + boost::json::serialize(value.Value()));
                },
                LoginMessage::Player, when};
    }
    LoginDataDispatch Dispatch(const char* message) {
        return LoginDataDispatch(
            LoginMessage::Player, data = boost::json::parse(message),
            [this](std::string_view key, std::string_view error) {
                reports.push_back(std::string(key) + ": " + std::string(error));
            },
            readers);
    }

    LoginDataReaders readers;
    JsonNode data;
    std::vector<std::string> calls;
    std::vector<std::string> reports;
};

TEST_F(LoginDataDispatchTest, RowsAndReadersRunInTheOrderOfTheirPlaces) {
    ASSERT_TRUE(readers.Add(Recording("city", "b", 2), "city"));
    ASSERT_TRUE(readers.Add(Recording("alliance", "b", 2), "alliance"));
    ASSERT_TRUE(readers.Add(Recording("map", "d", 4), "map"));
    ASSERT_TRUE(readers.Add(Recording("quests", "z", 9), "quests"));
    ASSERT_TRUE(readers.Add({"", 3,
                             [this](const LoginValue& value) {
                                 calls.push_back("step " + std::to_string(value.Message().size()));
                             }},
                            "events"));
    LoginDataDispatch dispatch = Dispatch(R"({"a": 1, "b": 2, "c": 3, "d": 4, "z": 26})");
    dispatch.Own(1, "a", [this] { calls.push_back("model a"); });
    dispatch.Own(2, "b", [this] { calls.push_back("model b"); });
    dispatch.Own(5, "c", [this] { calls.push_back("model c"); });
    dispatch.Finish();
    EXPECT_EQ(calls, (std::vector<std::string>{"model a", "model b", "city b 2", "alliance b 2", "step 5",
                                               "map d 4", "model c", "quests z 26"}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(LoginDataDispatchTest, AReaderRunsForAKeyThatIsThereUnlessItRunsAlways) {
    readers.Add(Recording("a", "absent", 1), "a");
    readers.Add(Recording("a", "null", 1), "a");
    readers.Add(Recording("a", "zero", 1), "a");
    readers.Add(Recording("b", "absent", 1, LoginDataReader::When::Always), "b");
    LoginDataDispatch dispatch = Dispatch(R"({"null": null, "zero": 0})");
    dispatch.Finish();
    EXPECT_EQ(calls, (std::vector<std::string>{"a zero 0", "b absent null"}));
}

TEST_F(LoginDataDispatchTest, AFailureIsReportedForItsKeyAndTheRestStillRuns) {
    readers.Add({"bad", 1, [](const JsonNode&) -> void { throw std::runtime_error("unreadable"); }}, "map");
    readers.Add(Recording("city", "damaged", 2), "city");
    readers.Add(Recording("city", "sound", 3), "city");
    readers.Add({"parts", 3,
                 [](const LoginValue& value) {
                     value.EachMember(value.Object(), [](std::string_view key, const JsonNode&) {
                         if (key == "x") throw std::runtime_error("no x");
                     });
                 }},
                "items");
    LoginDataDispatch dispatch =
        Dispatch(R"({"bad": 1, "damaged": 2, "sound": 3, "parts": {"x": 1, "y": 2}})");
    // The model's row of "damaged" fails: its value is damaged, and the domains' readers skip it.
    EXPECT_FALSE(dispatch.Own(2, "damaged", [] { throw std::runtime_error("wrong shape"); }));
    dispatch.Finish();
    EXPECT_EQ(reports, (std::vector<std::string>{"bad: unreadable", "damaged: wrong shape",
                                                 "parts: member \"x\": no x"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"city sound 3"}));
}

TEST_F(LoginDataDispatchTest, AKeyNobodyReadsIsLoggedOncePerProcess) {
    readers.Add(Recording("city", "read", 1), "city");
    const testing::LogCapture log;
    for (int login = 0; login < 2; ++login) {
        LoginDataDispatch dispatch = Dispatch(R"({"read": 1, "own": 2, "dispatchTestUnread": 3})");
        dispatch.Own(2, "own");
        dispatch.Finish();
    }
    std::vector<std::string> unread;
    for (const std::string& message : log.Messages()) {
        if (message.find("read by no subsystem") != std::string::npos) unread.push_back(message);
    }
    EXPECT_EQ(unread,
              (std::vector<std::string>{
                  "Login data: \"dispatchTestUnread\" of the player object is read by no subsystem"}));
}

TEST_F(LoginDataDispatchTest, AnOwnerReadsAKeyOnceAndIsTakenBackAlone) {
    EXPECT_TRUE(readers.Add(Recording("city", "k", 1), "city"));
    EXPECT_FALSE(readers.Add(Recording("city", "k", 1), "city"));
    EXPECT_TRUE(readers.Add(Recording("items", "k", 1), "items"));
    EXPECT_EQ(readers.Owners(LoginMessage::Player, "k"), (std::vector<std::string>{"city", "items"}));
    EXPECT_FALSE(readers.Has(LoginMessage::Init, "k")) << "another message's key";
    readers.Remove(LoginMessage::Player, "k", 1, "city");
    EXPECT_EQ(readers.Owners(LoginMessage::Player, "k"), std::vector<std::string>{"items"});
}

}  // namespace
}  // namespace bluegray
