// The three capacities of the capacities push as a table of push body, hospital capacity bonus and
// the beds, barracks slots and prison capacity read from it.
#include "city/model/building_capacities.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/items/bonuses.hpp"

namespace bluegray {
namespace {

TEST(BuildingCapacities, TheHospitalBedsCarryTheBonusTheOtherCapacitiesDoNot) {
    struct Case {
        const char* body;
        const char* bonuses;  // the bonus table, "62" being the hospital capacity bonus
        std::uint32_t beds;
        std::int32_t slots;
        std::uint32_t prison;
    };
    const Case cases[] = {
        {R"({"1": 100})", R"({"62": 25})", 125, 0, 0},
        // 112.5 is truncated toward zero.
        {R"({"1": 100})", R"({"62": 12.5})", 112, 0, 0},
        {R"({"1": 100})", R"({})", 100, 0, 0},
        {R"({})", R"({"62": 25})", 0, 0, 0},
        {R"({"3": 50})", R"({"62": 25})", 0, 0, 50},
        // Neither the barracks slots nor the prison capacity take the hospital's bonus, nor the
        // prison capacity bonus: the server has applied what applies to them.
        {R"({"1": 80, "2": 4, "3": 50})", R"({"62": 50, "68": 20})", 120, 4, 50},
    };
    for (const Case& c : cases) {
        Bonuses::Publish(std::make_shared<Bonuses>(boost::json::parse(c.bonuses)));
        const BuildingCapacities capacities(boost::json::parse(c.body));
        const std::string where = std::string(c.body) + " with " + c.bonuses;
        EXPECT_EQ(capacities.GetHospitalBeds(), c.beds) << where;
        EXPECT_EQ(capacities.GetBaracksSlots(), c.slots) << where;
        EXPECT_EQ(capacities.GetPrisonCapacity(), c.prison) << where;
    }
    Bonuses::Publish(nullptr);
}

}  // namespace
}  // namespace bluegray
