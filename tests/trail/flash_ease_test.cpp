// The journey's flash curves: where each run of a curve stands, and a fade that blinks before it
// settles on its end.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "support/scene_fixture.hpp"
#include "trail/journey/flash_ease.hpp"

namespace bluegray {
namespace {

using ZOLT::Veldtrek::EvaluateFlash;
using ZOLT::Veldtrek::FlashEase;

TEST(FlashEaseTest, EachRunGoesToTheEndOrBackAndTheLastEndsThere) {
    struct Case {
        FlashEase ease;
        float t;
        int flashes;
        float value;
    };
    const std::vector<Case> cases = {
        {FlashEase::Flash, 0, 3, 0},
        {FlashEase::Flash, 1, 3, 1},
        {FlashEase::Flash, 1.0f / 3, 3, 1},
        {FlashEase::Flash, 2.0f / 3, 3, 0},
        {FlashEase::Flash, 0.5f, 3, 0.5f},
        {FlashEase::InFlash, 1.0f / 6, 3, 0.25f},
        {FlashEase::OutFlash, 1.0f / 6, 3, 0.75f},
        {FlashEase::OutFlash, 0.5f, 3, 0.25f},
        {FlashEase::InOutFlash, 1.0f / 12, 3, 0.125f},
        // An even count would end at the start: it runs once more.
        {FlashEase::Flash, 1.0f / 3, 2, 1},
        {FlashEase::Flash, 0.99f, 2, 0.97f},
        // One run is the plain curve; outside 0..1 the ends hold.
        {FlashEase::InFlash, 0.5f, 1, 0.25f},
        {FlashEase::Flash, -1, 3, 0},
        {FlashEase::Flash, 2, 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateFlash(c.ease, c.t, c.flashes), c.value, 1e-4f)
            << static_cast<int>(c.ease) << " at " << c.t << " over " << c.flashes;
}

class FlashFadeTest : public testing::SceneTest {};

TEST_F(FlashFadeTest, AFadeBlinksBackOnceOnItsWayAndEndsOnItsTarget) {
    SceneObject* object = SceneObject::Create("Layer");
    auto* group = object->AddComponent<CanvasGroup>();
    group->alpha = 0;
    ZOLT::Veldtrek::FlashFade(*group, 1, 0.6f, FlashEase::Flash);
    std::vector<float> seen;
    for (int frame = 0; frame < 40; ++frame) {
        Steps(1);
        seen.push_back(group->alpha);
    }
    EXPECT_FLOAT_EQ(seen.back(), 1);
    // Up to full, back down to nothing, then up for good.
    bool full = false;
    bool backDown = false;
    for (float alpha : seen) {
        if (alpha > 0.9f && !full) full = true;
        if (full && alpha < 0.1f) backDown = true;
    }
    EXPECT_TRUE(full && backDown);
}

}  // namespace
}  // namespace bluegray
