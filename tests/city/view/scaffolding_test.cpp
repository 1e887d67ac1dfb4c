/*
 * Plays scaffoldings on fake tiles step by step and checks their picture sequence, draw order,
 * callbacks and removal. The fixture fills an atlas with front and back pictures, gives the
 * manager two scaffolding types of three phases and steps the engine until the frames are loaded.
 * A test then places a scaffolding with a predicate that tells whether building goes on and, where
 * needed, a completion callback. Record samples the front image after each step, and Dedup folds
 * repeats so that a comparison does not depend on how many steps a picture lasts.
 */
#include "city/view/scaffolding.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/engine/resources_helper.hpp"
#include "platform/assets/assets.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

// Stands in for a city tile. The animation flag shows whether the building's own animation is
// visible.
struct FakeTile : ScaffoldingTile {
    SceneObject* object = nullptr;
    SceneObject* building = nullptr;
    TileKind kind = TileKind::Urban;
    bool castle = false;
    bool animation = true;
    // Counts the calls that bring the building animation back, so that a second, superfluous one
    // would be noticed.
    int shows = 0;

    TileKind GetTileKind() const override { return kind; }
    bool HasCastle() const override { return castle; }
    SceneObject& TileObject() override { return *object; }
    SceneObject* BuildingImage() override { return building; }
    bool HasBuildingAnimation() const override { return animation; }
    void HideBuildingSpriteAnimation() override { animation = false; }
    void ShowBuildingSpriteAnimation() override {
        animation = true;
        ++shows;
    }
};

// The end frame belongs to the phase: 10 to 12 is three pictures. At 10 frames a second one
// picture lasts 0.1 s, which is two of the default 0.05 s steps.
ScaffoldingAnimationData Phase(ScaffoldingAnimationType type, int start, int end) {
    ScaffoldingAnimationData phase;
    phase._animationType = type;
    phase._startFrame = start;
    phase._endFrame = end;
    phase._fps = 10;
    return phase;
}

class ScaffoldingTest : public ::testing::Test {
  protected:
    ScaffoldingTest() {
        std::vector<std::string> names;
        for (const char* stem : {"urban", "fort"}) {
            // Eight numbers per stem cover the three phases set up below: 3 for deploy, 3 for
            // build and 2 for unpack.
            for (int n = 0; n < 8; ++n) {
                char digits[8];
                // Four digits and the terminating zero fit the eight-byte buffer.
                std::snprintf(digits, sizeof digits, "%04d", n);
                names.push_back(std::string(stem) + "-front" + digits);
                names.push_back(std::string(stem) + "-back" + digits);
            }
        }
        resources_ = SceneObject::Create("Resources")->AddComponent<ResourcesHelper>();
        resources_->CityMapBuildingAnimations.UpdateAtlas(
            std::make_shared<SpriteAtlas>("CityMap Building Animations", names));
        manager_ = SceneObject::Create("Scaffolding Manager")->AddComponent<ScaffoldingManager>();
        for (auto [type, stem] :
             {std::pair{ScaffoldingType::Urban, "urban"}, std::pair{ScaffoldingType::Fort, "fort"}}) {
            ScaffoldingData data;
            data._scaffoldingType = type;
            data._assetName = stem;
            data._size = {40, 30};
            data._position = {1, 2};
            // Deploy 0..2, build 10..12 and unpack 20..21: images 0000-0002, 0003-0005, 0006-0007.
            data._animationData = {Phase(ScaffoldingAnimationType::Deploy, 0, 2),
                                   Phase(ScaffoldingAnimationType::Build, 10, 12),
                                   Phase(ScaffoldingAnimationType::Unpack, 20, 21)};
            manager_->_scaffoldingData.push_back(data);
        }
        Steps(3);  // the manager waits for the atlas, then one frame
        city_ = SceneObject::Create("City");
        city_->AddComponent<RectTransform>();
    }

