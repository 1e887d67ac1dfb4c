// The rarity badge in its time-based-quest form: hidden for no category, the level's colour and
// "Level n" text for the six levels, and nothing more changed for a value outside them.
#include <gtest/gtest.h>

#include "commanders/ui/ui_commander_item_rarity_helper.hpp"
#include "commanders_fakes.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

TEST(CommanderItemRarityBadgeTest, ATimedQuestsCategoryShowsItsLevelInItsColour) {
    Engine engine;
    testing::FakeNeighbours neighbours;
    neighbours.terms["TimedQuestLevel"] = "Level {LEVEL}";
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->FitScreen({1080, 1920});
    UICommanderItemRarityHelper* badge = UICommanderItemRarityHelper::Build(*canvas, {});
    const Color colours[] = {badge->_rarityBasicColor,    badge->_rarityCommonColor,
                             badge->_rarityUncommonColor, badge->_rarityRareColor,
                             badge->_rarityEpicColor,     badge->_rarityLegendaryColor};
    for (std::int32_t category = 1; category <= 6; ++category) {
        badge->SetTimedQuestCategory(category);
        EXPECT_TRUE(badge->_rarityBackground->Object().ActiveSelf()) << category;
        EXPECT_EQ(badge->_rarityLabel->text, "Level " + std::to_string(category));
        EXPECT_EQ(badge->_rarityBackground->color, colours[category - 1]) << category;
    }
    // Outside the six: shown, with the last look kept.
    badge->SetTimedQuestCategory(9);
    EXPECT_TRUE(badge->_rarityLabel->Object().ActiveSelf());
    EXPECT_EQ(badge->_rarityLabel->text, "Level 6");
    badge->SetTimedQuestCategory(0);
    EXPECT_FALSE(badge->_rarityBackground->Object().ActiveSelf());
    EXPECT_FALSE(badge->_rarityLabel->Object().ActiveSelf());
}

}  // namespace
}  // namespace bluegray
