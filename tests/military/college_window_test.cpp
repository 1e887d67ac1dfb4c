// The university's research tree as the building window opens it: the nodes' marks for a fixture
// table of researches (locked, in progress, new, maximum), the seen list a click fills, where a
// click leads, and the tabs.
#include <gtest/gtest.h>

#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "military/research/research_table.hpp"
#include "military/troop_windows_fixture.hpp"
#include "military/ui/ui_tree_item_listing.hpp"
#include "military/ui/ui_window_college.hpp"
#include "model/state/alliance_research_records.hpp"
#include "model/state/game.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::military::testing {
namespace {

using Type = ResearchTypes::Type;
using Category = ResearchTypes::Category;

class CollegeWindowTest : public TroopWindowsTest {
  protected:
    // Builds a player whose six researches each show a different reason for a node's marks. The
    // levels owned, the university and the requirement table only make sense together: changing
    // one of them can move a node to another case.
    CollegeWindowTest() {
        // The data folder is switched before the settings are reset, so that the new instance
        // works in the empty temporary folder and the seen list and last tab start blank.
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        // 1: free at level 1; 2: needs 1 at level 2; 4: needs a level-5 university; 5: more food
        // than the player has; 3 is at its maximum.
        ResearchTable::Publish(std::make_shared<ResearchRequirementsData>(Json(R"({
            "1": {"1": {"requirements": {}}},
            "2": {"1": {"requirements": {"researches": {"1": 2}}}},
            "3": {"1": {"requirements": {}}},
            "4": {"1": {"requirements": {"buildings": {"11": 5}}}},
            "5": {"1": {"requirements": {"resources": {"food": 5000000}}}},
            "6": {"1": {"requirements": {}}}})")));
        Game& game = Game::Instance();
        // Gives all six level 0 of 5 first; the two lines after it then replace research 1 with 1
        // of 10 and research 3 with 5 of 5.
        for (std::size_t t = 1; t <= 6; ++t) game.m_Researches[t] = std::make_shared<Research>(0, 5);
        game.m_Researches[1] = std::make_shared<Research>(1, 10);
        game.m_Researches[3] = std::make_shared<Research>(5, 5);
        game.m_BuildingsMaxLevel[11] = 3;
        // Tile 7, building type 11, level 3: the university, two levels short of what research 4
        // asks for.
        PlaceBuilding(7, 11, 3);
    }
    // The body runs before the members are destroyed, so the settings are reset and the data
    // folder let go while the temporary directory still exists.
    ~CollegeWindowTest() override {
        ResearchTable::Publish(nullptr);
        Game::Instance().ResearchTimers.clear();
        Settings::ResetInstance();
        SetDataFolder({});
    }

    UIWindowCollege* OpenCollege() { return Open<UIWindowCollege>(UIWindowCollege::kScreenName); }
    // Looks a node up by category and name under the scroll content, and gives null when the tree
    // or the node is absent. Looking up by path on each use also works after the tree has been
    // rebuilt.
    UITreeItemListing* Node(UIWindowCollege& window, const std::string& path) {
        SceneObject* found = window._scrollRect->content->Object().Find(path);
        return found != nullptr ? found->GetComponent<UITreeItemListing>() : nullptr;
    }
    // A mark that is gone counts as not shown, the same as one that is switched off.
    static bool Shown(const Weak<SceneObject>& mark) { return mark.Get() != nullptr && mark->ActiveSelf(); }
    // Reads the first piece under the first connector as a sample for the whole set; a node
    // without a connectors root counts as unlit.
    static bool Lit(const UITreeItemListing& node) {
        SceneObject* root = node._connectorsRoot.Get();
        return root != nullptr && root->Children().front()->Children().front()->ActiveSelf();
    }

    bluegray::testing::TempDir dir;
};

TEST_F(CollegeWindowTest, TheNodesShowTheMarksOfThePlayersResearches) {
    UIWindowCollege* window = OpenCollege();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GameManager::activeTileId, 7) << "the university's tile";
    struct Case {
        const char* name;
        bool locked, isNew, inProgress;
        const char* progress;
    };
    // An unmet research locks a node: StoneProduction needs research 1 at level 2 and the player
    // has level 1. An unmet building level or resource does not lock it but withholds the new
    // mark, as on IronProduction and TroopLoad. A finished research has no mark either.
    const Case cases[] = {
        {"Economy_Construction", false, true, false, "1/10"},
        {"Economy_StoneProduction", true, false, false, "0/5"},
        {"Economy_FoodProduction", false, false, false, "5/5"},
        {"Economy_IronProduction", false, false, false, "0/5"},
        {"Economy_TroopLoad", false, false, false, "0/5"},
        {"Economy_WoodProduction", false, true, false, "0/5"},
    };
    for (const Case& c : cases) {
        UITreeItemListing* node = Node(*window, std::string("Economy/") + c.name);
        ASSERT_NE(node, nullptr) << c.name;
        EXPECT_EQ(Shown(node->_statusLocked), c.locked) << c.name;
        EXPECT_EQ(Shown(node->_statusNew), c.isNew) << c.name;
        EXPECT_EQ(Shown(node->_statusInProgress), c.inProgress) << c.name;
        EXPECT_EQ(node->_progressText->text, c.progress) << c.name;
    }
    // One level of ten fills a tenth of the bar.
    EXPECT_FLOAT_EQ(Node(*window, "Economy/Economy_Construction")->_slider->fillAmount, 0.1f);
    EXPECT_FALSE(Lit(*Node(*window, "Economy/Economy_StoneProduction")))
        << "a locked node dims its connectors";
    EXPECT_TRUE(Lit(*Node(*window, "Economy/Economy_Construction")));

