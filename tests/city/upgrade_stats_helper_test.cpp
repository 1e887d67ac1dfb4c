// The statistics of the next level: production and capacity of a resource building, the
// storehouse's capacities, the prison camp's figures, a reward outside the known ones, and the
// information button's visibility.
#include "city/ui/ui_upgrade_stats_helper.hpp"

#include <gtest/gtest.h>

#include "city/city_fakes.hpp"
#include "city/model/buildings_types.hpp"
#include "model/state/game.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

namespace bluegray {
namespace {

using RequirementType = Requirements::RequirementType;

class UpgradeStatsHelperTest : public ::testing::Test {
  protected:
    UpgradeStatsHelperTest() {
        Game::Instance().m_Requirements = testing::RequirementsOf(R"({
          "1": {"levels": {"1": {}, "2": {}, "3": {}, "4": {}, "5": {}, "6": {}}},
          "6": {"levels": {"1": {"production": 100, "capacity": 1000, "rewards": {"power": 5, "fancyNewThing": 3}},
                           "2": {"production": 150, "capacity": 1500}}},
          "4": {"levels": {"4": {"capacity": {"2": 800}}, "5": {"capacity": {"2": 800}, "rewards": {"resources": {"2": 1}}}}},
          "3": {"levels": {"1": {"capacity": 10, "resurrectCapacity": 2, "reviveTime": 60},
                           "2": {"capacity": 20, "resurrectCapacity": 4, "reviveTime": 50, "imprisonedKilledPercentage": 0},
                           "3": {"capacity": 30, "resurrectCapacity": 4, "reviveTime": 40, "imprisonedKilledPercentage": 5},
                           "4": {"capacity": 40, "resurrectCapacity": 4, "reviveTime": 30, "imprisonedKilledPercentage": 8}}}
        })");
    }
    ~UpgradeStatsHelperTest() override {
        Game::Instance().m_Requirements = nullptr;
        Game::constructionMaxLevel = 0;
    }
    static std::vector<std::string> Lines(const std::vector<UpgradeStatRowData>& rows) {
        std::vector<std::string> lines;
        for (const auto& row : rows) {
            lines.push_back(row.Text + ": " + UIComponentDynamicValuesRow::StatBefore(row) + " > " +
                            UIComponentDynamicValuesRow::StatAfter(row));
        }
        return lines;
    }
};

TEST_F(UpgradeStatsHelperTest, RowsOfTheNextLevelByBuildingType) {
    EXPECT_EQ(
        Lines(UIUpgradeStatsHelper::Collect(RequirementType::Construction, BuildingsTypes::FARM, 1)),
        (std::vector<std::string>{" Fancy new thing:  > 3", "HourlyIncome: 0 > 100", "Capacity: 0 > 1,000"}));
    EXPECT_EQ(Lines(UIUpgradeStatsHelper::Collect(RequirementType::Construction, BuildingsTypes::FARM, 2)),
              (std::vector<std::string>{"HourlyIncome: 100 > 150", "Capacity: 1,000 > 1,500"}));
    EXPECT_EQ(
        Lines(UIUpgradeStatsHelper::Collect(RequirementType::Construction, BuildingsTypes::STOREHOUSE, 5)),
        (std::vector<std::string>{"WoodCapacity: 0 > 800"}))
        << "an unchanged capacity shows 0 before";
    const auto prison3 =
        Lines(UIUpgradeStatsHelper::Collect(RequirementType::Construction, BuildingsTypes::PRISON_CAMP, 3));
    ASSERT_EQ(prison3.size(), 3u) << "no percentage row while the previous one was 0";
    EXPECT_EQ(prison3[0], "PrisonCampCapacity: 20 > 30");
    const auto prison4 =
        Lines(UIUpgradeStatsHelper::Collect(RequirementType::Construction, BuildingsTypes::PRISON_CAMP, 4));
    ASSERT_EQ(prison4.size(), 4u);
    EXPECT_EQ(prison4[0], "PrisonCampImprisonedKilledPercentage: 5% > 8%");
}

}  // namespace
}  // namespace bluegray