    // A tile starts with three children in a fixed order: ground at 0, building icon at 1, label
    // at 2. The draw order and clearing tests depend on this order and count.
    FakeTile* MakeTile(const std::string& name) {
        auto tile = std::make_unique<FakeTile>();
        tile->object = SceneObject::Create(name, city_);
        tile->object->AddComponent<RectTransform>();
        SceneObject::Create("Ground", tile->object);
        tile->building = SceneObject::Create("Building Icon", tile->object);
        SceneObject::Create("Label", tile->object);
        // The vector holds pointers, so the returned FakeTile* stays valid when more tiles are
        // added and the vector reallocates.
        tiles_.push_back(std::move(tile));
        return tiles_.back().get();
    }
    void Steps(int frames, double dt = 0.05) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }
    // The front picture shown in each frame, with "-" while hidden and "freed" once it is gone.
    std::vector<std::string> Record(Scaffolding* scaffolding, int frames) {
        std::vector<std::string> shown;
        // A scaffolding is destroyed when its unpack ends, in the middle of a recording. Weak
        // handles make that visible, where a raw pointer would dangle.
        const Weak<Scaffolding> watched(scaffolding);
        const Weak<Image> front(scaffolding->_frontImage);
        for (int i = 0; i < frames; ++i) {
            Steps(1);
            // This check has to come before the image is touched, because the image goes away with
            // its scaffolding.
            if (watched.Get() == nullptr) {
                shown.push_back("freed");
                break;
            }
            const Image* image = front.Get();
            shown.push_back(image->Object().ActiveSelf() ? image->spriteName : "-");
        }
        return shown;
    }
    static std::vector<std::string> Dedup(const std::vector<std::string>& frames) {
        std::vector<std::string> out;
        for (const std::string& f : frames) {
            // Only neighbouring repeats are folded. A second build cycle 0003, 0004, 0005 after
            // the first stays in the list, so cycles can be counted.
            if (out.empty() || out.back() != f) out.push_back(f);
        }
        return out;
    }

    Engine engine_;
    ResourcesHelper* resources_ = nullptr;
    ScaffoldingManager* manager_ = nullptr;
    SceneObject* city_ = nullptr;
    std::vector<std::unique_ptr<FakeTile>> tiles_;
};

TEST_F(ScaffoldingTest, FramesAreNumberedAcrossPhasesAndEveryPhaseShowsAllItsImages) {
    ASSERT_TRUE(manager_->FramesLoaded());
    // The build phase has frames 10 to 12 but uses images 0003 to 0005: images are numbered on
    // from the three of the deploy, regardless of the phase's start frame.
    const ScaffoldingAnimationData* build =
        manager_->GetScaffoldingAnimationData(ScaffoldingType::Urban, ScaffoldingAnimationType::Build);
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->ImageCount(), 3);
    EXPECT_EQ(build->FrontSprites(),
              (std::vector<std::string>{"urban-front0003", "urban-front0004", "urban-front0005"}));
    EXPECT_EQ(build->BackSprites().back(), "urban-back0005");

    FakeTile* tile = MakeTile("Tile 7");
    // The predicate counts its own calls. The first gives 1 < 2 and asks for another build cycle,
    // the second gives 2 < 2, which is false, and leads to the unpack. That makes two build cycles
    // in the expected list.
    int cycles = 0;
    Scaffolding* scaffolding = manager_->SetScaffolding(
        *tile, [&] { return ++cycles < 2; }, nullptr, false);
    ASSERT_NE(scaffolding, nullptr);
    EXPECT_FALSE(tile->animation) << "the building animation is hidden under the scaffolding";
    // The run shows 3 + 3 + 3 + 2 = 11 pictures of two steps each, about 22 steps. The 80 are an
    // upper limit, as Record stops once the scaffolding is gone.
    const auto shown = Dedup(Record(scaffolding, 80));
    EXPECT_EQ(shown, (std::vector<std::string>{"urban-front0000", "urban-front0001", "urban-front0002",
                                               "urban-front0003", "urban-front0004", "urban-front0005",
                                               "urban-front0003", "urban-front0004", "urban-front0005",
                                               "urban-front0006", "urban-front0007", "freed"}));
    EXPECT_EQ(tile->shows, 1) << "the building animation comes back after the unpack";
    // A finished scaffolding also leaves the manager's list, without a call to ClearScaffoldings.
    EXPECT_TRUE(manager_->Scaffoldings().empty());
}

