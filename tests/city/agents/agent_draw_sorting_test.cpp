/*
 * Checks where a walking figure is drawn relative to the nearest building, and two neighbours of
 * that sorting: the override button and the mask layers. The sorting tests place 2 x 2 footprints,
 * run frames until the shared list AgentDrawSorting::buildings is filled, then move the figure and
 * read its parent and sibling index. The list is static, so the base fixture resets it for each
 * test.
 */
#include "city/agents/agent_draw_sorting.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents_fixture.hpp"
#include "city/agents/override_button.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

// GameLoaded belongs to the process-wide Game object, so the destructor sets it back; otherwise it
// would still be true for tests that run afterwards.
class DrawSortingTest : public testing::AgentsTest {
  protected:
    DrawSortingTest() {
        Game::Instance().GameLoaded = true;
        urban_ = MakeRect("Urban Tiles", root_, {0, 0});
        rural_ = MakeRect("Rural Tiles", root_, {0, 0});
        agents_ = MakeRect("Agents", root_, {0, 0});
    }
    ~DrawSortingTest() override { Game::Instance().GameLoaded = false; }

    // A tile with a building picture and its 2 x 2 footprint around `at`.
    SceneObject* BuildingTile(int id, Vector2 at, SceneObject* group) {
        SceneObject* tile = Tile(id, at, {2, 2}, group);
        MakeRect("Building", tile, {0, 0});
        MakeRect("Label", tile, {0, 0});
        return tile;
    }
    RectTransform* Footprint(SceneObject* tile) {
        return tile->Find("Normal Corners")->GetComponent<RectTransform>();
    }
    AgentDrawSorting* Figure(Vector2 at) {
        SceneObject* figure = MakeRect("Figure", agents_, at, {0.1f, 0.1f});
        return figure->AddComponent<AgentDrawSorting>();
    }
    static void MoveTo(AgentDrawSorting* sorting, Vector2 at) {
        sorting->Object().GetComponent<RectTransform>()->SetPosition(Vector3{at.x, at.y, 0});
    }
    // Where the figure is drawn relative to the building picture of its tile.
    static std::string Side(const AgentDrawSorting* sorting) {
        // A null parent, or one without a "Building" child such as the agents' group, gives "no
        // tile". Otherwise a higher sibling index means drawn later, hence on top.
        SceneObject* tile = sorting->Object().Parent();
        const SceneObject* building = tile != nullptr ? tile->Find("Building") : nullptr;
        if (building == nullptr) return "no tile";
        return sorting->Object().SiblingIndex() > building->SiblingIndex() ? "front" : "behind";
    }

    SceneObject *urban_ = nullptr, *rural_ = nullptr, *agents_ = nullptr;
};

// The footprint spans -1 to 1 on both axes. Edges 0 and 3 give true, 1 and 2 give false, so the
// order of trying them matters at (2, -2), where edge 3 would give the opposite answer. For (0.5,
// 0.1) the right edge is 0.5 away and the top one 0.9, so the right edge decides.
TEST_F(DrawSortingTest, TheFirstEdgeCrossedDecidesFrontOrBehind) {
    RectTransform* footprint = Footprint(BuildingTile(3, {0, 0}, urban_));
    struct Case {
        Vector2 at;
        bool above;
        const char* why;
    };
    for (const Case& c : std::vector<Case>{
             {{-2, 0}, true, "left edge (0)"},
             {{0, 2}, false, "top edge (1)"},
             {{2, 0}, false, "right edge (2)"},
             {{0, -2}, true, "bottom edge (3)"},
             {{2, 2}, false, "through the top-right corner: edge 1 is tried before edge 2"},
             {{2, -2}, false, "through the bottom-right corner: edge 2 before edge 3"},
             {{-2, -2}, true, "through the bottom-left corner: edge 0"},
             {{0.5f, 0.1f}, false, "inside, nearest the right edge"},
             {{0.1f, -0.8f}, true, "inside, nearest the bottom edge"},
         }) {
        EXPECT_EQ(AgentDrawSorting::IsAbove(c.at, *footprint), c.above) << c.why;
    }
    EXPECT_EQ(AgentDrawSorting::ReturnIntersection(*footprint, {0.5f, 0.1f}), (Vector2{0.5f, 0.1f}));
    EXPECT_EQ(AgentDrawSorting::ReturnIntersection(*footprint, {-3, 0}), (Vector2{-1, 0}));
}

