// The statistics of the next level: production and capacity of a resource building, the
// storehouse's capacities, the prison camp's figures, a reward outside the known ones, and the
// information button's visibility; the commanders a research level unlocks; the stand-alone row.
#include "city/ui/ui_upgrade_stats_helper.hpp"

#include <gtest/gtest.h>

#include "city/city_fakes.hpp"
#include "city/model/buildings_types.hpp"
#include "city/ports/city_commanders_port.hpp"
#include "city/ports/city_research_port.hpp"
#include "city/ui/ui_upgrade_stat_row.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "support/scoped_port.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

namespace bluegray {
namespace {

using RequirementType = Requirements::RequirementType;

// Every test here starts from the same requirements table, held by the Game singleton, and reads
// it through UIUpgradeStatsHelper::Collect.
class UpgradeStatsHelperTest : public ::testing::Test {
  protected:
    UpgradeStatsHelperTest() {
        // The outer keys are building type ids and the inner ones levels. A capacity is a plain
        // number for the farm and the prison camp but an object keyed by resource id for the
        // storehouse. Levels 4 and 5 of the storehouse hold the same 800 on purpose, and the
        // prison camp's percentage goes from absent to 0, 5 and 8, so that both special cases
        // below have data.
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
        // Both values are static state that outlives the fixture. Without this reset the table
        // would still be in place for whatever test runs next in the process.
        Game::Instance().m_Requirements = nullptr;
        Game::constructionMaxLevel = 0;
    }
    // Uses the row widget's own formatters, so the expected strings also pin the thousands
    // separators and percent signs. Row order is kept, which makes the comparisons
    // order-sensitive.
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
    // The level passed in is the one being reached. Level 1 has nothing before it, so the figures
    // start at 0. The unknown reward fancyNewThing is turned into words with a leading space and
    // has an empty "before", while the power reward gives no row.
    EXPECT_EQ(
        Lines(UIUpgradeStatsHelper::Collect(RequirementType::Construction, BuildingsTypes::FARM, 1)),
        (std::vector<std::string>{" Fancy new thing:  > 3", "HourlyIncome: 0 > 100", "Capacity: 0 > 1,000"}));
    // With a level below it the "before" is that level's figure: production goes from 100 to 150
    // and capacity from 1000 to 1500.
    EXPECT_EQ(Lines(UIUpgradeStatsHelper::Collect(RequirementType::Construction, BuildingsTypes::FARM, 2)),
              (std::vector<std::string>{"HourlyIncome: 100 > 150", "Capacity: 1,000 > 1,500"}));
    // The capacity of resource 2 is 800 at level 4 and at level 5. The resources reward of level 5
    // adds no row of its own.
    EXPECT_EQ(
        Lines(UIUpgradeStatsHelper::Collect(RequirementType::Construction, BuildingsTypes::STOREHOUSE, 5)),
        (std::vector<std::string>{"WoodCapacity: 0 > 800"}))
        << "an unchanged capacity shows 0 before";
    // Level 3 has four figures in the table. The percentage was 0 at level 2, so its row is left
    // out although level 3 brings 5.
    const auto prison3 =
        Lines(UIUpgradeStatsHelper::Collect(RequirementType::Construction, BuildingsTypes::PRISON_CAMP, 3));
    ASSERT_EQ(prison3.size(), 3u) << "no percentage row while the previous one was 0";
    EXPECT_EQ(prison3[0], "PrisonCampCapacity: 20 > 30");
    // Now the previous percentage is 5, so its row appears, and it comes first. Code that finds a
    // prison row by index has to allow for that shift.
    const auto prison4 =
        Lines(UIUpgradeStatsHelper::Collect(RequirementType::Construction, BuildingsTypes::PRISON_CAMP, 4));
    ASSERT_EQ(prison4.size(), 4u);
    EXPECT_EQ(prison4[0], "PrisonCampImprisonedKilledPercentage: 5% > 8%");
}

// Research 10 at level 3 unlocks commanders 10 and 99; the list holds 10 only.
struct UnlockingResearch final : CityResearchPort {
    // Only the pair 10 and 3 yields ids. Any other research or level gives an empty list, which
    // the last check of the test below relies on.
    std::vector<std::uint32_t> GetCommanders(std::int32_t type, std::int32_t level) const override {
        return type == 10 && level == 3 ? std::vector<std::uint32_t>{10, 99} : std::vector<std::uint32_t>{};
    }
};
struct ListedCommanders final : CityCommandersPort {
    // Id 99 is unlocked by the research but unknown here, so it gets nullopt and must not produce
    // a row.
    std::optional<Unlocked> GetCommander(std::uint32_t id) const override {
        if (id == 10) return Unlocked{"Grey", "commander_10_small"};
        return std::nullopt;
    }
};

TEST_F(UpgradeStatsHelperTest, AResearchLevelNamesTheCommandersItUnlocksThatTheListHolds) {
    // The fakes are declared before the scoped ports. Locals are destroyed in reverse order, so
    // the ports end first and never outlast the objects they were given.
    UnlockingResearch research;
    ListedCommanders commanders;
    testing::ScopedPort<CityResearchPort> r{research};
    testing::ScopedPort<CityCommandersPort> c{commanders};
    // Two ids come back for level 3 and one of them is listed, hence one row.
    const auto rows = UIUpgradeStatsHelper::Collect(RequirementType::Research, 10, 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text, "UnlockButton Grey");
    EXPECT_EQ(rows[0].IconName, "commander_10_small");
    // An unlock has no figures. Both values stay 0, the combination for which the stand-alone row
    // hides its values in the last test.
    EXPECT_EQ(rows[0].TotalValue, 0u);
    EXPECT_EQ(rows[0].UpgradeValue, 0);
    // Level 2 unlocks nothing, and the result is an empty list, not a row without a name.
    EXPECT_TRUE(UIUpgradeStatsHelper::Collect(RequirementType::Research, 10, 2).empty());
}

// Research 4 (a benefit research, like the storehouse's building type 4) gives one benefit a level.
struct BenefitResearch final : CityResearchPort {
    float GetBenefits(std::int32_t type, std::int32_t /*level*/) const override { return type == 4 ? 1 : 0; }
    // The total grows with the level while the benefit per level stays 1, so a total of 3 at level
    // 3 cannot be confused with the single level's gain.
    float GetTotalBenefits(std::int32_t type, std::int32_t level) const override {
        return type == 4 ? static_cast<float>(level) : 0;
    }
};

// A research's benefit is the research's own: a building whose type id is that research's id does
// not list it among the figures of its next level.
TEST_F(UpgradeStatsHelperTest, ABenefitRowBelongsToTheResearchNotToABuildingOfTheSameId) {
    // The fake is in place for the building query too. If Collect asked it about buildings, type 4
    // would get a second row beside the wood capacity.
    BenefitResearch research;
    testing::ScopedPort<CityResearchPort> r{research};
    EXPECT_EQ(
        Lines(UIUpgradeStatsHelper::Collect(RequirementType::Construction, BuildingsTypes::STOREHOUSE, 5)),
        (std::vector<std::string>{"WoodCapacity: 0 > 800"}));
    // The same number 4, now as a research, does give the benefit row, with the total of level 3.
    const auto rows = UIUpgradeStatsHelper::Collect(RequirementType::Research, 4, 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].TotalValue, 3u);
}

// The stand-alone row by the rules of the requirement window's rows.
TEST_F(UpgradeStatsHelperTest, TheStandAloneRowShowsBeforeAndAfterOrOnlyWhatALevelAdds) {
    Engine engine;
    SceneObject* object = SceneObject::Create("Stat Row");
    auto* row = object->AddComponent<UIUpgradeStatRow>();
    // The row's fields are weak references to widgets that live in the scene, so the helper
    // returns a weak handle as well.
    const auto text = [&](const char* name, SceneObject* parent) {
        Text* label = SceneObject::Create(name, parent)->AddComponent<Text>();
        return Weak<Text>(label);
    };
    // The name label sits outside this container and the two values and the arrow inside it.
    // Hiding the container therefore leaves the name on screen.
    SceneObject* container = SceneObject::Create("Values", object);
    row->_statsContainer = Weak<SceneObject>(container);
    row->_statNameLabel = text("Name", object);
    row->_currentValueLabel = text("Current", container);
    row->_nextLevelValueLabel = text("Next", container);
    row->arrowImage = Weak<Image>(SceneObject::Create("Arrow", container)->AddComponent<Image>());
    // The first number is the gain and the second the total. With 500 and 1500 the row shows 1500
    // - 500 = 1,000 and then 1,500; with 2 and 12 as percentages it shows 10% and 12%. A total of
    // 0 means that only the gain is shown, without current value or arrow, and 0 for both hides
    // the values.
    const struct {
        UpgradeStatRowData data;
        const char* current;  // empty: hidden
        const char* next;     // empty: the values hidden
    } cases[] = {
        {{"", "Capacity", 500, 1500, nullptr, false, false}, "1,000", "1,500"},
        {{"", "Bonus", 2, 12, nullptr, true, false}, "10%", "12%"},
        {{"", "Reward", 3, 0, nullptr, false, false}, "", "3"},
        {{"", "Reward", 0.5f, 0, nullptr, false, false}, "", "0.5"},
        {{"", "Unlock", 0, 0, nullptr, false, false}, "", ""},
    };
    for (const auto& c : cases) {
        // Set runs on the same row for every case. Switching everything on first means that a
        // hidden object was hidden by this case's Set and not by the one before.
        for (SceneObject* shown : {container, &row->_currentValueLabel->Object(), &row->arrowImage->Object()})
            shown->SetActive(true);
        row->Set(c.data);
        EXPECT_EQ(row->_statNameLabel->text, c.data.Text);
        const bool valuesShown = *c.next != '\0';
        EXPECT_EQ(container->ActiveSelf(), valuesShown) << c.data.Text;
        // The text is compared only while the values are visible; what a hidden label holds is
        // left open.
        if (valuesShown) {
            EXPECT_EQ(row->_nextLevelValueLabel->text, c.next) << c.data.Text;
        }
        // ActiveSelf is the object's own flag. In the "Unlock" case the label and the arrow must
        // therefore be switched off themselves, although their container is hidden too.
        EXPECT_EQ(row->_currentValueLabel->Object().ActiveSelf(), *c.current != '\0') << c.data.Text;
        EXPECT_EQ(row->arrowImage->Object().ActiveSelf(), *c.current != '\0') << c.data.Text;
        if (*c.current != '\0') {
            EXPECT_EQ(row->_currentValueLabel->text, c.current);
        }
    }
    DestroyImmediate(object);
}

}  // namespace
}  // namespace bluegray
