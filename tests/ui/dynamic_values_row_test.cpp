// The dynamic values row's layouts: which parts each shows with which texts and colours, a
// statistic's value before and after, the two requirement rows that keep themselves current every
// second (a running timer counts down, a resource shows the stock against the need and opens the
// resources window for what is missing) and the alliance expertise rows that compare once.
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "foundation/engine/ports.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "model/config/config_tables.hpp"
#include "model/state/texts.hpp"
#include "ui/ports/alliance_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_port.hpp"

#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

// One object stands behind all three ports and records the calls, so a test can tell which window
// a tap asked for and with what values, without building that window.
struct FakeServices : ItemsPort, AlliancePort, GameControllerPort {
    // The name is made from the id, so bonus 12 must appear as "bonus12" and a mixed-up id shows
    // in the text.
    std::string BonusName(std::int32_t bonusId) override { return "bonus" + std::to_string(bonusId); }
    std::uint64_t AllianceLoyaltyPoints() const override { return loyalty; }
    void ChangeAllianceResearch(std::shared_ptr<AllianceResearch> research) override {
        changed.push_back(research);
    }
    // The resources window that the row's tap opens, as the items open it.
    void OpenAllianceResearchDetails(const std::shared_ptr<AllianceResearch>& research) override {
        detailsOpened.push_back(research);
    }
    // The quantity arrives unsigned and is stored signed, so that entries compare directly with
    // pairs of plain integers.
    void OpenResourcesWindow(std::int32_t resource, std::uint32_t quantity) override {
        opened.emplace_back(resource, static_cast<std::int32_t>(quantity));
    }
    // Returned as the alliance's stock of points. The points row compares once, when it is set, so
    // a test has to fill this in first.
    std::uint64_t loyalty = 0;
    std::vector<std::shared_ptr<AllianceResearch>> changed;
    std::vector<std::shared_ptr<AllianceResearch>> detailsOpened;
    std::vector<std::pair<std::int32_t, std::int32_t>> opened;
};