TEST_F(DrawSortingTest, TheFourNearestFootprintsInOrderWithTiesToTheEarlierOne) {
    // Footprints along x: edges at distance 1, 1 (a tie), 3, 5, 7 from the origin, then one containing it.
    SceneObject* tie1 = BuildingTile(1, {2, 0}, urban_);
    // Created second but farthest away, so a result in mere creation order would contain it.
    // Sorting by distance drops it: its edge is at 7, behind tile 5 at 5.
    SceneObject* far = BuildingTile(2, {8, 0}, urban_);
    SceneObject* tie2 = BuildingTile(3, {-2, 0}, urban_);
    SceneObject* mid = BuildingTile(4, {0, 4}, rural_);
    SceneObject* farther = BuildingTile(5, {0, -6}, rural_);
    AgentDrawSorting* sorting = Figure({0, 0});
    Steps(2);
    ASSERT_EQ(AgentDrawSorting::buildings.size(), 5u);
    const auto four = sorting->FindFourClosestBuildings(AgentDrawSorting::buildings, {0, 0});
    std::vector<RectTransform*> got;
    for (const auto& f : four) got.push_back(f.Get());
    EXPECT_EQ(got, (std::vector<RectTransform*>{Footprint(tie1), Footprint(tie2), Footprint(mid),
                                                Footprint(farther)}));
    (void)far;

    // This tile joins after the list was filled and no frame runs before the query, so the list is
    // extracted by hand. The point (0.2, 0.3) is 0.8 from tile 1 but inside tile 6.
    SceneObject* around = BuildingTile(6, {0, 0}, rural_);
    sorting->ExtractAllBuildings();
    EXPECT_EQ(sorting->FindClosestBuilding({0.2f, 0.3f}), Footprint(around))
        << "inside a footprint is distance 0";
}

TEST_F(DrawSortingTest, AFigureCrossingFootprintsMovesInFrontOfAndBehindTheirBuildings) {
    BuildingTile(1, {0, 0}, urban_);
    BuildingTile(2, {6, 0}, urban_);
    AgentDrawSorting* sorting = Figure({-3, 0});
    Steps(2);
    struct Leg {
        Vector2 to;
        int tile;
        const char* side;
    };
    // Tile 1 spans x from -1 to 1 and tile 2 from 5 to 7. At x = 4.5 the gaps are 3.5 and 0.5, so
    // the figure changes its parent there.
    for (const Leg& leg : std::vector<Leg>{{{-1.5f, 0}, 1, "front"},
                                           {{0, 1.5f}, 1, "behind"},
                                           {{0, -1.5f}, 1, "front"},
                                           {{1.6f, 0}, 1, "behind"},
                                           {{4.5f, 0}, 2, "front"},
                                           {{6, 1.2f}, 2, "behind"}}) {
        MoveTo(sorting, leg.to);
        Steps(1);
        EXPECT_EQ(sorting->Object().Parent(), city_.tiles[leg.tile]) << leg.to.x << ", " << leg.to.y;
        EXPECT_EQ(Side(sorting), leg.side) << leg.to.x << ", " << leg.to.y;
        // Tile 2 stands at x = 6, so a figure at 4.5 needs a local x of -1.5; carrying over its
        // old local value would make it jump.
        EXPECT_NEAR(Distance2D(PositionOf(*sorting), leg.to), 0, 1e-5f)
            << "re-parenting keeps the world position";
    }
    const std::size_t at = sorting->Object().SiblingIndex();
    Steps(3);
    EXPECT_EQ(sorting->Object().SiblingIndex(), at) << "a figure standing still is not sorted";
}

