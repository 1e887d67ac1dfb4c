// Damaged configuration documents from a seeded random source: the loader never crashes (the test
// binary runs under the sanitizers), every key still loads on its own, and every table the loader
// reads as an object or a list is reported when it arrives as a plain text.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "model/config/game_config_loader.hpp"
#include "model/state/game.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "random_json.hpp"

namespace bluegray {
namespace {

// Every key the loader reads.
const char* const kKeys[] = {
    "chapters",
    "expireBeginnerTeleport",
    "blackMarketStore",
    "warFrenzy",
    "storePacksExternalIds",
    "heroEquipment",
    "autoEquip",
    "autoSkills",
    "newSupplies",
    "supplies",
    "storePacks",
    "storeTabs",
    "rateMyAppVersion",
    "appTransparencyTracking",
    "rateMyAppTriggers",
    "disableCoupons",
    "specialEvent",
    "connectivityPriority",
    "forceGooglePlaySignIn",
    "newMonsters",
    "monsters",
    "newForts",
    "maxBookmarkSlots",
    "limitJumpersResources",
    "superKingdom",
    "kingdoms",
    "tradeMarchBaseSpeed",
    "allianceResearches",
    "allianceDonation",
    "researchesMaxLevel",
    "allianceGifts",
    "vipLevels",
    "resourceTrove",
    "socialLinks",
    "newKingdomTitles",
    "landmarkRadius",
    "landmarkTypes",
    "referralRewards",
    "appsflyerEvents",
    "troops",
    "battleRoyaleTroops",
    "videoAds",
    "attackableResourceTiles",
    "resourceTiles",
    "commanders",
    "donationPrizes",
    "disabledTrackingActions",
    "conversionPath",
    "googlePlaySignInQuestId",
    "setBonuses",
    "wonders",
    "wonderTilesPerKingdomType",
    "searchMonster",
    "buildings",
    "researches",
    "resourceCenter",
};

// The keys whose value the loader walks as an object or a list.
const std::set<std::string> kTables = {
    "allianceGifts",
    "allianceResearches",
    "attackableResourceTiles",
    "chapters",
    "conversionPath",
    "disabledTrackingActions",
    "heroEquipment",
    "landmarkTypes",
    "rateMyAppTriggers",
    "referralRewards",
    "researchesMaxLevel",
    "resourceCenter",
    "resourceTrove",
    "setBonuses",
    "socialLinks",
    "storePacks",
    "storePacksExternalIds",
    "storeTabs",
    "superKingdom",
    "supplies",
    "troops",
    "videoAds",
    "vipLevels",
};

// Draws one random value from the shared generator, offering member names that read as ids (1, 2,
// -1) beside ordinary ones, and a date whose month, day and time are all out of range. Taking the
// source by reference lets each call advance the caller's stream, so successive keys get different
// values.
JsonNode Garbage(std::mt19937& random) {
    static const std::vector<const char*> names = {"1",     "2",      "-1",      "id",         "type",
                                                   "level", "levels", "android", "internalId", "x"};
    return testing::RandomJson(random, names, "2024-13-45T99:99:99.000Z");
}

class ConfigLoaderRandomTest : public ::testing::Test {
  protected:
    // Each load gets a new Game, so its members start afresh, but the model's static tables, the
    // settings and the controller carry over from one trial to the next.
    std::vector<std::string> Load(const JsonNode& document) {
        Game game;
        return GameConfigLoader(game, settings, controller).LoadDataFromConfig(document);
    }

    testing::TempDir dir;
    // Declared after dir because members are built in this order and destroyed in reverse, so the
    // directory outlives the settings file kept in it.
    Settings settings{dir / "settings.db"};
    GameConfigLoader::Controller controller;
};

// The check is implicit: a crash, a sanitizer report or an exception that escapes the loader fails
// the run, while the returned list of keys is ignored.
TEST_F(ConfigLoaderRandomTest, RandomValuesAtEveryKeyNeverCrashTheLoader) {
    // std::mt19937 yields the same sequence for the same seed everywhere, so a failing trial can
    // be repeated.
    std::mt19937 random(11);
    for (int trial = 0; trial < 300; ++trial) {
        JsonObject document;
        for (const char* key : kKeys) {
            // Roughly half the keys stay out of a document, which mixes absent keys with damaged
            // ones. The draw itself uses up the stream, so adding a key to kKeys changes the
            // values that later keys get.
            if (random() % 2 == 0) document[key] = Garbage(random);
        }
        Load(document);
    }
}

TEST_F(ConfigLoaderRandomTest, EveryTableGivenAsTextIsReported) {
    std::mt19937 random(20240601);
    for (int trial = 0; trial < 100; ++trial) {
        JsonObject document;
        std::set<std::string> damaged;
        for (const auto& key : kTables) {
            if (random() % 3 == 0) {
                document[key] = "not a table";
                damaged.insert(key);
            }
        }
        const auto reported = Load(document);
        const std::set<std::string> got(reported.begin(), reported.end());
        // Checked one way only: the document also lacks the buildings, so the loader may report
        // keys beyond the damaged ones.
        for (const auto& key : damaged) EXPECT_TRUE(got.contains(key)) << "trial " << trial << ": " << key;
    }
}

}  // namespace
}  // namespace bluegray