class DynamicValuesRowTest : public ::testing::Test {
  protected:
    // Everything a layout may call has to be in place before a test sets one: the ports, the term
    // lookup and the change callback. The row itself can be built earlier because its layout is
    // chosen later.
    DynamicValuesRowTest() {
        row = MakeRow();
        Ports::Provide<ItemsPort>(services);
        Ports::Provide<AlliancePort>(services);
        Ports::Provide<GameControllerPort>(services);
        // The marker in front of each key shows which parts of a text went through the lookup:
        // "T:Seconds" was looked up, "Barracks" was passed in as it is.
        texts::SetTermLookup([](std::string_view key, bool) { return "T:" + std::string(key); });
        // Counts how often a row reports that its requirement changed. The lambda holds the
        // fixture's address, so it has to be removed in the destructor.
        UIComponentDynamicValuesRow::RequirementsChanged = [this] { ++checks; };
        screens = SceneObject::Create("Screens")->AddComponent<ScreenManager>();
    }
    // The callback, the ports, the term lookup and the game data are reached statically and would
    // carry over into the next test. The ports also refer to a member of this fixture, so they are
    // withdrawn while that member still exists.
    ~DynamicValuesRowTest() override {
        UIComponentDynamicValuesRow::RequirementsChanged = nullptr;
        ScreenBuilders::Instance().Clear();
        Ports::Withdraw<ItemsPort>(services);
        Ports::Withdraw<AlliancePort>(services);
        Ports::Withdraw<GameControllerPort>(services);
        texts::SetTermLookup(nullptr);
        Game::Instance().ResetGameData();
    }
    // A row template with every part, built inactive so that its parts are wired before Awake.
    static UIComponentDynamicValuesRow* MakeRow() {
        SceneObject* object = SceneObject::Create("Row");
        object->SetActive(false);
        auto* r = object->AddComponent<UIComponentDynamicValuesRow>();
        // The second argument is a null pointer that carries nothing but the component type, from
        // which T is deduced. Each part gets its own child object, so a layout can hide one
        // without touching the others.
        const auto part = [object]<typename T>(const char* name, T*) {
            return SceneObject::Create(name, object)->AddComponent<T>();
        };
        r->_itemName = part("Name", static_cast<Text*>(nullptr));
        r->_normalText = part("Normal", static_cast<Text*>(nullptr));
        r->_greenText = part("Green", static_cast<Text*>(nullptr));
        // The arrow is held as a plain object and not as a component, which is why its active flag
        // is read without going through Object().
        r->_arrowIcon = SceneObject::Create("Arrow", object);
        r->_icon = part("Icon", static_cast<Image*>(nullptr));
        r->_statusIcon = part("Status", static_cast<Image*>(nullptr));
        r->_actionArea = part("Tap", static_cast<Button*>(nullptr));
        r->_itemRank = part("Rank", static_cast<Text*>(nullptr));
        r->_separator = part("Separator", static_cast<Image*>(nullptr));
        r->_button = part("Button", static_cast<Button*>(nullptr));
        r->_buttonText = part("ButtonText", static_cast<Text*>(nullptr));
        object->SetActive(true);
        return r;
    }
    // Advances in whole steps of one second, so that a row which refreshes every second gets its
    // turn in each step.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0);
    }
    // Puts a new stock of this type into the game state. A row that is already showing does not
    // change at this call; it picks up the amount when it next ticks.
    void Stock(std::int32_t type, std::int64_t amount) {
        Game::Instance().setResource(std::make_shared<Resource>(boost::json::parse(
            R"({"type": )" + std::to_string(type) + R"(, "amount": )" + std::to_string(amount) +
            R"(, "production": 0, "productionBonus": 0, "capacity": 100000, "capacityBonus": 0, "updated_at": "2024-06-01 10:00:00"})")));
    }

    // Declared first, so it exists before the constructor body creates scene objects and is
    // destroyed after the other members.
    Engine engine;
    FakeServices services;
    UIComponentDynamicValuesRow* row = nullptr;
    ScreenManager* screens = nullptr;
    int checks = 0;
    // A short name for the fake's list. It relies on services being declared above it.
    std::vector<std::pair<std::int32_t, std::int32_t>>& opened = services.opened;
};

// The value before is the total less the upgrade: 300 - 100 = 200, and 15 - 5 = 10%. An upgrade of
// 0 with a total of 300 shows "0" before. Without a total there is no value before, and the
// upgrade itself becomes the value after; when both are 0, both texts are empty.
TEST_F(DynamicValuesRowTest, AStatisticShowsItsValueBeforeAndAfter) {
    struct Case {
        float upgrade;
        std::uint32_t total;
        bool percentage, time;
        const char* before;
        const char* after;
    } cases[] = {
        {100, 300, false, false, "200", "300"}, {0, 300, false, false, "0", "300"},
        {5, 15, true, false, "10%", "15%"},     {0.5f, 0, false, false, "", "0.5"},
        {12, 0, false, false, "", "12"},        {0, 0, false, false, "", ""},
    };
    for (const auto& c : cases) {
        const UpgradeStatRowData data("", "x", c.upgrade, c.total, nullptr, c.percentage, c.time);
        EXPECT_EQ(UIComponentDynamicValuesRow::StatBefore(data), c.before) << c.upgrade << " " << c.total;
        EXPECT_EQ(UIComponentDynamicValuesRow::StatAfter(data), c.after) << c.upgrade << " " << c.total;
    }
    row->SetForUpgradeStat(UpgradeStatRowData("", "Capacity", 0.5f, 0, nullptr, false, false));
    EXPECT_EQ(row->_itemName->text, "Capacity");
    // An empty value before hides its text part altogether.
    EXPECT_FALSE(row->_normalText->Object().ActiveSelf());
    EXPECT_EQ(row->_greenText->text, "0.5");
}

