// The country table, the reading of the geolocation service's reply, and the detection: a code
// passed in, one saved before, and a first start whose service cannot be reached, which ends as
// "XX" and is never asked again.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "model/country/country_data.hpp"
#include "platform/store/settings.hpp"
#include "services/country/country_detection.hpp"
#include "services/services_routines.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

using testing::ServicesTest;

TEST(CountryDataTest, TheTableHasItsRowsInOrderWithTheUnknownCountryLast) {
    const CountryData& table = CountryData::Shared();
    ASSERT_EQ(table.countryInfo().size(), 251u);
    EXPECT_EQ(table.countryInfo().front().countryCode, "AD");
    EXPECT_EQ(table.countryInfo().back().countryCode, "XX");
    EXPECT_EQ(table.GetCountryID("BL"), -1);
    EXPECT_EQ(table.GetCountryID("AN"), 7);
    EXPECT_EQ(table.GetCountryID("XK"), 244);
    EXPECT_EQ(table.GetCountryID("gb"), -1) << "codes are compared exactly";
    EXPECT_EQ(table.GetCountryName("GB"), "United Kingdom");
    EXPECT_EQ(table.GetCountryName(-1), "Unknown");
    EXPECT_EQ(table.GetCountryName(251), "Unknown");
    EXPECT_EQ(table.GetContinentName(250), "Unknown");
    EXPECT_EQ(table.GetContinentName("AQ"), "Antarctica");

    std::map<std::string, int> continents;
    std::string previous;
    for (const CountryInfo& row : table.countryInfo()) {
        ++continents[row.continentName];
        EXPECT_FALSE(row.countryName.empty()) << row.countryCode;
        EXPECT_FALSE(row.languages.empty()) << row.countryCode;
        if (row.countryCode != "XX") {
            EXPECT_LT(previous, row.countryCode);
            previous = row.countryCode;
        }
    }
    const std::map<std::string, int> expected{{"Africa", 58},        {"Europe", 53},  {"Asia", 52},
                                              {"North America", 41}, {"Oceania", 27}, {"South America", 14},
                                              {"Antarctica", 5},     {"Unknown", 1}};
    EXPECT_EQ(continents, expected);

    const CountryInfo* us = table.Find("US");
    ASSERT_NE(us, nullptr);
    EXPECT_EQ(us->lng, -97.0f);
    EXPECT_EQ(us->lat, 38.0f);
    EXPECT_EQ(us->languages, (std::vector<std::string>{"en-US", "es-US", "haw", "fr"}));
    for (const char* empty : {"AQ", "BV", "HM"}) {
        EXPECT_EQ(table.Find(empty)->languages, std::vector<std::string>{""}) << empty;
    }
}

TEST(CountryDetectionTest, TheReplyNamesTheCodeAfterItsFirstBalancedGroupsParenthesis) {
    struct Case {
        const char* body;
        const char* code;
    };
    const Case cases[] = {
        {"Germany (DE) 192.0.2.1", "DE"},
        {"(DEU) three letters", "DE"},
        {"x ((DE) y) (FR)", "XX"},     // the outer group comes first: "(D" is no code
        {"((DE) never closed", "DE"},  // the outer one never closes: the inner is the first group
        {"() empty, then (FR)", "FR"},
        {") stray (US)", "US"},
        {"lower (de)", "XX"},
        {"off the table (QQ)", "XX"},
        {"the unknown row (XX)", "XX"},
        {"no group at all", "XX"},
        {"cut short (U)", "XX"},
        {"", "XX"},
    };
    for (const Case& c : cases) EXPECT_EQ(CountryCodeFromReply(c.body), c.code) << c.body;
}

TEST(CountryDetectionTest, AScanOfAnUnclosedMegabyteStaysLinear) {
    // Every '(' is open to the end: a scan from each of them would be quadratic.
    std::string body(1 << 20, '(');
    body += "(NO)";
    EXPECT_EQ(CountryCodeFromReply(body), "NO");
}

