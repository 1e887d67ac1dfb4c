// The older building details window: the picture's suffix by level band and product, the header's
// level and buttons, the buttons of a running upgrade by time left, alliance and help, and the
// column headings laid side by side.
#include "city/ui/deprecated_ui_building_details.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "city/city_fixture.hpp"
#include "city/model/buildings.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"

namespace bluegray {
namespace {

// Checks three pieces of the building details UI: a static function that picks a sprite name, the
// window component, and the header that lays out column headings. The name lookup runs over a
// plain table of cases. The window tests share a fixture that builds the widget tree by hand,
// wires it into the window while the root is inactive, and puts the needed state into the global
// Game. A test then either activates the root or calls the window's methods directly, and reads
// the outcome back from the widgets.
TEST(DeprecatedBuildingDetailsTest, ThePictureOfEachLevelBand) {
    struct Case {
        const char* id;
        std::int32_t type;
        std::int32_t level;
        bool brvOrDsk;
        const char* sprite;  // nullptr: the picture stays as it was
    };
    // The farm rows sit on band edges: levels 19, 20 and 21 give suffixes 4, 5 and 6. At 21 the
    // flag makes no difference, but at 23 true stays at 6 while false moves on to 7. The castle
    // uses fort_small in place of its id. Walls at 25 get 7 where the castle gets 8, and at 26
    // they have a name only when the flag is true.
    const Case cases[] = {
        {"farm", BuildingsTypes::FARM, 1, true, "farm_1"},
        {"castle", BuildingsTypes::CASTLE, 7, true, "fort_small_2"},
        {"farm", BuildingsTypes::FARM, 14, true, "farm_3"},
        {"farm", BuildingsTypes::FARM, 19, false, "farm_4"},
        {"farm", BuildingsTypes::FARM, 20, false, "farm_5"},
        {"farm", BuildingsTypes::FARM, 21, true, "farm_6"},
        {"farm", BuildingsTypes::FARM, 21, false, "farm_6"},
        {"farm", BuildingsTypes::FARM, 23, true, "farm_6"},
        {"farm", BuildingsTypes::FARM, 23, false, "farm_7"},
        {"castle", BuildingsTypes::CASTLE, 25, false, "fort_small_8"},
        {"walls", BuildingsTypes::WALLS, 25, false, "walls_7"},
        {"walls", BuildingsTypes::WALLS, 26, false, nullptr},
        {"walls", BuildingsTypes::WALLS, 26, true, "walls_6"},
    };
    for (const Case& c : cases) {
        const auto sprite =
            DEPRECATED_UIBuildingDetails::BuildingSpriteName(c.id, c.type, c.level, c.brvOrDsk);
        // An empty optional means that no new picture applies, so this case checks for absence
        // instead of comparing text.
        if (c.sprite == nullptr) {
            EXPECT_FALSE(sprite.has_value()) << c.id << " " << c.level;
        } else {
            // A missing name becomes a dash, which matches no expected sprite, so the case fails
            // with its inputs printed instead of throwing from the optional.
            EXPECT_EQ(sprite.value_or("-"), c.sprite) << c.id << " " << c.level << " " << c.brvOrDsk;
        }
    }
}

// Builds a window with the widgets these tests touch, all under one root object. The constructor
// leaves the root inactive, and each test decides whether to activate it. The window reads global
// state, so a test has to place its building and set the active tile before it fills the window.
class DeprecatedBuildingDetailsWindowTest : public testing::CityTest {
  protected:
    DeprecatedBuildingDetailsWindowTest() {
        root = SceneObject::Create("Building Details");
        // Deactivated before the window is added, because activation is what fills the window and
        // its widget handles are still unset here.
        root->SetActive(false);
        window = root->AddComponent<DEPRECATED_UIBuildingDetails>();
        // Makes a child of the root that carries a sprite as well as the button, and returns a
        // weak handle, so the tree keeps ownership.
        const auto button = [this](const char* name) {
            SceneObject* object = SceneObject::Create(name, root);
            object->AddComponent<WidgetSprite>();
            return Weak<WidgetButton>(object->AddComponent<WidgetButton>());
        };
        window->header.upgradeButton = button("Upgrade");
        window->header.demolishButton = button("Demolish");
        window->header.requestHelpButton = button("Help");
        window->header.freeSpeedUpButton = button("Free");
        window->header.useSpeedUpButton = button("Speed Up");
        window->header.buildingLevel =
            Weak<WidgetLabel>(SceneObject::Create("Level", root)->AddComponent<WidgetLabel>());
        window->header.upgradeButtonLabel =
            Weak<WidgetLabel>(SceneObject::Create("Caption", root)->AddComponent<WidgetLabel>());
        window->header.buildingIcon =
            Weak<WidgetSprite>(SceneObject::Create("Icon", root)->AddComponent<WidgetSprite>());
        window->windowTitle =
            Weak<WidgetLabel>(SceneObject::Create("Title", root)->AddComponent<WidgetLabel>());
        // The tip label gets a parent of its own, so changing that parent's active state would
        // leave the other widgets alone.
        SceneObject* tipHolder = SceneObject::Create("Tip Holder", root);
        window->windowTip =
            Weak<WidgetLabel>(SceneObject::Create("Tip", tipHolder)->AddComponent<WidgetLabel>());
        window->timeDisplayHolder = Weak<SceneObject>(SceneObject::Create("Time", root));
        SceneObject* details = SceneObject::Create("Details", root);
        window->detailsHolder = Weak<SceneObject>(details);
        // The panel hangs under the details holder, yet its own active flag can be checked
        // separately from its parent's.
        window->contentType.goldMine = Weak<SceneObject>(SceneObject::Create("Gold Mine", details));
        // This is the second number of the level caption: a level 7 building reads "Level 7/25".
        Game::constructionMaxLevel = 25;
        auto user = std::make_shared<User>();
        Game::Instance().m_User = user;
    }
    // Destroying the root takes the whole tree with it, including the window. This body runs
    // before the members and the base class are torn down, so the test clock is still in place
    // while the widgets go away.
    ~DeprecatedBuildingDetailsWindowTest() override { DestroyImmediate(root); }