TEST_F(DynamicValuesRowTest, AResourceRequirementFollowsTheStock) {
    Stock(1, 500);
    UpgradeRequirementRowData data;
    data.Text = "Stone";
    // Starts as true, so that the false expected below can only come from the row writing back
    // into this data. The row goes on updating it while it ticks, so the data has to live as long
    // as the row shows it.
    data.Status = true;
    data.ResourceRowData = ResourceRowData{1, 800};
    row->SetForUpgradeRequirement(UIUpgradeRequirementsHelper::RequirementRowType::Resource, data);
    EXPECT_EQ(row->_itemName->text, "<color=#CC0000>500</color> / 800");
    EXPECT_FALSE(data.Status);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(row->_statusIcon->spriteName, "x_dropshadow");
    row->_actionArea->Press();
    ASSERT_EQ(opened.size(), 1u);
    // The window is asked for the shortfall and not for the whole need: 800 - 500 = 300.
    EXPECT_EQ(opened[0], (std::pair<std::int32_t, std::int32_t>{1, 300}));

    Stock(1, 800);
    // Two seconds pass but the count of checks rises by just one, since the callback follows a
    // change of the status and not every refresh.
    Seconds(2);
    // A stock equal to the need is enough, so 800 of 800 turns from red to the dark colour.
    EXPECT_EQ(row->_itemName->text, "<color=#121212>800</color> / 800");
    EXPECT_TRUE(data.Status);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(row->_statusIcon->spriteName, "check_dropshadow");
    row->_actionArea->Press();
    // A short frame passes before the list is read, so a window opened with a delay would be
    // noticed too.
    engine.Step(0.02);
    EXPECT_EQ(opened.size(), 1u) << "nothing is missing: the tap does nothing";

    row->Object().SetActive(false);
    EXPECT_FALSE(row->IsTicking()) << "the ticker ends with the row";
}

TEST_F(DynamicValuesRowTest, ATimerRequirementCountsDownToFinished) {
    UpgradeRequirementRowData data;
    data.Text = "Barracks";
    // For a timer the second number is the time left in seconds, so this one ends after three
    // steps.
    data.ResourceRowData = ResourceRowData{0, 3};
    row->SetForUpgradeRequirement(UIUpgradeRequirementsHelper::RequirementRowType::TimerInProgress, data);
    EXPECT_TRUE(data.IgnoreStatus);
    // Index 0 holds the text right after the layout is set and index i the text after i seconds,
    // which makes index 3 the finished state.
    std::vector<std::string> shown{row->_itemName->text};
    for (int i = 0; i < 3; ++i) {
        Seconds(1);
        shown.push_back(row->_itemName->text);
    }
    EXPECT_NE(shown[0], shown[1]) << "counts down every second";
    // A result of 0 from rfind with position 0 means that the text starts with this prefix. What
    // follows the name is left open.
    EXPECT_EQ(shown[3].rfind("<color=#121212>Barracks ", 0), 0u) << shown[3];
    EXPECT_TRUE(data.Status);
    EXPECT_EQ(row->_statusIcon->spriteName, "check_dropshadow");
    // The ticker stops by itself once the timer has finished, although the row is still shown.
    EXPECT_FALSE(row->IsTicking());
}

