// A domain reads the login data's keys it owns by declaring them in its module, in one call on its
// context: the loader hands each key to its reader at the key's place between its own rows, reports
// a reader that throws for its key and goes on, and logs a key nobody reads once. With every domain
// of the program installed, a damaged value of any key is reported and never crashes the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/domain_module.hpp"
#include "foundation/engine/log_capture.hpp"
#include "game/game_root.hpp"
#include "model/player_key_shapes.hpp"
#include "model/random_json.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/player_data_loader.hpp"
#include "platform/loop/engine.hpp"

namespace bluegray {
namespace {

// A domain of the test's own: its module declares the keys it reads, and nothing else.
class NotesModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "notes"; }
    void Install(DomainContext& context) override {
        declared = context.ReadLoginData({
            // Between the gold (row 50) and the train capacity (row 51).
            {"notes", 50,
             [this](const LoginValue& value) {
                 value.EachElement(value.Array(), [this](std::size_t, const JsonNode& note) {
                     notes.push_back(std::string(note.as_string()));
                 });
                 goldSeen = Game::Instance().m_GoldAmount;
                 trainCapacitySeen = Game::Instance().m_TrainCapacity;
             }},
            {"brokenNotes", 50, [](const JsonNode&) -> void { throw std::runtime_error("unreadable"); }},
        });
    }
    bool declared = false;
    std::vector<std::string> notes;
    std::uint32_t goldSeen = 0;
    std::uint32_t trainCapacitySeen = 0;
};

class LoginDataTest : public ::testing::Test {
  protected:
    LoginDataTest() {
        Game::Instance().ResetGameData();
        Game::Instance().m_User = std::make_shared<User>();
    }
    ~LoginDataTest() override {
        Game::Instance().ResetGameData();
        Game::Instance().m_User = nullptr;
    }
    std::vector<PlayerLoaderIssue> Load(const JsonNode& player) {
        PlayerLoginState state;
        return PlayerDataLoader(Game::Instance(), state).LoadDataFromPlayer(player);
    }
    static std::vector<std::string> Keys(const std::vector<PlayerLoaderIssue>& issues) {
        std::vector<std::string> keys;
        for (const auto& issue : issues) keys.push_back(issue.key);
        return keys;
    }

    Engine engine;
};

TEST_F(LoginDataTest, AModuleReadsItsOwnKeysAtTheirPlaceAndAThrowingReaderIsReportedForItsKey) {
    auto owned = std::make_unique<NotesModule>();
    NotesModule& module = *owned;
    {
        GameRoot root(engine, GameRootOptions{});
        root.Install(std::move(owned));
        ASSERT_TRUE(module.declared);
        EXPECT_EQ(LoginDataReaders::Instance().Owners(LoginMessage::Player, "notes"),
                  std::vector<std::string>{"notes"});

        const testing::LogCapture log;
        const auto issues = Load(boost::json::parse(R"({"gold": {"amount": 70}, "trainCapacity": 12,
            "notes": ["a", 5, "b"], "brokenNotes": 1, "kingdomId": 9, "unreadKeyOfTheTest": 1})"));
        EXPECT_EQ(module.notes, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(module.goldSeen, 70u) << "row 50 has run";
        EXPECT_EQ(module.trainCapacitySeen, 0u) << "row 51 has not";
        // The bad element and the throwing reader are reported for their keys; the rows after them load.
        EXPECT_EQ(Keys(issues), (std::vector<std::string>{"notes", "brokenNotes"}));
        EXPECT_EQ(issues[1].error, "unreadable");
        EXPECT_EQ(Game::Instance().m_User->OriginalKingdomId, 9);
        EXPECT_EQ(Game::Instance().m_TrainCapacity, 12u);

        // A key nobody reads is logged, once per process.
        const auto unread = [&log] {
            const auto messages = log.Messages();
            return std::count_if(messages.begin(), messages.end(), [](const std::string& message) {
                return message.find("\"unreadKeyOfTheTest\"") != std::string::npos;
            });
        };
        EXPECT_EQ(unread(), 1);
        Load(boost::json::parse(R"({"unreadKeyOfTheTest": 2})"));
        EXPECT_EQ(unread(), 1);
    }
    // Uninstalled with the root: nobody reads the keys.
    EXPECT_FALSE(LoginDataReaders::Instance().Has(LoginMessage::Player, "notes"));
    EXPECT_FALSE(LoginDataReaders::Instance().Has(LoginMessage::Player, "brokenNotes"));
}

TEST_F(LoginDataTest, ADomainReadsAKeyOnceAndAnotherDomainMayReadItToo) {
    class Twice final : public DomainModule {
      public:
        std::string_view Name() const override { return "twice"; }
        void Install(DomainContext& context) override {
            first = context.ReadLoginData({{"buildings", 47, [](const JsonNode&) {}}});
            second = context.ReadLoginData({{"buildings", 47, [](const JsonNode&) {}}});
        }
        bool first = false;
        bool second = true;
    };
    auto owned = std::make_unique<Twice>();
    Twice& module = *owned;
    GameRoot root(engine, GameRootOptions{});
    root.Install(std::move(owned));
    EXPECT_TRUE(module.first) << "the city and the profile read the key as well";
    EXPECT_FALSE(module.second);
    EXPECT_EQ(LoginDataReaders::Instance().Owners(LoginMessage::Player, "buildings"),
              (std::vector<std::string>{"city", "profile", "twice"}));
}

// Every key of the player object, the model's and the domains', given a value of a wrong shape, is
// reported for that key; random values at every key never crash the load (the sanitizers watch).
TEST_F(LoginDataTest, WithEveryDomainInstalledEachDamagedKeyIsReportedAndGarbageNeverCrashes) {
    GameRoot root(engine, GameRootOptions{});
    std::vector<testing::KeyShape> keys(std::begin(testing::kModelPlayerKeys),
                                        std::end(testing::kModelPlayerKeys));
    keys.insert(keys.end(), std::begin(testing::kDomainPlayerKeys), std::end(testing::kDomainPlayerKeys));
    std::mt19937 random(20240602);
    for (int trial = 0; trial < 40; ++trial) {
        JsonObject player;
        std::set<std::string> damaged;
        for (const auto& [key, shape] : keys) {
            if (random() % 4 == 0) {
                player[key] = testing::Damaged(shape, random);
                damaged.insert(key);
            } else if (random() % 2 == 0) {
                player[key] = testing::Sound(shape);
            }
        }
        Game::Instance().ResetGameData();
        Game::Instance().m_User = std::make_shared<User>();
        std::set<std::string> reported;
        for (const auto& issue : Load(player)) reported.insert(issue.key);
        for (const auto& key : damaged)
            EXPECT_TRUE(reported.contains(key)) << "trial " << trial << ": " << key;
    }
    static const std::vector<const char*> names = {"1",     "2",      "-1", "id",     "type",
                                                   "level", "amount", "x",  "tile_id"};
    for (int trial = 0; trial < 40; ++trial) {
        JsonObject player;
        for (const auto& [key, shape] : keys) {
            if (random() % 2 == 0) player[key] = testing::RandomJson(random, names, "2024-13-45 99:99:99");
        }
        Game::Instance().ResetGameData();
        Game::Instance().m_User = std::make_shared<User>();
        Load(player);
    }
}

}  // namespace
}  // namespace bluegray
