/*
 * Checks the figures a Resource derives from its JSON snapshot, and the kinds and names
 * ResourcesTypes gives to type numbers. Amount() is worked out again at each call from the time
 * passed since the snapshot was read, so the tests build the resource first and then move the test
 * clock. Names pass through the term lookup, which is shared by the whole process, so a test that
 * replaces it has to restore it.
 */
#include "model/state/resource.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray {
namespace {

// The extra text must begin with a comma, since it is pasted in before the closing brace. It
// supplies amount, production and capacity, without which the record would be read as empty.
JsonNode Snapshot(std::string_view extra, int type = 1) {
    return boost::json::parse(std::string(R"({"type":)") + std::to_string(type) +
                              R"(,"updated_at":"x","productionBonus":0,"capacityBonus":0)" +
                              std::string(extra) + "}");
}

class ResourceTest : public ::testing::Test {
  protected:
    // A start time for each test. The snapshots carry no readable date, so growth counts from this
    // clock's time when the resource is built.
    ScopedTestClock clock_{UtcDateTime(2024, 5, 1, 12, 0, 0)};
};

// 3600 an hour is one a second, so 1000 reaches the capacity of 5000 after 4000 seconds. Halves
// round to the even neighbour: 1000.5 gives 1000 and 1001.5 gives 1002. The last case is over six
// billion seconds, more than 32 bits hold, and must still stop at the capacity.
TEST_F(ResourceTest, AmountGrowsWithProductionUpToCapacity) {
    const Resource stone(Snapshot(R"(,"amount":1000,"production":3600,"capacity":5000)"));
    struct Case {
        double afterSeconds;
        std::uint64_t amount;
    };
    const Case cases[] = {{0, 1000},   {1, 1001},    {0.4, 1000},  {0.5, 1000},  {1.5, 1002},
                          {500, 1500}, {3999, 4999}, {4000, 5000}, {4001, 5000}, {86400.0 * 365 * 200, 5000}};
    for (const Case& c : cases) {
        // Replaces the fixture's clock for one pass of the loop. Each time is counted from the
        // start, so the cases do not add up.
        ScopedTestClock at(UtcDateTime(2024, 5, 1, 12, 0, 0) + SecondsF(c.afterSeconds));
        EXPECT_EQ(stone.Amount(), c.amount) << "after " << c.afterSeconds << " s";
    }
}

// The capacity limits growth, not the amount received. 6000 is neither cut to 5000 nor raised by
// the hour's 3600.
TEST_F(ResourceTest, AmountReceivedAboveCapacityStays) {
    const Resource stone(Snapshot(R"(,"amount":6000,"production":3600,"capacity":5000)"));
    clock_.Advance(Seconds(3600));
    EXPECT_EQ(stone.Amount(), 6000u);
}

// Upkeep exceeds production by 460 - 100 = 360 an hour, so 720 falls to 360 and then to 0. The
// amount is unsigned, so going below zero would turn into a huge number; it stays at 0 instead.
// Type 4 matters here because other types ignore upkeep.
TEST_F(ResourceTest, FoodShrinksWithUpkeepDownToZero) {
    const Resource food(Snapshot(R"(,"amount":720,"production":100,"capacity":5000,"upkeep":460)", 4));
    EXPECT_EQ(food.Upkeep(), 460u);
    EXPECT_EQ(food.Amount(), 720u);
    clock_.Advance(Seconds(3600));
    EXPECT_EQ(food.Amount(), 360u);
    clock_.Advance(Seconds(3600));
    EXPECT_EQ(food.Amount(), 0u);
    clock_.Advance(Seconds(36000));
    EXPECT_EQ(food.Amount(), 0u);
}

// Negative elapsed time counts as none. Otherwise ten minutes back would take 600 off and show
// 400.
TEST_F(ResourceTest, DeviceClockSetBackShowsTheAmountReceived) {
    const Resource stone(Snapshot(R"(,"amount":1000,"production":3600,"capacity":5000)"));
    clock_.Advance(Seconds(-600));
    EXPECT_EQ(stone.Amount(), 1000u);
}

// Bonuses are percentages on top of the base: 1000 with 25 gives 1250, and 10000 with 12.5 gives
// 11250. An upkeep reduction of 30 leaves 700 of 1000, and one of 120 stops at 0 instead of
// turning negative.
TEST_F(ResourceTest, BonusesAndUpkeepReduction) {
    struct Case {
        const char* json;
        int type;
        std::uint32_t production;
        std::uint64_t capacity;
        std::uint32_t upkeep;
    };
    const Case cases[] = {
        {R"({"type":1,"amount":0,"updated_at":0,"production":1000,"productionBonus":25,"capacity":10000,"capacityBonus":12.5})",
         1, 1250, 11250, 0},
        {R"({"type":4,"amount":0,"updated_at":0,"production":0,"productionBonus":0,"capacity":0,"capacityBonus":0,"upkeep":1000,"upkeepReductionBonus":30})",
         4, 0, 0, 700},
        {R"({"type":4,"amount":0,"updated_at":0,"production":0,"productionBonus":0,"capacity":0,"capacityBonus":0,"upkeep":1000,"upkeepReductionBonus":120})",
         4, 0, 0, 0},
        // Upkeep counts for food only.
        {R"({"type":2,"amount":0,"updated_at":0,"production":10,"productionBonus":0,"capacity":0,"capacityBonus":0,"upkeep":1000})",
         2, 10, 0, 0},
        // Negative figures and bonuses read as 0.
        {R"({"type":3,"amount":0,"updated_at":0,"production":-5,"productionBonus":-50,"capacity":100,"capacityBonus":-10})",
         3, 0, 100, 0},
        // Halfway products round to the even neighbour: 5 * 1.5 = 7.5 -> 8, 3 * 1.5 = 4.5 -> 4.
        {R"({"type":1,"amount":0,"updated_at":0,"production":5,"productionBonus":50,"capacity":3,"capacityBonus":50})",
         1, 8, 4, 0},
    };
    for (const Case& c : cases) {
        const Resource resource(boost::json::parse(c.json));
        EXPECT_EQ(resource.Type(), c.type) << c.json;
        EXPECT_EQ(resource.OverallHourlyIncome(), c.production) << c.json;
        EXPECT_EQ(resource.Capacity(), c.capacity) << c.json;
        EXPECT_EQ(resource.Upkeep(), c.upkeep) << c.json;
    }
}

// The key left out is updated_at. The whole record is then dropped, including the type and amount
// that could be read, so callers see type 0 with no name.
TEST_F(ResourceTest, MissingRequiredKeyGivesAnEmptySnapshot) {
    const Resource resource(boost::json::parse(
        R"({"type":1,"amount":10,"production":1,"productionBonus":0,"capacity":100,"capacityBonus":0})"));
    EXPECT_EQ(resource.Type(), 0);
    EXPECT_EQ(resource.Amount(), 0u);
    EXPECT_EQ(resource.Capacity(), 0u);
    EXPECT_FALSE(resource.Name().has_value());
    EXPECT_EQ(resource.UpdatedAt(), kMinDateTime);
}

// Negative production reads as 0, but a negative amount throws, as do null and text that is no
// number. PlayerPushes::ApplyResources passes that exception on. The string "2.5" is accepted and
// rounds to the even 2.
TEST_F(ResourceTest, AmountAcceptsFractionAndExponentButNotBadOrNegativeValues) {
    EXPECT_EQ(Resource(Snapshot(R"(,"amount":1.5e3,"production":0,"capacity":0)")).Amount(), 1500u);
    EXPECT_EQ(Resource(Snapshot(R"(,"amount":"2.5","production":0,"capacity":0)")).Amount(), 2u);
    EXPECT_THROW(Resource(Snapshot(R"(,"amount":-1,"production":0,"capacity":0)")), std::exception);
    EXPECT_THROW(Resource(Snapshot(R"(,"amount":"lots","production":0,"capacity":0)")), std::exception);
    EXPECT_THROW(Resource(Snapshot(R"(,"amount":null,"production":0,"capacity":0)")), std::exception);
}

// The array index is the type, and a null entry marks a type without a name. Those need their own
// branch, because an empty optional compares unequal to a text.
TEST_F(ResourceTest, NamesByType) {
    const char* names[] = {nullptr, "Stone", "Wood", "Iron", "Food", "Silver", nullptr};
    for (int type = 0; type <= 6; ++type) {
        const Resource resource(Snapshot(R"(,"amount":0,"production":0,"capacity":0)", type));
        if (names[type] == nullptr) {
            EXPECT_FALSE(resource.Name().has_value()) << type;
        } else {
            EXPECT_EQ(resource.Name(), names[type]) << type;
        }
    }
}

// The expected names are the term keys themselves, so this relies on the lookup that returns its
// key. Monuments put their type number into the key, as in MonumentName11, while 10 and 28 on
// either side of the special tiles fall back to the unlocalised text.
TEST(ResourcesTypes, MapGatherTypesAndLocalisedNames) {
    using Type = MapCacheResource::ResourceType;
    struct Case {
        int type;
        Type gather;
        const char* tileName;
    };
    const Case cases[] = {
        {0, Type::Empty, "Not Localized Tile Name"},  {1, Type::Stone, "QuarryBuildingName"},
        {2, Type::Wood, "LumberCampBuildingName"},    {3, Type::Iron, "IronMineBuildingName"},
        {4, Type::Food, "FarmBuildingName"},          {5, Type::Silver, "SilverResourceTile"},
        {6, Type::GoldKvK, "GoldMineBuildingName"},   {7, Type::Arena, "Items"},
        {8, Type::Empty, "Not Localized Tile Name"},  {10, Type::Empty, "Not Localized Tile Name"},
        {11, Type::Monument, "MonumentName11"},       {15, Type::Monument, "MonumentName15"},
        {26, Type::Monument, "MonumentName26"},       {27, Type::Wagon, "AvaBuildingNameBlacksmithWagon"},
        {28, Type::Empty, "Not Localized Tile Name"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourcesTypes::GetMapGatherResourceType(c.type), c.gather) << c.type;
        EXPECT_EQ(ResourcesTypes::GetLocalizedTileName(c.type), c.tileName) << c.type;
        // The expected answer is taken from the gather type, so the two functions cannot drift
        // apart on which types are monuments.
        EXPECT_EQ(ResourcesTypes::IsMonument(c.type), c.gather == Type::Monument) << c.type;
    }
    // Tile names and resource names are separate tables: type 4 is a farm as a tile and food as a
    // resource, while type 6 has a tile name but no resource name.
    EXPECT_EQ(ResourcesTypes::GetLocalizedResourceName(27), "Points");
    EXPECT_EQ(ResourcesTypes::GetLocalizedResourceName(4), "FoodResource");
    EXPECT_EQ(ResourcesTypes::GetLocalizedResourceName(6), "Not Localized Resource");
    EXPECT_EQ(ResourcesTypes::GetLocalizedResourceName("items"), "Items");
    EXPECT_EQ(ResourcesTypes::GetLocalizedResourceName("gold"), "Not Localized Resource");
    EXPECT_EQ(ResourcesTypes::GetLocalizedResourceCapacity(3), "CityOreCapacity");
    EXPECT_EQ(ResourcesTypes::GetLocalizedResourceCapacity(6), "Not Localized Resource Capacity");
    EXPECT_EQ(ResourcesTypes::names()[0], "");
    EXPECT_EQ(ResourcesTypes::names()[7], "Items");
    // Food, wood, stone, iron, silver. ApplyResources stores in another order, 2, 1, 3, 4, 5, so
    // the two are not interchangeable.
    EXPECT_EQ(ResourcesTypes::OrderedResources, (std::array<std::int32_t, 5>{4, 2, 1, 3, 5}));
}

// A term table applied after the names were first read (the server's arrives after the login)
// renames them: a reward of food read before it named no resource afterwards.
TEST(ResourcesTypes, NamesFollowATermTableAppliedAfterTheirFirstUse) {
    // This first read is part of the test: it makes the names exist before the lookup changes.
    ASSERT_EQ(ResourcesTypes::names()[4], "FoodResource");
    texts::SetTermLookup([](std::string_view key, bool) {
        return key == "FoodResource" ? std::string("Food") : std::string(key);
    });
    // Makes the names follow the new lookup. Wood keeps its key because the lookup above changes
    // the food term alone.
    Localization::Instance().LocalizeAll();
    EXPECT_EQ(ResourcesTypes::names()[4], "Food");
    EXPECT_EQ(ResourcesTypes::names()[2], "WoodResource");
    // Both steps are needed to undo the change: the lookup goes back first, then the names are
    // made again from it. Otherwise "Food" could remain for later tests.
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    Localization::Instance().LocalizeAll();
    EXPECT_EQ(ResourcesTypes::names()[4], "FoodResource");
}

}  // namespace
}  // namespace bluegray