// A building requirement (given no atlas) shows its picture in the building icon, from the city's
// building sprites; one with an atlas shows its own icon from that atlas.
TEST_F(DynamicValuesRowTest, ARequirementWithoutAtlasShowsItsBuildingIcon) {
    // MakeRow wires no building picture, so this test adds one to the finished row before it sets
    // a layout.
    Image* building = SceneObject::Create("Building", &row->Object())->AddComponent<Image>();
    row->_iconBuilding = Weak<Image>(building);
    // The row data takes the atlas by pointer, so the atlas is kept here for the length of the
    // test.
    const WidgetAtlas items{"GameItems", "game_items"};
    struct Case {
        UIUpgradeRequirementsHelper::RequirementRowType type;
        const WidgetAtlas* atlas;
        bool buildingShown;
        const char* atlasName;
    } cases[] = {
        {UIUpgradeRequirementsHelper::RequirementRowType::Building, nullptr, true, "CityMap Buildings"},
        {UIUpgradeRequirementsHelper::RequirementRowType::Item, &items, false, "GameItems"},
    };
    // Both cases run on the same row, so the second also proves that the building picture is
    // hidden again and the ordinary icon comes back.
    for (const auto& c : cases) {
        UpgradeRequirementRowData data;
        data.Text = "x";
        data.IconName = "farm_2";
        data.Atlas = c.atlas;
        data.Status = true;
        row->SetForUpgradeRequirement(c.type, data);
        EXPECT_EQ(building->Object().ActiveSelf(), c.buildingShown) << c.atlasName;
        EXPECT_EQ(row->_icon->Object().ActiveSelf(), !c.buildingShown) << c.atlasName;
        const Image* shown = c.buildingShown ? building : row->_icon.Get();
        EXPECT_EQ(shown->spriteName, "farm_2");
        EXPECT_EQ(shown->atlasName, c.atlasName);
    }
}

// Which parts a layout leaves shown: name, plain, arrow, green, icon, status mark, separator.
struct Shown {
    // The expected values and the snapshot taken from a row both fill these fields by position.
    // Their order has to agree in both places, as a mix-up between two bools would still compile.
    bool name, plain, arrow, green, icon, status, separator;
    bool operator==(const Shown&) const = default;
};