TEST_F(ScaffoldingTest, ATimerEndingDuringDeployStillGivesOneBuildCycle) {
    FakeTile* tile = MakeTile("Tile 3");
    int completions = 0;
    // The predicate is false from the start, as for a timer that has already run out. The build
    // phase must still play once before the unpack.
    Scaffolding* scaffolding = manager_->SetScaffolding(
        *tile, [] { return false; }, [&] { ++completions; }, false);
    const auto shown = Dedup(Record(scaffolding, 60));
    // Image 0004 is the middle of the build phase, so seeing it once after folding means exactly
    // one cycle.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "urban-front0004"), 1);
    EXPECT_EQ(shown.back(), "freed");
    EXPECT_EQ(completions, 1);
}

TEST_F(ScaffoldingTest, SkippingDeployShowsTheFirstBuildFrameOneFrameAfterPlacement) {
    FakeTile* tile = MakeTile("Tile 3");
    bool building = true;
    // The last argument skips the deploy, so images 0000 to 0002 are not expected here.
    Scaffolding* scaffolding = manager_->SetScaffolding(
        *tile, [&] { return building; }, nullptr, true);
    // Right after placement the front image is still hidden; the first picture appears with the
    // next engine step.
    EXPECT_FALSE(scaffolding->_frontImage.Get()->Object().ActiveSelf());
    const auto first = Record(scaffolding, 1);
    EXPECT_EQ(first, (std::vector<std::string>{"urban-front0003"}));
}

TEST_F(ScaffoldingTest, DrawOrderPutsTheBackFirstAndTheFrontAfterTheBuildingOrLastForTheFort) {
    FakeTile* urban = MakeTile("Tile 3");
    Scaffolding* onUrban = manager_->SetScaffolding(
        *urban, [] { return true; }, nullptr, false);
    SceneObject& front = onUrban->_frontImage.Get()->Object();
    SceneObject& back = onUrban->_backImage.Get()->Object();
    EXPECT_EQ(back.Parent(), urban->object);
    // With the back at 0 the children are back, ground, icon, front, label. The icon moves from 1
    // to 2, the front stands at 3, and the label is last at 4.
    EXPECT_EQ(back.SiblingIndex(), 0u);
    EXPECT_EQ(front.SiblingIndex(), urban->building->SiblingIndex() + 1);
    EXPECT_LT(front.SiblingIndex(), urban->object->ChildCount() - 1) << "below the label";
    // Size and position come from the _size and _position given to the manager in the fixture.
    EXPECT_EQ(front.GetComponent<RectTransform>()->sizeDelta, (Vector2{40, 30}));
    EXPECT_EQ(front.GetComponent<RectTransform>()->anchoredPosition, (Vector2{1, 2}));

    FakeTile* castle = MakeTile("Tile 0 - 1");
    // The tile kind is still Urban, so the castle flag takes precedence over the kind.
    castle->castle = true;
    EXPECT_EQ(ScaffoldingManager::GetTileScaffoldingType(*castle), ScaffoldingType::Fort);
    Scaffolding* onCastle = manager_->SetScaffolding(
        *castle, [] { return true; }, nullptr, false);
    // On a castle the front goes above everything on the tile, the label included.
    EXPECT_EQ(onCastle->_frontImage.Get()->Object().SiblingIndex(), castle->object->ChildCount() - 1);

    // This tile has no scene objects at all: choosing the type needs nothing but the castle flag
    // and the kind.
    FakeTile kinds;
    kinds.kind = ScaffoldingTile::TileKind::Rural;
    EXPECT_EQ(ScaffoldingManager::GetTileScaffoldingType(kinds), ScaffoldingType::Rural);
    kinds.kind = ScaffoldingTile::TileKind::Walls;
    EXPECT_EQ(ScaffoldingManager::GetTileScaffoldingType(kinds), ScaffoldingType::Gate);
}

