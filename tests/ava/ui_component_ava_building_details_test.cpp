// The duel's building cards as text: names and pictures by building type, the requirement lines
// (a value of 0 leaves its line out), bonus units and the bonus whose term has no text (left out,
// not "Missing translation"), teleports, and the injure points rounded half to even.
#include "ava/ui/ui_component_ava_building_details.hpp"

#include <gtest/gtest.h>

#include <string>

#include "model/state/ava_map_data.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

using Card = UIComponentAvABuildingDetails;

// Needs no scene, since the card's texts come from static functions; the term lookup is the only
// shared state to set and put back.
class AvABuildingCardTest : public ::testing::Test {
  protected:
    AvABuildingCardTest() {
        // Every term reads as its key, but for one bonus term without text.
        texts::SetTermLookup([](std::string_view key, bool) {
            return key == "AvaBonusesOccupationUnknown" ? std::string() : std::string(key);
        });
    }
    ~AvABuildingCardTest() override { texts::SetTermLookup({}); }
};

// Three naming patterns: the saloon and the bank take numbered wonder names, while the wagon has a
// term made from its type. The bank's picture also carries a colour suffix.
TEST_F(AvABuildingCardTest, NamesAndPicturesByType) {
    struct Case {
        AvABuildingType type;
        const char* name;
        const char* sprite;
    };
    const Case cases[] = {
        {AvABuildingType::Saloon, "WonderName29", "ava-Saloon"},
        {AvABuildingType::Bank, "WonderName31", "ava-Bank-blue"},
        {AvABuildingType::BlacksmithWagon, "AvaBuildingNameBlacksmithWagon", "ava-BlacksmithWagon"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Card::BuildingName(c.type), c.name);
        EXPECT_EQ(Card::BuildingSprite(c.type), c.sprite);
    }
}

TEST_F(AvABuildingCardTest, TheDetailsListTheRequirementsBonusesAndTeleports) {
    // The unknown bonus has a value of 3 and is dropped only for its empty term, whereas the
    // occupation teleports are dropped for their 0.
    const AvABuilding building(AvABuildingType::TownHall, boost::json::parse(R"({
        "buildingBonuses": {"occupation": {"attack": 5, "unknown": 3}, "perMinute": {"marchOccupationTimer": 30}},
        "extraTeleports": {"firstOccupation": 2, "occupation": 0, "perMinute": 1}})"));
    // The first occupation is a bare true, so the 200 points in the expected text are not read
    // from this entry. troopsRequired is 0 and gives no line.
    const AvABuildingRequirement requirement(
        AvABuildingType::TownHall,
        boost::json::parse(
            R"({"occupationPointsPerMinute": 20, "firstOccupationBonus": true, "troopsRequired": 0,
                              "maxPoints": 4000})"));
    const std::string b = Card::kBullet;
    // The order is fixed: requirements, bonuses, benefits. The unit depends on the bonus, per cent
    // for the attack and seconds for the timer, and the maximum is grouped as 4,000 and keeps a
    // space where a unit would stand.
    const std::string expected =
        b + " AvaHowToEarnPointsFirstOccupationBonus: <b>200 AvaPoints</b>\n" + b +
        " AvaHowToEarnPointsOccupationPointsPerMinute: <b>20 AvaPoints AvaPerMinute</b>\n" + b +
        " AvaHowToEarnPointsMaxPoints: <b>4,000 </b>\n" + "<b>Bonuses</b>\n" + b +
        " AvaBonusesOccupationAttack: <b>5 %</b>\n" + b +
        " AvaBonusesPerMinuteMarchOccupationTimer: <b>30 Seconds</b>\n" + "<b>Benefits</b>\n" + b +
        " AvaFirstOccupationExtraTeleports: <b>2</b>\n" + b + " AvaPerMinuteExtraTeleports: <b>1</b>\n";
    // The requirement is optional and therefore passed by pointer; with null the text starts at
    // the bonuses.
    EXPECT_EQ(Card::Details(building, &requirement), expected);
    EXPECT_EQ(Card::Details(building, nullptr).rfind("<b>Bonuses</b>", 0), 0u) << "no requirement: no lines";
}

TEST_F(AvABuildingCardTest, InjurePointsRoundHalvesToEven) {
    struct Case {
        float value;
        std::int64_t points;
    };
    // The value is multiplied by 1000: 0.0125 gives 12.5 and goes down to 12, 0.0135 gives 13.5
    // and goes up to 14, and 0.0005 gives 0.5 and ends at 0. Rounding halves upwards would give 13
    // and 1 instead.
    for (const Case& c : {Case{0.0125f, 12}, Case{0.0135f, 14}, Case{0.5f, 500}, Case{0.0005f, 0}})
        EXPECT_EQ(Card::InjurePoints(c.value), c.points) << c.value;
    // The echoed term has no places for figures, so neither the tier nor the 12 points can be seen
    // in this line.
    EXPECT_EQ(Card::AddInjureRequirement("injureTier4", 0.0125f),
              std::string(Card::kBullet) + " AvAEventInjureForeignerTier AvaPoints</b> \n");
    EXPECT_EQ(Card::AddInjureRequirement("injureTier4", 0), "");
    // Without any injure values the notice remains, with its leading line break.
    EXPECT_EQ(Card::InjureDetails({}), "\nAvaEventInjureTroopsNotice");
}

}  // namespace
}  // namespace bluegray