TEST_F(DynamicValuesRowTest, EachLayoutShowsItsPartsWithTheirTexts) {
    using Row = UIComponentDynamicValuesRow;
    // Each case names the layout for the failure message, applies it to a row of its own, and
    // lists the texts and the visible parts that must result. A null green text is left unchecked
    // just like a null plain one.
    struct Case {
        const char* layout;
        std::function<void(Row&)> set;
        const char* name;
        const char* plain;  // nullptr: not checked (hidden part keeps the template's text)
        const char* green;
        Shown shown;
    } cases[] = {
        {"bonus in percent",
         [](Row& r) { r.SetForBonus(12, 10, false); },
         "bonus12",
         nullptr,
         "+10%",
         {true, false, false, true, false, true, true}},
        {"rally preparation bonus in seconds",
         [](Row& r) { r.SetForBonus(60, 10, true); },
         "bonus60",
         nullptr,
         "+10 T:Seconds",
         {true, false, false, true, false, true, true}},
        {"scout report building",
         [](Row& r) { r.SetAsScoutReportBuildingsListing("Barracks", "7", false); },
         "Barracks",
         "7",
         nullptr,
         {true, true, false, false, false, false, true}},
        {"scout report last reinforcing player",
         [](Row& r) { r.SetAsScoutReportReinforcingPlayersListing("<color=red>Lee", true); },
         "<noparse><</noparse>color=red>Lee",
         nullptr,
         nullptr,
         {true, false, false, false, false, false, false}},
        {"donation contributor",
         [](Row& r) {
             // The name contains a "<", which has to come out wrapped in noparse so that it is
             // displayed and not taken as the start of a tag. The 1500 points get a thousands
             // separator and a colour.
             r.SetForReportAllianceResearchDonation(AllianceResearchDonationDetails{1500, "Grant<b>", 2},
                                                    false);
         },
         "Grant<noparse><</noparse>b>",
         "T:Points: <color=#3f9117>1,500</color>",
         nullptr,
         {true, true, false, false, false, false, true}},
        {"commander item upgrade",
         [](Row& r) { r.SetForCommanderItemUpgrade(5, 3, 4, false); },
         "bonus5",
         "+3%",
         "+4%",
         {true, true, true, true, true, true, true}},
        {"commander item at maximum level",
         [](Row& r) { r.SetForCommanderItemUpgrade(5, 3, 4, true); },
         "bonus5",
         "",
         "+4%",
         {true, true, true, true, true, true, true}},
        {"dark text and icon",
         [](Row& r) { r.SetForDarkTextAndIcon("Food", "1,000", "food_icon"); },
         "Food",
         "1,000",
         nullptr,
         {true, true, false, false, true, true, true}},
        {"skill points",
         [](Row& r) {
             // Below the maximum both values show with the arrow between them: 5% now and 7.5%
             // next.
             r.SetForSkillPoints({false, 5, 7.5f});
         },
         "T:Bonus:",
         "5%",
         "7.5%",
         {true, true, true, true, true, true, true}},
        {"maxed skill points",
         [](Row& r) {
             // At the maximum there is no next value, so the arrow and the green part are hidden
             // and the green text is emptied.
             r.SetForSkillPoints({true, 10, 0});
         },
         "T:Bonus:",
         "10%",
         "",
         {true, true, false, false, true, true, true}},
        {"user display without icon",
         [](Row& r) { r.SetForUserDisplay("Meade", "Visit", "", nullptr); },
         "Meade",
         nullptr,
         nullptr,
         {true, true, true, true, false, true, true}},
        {"wheel chances",
         [](Row& r) { r.SetForWheelEventChances("Gold", "12.5"); },
         "Gold",
         nullptr,
         "12.5%",
         {true, false, false, true, true, true, true}},
        {"rank privilege",
         [](Row& r) { r.SetForRankPrivileges("Invite", true, "adviser"); },
         "Invite",
         nullptr,
         nullptr,
         {true, false, false, false, true, true, true}},
        {"monster report last line",
         [](Row& r) { r.SetForMonsterReport("Power", "300", true); },
         "Power",
         "300",
         nullptr,
         {true, true, true, true, true, true, false}},
    };
    for (const auto& c : cases) {
        // Every case gets a new row, because parts that one layout hides or fills could otherwise
        // pass for the work of the next.
        Row& r = *MakeRow();
        c.set(r);
        EXPECT_EQ(r._itemName->text, c.name) << c.layout;
        // An empty string and a null differ here: "" demands an empty text, as for the commander
        // item at maximum level, while null skips the check.
        if (c.plain != nullptr) {
            EXPECT_EQ(r._normalText->text, c.plain) << c.layout;
        }
        if (c.green != nullptr) {
            EXPECT_EQ(r._greenText->text, c.green) << c.layout;
        }
        // The flags are those of the parts themselves and do not depend on whether a parent is
        // active.
        const Shown shown{r._itemName->Object().ActiveSelf(), r._normalText->Object().ActiveSelf(),
                          r._arrowIcon->ActiveSelf(),         r._greenText->Object().ActiveSelf(),
                          r._icon->Object().ActiveSelf(),     r._statusIcon->Object().ActiveSelf(),
                          r._separator->Object().ActiveSelf()};
        EXPECT_TRUE(shown == c.shown) << c.layout;
        // The rows made in this loop are not the fixture's own, so each is destroyed when its case
        // is done.
        Destroy(&r.Object());
    }
}

TEST_F(DynamicValuesRowTest, LayoutsPickTheirColours) {
    row->SetForBonus(3, 1, true);
    // Colours are compared exactly here, so the expected channels are written as n / 255.0f and
    // not as rounded decimals.
    EXPECT_EQ(row->_itemName->color, (Color{0xFE / 255.0f, 0xF5 / 255.0f, 0xCF / 255.0f, 1}));
    row->SetForRankPrivileges("Kick", false, "");
    // A privilege that is not granted gets the cross in red; the granted one further down gets the
    // check mark in green.
    EXPECT_EQ(row->_statusIcon->spriteName, "x_dropshadow");
    EXPECT_EQ(row->_statusIcon->color, (Color{0xC0 / 255.0f, 0, 0x21 / 255.0f, 1}));
    row->_icon->spriteName.clear();
    row->UpdateRankPrivileges(true);
    EXPECT_EQ(row->_statusIcon->spriteName, "x_dropshadow") << "no icon sprite: the mark keeps its looks";
    // The same call with the same argument now takes effect, so the icon's sprite name alone made
    // the difference.
    row->_icon->spriteName = "rank";
    row->UpdateRankPrivileges(true);
    EXPECT_EQ(row->_statusIcon->spriteName, "check_dropshadow");
    EXPECT_EQ(row->_statusIcon->color, (Color{0, 0xC0 / 255.0f, 0x0D / 255.0f, 1}));
}