    // Puts a running upgrade for the tile into builder slot 1, replacing the timer a previous call
    // left there. The tile is narrowed to eight bits, so it has to lie between 0 and 255. Help
    // requested is stored as a count of 1 or 0.
    void Upgrading(std::int32_t tile, std::int32_t secondsLeft, bool helpRequested) {
        auto timer = std::make_shared<UpgradeBuildingTimer>(1);
        timer->m_TileId = static_cast<std::uint8_t>(tile);
        timer->TimeLeft(secondsLeft);
        timer->m_HelpsRequested = helpRequested ? 1 : 0;
        Game::Instance().m_buildingTimers[1] = timer;
    }
    // Lists the active buttons in the fixed order help, free, speedup, parted by single spaces;
    // help and speedup together would read "help speedup", and none gives an empty string. It
    // reads each button's own flag, so it also works while the root is inactive.
    std::string Buttons() const {
        std::string shown;
        for (const auto& [name, button] : {std::pair{"help", window->header.requestHelpButton},
                                           std::pair{"free", window->header.freeSpeedUpButton},
                                           std::pair{"speedup", window->header.useSpeedUpButton}}) {
            if (button->Object().ActiveSelf()) shown += std::string(shown.empty() ? "" : " ") + name;
        }
        return shown;
    }