    // Research 6 starts: its node shows it, and with no idle queue nothing is new.
    auto timer = std::make_shared<ResearchTimer>(600, 600);
    timer->TypeId = 6;
    Game::Instance().ResearchTimers[1] = timer;
    // Writing to the timer map notifies nobody; this event is what makes the open tree refresh its
    // marks.
    GameManager::UpdateResearchTree.Invoke();
    EXPECT_TRUE(Shown(Node(*window, "Economy/Economy_WoodProduction")->_statusInProgress));
    // Research 1 still meets its requirements. It loses the mark because a new research could not
    // be started while the queue is taken.
    EXPECT_FALSE(Shown(Node(*window, "Economy/Economy_Construction")->_statusNew));
    EXPECT_FALSE(Shown(Node(*window, "Economy/Economy_WoodProduction")->_statusNew));
}

TEST_F(CollegeWindowTest, AClickMarksTheResearchSeenAndOpensTheRequirementWindow) {
    UIWindowCollege* window = OpenCollege();
    ASSERT_NE(window, nullptr);
    UITreeItemListing* node = Node(*window, "Economy/Economy_Construction");
    node->Button()->Press();
    EXPECT_FALSE(Shown(node->_statusNew));
    // The click stores the research's number, which is what keeps the mark away when the tree is
    // built again.
    EXPECT_TRUE(Utils::PrefsIntArrayHasValue(Constants::RESEARCH_NEW_SEEN_ARRAY, 1));
    EXPECT_EQ(city.calls.back(), "requirements 1");
    Steps(3);
    ASSERT_NE(Screens()->Current.Get(), nullptr);
    EXPECT_EQ(Screens()->Current->Object().Name(), "Upgrade Requirements");

    window->Set();  // a fresh tree: the seen research stays without its mark
    EXPECT_FALSE(Shown(Node(*window, "Economy/Economy_Construction")->_statusNew));
    // Research 6 was not clicked, so it keeps its mark: the seen list works per research, not for
    // the tab as a whole.
    EXPECT_TRUE(Shown(Node(*window, "Economy/Economy_WoodProduction")->_statusNew));
}

TEST_F(CollegeWindowTest, ALockedNodeStillOpensItsRequirementsAndAFinishedOneItsStatistics) {
    UIWindowCollege* window = OpenCollege();
    ASSERT_NE(window, nullptr);
    // The lock changes how the node looks and not whether it can be pressed; the requirements are
    // where the player learns what is lacking.
    Node(*window, "Economy/Economy_StoneProduction")->Button()->Press();
    EXPECT_EQ(city.calls.back(), "requirements 2");
    Steps(3);
    // At 5 of 5 there is no next level to ask requirements for, so the same press leads to the
    // statistics.
    Node(*window, "Economy/Economy_FoodProduction")->Button()->Press();
    EXPECT_EQ(city.calls.back(), "stats 3");
    Steps(3);
    EXPECT_EQ(Screens()->Current->Object().Name(), "Modal - Stats");
}

TEST_F(CollegeWindowTest, TabsRebuildTheTreeAndTheLastTabComesBack) {
    UIWindowCollege* window = OpenCollege();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ViewType(), Category::Economy);
    window->SetTab(Category::Military, true);
    SceneObject* tree = window->_scrollRect->content->Object().Find("Military");
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->GetComponent<UIResearchCategory>(), nullptr);
    EXPECT_EQ(tree->GetComponent<UIResearchCategory>()->category, Category::Military);
    EXPECT_TRUE(window->_militaryTab->isOn());
    EXPECT_FALSE(window->_economyTab->isOn());
    EXPECT_NE(Node(*window, "Military/Military_Scout"), nullptr);
    EXPECT_NE(Node(*window, "Military/Military_SiegeTier5"), nullptr) << "the second range of military types";

    // The same object must come back, not merely one of the same name: the pointer comparison
    // would fail if the tree had been rebuilt.
    window->SetTab(Category::Military, true);
    EXPECT_EQ(window->_scrollRect->content->Object().Find("Military"), tree)
        << "a guide to the shown tab changes nothing";
    // Without the guide flag, setting the shown tab again goes through. The step after it gives
    // the old tree time to go before the children are counted.
    window->SetTab(Category::Military, false);
    Steps(1);
    EXPECT_NE(window->_scrollRect->content->Object().Find("Military"), nullptr);
    EXPECT_EQ(window->_scrollRect->content->Object().Children().size(), 1u) << "one tree at a time";

    window->_suppliesTab->SetIsOn(true);  // the player's tap
    EXPECT_EQ(window->ViewType(), Category::Supply);
    EXPECT_NE(window->_scrollRect->content->Object().Find("Supply"), nullptr);
    // The tapped tab's graphic gives way under the finger and comes back.
    SceneObject* mark = window->_suppliesTab->graphic.Get();
    ASSERT_NE(mark, nullptr);
    Steps(3, 0.02);  // 0.06 s: on the way down
    EXPECT_LT(mark->GetComponent<RectTransform>()->localScale.x, 0.99f);
    // Another 0.3 s, enough for the graphic to return to its full size.
    Steps(15, 0.02);
    EXPECT_NEAR(mark->GetComponent<RectTransform>()->localScale.x, 1.0f, 1e-4);

    Screens()->HideAll();
    Steps(3);
    // Hiding the window drops the tree, so the next showing has to build one from the remembered
    // category.
    EXPECT_TRUE(window->_scrollRect->content->Object().Children().empty());
    Screens()->Show(UIWindowCollege::kScreenName);
    Steps(3);
    EXPECT_EQ(window->ViewType(), Category::Supply) << "the tab last seen";
}

