// The gold price of finishing a timer at once, as a table of seconds left and price, on the two
// tables the price rules are written against and on tables the configuration should not send.
#include "city/model/instant_build_costs.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace bluegray {
namespace {

// Prices the remaining seconds of a timer from a table of time and amount rows. A table is parsed
// from JSON, incomplete rows are dropped, and a lookup takes the first row whose time suffices or
// extrapolates past the last one. An ordered table can be searched, any other is scanned row by
// row, and the tests compare both ways.
InstantBuildCosts Table(const char* json) {
    return InstantBuildCosts(boost::json::parse(json));
}

TEST(InstantBuildCosts, PricesOfTheFirstRowWithEnoughSecondsAndBeyondTheLastRow) {
    const auto small = Table(R"([{"time": 60, "amount": 1}, {"time": 3600, "amount": 20}])");
    const auto large = Table(R"([{"time": 300, "amount": 5}, {"time": 86400, "amount": 1000}])");
    struct Case {
        // A reference, so the table must outlive the case; both tables are locals declared before
        // the loop.
        const InstantBuildCosts& table;
        std::int32_t seconds;
        std::int32_t gold;
    };
    // Beyond the last row its rate applies and the fraction is dropped: 10000 seconds at 20 per
    // 3600 make 55.56, so 55. Zero or negative time pays the first row's price.
    for (const Case& c : {Case{small, -5, 1}, Case{small, 0, 1}, Case{small, 60, 1}, Case{small, 61, 20},
                          Case{small, 3600, 20}, Case{small, 3601, 20}, Case{small, 7200, 40},
                          Case{small, 10000, 55}, Case{large, 90000, 1041},
                          // The single-precision rate gives 1,999.99993, which rounds to 2,000 first.
                          Case{large, 172800, 2000}}) {
        EXPECT_EQ(c.table.getGoldNeeded(c.seconds), c.gold) << c.seconds;
        EXPECT_EQ(c.table.ScanGoldNeeded(c.seconds), c.gold) << c.seconds;
    }
}

TEST(InstantBuildCosts, IncompleteRowsAreLeftOutAndTheLastCompleteRowExtrapolates) {
    const auto table =
        Table(R"([{"time": 60, "amount": 1}, {"time": 3600, "amount": 20}, {"time": 7200}, {"amount": 9}])");
    EXPECT_EQ(table.Seconds(), (std::vector<std::int32_t>{60, 3600}));
    // The row with only a time of 7200 does not count as a bound, so the price comes from the 3600
    // row: twice the time, twice the 20.
    EXPECT_EQ(table.getGoldNeeded(7200), 40);
}

TEST(InstantBuildCosts, AnUnorderedTableIsScannedInItsOwnOrder) {
    const auto table =
        Table(R"([{"time": 600, "amount": 9}, {"time": 60, "amount": 1}, {"time": 3600, "amount": 20}])");
    EXPECT_FALSE(table.IsMonotone());
    EXPECT_EQ(table.getGoldNeeded(30), 9);  // the first row whose time suffices, not the nearest
    // The rows for 600 and 60 are both too short, so the scan goes on to the third.
    EXPECT_EQ(table.getGoldNeeded(601), 20);
}

TEST(InstantBuildCosts, ATableWithoutARateCostsNothingInsteadOfDividingByZero) {
    EXPECT_EQ(Table("[]").getGoldNeeded(100), 0);
    EXPECT_EQ(Table(R"([{"time": "x"}])").getGoldNeeded(100), 0);
    EXPECT_EQ(Table(R"({"time": 1, "amount": 1})").getGoldNeeded(100), 0);
    // Zero seconds fit the row, so its price of 7 applies. Ten seconds lie beyond it, and a row
    // with a time of zero has no rate to extrapolate, so the result is 0.
    EXPECT_EQ(Table(R"([{"time": 0, "amount": 7}])").getGoldNeeded(0), 7);
    EXPECT_EQ(Table(R"([{"time": 0, "amount": 7}])").getGoldNeeded(10), 0);
}

TEST(InstantBuildCosts, APriceBeyondTheIntegerRangeStopsAtItsLimit) {
    // A million gold per second over the largest number of seconds is about 2.1 quadrillion, far
    // above what 32 bits hold.
    const auto table = Table(R"([{"time": 1, "amount": 1000000}])");
    EXPECT_EQ(table.getGoldNeeded(std::numeric_limits<std::int32_t>::max()),
              std::numeric_limits<std::int32_t>::max());
}

TEST(InstantBuildCosts, TheSearchAgreesWithTheScanOnEveryRowOfAMonotoneTable) {
    JsonArray rows;
    for (int i = 1; i <= 30; ++i) rows.push_back(JsonObject{{"time", i * i * 60}, {"amount", i * 7}});
    const InstantBuildCosts table{JsonNode(rows)};
    // The search relies on ordered rows, so the comparison would mean nothing if this failed.
    ASSERT_TRUE(table.IsMonotone());
    // Starts below zero and ends past the last row at 54,000 seconds, so both ends are covered.
    // The step of 37 shares no factor with 60, so the probes fall at varying distances from the
    // row times.
    for (std::int32_t seconds = -10; seconds <= 30 * 30 * 60 + 500; seconds += 37) {
        ASSERT_EQ(table.SearchGoldNeeded(seconds), table.ScanGoldNeeded(seconds)) << seconds;
    }
}

}  // namespace
}  // namespace bluegray