class CountryDetectionRunTest : public ServicesTest {
  protected:
    // Steps frames until the detection is done, or a wall-clock limit passes.
    bool RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Steps(1, 0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    Routines routines;
};

TEST_F(CountryDetectionRunTest, APassedCodeLoadsItsRowAndTheOldNameOfBritainIsRead) {
    CountryDetection detection;
    engine.StartRoutine(detection.Locate("UK", false), {});
    ASSERT_TRUE(detection.done) << "a code passed in needs no service";
    EXPECT_TRUE(detection.success);
    EXPECT_EQ(detection.countryCode, "GB");
    EXPECT_EQ(detection.countryName, "United Kingdom");
    EXPECT_EQ(detection.continentName, "Europe");
    EXPECT_EQ(detection.lng, -2.0f);
    EXPECT_EQ(detection.lat, 54.0f);
    EXPECT_EQ(detection.flagTexture, "GB");
}

// The shorter forms: a code alone ignores the saved one; the present location lets the saved code
// stand in; an automatic start (LocateNow) runs the detection by itself (here with no service to
// ask: unknown).
TEST_F(CountryDetectionRunTest, TheShortFormsAndTheAutomaticStartDetectAsTheirFullForm) {
    Settings::Instance().SetString(CountryDetection::kSavedCodeSetting, "FR");
    CountryDetection byCode;
    engine.StartRoutine(byCode.Locate("UK"), {});
    ASSERT_TRUE(byCode.done);
    EXPECT_EQ(byCode.countryCode, "GB") << "the saved code is ignored";

    CountryDetection automatic(CountryData::Shared(), true);
    EXPECT_TRUE(automatic.autoStart);
    ASSERT_TRUE(RunUntil([&] { return automatic.done; }));
    EXPECT_EQ(automatic.countryCode, "XX");

    CountryDetection present;
    present.saveCountryCode = true;
    engine.StartRoutine(present.Locate(), {});
    ASSERT_TRUE(RunUntil([&] { return present.done; }));
    EXPECT_EQ(present.countryCode, "FR");
}

TEST_F(CountryDetectionRunTest, ASavedCodeStandsInForThePassedOneWhenSavedDataMayBeUsed) {
    Settings::Instance().SetString(CountryDetection::kSavedCodeSetting, "FR");
    CountryDetection detection;
    detection.saveCountryCode = true;
    engine.StartRoutine(detection.Locate("DE", true), {});
    ASSERT_TRUE(detection.done);
    EXPECT_EQ(detection.countryCode, "FR");
    EXPECT_EQ(detection.countryName, "France");
}

TEST_F(CountryDetectionRunTest, AFirstStartWithoutTheServiceEndsAsUnknownAndIsNotRepeated) {
    // Nothing listens on port 1 of the loopback address.
    Settings::Instance().SetString(CountryDetection::kEndpointSetting, "https://127.0.0.1:1/geo/country");
    {
        CountryDetectionHelper helper;
        helper.Start(routines);
        EXPECT_TRUE(helper.InProgress());
        EXPECT_EQ(helper.DetectedCountry(), "XX");
        ASSERT_TRUE(RunUntil([&] { return !helper.InProgress(); }));
        EXPECT_TRUE(helper.FreshInstall());
        EXPECT_EQ(helper.DetectedCountry(), "XX");
        EXPECT_EQ(helper.Detector().statusMessage, "Could not determine Location");
        EXPECT_FALSE(helper.Detector().success);
    }
    EXPECT_EQ(Settings::Instance().GetString(CountryDetectionHelper::countryDetectionKey), "XX");
    Settings::Instance().SetString(CountryDetectionHelper::countryDetectionKey, "SE");
    CountryDetectionHelper later;
    later.Start(routines);
    EXPECT_FALSE(later.InProgress()) << "a stored answer is never asked again";
    EXPECT_FALSE(later.FreshInstall());
    EXPECT_EQ(later.DetectedCountry(), "SE");
}

}  // namespace
}  // namespace bluegray::services