TEST_F(DynamicValuesRowTest, AMissingAllianceResearchNamesItInRedAndTapsThroughToIt) {
    auto research = std::make_shared<AllianceResearch>(JsonNode(JsonObject{{"1", JsonObject{}}}), "13");
    // Replaces the fixture's lookup with one that returns a title containing a "<". Research 13
    // takes its title from this key, while other keys keep the marker.
    texts::SetTermLookup([](std::string_view key, bool) {
        return key == "AllianceResearchTroopLoadTitle" ? std::string("Drill<i>") : "T:" + std::string(key);
    });
    row->SetForAllianceResearchRequirements(research, "3");
    // The title is escaped before it is put inside the row's own colour tag, so that tag still
    // works and the one in the title is shown as text.
    EXPECT_EQ(row->_itemName->text,
              "<color=#CC0000>Drill<noparse><</noparse>i> T:AllianceResearchLevel 3</color>");
    row->_actionArea->Press();
    ASSERT_EQ(services.changed.size(), 1u);
    // Compares the pointers: the tap has to hand over the very research the row was given, not an
    // equal copy.
    EXPECT_EQ(services.changed[0], research);
}

// This row looks similar to the alliance research row but leads elsewhere: its tap opens the
// details of the research, and the other port call must stay unused.
TEST_F(DynamicValuesRowTest, AMissingAllianceExpertiseTapsThroughToItsResearchDetails) {
    auto research = std::make_shared<AllianceResearch>(JsonNode(JsonObject{{"1", JsonObject{}}}), "50");
    row->SetForAllianceExpertiseRequirements(research, "1");
    row->_actionArea->Press();
    ASSERT_EQ(services.detailsOpened.size(), 1u);
    EXPECT_EQ(services.detailsOpened[0], research);
    EXPECT_TRUE(services.changed.empty());
}

TEST_F(DynamicValuesRowTest, ExpertiseRequirementsCompareTheAllianceStockOnce) {
    // The alliance's stock is keyed by text, while the row data carries the same resource as the
    // number 4.
    Game::Instance().AllianceResearchCurrentResources["4"] = 500;
    UpgradeRequirementRowData data;
    data.Status = true;
    data.ResourceRowData = ResourceRowData{4, 800};
    row->SetForExpertiseResource(UIUpgradeRequirementsHelper::RequirementRowType::Resource, data);
    EXPECT_EQ(row->_itemName->text, "<color=#CC0000>500</color> / 800");
    // The status started as true, so the row has compared 500 with 800 and written the result back
    // while the layout was being set.
    EXPECT_FALSE(data.Status);
    EXPECT_EQ(row->_statusIcon->spriteName, "x_dropshadow");
    EXPECT_EQ(checks, 0) << "expertise rows do not run the upgrade window's check";
    // Without a ticker a later change of the alliance's stock does not reach the row until a
    // layout is set again.
    EXPECT_FALSE(row->IsTicking());

    // Points come through the alliance port and not from the resource stock: 900 covers the need
    // of 800, so the status becomes true.
    services.loyalty = 900;
    UpgradeRequirementRowData points;
    points.ResourceRowData = ResourceRowData{0, 800};
    // Set on the same row as before, so the cross and the red text of the first requirement have
    // to be replaced.
    row->SetForExpertiseAlliancePoints(UIUpgradeRequirementsHelper::RequirementRowType::Special, points);
    EXPECT_EQ(row->_itemName->text, "<color=#121212>900</color> / 800");
    EXPECT_TRUE(points.Status);
    EXPECT_EQ(row->_statusIcon->spriteName, "check_dropshadow");
}

}  // namespace
}  // namespace bluegray