TEST_F(CollegeWindowTest, AReportNodeTakesSomeIconsFromTheGameItemsAtlas) {
    UIWindowCollege* window = OpenCollege();
    ASSERT_NE(window, nullptr);
    UITreeItemListing* node = Node(*window, "Economy/Economy_Construction");
    node->SetReportDisplay("Hospital", "hospitalCapacityBuff", 2, 0);
    EXPECT_EQ(node->_icon->atlasName, "GameItems");
    EXPECT_EQ(node->_title->text, "Hospital");
    // The numbers are written as given, even with a maximum of 0.
    EXPECT_EQ(node->_progressText->text, "2/0");
    EXPECT_FALSE(Shown(node->_connectorsRoot));
    // The same node is reused, which shows that the atlas is chosen anew on each call and does not
    // stick to the previous one.
    node->SetReportDisplay("March", "research_march_speed", 1, 4);
    EXPECT_EQ(node->_icon->atlasName, "ResearchAtlas");
}

// With no commander selected there is no skill to show: the row keeps what it showed.
TEST_F(CollegeWindowTest, ACommanderSkillRowWithNoCommanderSelectedIsLeftAsItWas) {
    UIWindowCollege* window = OpenCollege();
    ASSERT_NE(window, nullptr);
    UITreeItemListing* node = Node(*window, "Economy/Economy_Construction");
    ASSERT_NE(node, nullptr);
    // Gives the row known contents first, so that the checks below can tell "left alone" from
    // "cleared".
    node->SetReportDisplay("Hospital", "hospitalCapacityBuff", 2, 3);
    node->HeroSkillType = 4;
    node->SetAsCommanderSkillPointItem(false, 0);
    EXPECT_EQ(node->_title->text, "Hospital");
    EXPECT_EQ(node->_progressText->text, "2/3");
    EXPECT_EQ(node->_icon->spriteName, "hospitalCapacityBuff");
    EXPECT_FALSE(Shown(node->_statusLocked));
}

// An alliance research's node is lit while the prerequisites of its last level done (the first
// level's while none is) have reached their levels.
TEST_F(CollegeWindowTest, AnAllianceResearchNeedsThePrerequisitesOfItsLastLevelDone) {
    Game& game = Game::Instance();
    auto load = std::make_shared<AllianceResearch>();
    // The map shares ownership of this object, so the levels set through load in the loop are the
    // ones the check reads.
    game.AllianceResearchDefinitions[13] = load;
    AllianceResearch rally;
    rally.Config.Levels.resize(2);
    // Index 0 holds the prerequisites of level 1 and index 1 those of level 2; here they ask for
    // research 13 at level 1 and at level 2.
    rally.Config.Levels[0].PrerequisitesRequirements = {{13, 1}};
    rally.Config.Levels[1].PrerequisitesRequirements = {{13, 2}};
    struct Case {
        std::int32_t rallyLevel, loadLevel;
        bool met;
    };
    // At rally 0 and 1 the first entry applies, so load level 1 is enough; at rally 2 the second
    // applies and level 1 falls short. Rally 5 lies beyond the two configured levels, which leaves
    // nothing to demand, so even load level 0 passes.
    for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{1, 1, true}, Case{2, 1, false},
                          Case{2, 2, true}, Case{5, 0, true}}) {
        rally.Player.CurrentLevel = c.rallyLevel;
        load->Player.CurrentLevel = c.loadLevel;
        EXPECT_EQ(UITreeItemListing::AreAllianceResearchReqMet(rally), c.met)
            << "rally at " << c.rallyLevel << ", troop load at " << c.loadLevel;
    }
    // A prerequisite the definitions lack counts as level 0.
    game.AllianceResearchDefinitions.erase(13);
    // Back to the first entry, which asks for level 1: a missing definition read as level 0 cannot
    // meet it.
    rally.Player.CurrentLevel = 0;
    EXPECT_FALSE(UITreeItemListing::AreAllianceResearchReqMet(rally));
}

}  // namespace
}  // namespace bluegray::military::testing
