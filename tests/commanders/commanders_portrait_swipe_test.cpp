// The commanders screen's portrait area: the scene layer of each rarity (the common one for a
// rarity outside the four, none for None), the theme over it, and the drag as a function of the
// distance from the press: nothing below 50 units, a snap back below 150, a step past it, and the
// cross-fade of the two portraits and of two different scenes on the way.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commanders/model/commander.hpp"
#include "commanders/ui/commander_image_helper.hpp"
#include "commanders/ui/commanders_portrait_swipe_rules.hpp"
#include "commanders/ui/ui_commanders_portrait_swipe.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {
namespace {

namespace cs = commanders_swipe;
using Layer = cs::SceneLayer;

// The scene follows the rarity with one exception: commander 10, an epic one, has its own layer
// unless the first product flag is set, and then it falls back to Epic. The rows with id 10 show
// both outcomes, and the rows with 0, 7 and -2 the fallback to Common.
TEST(CommandersPortraitSwipeRulesTest, EachRarityHasItsSceneAndAnUnknownOneTheCommonScene) {
    struct Case {
        std::int32_t rarity;
        std::uint32_t id;
        bool isDsk;
        std::optional<Layer> layer;
        bool white;  // in the product where legendary scenes turn the texts white
    } cases[] = {
        {1, 3, false, Layer::Common, false}, {2, 3, false, Layer::Rare, false},
        {3, 3, false, Layer::Epic, false},   {3, 10, false, Layer::GreenEyes, true},
        {3, 10, true, Layer::Epic, false},   {4, 3, false, Layer::Legendary, true},
        {99, 3, false, std::nullopt, false}, {0, 3, false, Layer::Common, false},
        {7, 3, false, Layer::Common, false}, {-2, 3, false, Layer::Common, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cs::LayerFor(c.rarity, c.id, {c.isDsk, false}), c.layer) << c.rarity << " " << c.id;
        // The second flag is on for this question only; it allows the white texts, and the row
        // then decides whether its scene wants them.
        EXPECT_EQ(cs::InvertsTheme(c.rarity, c.id, {c.isDsk, true}), c.white) << c.rarity << " " << c.id;
    }
    // With that flag off even a legendary scene leaves the texts as they are.
    EXPECT_FALSE(cs::InvertsTheme(4, 3, {false, false}));
    // Scenes cross-fade between rarities, and between commander 10 and another epic one.
    EXPECT_TRUE(cs::ScenesDiffer(1, 3, 2, 4, {}));
    // The arguments are rarity and id of one commander, then of the other: 3 and 4 are both epic
    // and share a scene.
    EXPECT_FALSE(cs::ScenesDiffer(3, 3, 3, 4, {}));
    EXPECT_TRUE(cs::ScenesDiffer(3, 3, 3, 10, {}));
    // The first flag returns commander 10 to the Epic layer, so there is no longer anything to
    // fade between.
    EXPECT_FALSE(cs::ScenesDiffer(3, 3, 3, 10, {true, false}));
}

// Two keys lead to Legendary, so a layer can hold more than one scene. The match is on known keys:
// an unknown one gives no layer, where an unknown rarity gives the common one.
TEST(CommandersPortraitSwipeRulesTest, EachSceneKeyGoesUnderItsLayerAndOthersAreSkipped) {
    struct Case {
        std::string_view key;
        std::optional<Layer> layer;
    } cases[] = {
        {"common", Layer::Common},
        {"rare", Layer::Rare},
        {"epic", Layer::Epic},
        {"legendary", Layer::Legendary},
        {"green-eyes", Layer::GreenEyes},
        {"legendary-commander", Layer::Legendary},
        {"mythic", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(cs::LayerForSceneKey(c.key), c.layer) << c.key;
}

// A drag to the left is negative and leads to the next commander, direction 1. The incoming
// portrait's alpha is the distance over 500, held at 1: 120 units give 0.24, 250 give 0.5 and 900
// still give 1.
TEST(CommandersPortraitSwipeRulesTest, TheDragFollowsTheDistance) {
    struct Case {
        float d;
        bool starts;
        std::int32_t direction;
        float hiddenAlpha;
        std::int32_t step;
    } cases[] = {
        {-40, false, 1, 0.08f, 0}, {-120, true, 1, 0.24f, 0}, {-200, true, 1, 0.4f, 1},
        {-250, true, 1, 0.5f, 1},  {-500, true, 1, 1, 1},     {-900, true, 1, 1, 1},
        {200, true, -1, 0.4f, -1}, {150, true, -1, 0.3f, 0},  {-49.9f, false, 1, 0.098f, 0},
    };
    for (const Case& c : cases) {
        // The fraction is cut off before the threshold is tested, so -49.9 counts as -49 and
        // starts nothing.
        const std::int32_t d = cs::Truncated(c.d);
        EXPECT_EQ(cs::StartsEffect(d), c.starts) << c.d;
        EXPECT_EQ(cs::FrameAt(d).direction, c.direction) << c.d;
        EXPECT_NEAR(cs::FrameAt(d).hiddenAlpha, c.hiddenAlpha, 0.003f) << c.d;
        // The release takes the distance untruncated. Exactly 150 still snaps back; only a longer
        // drag steps, with the sign turned: 200 gives -1.
        EXPECT_EQ(cs::StepOnRelease(c.d), c.step) << c.d;
    }
    // Without movement there is no neighbour to bring in.
    EXPECT_EQ(cs::FrameAt(0).direction, 0);
}

// Plays the commanders screen for the portrait area: it holds the roster and the selection,
// answers the area's callbacks and records what they report. Pointer events go straight to the
// drag handlers, and time passes only through Steps, so a test can look at the area in the middle
// of a drag or after the slide.
class CommandersPortraitSwipeTest : public ::testing::Test {
  protected:
    CommandersPortraitSwipeTest() {
        canvas_ = SceneObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        // The press point used by DragTo, 540 by 960, is the middle of this screen.
        canvas_->AddComponent<Canvas>()->FitScreen({1080, 1920});
        elements_ = SceneObject::Create("UI Elements", canvas_)->AddComponent<CanvasGroup>();
        area_ = commanders_portrait::BuildPortraitArea(*canvas_);
        area_->uiElements = Weak<CanvasGroup>(elements_);
        // From commander 3, the next one shares its rarity and the previous one does not, so both
        // kinds of scene change are one drag away.
        roster_ = {Make(3, 1), Make(4, 1), Make(5, 2)};
        area_->selected = [this] { return roster_[static_cast<std::size_t>(selected_)]; };
        // Adding 3 keeps the index from going negative: from 0 with direction -1 it is (0 - 1 + 3)
        // % 3 = 2, commander 5.
        area_->nextItem = [this](std::int32_t dir) {
            return roster_[static_cast<std::size_t>((selected_ + dir + 3) % 3)];
        };
        // The area only asks for a step. The owner moves the selection and has to call
        // ShowCommander in turn, here with the animation on, or the new commander would not be
        // shown.
        area_->swipeThroughItems = [this](std::int32_t step) {
            steps_.push_back(step);
            selected_ = (selected_ + step + 3) % 3;
            area_->ShowCommander(roster_[static_cast<std::size_t>(selected_)], true, step);
        };
        area_->onSnappedBack = [this] { ++snappedBack_; };
        // The first commander appears without a slide, so each test starts from a strip at rest.
        area_->ShowCommander(roster_[0], false, 1);
        Steps(2);
    }
    // The tween runner is shared by all tests; a slide left running would go on working on this
    // test's objects.
    ~CommandersPortraitSwipeTest() override { TweenRunner::Instance().Clear(); }
    // The rarity is cast from a plain number, so the tests can also make commanders with values
    // outside the four. Level 1 makes them owned.
    static std::shared_ptr<Commander> Make(std::uint32_t id, std::int32_t rarity) {
        auto commander = std::make_shared<Commander>(id, JsonObject{});
        commander->playerData.Level = 1;
        commander->staticData.CommanderRarity = static_cast<ItemRarity>(rarity);
        return commander;
    }
    // Frames have a fixed length of a sixtieth of a second, so 40 of them make about 0.67 seconds.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60);
    }
    // The pointer moves `to` units from the press in `moves` moves, holding on at the last.
    void DragTo(float to, int moves = 4) {
        PointerEventData e;
        e.pressPosition = {540, 960};
        e.position = e.pressPosition;
        area_->OnBeginDrag(e);
        for (int i = 1; i <= moves; ++i) {
            // Each position is counted from the press and not from the move before, so the last
            // one lands on the full distance: for -120 in four moves x runs 510, 480, 450, 420.
            e.position.x = 540 + to * static_cast<float>(i) / static_cast<float>(moves);
            area_->OnDrag(e);
        }
        // Kept so that Release ends the drag where the pointer stopped.
        last_ = e;
    }
    void Release() { area_->OnEndDrag(last_); }
    float StripX() const { return area_->commandersScrollingContent.Get()->anchoredPosition.x; }
    static float PortraitAlpha(const CommanderImageHelper* slot) {
        return slot->commanderFullmage.Get()->color.a;
    }
    float SceneAlpha(Layer layer) const { return area_->Environment(layer)->alpha; }

    Engine engine_;
    SceneObject* canvas_ = nullptr;
    CanvasGroup* elements_ = nullptr;
    UICommandersPortraitSwipe* area_ = nullptr;
    std::vector<std::shared_ptr<Commander>> roster_;
    int selected_ = 0;
    std::vector<std::int32_t> steps_;
    int snappedBack_ = 0;
    PointerEventData last_;
};

// Each row is checked twice: while the pointer is still down, for the strip, the lock on the other
// elements and the start of the effect, and again once everything has settled.
TEST_F(CommandersPortraitSwipeTest, ShortDragsChangeNothingOrSnapBackAndLongOnesStep) {
    struct Case {
        float d;
        bool started;
        std::vector<std::int32_t> steps;
        int snappedBack;
        std::uint32_t shown;  // after the slide
    } cases[] = {
        {-40, false, {}, 0, 3},   // never passes 50: the strip stays and nothing fades
        {-120, true, {}, 1, 3},   // snaps back in 0.1 s
        {-200, true, {1}, 0, 4},  // the next commander
        {200, true, {-1}, 0, 5},  // the previous one, round the end
    };
    for (const Case& c : cases) {
        // The case before may have moved the selection and the counters, so each row begins again
        // at commander 3.
        selected_ = 0;
        steps_.clear();
        snappedBack_ = 0;
        area_->ShowCommander(roster_[0], false, 1);
        Steps(2);
        int effectStarts = 0;  // the screen hides its tooltips then
        // The callback refers to a variable of this round of the loop, which is why it is removed
        // at the round's end.
        area_->onEffectStarted = [&effectStarts] { ++effectStarts; };
        DragTo(c.d);
        // One start per drag, although a drag of 200 units makes several moves past the threshold.
        EXPECT_EQ(effectStarts, c.started ? 1 : 0) << c.d;
        EXPECT_EQ(area_->animationStarted, c.started) << c.d;
        // The strip follows the pointer by the whole distance, not by what exceeds 50. Below the
        // threshold it does not move at all.
        EXPECT_EQ(StripX(), c.started ? c.d : 0) << c.d;
        EXPECT_EQ(elements_->interactable, !c.started) << c.d;
        Release();
        Steps(40);  // past the slide and the fades
        EXPECT_EQ(steps_, c.steps) << c.d;
        EXPECT_EQ(snappedBack_, c.snappedBack) << c.d;
        // A completed step ends at zero as well: the new commander then stands in the resting
        // place.
        EXPECT_EQ(StripX(), 0) << c.d;
        EXPECT_FALSE(area_->SwipeAnimationInProgress) << c.d;
        EXPECT_EQ(area_->VisibleCommander()->CommanderID, c.shown) << c.d;
        EXPECT_EQ(PortraitAlpha(area_->VisibleSlot()), 1) << c.d;
        EXPECT_EQ(elements_->alpha, 1) << c.d;
        // The elements locked during the drag must be usable again however it ended.
        EXPECT_TRUE(elements_->interactable) << c.d;
        area_->onEffectStarted = nullptr;
    }
}

TEST_F(CommandersPortraitSwipeTest, HalfwayBothPortraitsAndDifferentScenesStandAtHalf) {
    // Towards commander 5 (rare) from 3 (common): the scenes cross-fade with the portraits.
    DragTo(250);
    // 250 is half of the 500 units a full fade takes, so both portraits stand at 0.5.
    EXPECT_FLOAT_EQ(PortraitAlpha(area_->VisibleSlot()), 0.5f);
    EXPECT_FLOAT_EQ(PortraitAlpha(area_->GetOtherCommanderSlot()), 0.5f);
    // Dragging right leads backwards, and from the first commander that wraps round to the last.
    EXPECT_EQ(area_->HiddenCommander()->CommanderID, 5u);
    EXPECT_FLOAT_EQ(SceneAlpha(Layer::Common), 0.5f);
    EXPECT_FLOAT_EQ(SceneAlpha(Layer::Rare), 0.5f);
    // Towards commander 4, of the same rarity: the common scene stays whole.
    area_->ShowCommander(roster_[0], false, 1);
    // The first drag was never released; showing commander 3 again is what ends it and puts the
    // strip back before this one.
    DragTo(-250);
    EXPECT_EQ(area_->HiddenCommander()->CommanderID, 4u);
    EXPECT_FLOAT_EQ(PortraitAlpha(area_->GetOtherCommanderSlot()), 0.5f);
    // Fading a scene into itself would only dim it, so it keeps its full alpha while the portraits
    // fade.
    EXPECT_FLOAT_EQ(SceneAlpha(Layer::Common), 1);
    EXPECT_FLOAT_EQ(SceneAlpha(Layer::Rare), 0);
}

// The legendary layer holds the legendary scene and the legendary commander's own; every other
// layer its one scene; a template of an unknown key is laid nowhere.
TEST_F(CommandersPortraitSwipeTest,
       TheScenesAreLaidUnderTheirLayersTheLegendaryCommandersOwnWithTheLegendary) {
    // Lists a layer's scenes in the order they were laid.
    const auto names = [&](Layer layer) {
        std::vector<std::string> all;
        for (const SceneObject* child : area_->Environment(layer)->Object().Children())
            all.push_back(child->Name());
        return all;
    };
    EXPECT_EQ(names(Layer::Legendary), (std::vector<std::string>{"legendary", "legendary-commander"}));
    EXPECT_EQ(names(Layer::Common), (std::vector<std::string>{"common"}));
    EXPECT_EQ(names(Layer::GreenEyes), (std::vector<std::string>{"green-eyes"}));
    SceneObject* odd = SceneObject::Create("Odd", canvas_);
    // Replaces the whole table of templates, so the second laying has the unknown key as its
    // single entry.
    area_->_commanderEnvironments.entries = {{"mythic", Weak<SceneObject>(odd)}};
    area_->GetEnvironmentAssets();
    for (Layer layer : {Layer::Common, Layer::Rare, Layer::Epic, Layer::Legendary, Layer::GreenEyes})
        for (const std::string& name : names(layer)) EXPECT_NE(name, "mythic");
}

TEST_F(CommandersPortraitSwipeTest, ACommanderOfNoKnownRarityShowsTheCommonScene) {
    // Rarity 6 lies outside the four known ones without being the value for None.
    auto odd = Make(9, 6);
    area_->ShowCommander(odd, false, 1);
    EXPECT_EQ(SceneAlpha(Layer::Common), 1);
    auto none = Make(11, 99);
    area_->ShowCommander(none, false, 1);
    // The common scene was at full alpha for the commander before, so this also shows that it is
    // switched off and not just left unlit.
    for (Layer layer : {Layer::Common, Layer::Rare, Layer::Epic, Layer::Legendary, Layer::GreenEyes})
        EXPECT_EQ(SceneAlpha(layer), 0);
}

}  // namespace
}  // namespace bluegray
