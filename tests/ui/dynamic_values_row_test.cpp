// The dynamic values row's upgrade layouts: a statistic's value before and after, and the two
// requirement rows that keep themselves current every second (a running timer counts down, a
// resource shows the stock against the need and opens the resources window for what is missing).
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

#include <gtest/gtest.h>

#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {
namespace {

class DynamicValuesRowTest : public ::testing::Test {
  protected:
    DynamicValuesRowTest() {
        SceneObject* object = SceneObject::Create("Row");
        object->SetActive(false);
        row = object->AddComponent<UIComponentDynamicValuesRow>();
        row->_itemName = Part<Text>("Name");
        row->_normalText = Part<Text>("Normal");
        row->_greenText = Part<Text>("Green");
        row->_arrowIcon = SceneObject::Create("Arrow", object);
        row->_icon = Part<Image>("Icon");
        row->_statusIcon = Part<Image>("Status");
        row->_actionArea = Part<Button>("Tap");
        object->SetActive(true);
        UIComponentDynamicValuesRow::RequirementsChanged = [this] { ++checks; };
        UIComponentDynamicValuesRow::OpenResourcesWindow = [this](std::int32_t resource, std::int32_t quantity) {
            opened.emplace_back(resource, quantity);
        };
    }
    ~DynamicValuesRowTest() override {
        UIComponentDynamicValuesRow::RequirementsChanged = nullptr;
        UIComponentDynamicValuesRow::OpenResourcesWindow = nullptr;
        Game::Instance().ResetGameData();
    }
    template <typename T>
    T* Part(const char* name) {
        return SceneObject::Create(name, &row->Object())->AddComponent<T>();
    }
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0);
    }
    void Stock(std::int32_t type, std::int64_t amount) {
        Game::Instance().setResource(std::make_shared<Resource>(boost::json::parse(
            R"({"type": )" + std::to_string(type) + R"(, "amount": )" + std::to_string(amount) +
            R"(, "production": 0, "productionBonus": 0, "capacity": 100000, "capacityBonus": 0, "updated_at": "2024-06-01 10:00:00"})")));
    }

    Engine engine;
    UIComponentDynamicValuesRow* row = nullptr;
    int checks = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> opened;
};

TEST_F(DynamicValuesRowTest, AStatisticShowsItsValueBeforeAndAfter) {
    struct Case {
        float upgrade;
        std::uint32_t total;
        bool percentage, time;
        const char* before;
        const char* after;
    } cases[] = {
        {100, 300, false, false, "200", "300"},
        {0, 300, false, false, "0", "300"},
        {5, 15, true, false, "10%", "15%"},
        {0.5f, 0, false, false, "", "0.5"},
        {12, 0, false, false, "", "12"},
        {0, 0, false, false, "", ""},
    };
    for (const auto& c : cases) {
        const UpgradeStatRowData data("", "x", c.upgrade, c.total, nullptr, c.percentage, c.time);
        EXPECT_EQ(UIComponentDynamicValuesRow::StatBefore(data), c.before) << c.upgrade << " " << c.total;
        EXPECT_EQ(UIComponentDynamicValuesRow::StatAfter(data), c.after) << c.upgrade << " " << c.total;
    }
    row->SetForUpgradeStat(UpgradeStatRowData("", "Capacity", 0.5f, 0, nullptr, false, false));
    EXPECT_EQ(row->_itemName->text, "Capacity");
    EXPECT_FALSE(row->_normalText->Object().ActiveSelf());
    EXPECT_EQ(row->_greenText->text, "0.5");
}

TEST_F(DynamicValuesRowTest, AResourceRequirementFollowsTheStock) {
    Stock(1, 500);
    UpgradeRequirementRowData data;
    data.Text = "Stone";
    data.Status = true;
    data.ResourceRowData = ResourceRowData{1, 800};
    row->SetForUpgradeRequirement(UIUpgradeRequirementsHelper::RequirementRowType::Resource, data);
    EXPECT_EQ(row->_itemName->text, "<color=#CC0000>500</color> / 800");
    EXPECT_FALSE(data.Status);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(row->_statusIcon->spriteName, "x_dropshadow");
    row->_actionArea->Press();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::pair<std::int32_t, std::int32_t>{1, 300}));

    Stock(1, 800);
    Seconds(2);
    EXPECT_EQ(row->_itemName->text, "<color=#121212>800</color> / 800");
    EXPECT_TRUE(data.Status);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(row->_statusIcon->spriteName, "check_dropshadow");
    row->_actionArea->Press();
    EXPECT_EQ(opened.size(), 1u) << "nothing is missing: the tap does nothing";

    row->Object().SetActive(false);
    EXPECT_FALSE(row->IsTicking()) << "the ticker ends with the row";
}

TEST_F(DynamicValuesRowTest, ATimerRequirementCountsDownToFinished) {
    UpgradeRequirementRowData data;
    data.Text = "Barracks";
    data.ResourceRowData = ResourceRowData{0, 3};
    row->SetForUpgradeRequirement(UIUpgradeRequirementsHelper::RequirementRowType::TimerInProgress, data);
    EXPECT_TRUE(data.IgnoreStatus);
    std::vector<std::string> shown{row->_itemName->text};
    for (int i = 0; i < 3; ++i) {
        Seconds(1);
        shown.push_back(row->_itemName->text);
    }
    EXPECT_NE(shown[0], shown[1]) << "counts down every second";
    EXPECT_EQ(shown[3].rfind("<color=#121212>Barracks ", 0), 0u) << shown[3];
    EXPECT_TRUE(data.Status);
    EXPECT_EQ(row->_statusIcon->spriteName, "check_dropshadow");
    EXPECT_FALSE(row->IsTicking());
}

}  // namespace
}  // namespace bluegray
