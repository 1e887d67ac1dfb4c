// The march figures on the kingdom map: one figure per march id, refreshed only by a new stamp,
// moved along its line as its time passes, removed the frame after arrival and when its cells
// leave the view; each line drawn with its own copy of the figures' material, whose texture flows.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "marches/core/march_figure.hpp"
#include "marches/core/march_manager.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::march_figures {
namespace {

std::shared_ptr<MarchCacheResource> FigureRecord(const std::string& json) {
    return std::make_shared<MarchCacheResource>(boost::json::parse(json), nullptr);
}

class MarchFiguresTest : public ::testing::Test {
  protected:
    MarchFiguresTest() {
        SceneObject* layer = SceneObject::Create("March Layer");
        auto* rect = layer->AddComponent<RectTransform>();
        manager = layer->AddComponent<MarchManager>();
        manager->kingdomContainer = rect;
    }
    ScopedTestClock clock{Clock::TimePoint{} + std::chrono::hours(24 * 365 * 50)};
    Engine engine;
    MarchManager* manager = nullptr;
};

TEST_F(MarchFiguresTest, AMarchIsRefreshedOnlyByANewStamp) {
    manager->AddMarch(FigureRecord(
        R"({"id": 7, "type": 1, "xStart": 0, "yStart": 0, "xFinish": 100, "yFinish": 0, "real_time": 100,
            "time_left": 50, "updatedAt": "a"})"));
    ASSERT_EQ(manager->Marches().size(), 1u);
    March* figure = manager->FindMarch(7);
    ASSERT_NE(figure, nullptr);
    figure->UpdateMarch();
    EXPECT_NEAR(figure->AnimatedPosition().x, 50 * 192, 1);
    // The same stamp and an empty one change nothing.
    for (const char* stamp : {R"("a")", R"("")"}) {
        manager->AddMarch(
            FigureRecord(std::string(R"({"id": 7, "type": 1, "xStart": 0, "yStart": 0, "xFinish": 10,
                                                      "yFinish": 0, "real_time": 10, "time_left": 10, "updatedAt": )") +
                         stamp + "}"));
        EXPECT_EQ(manager->FindMarch(7)->cacheResource->DestinationCoord.x, 100) << stamp;
    }
    // A new stamp restarts the figure from its start.
    manager->AddMarch(FigureRecord(
        R"({"id": 7, "type": 1, "xStart": 4, "yStart": 2, "xFinish": 10, "yFinish": 0, "real_time": 10,
            "time_left": 10, "updatedAt": "b"})"));
    ASSERT_EQ(manager->Marches().size(), 1u);
    EXPECT_EQ(figure->AnimatedPosition().x, 4 * 192);
    EXPECT_EQ(figure->AnimatedPosition().y, 2 * 96);
}

TEST_F(MarchFiguresTest, AMarchWithoutTimeLeftIsGoneTheFrameAfterItCompletes) {
    manager->AddMarch(FigureRecord(
        R"({"id": 8, "type": 3, "xStart": 0, "yStart": 0, "xFinish": 10, "yFinish": 10, "real_time": 60, "updatedAt": "a"})"));
    ASSERT_NE(manager->FindMarch(8), nullptr);
    engine.Step(0.1);  // completes: placed at the finish
    engine.Step(0.1);  // removed
    EXPECT_EQ(manager->FindMarch(8), nullptr);
    EXPECT_TRUE(manager->Marches().empty());
}

TEST_F(MarchFiguresTest, EachLineDrawsWithItsOwnCopyOfTheMaterialWhoseTextureFlows) {
    for (const char* id : {"7", "9"})
        manager->AddMarch(FigureRecord(std::string(R"({"id": )") + id +
                                       R"(, "type": 1, "xStart": 0, "yStart": 0, "xFinish": 1, "yFinish": 0,
                                       "real_time": 600, "time_left": 500, "updatedAt": "a"})"));
    const std::shared_ptr<LineMaterial> figures = manager->figureLineMaterial;
    ASSERT_NE(figures, nullptr);
    LineRenderer* line = manager->FindMarch(7)->marchLine->line.Get();
    LineRenderer* other = manager->FindMarch(9)->marchLine->line.Get();
    ASSERT_NE(line->material, nullptr);
    EXPECT_NE(line->material, figures);
    EXPECT_NE(line->material, other->material);
    EXPECT_EQ(line->material, manager->FindMarch(7)->marchLine->lineMaterial);
    EXPECT_EQ(line->material->texture, figures->texture);
    EXPECT_FALSE(line->material->texture.empty());
    EXPECT_EQ(line->material->renderQueue, MarchLine::kLineRenderQueue);
    EXPECT_EQ(figures->renderQueue, LineMaterial{}.renderQueue);
    // A repeat every 20 view units of the line.
    EXPECT_FLOAT_EQ(line->material->textureScale.x, line->Length() / 20);
    // The offset flows back 3 repeats a second, within one repeat; the figures' material stays.
    engine.Step(0.1);
    EXPECT_NEAR(line->material->textureOffset.x, -0.3f, 1e-4f);
    for (int i = 0; i < 5; ++i) engine.Step(0.1);
    EXPECT_NEAR(line->material->textureOffset.x, -0.8f, 1e-4f);
    EXPECT_NEAR(other->material->textureOffset.x, -0.8f, 1e-4f);
    EXPECT_EQ(figures->textureOffset.x, 0);
}

TEST_F(MarchFiguresTest, MarchesWhoseCellsLieWhollyOutsideTheViewAreRemoved) {
    const auto add = [&](int id, int xs, int ys, int xf, int yf) {
        manager->AddMarch(FigureRecord("{\"id\": " + std::to_string(id) + R"(, "type": 1, "xStart": )" +
                                       std::to_string(xs) + R"(, "yStart": )" + std::to_string(ys) +
                                       R"(, "xFinish": )" + std::to_string(xf) + R"(, "yFinish": )" +
                                       std::to_string(yf) +
                                       R"(, "real_time": 600, "time_left": 500, "updatedAt": "a"})"));
    };
    add(1, 80, 160, 88, 176);    // inside
    add(2, 0, 160, 400, 160);    // passes through
    add(3, 400, 800, 480, 960);  // beside, to the upper right
    add(4, 0, 0, 8, 0);          // below
    // Cells x 5 to 15, y 5 to 15 (first: smallest x, largest y).
    manager->CleanMarchesNotInView({5, 15}, {15, 5});
    EXPECT_NE(manager->FindMarch(1), nullptr);
    EXPECT_NE(manager->FindMarch(2), nullptr);
    EXPECT_EQ(manager->FindMarch(3), nullptr);
    EXPECT_EQ(manager->FindMarch(4), nullptr);
}

TEST_F(MarchFiguresTest, LinesTakeTheirTypesColour) {
    const std::pair<bluegray::March::Type, Color> rows[] = {
        {bluegray::March::Type::Attack, {1, 0, 0, 1}},
        {bluegray::March::Type::Gather, {1, 0.92156863f, 0.015686275f, 1}},
        {bluegray::March::Type::Trade, {0, 1, 1, 1}},
        {bluegray::March::Type::RallyJoin, {0.1254902f, 0.45882353f, 1, 1}},
        {bluegray::March::Type::Rally, {1, 0.2901961f, 0.1254902f, 1}},
        {bluegray::March::Type::ScoutReturn, {1, 0, 0, 1}},
    };
    for (const auto& [type, colour] : rows)
        EXPECT_EQ(MarchLine::ColourOf(type), colour) << static_cast<int>(type);
}

TEST(MarchFigureAnimationTest, EachKindOfFigureHasItsControllerPerSideAndItsScalePerProduct) {
    using T = bluegray::March::Type;
    struct Case {
        T type;
        bool north, dsk;
        FigureAnimation expected;
    };
    const Case cases[] = {
        {T::ScoutReturn, true, false, {"scoutAnimator", 150}},
        {T::Scout, false, true, {"scoutAnimatorOverride", 200}},
        {T::RallyJoin, true, true, {"armyMarchAnimator", 180}},
        {T::ReturningAttackMonster, false, false, {"armyMarchAnimatorOverride", 130}},
        {T::ReturningTrade, true, false, {"gatherMarchAnimator", 130}},
        {T::Return, false, true, {"gatherAnimatorOverride", 180}},
        {T::Rally, true, false, {"rallyMarchAnimator", 80}},
        {T::Rally, false, true, {"rallyMarchAnimatorOverride", 100}},
        // A type without a figure kind of its own changes nothing.
        {T::None, true, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnimationFor(c.type, c.north, c.dsk), c.expected) << static_cast<int>(c.type) << c.north;
}

TEST_F(MarchFiguresTest, AFiguresAnimationFacesItsWayOnItsSidesController) {
    // A northern player's gather march heading north-east.
    manager->AddMarch(FigureRecord(
        R"({"id": 8, "type": 3, "playerSide": 1, "xStart": 0, "yStart": 0, "xFinish": 100, "yFinish": 100,
            "real_time": 100, "time_left": 50, "updatedAt": "a"})"));
    March* figure = manager->FindMarch(8);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->animatorController, "gatherMarchAnimator");
    EXPECT_EQ(figure->marchAnimator.Get()->GetInteger("Direction"), static_cast<int>(figure->direction));
    EXPECT_EQ(figure->marchSprite.Get()->spriteName,
              "gatherMarchAnimator_" + std::to_string(static_cast<int>(figure->direction)));
    EXPECT_FLOAT_EQ(figure->spriteScale.x, 130);
}

TEST(MarchTimePreviewTest, TheWindowsPreviewCrossesTheKingdomsForestAtItsSlowSpeed) {
    // Kingdom 12's war-zone centre is (6400, 512); a straight way of 200 tiles at 2 a second.
    const double straight = 200.0 / 2;
    struct Case {
        const char* what;
        GridVector start, end;
        double expected;
    };
    const Case cases[] = {
        {"beside the forest", {6300, 300}, {6500, 300}, straight},
        // 100 tiles of forest at an eighth of the speed, 100 outside.
        {"through the forest", {6300, 512}, {6500, 512}, 50.0 / 2 + 100.0 / (0.125 * 2) + 50.0 / 2},
        // Kingdoms 12 and 13 measured from their own centres: as near as within one kingdom.
        {"into the next kingdom", {6300, 300}, {6300 + 512 + 200, 300}, straight},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(March::GetMarchTotalTimePreview(c.start, c.end, 2), c.expected, 1e-6) << c.what;
}

}  // namespace
}  // namespace bluegray::march_figures
