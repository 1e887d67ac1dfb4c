#include <gtest/gtest.h>

#include "foundation/text/constants.hpp"

namespace bluegray {
namespace {

TEST(Constants, SharedNames) {
    EXPECT_EQ(Constants::MAIN_UI_LAYER, Constants::MAIN_UI_ATLAS);  // a layer and an atlas, one text
    EXPECT_EQ(Constants::INTRO_VIDEO_SCENE, "Intro Video");
    EXPECT_EQ(Constants::EVENTS_SEEN_ARRAY, "EVENTS_SEEN_ARRAY");
    EXPECT_EQ(Constants::CANVAS_UI_LAYER, "Canvas UI");
    EXPECT_EQ(Constants::DAY_DURATION, 86400);
    EXPECT_EQ(Constants::GOLD_TILE_RESOURCE_MODIFIER, 1000);
}

}  // namespace
}  // namespace bluegray