TEST_F(ScaffoldingTest, ClearingRemovesEveryScaffoldingWithoutItsCompletion) {
    FakeTile* a = MakeTile("Tile 3");
    FakeTile* b = MakeTile("Tile 4");
    int completions = 0;
    // The predicates stay true, so neither scaffolding can finish by itself and only the clearing
    // can remove them.
    manager_->SetScaffolding(
        *a, [] { return true; }, [&] { ++completions; }, false);
    manager_->SetScaffolding(
        *b, [] { return true; }, [&] { ++completions; }, false);
    Steps(5);
    manager_->ClearScaffoldings();
    // The checks wait for one engine step, so the test does not require the objects to be gone the
    // moment the call returns.
    Steps(1);
    EXPECT_TRUE(manager_->Scaffoldings().empty());
    // A removal is not a completion: the callbacks stay uncalled, unlike at the end of an unpack.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(a->object->GetComponentInChildren<Scaffolding>(true), nullptr);
    // The three are ground, icon and label, so the front and back images are gone from the tile as
    // well.
    EXPECT_EQ(a->object->ChildCount(), 3u) << "the images left with their scaffolding";

    // A refresh then stands one scaffolding on each tile still being built.
    manager_->SetScaffolding(
        *b, [] { return true; }, nullptr, true);
    Steps(1);
    EXPECT_EQ(manager_->Scaffoldings().size(), 1u);
    EXPECT_EQ(b->object->GetComponentsInChildren<Scaffolding>(true).size(), 1u);
}

TEST_F(ScaffoldingTest, DisablingPausesAndEnablingResumesPastTheDeploy) {
    FakeTile* tile = MakeTile("Tile 3");
    Scaffolding* early = manager_->SetScaffolding(
        *tile, [] { return true; }, nullptr, false);
    // Disabled before the first engine step, so no picture has been shown yet. Enabling it again
    // does not start the animation.
    early->SetEnabled(false);
    Steps(3);
    early->SetEnabled(true);
    Steps(3);
    EXPECT_FALSE(early->IsAnimating()) << "never showed a frame: no restart";

    FakeTile* other = MakeTile("Tile 4");
    Scaffolding* later = manager_->SetScaffolding(
        *other, [] { return true; }, nullptr, false);
    // Ten steps of 0.05 s make 0.5 s. The deploy takes 0.3 s and the first build cycle runs until
    // 0.6 s, so the pause falls inside the build phase.
    Steps(10);  // into the build phase
    ASSERT_EQ(later->CurrentAnimation(), ScaffoldingAnimationType::Build);
    later->SetEnabled(false);
    EXPECT_FALSE(later->IsAnimating());
    later->SetEnabled(true);
    // The build starts again from its first image, 0003, and not from the picture at which it was
    // paused.
    const auto shown = Record(later, 2);
    EXPECT_EQ(shown.back(), "urban-front0003") << "resumes with a build cycle, not the deploy";
}

TEST_F(ScaffoldingTest, WithoutTheAtlasTheFramesGoByTheirNames) {
    // The shared pointer keeps the atlas alive while the cacher is emptied, so that it can be put
    // back at the end.
    const auto atlas = resources_->CityMapBuildingAnimations.Atlas();
    resources_->CityMapBuildingAnimations.UpdateAtlas(nullptr);
    // The manager loaded its frames in the fixture, so it has to be told to load them again after
    // the atlas changed.
    manager_->LoadFrames();
    // This reports whether the atlas supplied the frames, not whether there are any: the names
    // below are filled in all the same.
    EXPECT_FALSE(manager_->FramesLoaded());
    const ScaffoldingAnimationData* deploy =
        manager_->GetScaffoldingAnimationData(ScaffoldingType::Urban, ScaffoldingAnimationType::Deploy);
    ASSERT_NE(deploy, nullptr);
    EXPECT_EQ(deploy->FrontSprites(),
              (std::vector<std::string>{"urban-front0000", "urban-front0001", "urban-front0002"}))
        << "pictures without art are drawn by their names";
    FakeTile* tile = MakeTile("Tile 3");
    Scaffolding* scaffolding = manager_->SetScaffolding(
        *tile, [] { return true; }, nullptr, false);
    // A scaffolding can be placed and played in this state; its image carries the sprite name.
    EXPECT_EQ(Record(scaffolding, 1), (std::vector<std::string>{"urban-front0000"}));

    resources_->CityMapBuildingAnimations.UpdateAtlas(atlas);
    // A repeated load replaces the earlier result, so an atlas that turns up late is picked up
    // here.
    manager_->LoadFrames();
    EXPECT_TRUE(manager_->FramesLoaded()) << "the atlas's pictures once it is there";
}

}  // namespace
}  // namespace bluegray