TEST_F(DrawSortingTest, ADestroyedTileLeavesOneUpdateUnsortedAndRebuildsTheList) {
    SceneObject* gone = BuildingTile(1, {0, 0}, urban_);
    SceneObject* kept = BuildingTile(2, {6, 0}, urban_);
    AgentDrawSorting* sorting = Figure({4, 0});
    Steps(2);
    ASSERT_EQ(AgentDrawSorting::buildings.size(), 2u);
    // The fake city holds raw pointers, so the tile leaves its map before the object is destroyed.
    city_.tiles.erase(1);
    Destroy(gone);
    Steps(1);
    MoveTo(sorting, {4.5f, 0});
    Steps(1);
    EXPECT_EQ(sorting->Object().Parent(), agents_) << "no footprint for that update";
    EXPECT_EQ(AgentDrawSorting::buildings.size(), 1u);
    // The figure has to move again, because one that stands still is not sorted even when the list
    // is complete.
    MoveTo(sorting, {4.4f, 0});
    Steps(1);
    EXPECT_EQ(sorting->Object().Parent(), kept);
}

TEST_F(DrawSortingTest, TheOverrideButtonLeavesTheMiddleGroundAndFollowsItsOwner) {
    SceneObject* middle = MakeRect("MG", root_, {0, 0});
    SceneObject* holder = MakeRect("Holder", middle, {0, 0});
    SceneObject* tap = MakeRect("Tap", holder, {0, 0}, {1, 1});
    tap->AddComponent<Image>();
    OverrideButton* button = tap->AddComponent<OverrideButton>();
    int presses = 0;
    button->SetPress([&] { ++presses; });
    button->SetPress([&] { presses += 10; });
    button->SetUpdate([](RectTransform& rect) { rect.SetPosition(Vector3{2, 3, 0}); });
    Steps(1);
    EXPECT_EQ(tap->Parent(), root_);
    EXPECT_EQ(tap->SiblingIndex(), root_->ChildCount() - 1);
    // The update callback puts the button at y = 3, and the expected 3.035 shows that an offset of
    // 0.035 is added after it.
    EXPECT_NEAR(tap->GetComponent<RectTransform>()->position().y, 3.035f, 1e-5f);
    button->Press();
    EXPECT_EQ(presses, 10) << "SetPress replaces the earlier action";
    EXPECT_EQ(button->FindInParent("Nowhere"), nullptr);
}

TEST_F(DrawSortingTest, MaskLayersShareOneMaterialPerLayerAndKind) {
    Image* figureImage = MakeRect("Figure", root_, {0, 0})->AddComponent<Image>();
    figureImage->material = "sprite";
    MaskLayer* figure = figureImage->Object().AddComponent<MaskLayer>();
    Image* maskImage = MakeRect("Mask", root_, {0, 0})->AddComponent<Image>();
    maskImage->material = "mask";
    MaskLayer* mask = maskImage->Object().AddComponent<MaskLayer>();
    // Both fields are set before the first frame, so the material and stencil value picked in that
    // frame already reflect them.
    mask->_isMask = true;
    mask->_layer = MaskLayer::BottomLayer;
    Steps(1);
    EXPECT_EQ(figureImage->materialFloats.at(MaskLayer::StencilRef), 2.0f);
    EXPECT_EQ(maskImage->material, "mask");
    EXPECT_EQ(maskImage->materialFloats.at(MaskLayer::StencilRef), 3.0f);
    // The masked material for stencil value 3 exists under the figure's material name, although
    // the figure itself uses 2.
    EXPECT_EQ(MaskLayer::MaskedLayers().at(3).name, "sprite");
    // Emptying the map makes a rewrite visible: had SetLayer applied the layer again, the stencil
    // value would be back.
    figureImage->materialFloats.clear();
    figure->SetLayer(MaskLayer::TopLayer);
    EXPECT_TRUE(figureImage->materialFloats.empty()) << "the current layer changes nothing";
}

}  // namespace
}  // namespace bluegray
