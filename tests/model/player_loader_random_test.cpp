// Damaged player documents, made from a seeded random source: the loader never crashes (the test
// binary runs under the sanitizers) and reports every key whose value it was given in a wrong shape.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "player_key_shapes.hpp"
#include "player_loader_fixture.hpp"
#include "random_json.hpp"

namespace bluegray {
namespace {

using testing::Damaged;
using testing::Shape;
using testing::Sound;
// The keys the loader reads itself; the domains' keys are checked with every domain installed.
const auto& kPlayerKeys = testing::kModelPlayerKeys;

JsonNode PlayerGarbage(std::mt19937& random) {
    static const std::vector<const char*> names = {"1",     "2",      "-1",      "id", "type",
                                                   "level", "amount", "rewards", "x",  "tile_id"};
    return testing::RandomJson(random, names, "2024-13-45 99:99:99");
}

TEST_F(PlayerLoaderTest, EveryDamagedKeyIsReported) {
    std::mt19937 random(20240601);
    for (int trial = 0; trial < 200; ++trial) {
        JsonObject player;
        std::set<std::string> damaged;
        for (const auto& [key, shape] : kPlayerKeys) {
            if (random() % 4 == 0) {
                player[key] = Damaged(shape, random);
                damaged.insert(key);
            } else if (random() % 2 == 0) {
                player[key] = Sound(shape);
            }
        }
        Game fresh;
        fresh.m_User = std::make_shared<User>();
        PlayerLoginState freshState;
        host.calls.clear();
        PlayerDataLoader loader(fresh, freshState);
        const auto issues = loader.LoadDataFromPlayer(player);
        std::set<std::string> reported;
        for (const auto& issue : issues) reported.insert(issue.key);
        for (const auto& key : damaged)
            EXPECT_TRUE(reported.contains(key)) << "trial " << trial << ": " << key;
    }
}

TEST_F(PlayerLoaderTest, RandomValuesAtEveryKeyNeverCrashTheLoader) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 300; ++trial) {
        JsonObject player;
        for (const auto& [key, shape] : kPlayerKeys) {
            if (random() % 2 == 0) player[key] = PlayerGarbage(random);
        }
        Game fresh;
        fresh.m_User = (random() % 5 == 0) ? nullptr : std::make_shared<User>();
        PlayerLoginState freshState;
        host.calls.clear();
        PlayerDataLoader loader(fresh, freshState);
        loader.LoadDataFromPlayer(player);
        // Every row ran: the always-run steps are there whatever came before.
        EXPECT_TRUE(host.Has("GameManager.UpdateEventsInterface"));
        EXPECT_NE(fresh.VipState, nullptr);
    }
}

}  // namespace
}  // namespace bluegray