    // Members are set up before the constructor body, so the tree is already built under this
    // clock, which is set 20,440 days past its epoch.
    ScopedTestClock clock{Clock::TimePoint(std::chrono::hours(24 * 365 * 56))};
    SceneObject* root = nullptr;
    // A plain pointer into the tree: the root owns the component, so it must not be used once the
    // root is destroyed.
    DEPRECATED_UIBuildingDetails* window = nullptr;
};

TEST_F(DeprecatedBuildingDetailsWindowTest, ShowingTheWindowFillsItForTheActiveTile) {
    Place(BuildingsTypes::GOLD_MINE, 30, 7);
    // Has to be set before the activation below, which takes the tile to show from here.
    GameManager::activeTileId = 30;
    root->SetActive(true);
    EXPECT_EQ(window->currentTileId, 30);
    EXPECT_EQ(window->selectedBuildingType, BuildingsTypes::GOLD_MINE);
    EXPECT_EQ(window->header.buildingLevel->text, "Level 7/25");
    EXPECT_EQ(window->header.upgradeButtonLabel->text, "Upgrade");
    EXPECT_TRUE(window->header.upgradeButton->isEnabled);
    // The prefix comes from the same id table the game uses, and level 7 falls into the band with
    // suffix 2.
    EXPECT_EQ(window->header.buildingIcon->spriteName,
              std::string(BuildingsTypes::stringId()[BuildingsTypes::GOLD_MINE]) + "_2");
    EXPECT_TRUE(window->contentType.goldMine->ActiveSelf()) << "the gold mine's panel";
    EXPECT_EQ(Buttons(), "") << "no upgrade runs";

    // Hiding empties the entries and hides the panels.
    window->entries["gold"] = 5;
    // Deactivating the root is enough to trigger the clean-up; no method of the window is called.
    root->SetActive(false);
    EXPECT_TRUE(window->entries.empty());
    EXPECT_FALSE(window->contentType.goldMine->ActiveSelf());
}

// Exactly one button shows in each case. Up to and including 300 seconds it is the free one, with
// or without an alliance. From 301 it is help for an alliance member who has not asked yet, and
// speedup for a member who has asked or a player without an alliance.
TEST_F(DeprecatedBuildingDetailsWindowTest, TheButtonsOfARunningUpgradeByTimeLeft) {
    Place(BuildingsTypes::FARM, 26, 3);
    GameManager::activeTileId = 26;
    struct Case {
        std::int32_t secondsLeft;
        bool inAlliance;
        bool helpRequested;
        const char* buttons;
    };
    for (const Case& c :
         {Case{299, true, false, "free"}, Case{300, false, false, "free"}, Case{301, true, false, "help"},
          Case{301, true, true, "speedup"}, Case{301, false, false, "speedup"}}) {
        Upgrading(26, c.secondsLeft, c.helpRequested);
        // Zero stands for no alliance; the 7 is just some id other than zero.
        Game::Instance().m_User->AllianceId = c.inAlliance ? 7 : 0;
        // The root is still inactive in this test, so nothing fills the window by itself and both
        // methods are called by hand, in this order. Each round reuses the same window, so a
        // button left over from the previous case would show up in the result.
        window->ShowDetails();
        window->CheckBuildingState();
        EXPECT_EQ(Buttons(), c.buttons) << c.secondsLeft << " " << c.inAlliance << " " << c.helpRequested;
        EXPECT_TRUE(window->timeDisplayHolder->ActiveSelf());
    }
}

TEST(DeprecatedDetailsHeaderTest, ColumnsSideBySideOverTheWidth) {
    // This test has no fixture, so it brings its own engine, declared first so that it outlives
    // the objects made below.
    Engine engine;
    SceneObject* root = SceneObject::Create("Header");
    auto* header = root->AddComponent<DEPRECATED_UIDetailsHeader>();
    SceneObject* single = SceneObject::Create("Single", root);
    SceneObject* multiple = SceneObject::Create("Multiple", root);
    header->singleHeadingsParent = Weak<SceneObject>(single);
    header->multipleHeadingsParent = Weak<SceneObject>(multiple);
    header->singleColumHeader =
        Weak<WidgetLabel>(SceneObject::Create("Heading", single)->AddComponent<WidgetLabel>());
    // One label more than the longest list passed below, so there is a spare column that must end
    // up hidden.
    for (int i = 0; i < 4; ++i) {
        header->columnHeadings.emplace_back(
            SceneObject::Create("Column", multiple)->AddComponent<WidgetLabel>());
    }

    // A list with one entry still uses the multiple layout; only the overload taking a plain
    // string switches to the single heading. The lone column spans the full width and is aligned
    // left, while three columns are centred.
    header->Init(std::vector<std::string>{"Level"});
    EXPECT_FALSE(single->ActiveSelf());
    EXPECT_TRUE(multiple->ActiveSelf());
    EXPECT_FLOAT_EQ(header->columnHeadings[0]->leftAnchor.relative, 0);
    EXPECT_FLOAT_EQ(header->columnHeadings[0]->rightAnchor.relative, 1);
    EXPECT_EQ(header->firstColumnAlignment, DEPRECATED_UIDetailsHeader::TextAlignment::Left);
    EXPECT_FALSE(header->columnHeadings[1]->Object().ActiveSelf());

    header->Init(std::vector<std::string>{"Level", "Gold", "Time"});
    EXPECT_EQ(header->firstColumnAlignment, DEPRECATED_UIDetailsHeader::TextAlignment::Center);
    // Column j runs from j/3 to (j+1)/3 of the width, so the middle one spans about 0.333 to 0.667
    // and each right edge meets the next left edge. The zero absolute offset keeps the columns
    // from being shifted off those fractions.
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(header->columnHeadings[static_cast<std::size_t>(j)]->text,
                  (std::vector<std::string>{"Level", "Gold", "Time"})[static_cast<std::size_t>(j)]);
        EXPECT_FLOAT_EQ(header->columnHeadings[static_cast<std::size_t>(j)]->leftAnchor.relative, j / 3.0f);
        EXPECT_FLOAT_EQ(header->columnHeadings[static_cast<std::size_t>(j)]->rightAnchor.relative,
                        (j + 1) / 3.0f);
        EXPECT_EQ(header->columnHeadings[static_cast<std::size_t>(j)]->leftAnchor.absolute, 0);
    }
    EXPECT_FALSE(header->columnHeadings[3]->Object().ActiveSelf());

    // Runs on the header that has just shown three columns, so it also checks that the multiple
    // layout is switched off again.
    header->Init(std::string("Rewards"));
    EXPECT_TRUE(single->ActiveSelf());
    EXPECT_FALSE(multiple->ActiveSelf());
    EXPECT_EQ(header->singleColumHeader->text, "Rewards");
    DestroyImmediate(root);
}

}  // namespace
}  // namespace bluegray
