// The older kit's adviser on the test clock: the portrait by side, the arrow by the level of the
// building on tile 0, and the bubble that follows the portrait's pop 3.7 seconds after its start.
#include "quests/ui/ui_recommended_quest.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/game_manager.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

// Builds the adviser under a bare scene object and drives it through the stepped test clock,
// reading the portrait's sprite name and the bubble's alpha straight from the widgets. The
// portrait depends on the shared player record, the arrow on the shared building tiles, so each
// test sets that state before it steps or calls the adviser.
class RecommendedQuestTest : public testing::SceneTest {
  protected:
    RecommendedQuestTest() {
        BuildScene<>();
        adviser = UIRecommendedQuest::Build(*SceneObject::Create("Main Game View"));
        Steps(1);
    }
    std::string Portrait() const { return adviser->advisor.Get()->GetComponent<WidgetSprite>()->spriteName; }
    float BubbleAlpha() const { return adviser->speechBubble.Get()->GetComponent<Widget>()->alpha; }
    UIRecommendedQuest* adviser = nullptr;
};

TEST_F(RecommendedQuestTest, ThePortraitFollowsTheSideOnceThePlayerExists) {
    Steps(3);
    EXPECT_EQ(Portrait(), "0_advisor_circle") << "no player yet";
    auto user = std::make_shared<User>();
    user->PlayerSide = PlayerSide::South;
    Game::Instance().m_User = user;
    Steps(1);
    EXPECT_EQ(Portrait(), "2_advisor_circle");
    // The change of side goes unnoticed while stepping, since the portrait was already set; only
    // the direct UpdateAdviser call below reads the side again.
    user->PlayerSide = PlayerSide::North;
    Steps(3);
    EXPECT_EQ(Portrait(), "2_advisor_circle") << "set once";
    adviser->UpdateAdviser();
    EXPECT_EQ(Portrait(), "1_advisor_circle");
}

TEST_F(RecommendedQuestTest, TheArrowShowsBelowLevelTenOfTheFirstTile) {
    const struct {
        int level;
        bool shown;
    } cases[] = {{0, true}, {9, true}, {10, false}};
    for (const auto& c : cases) {
        // A fresh building takes tile 0 in each pass, so no level carries over.
        GameManager::buildingTiles = {std::make_shared<Building>()};
        GameManager::buildingTiles.front()->Level(c.level);
        // Hides the arrow left by the row before; otherwise level 10 could appear to show it.
        adviser->DeactivateArrow();
        adviser->ShowQuestArrow();
        EXPECT_EQ(adviser->IsArrowVisible, c.shown) << c.level;
        EXPECT_EQ(adviser->arrow.Get()->ActiveSelf(), c.shown) << c.level;
    }
    // Hiding a hidden arrow only clears the flag.
    adviser->DeactivateArrow();
    adviser->DeactivateArrow();
    EXPECT_FALSE(adviser->IsArrowVisible);
    EXPECT_FALSE(adviser->arrow.Get()->ActiveSelf());
}

TEST_F(RecommendedQuestTest, TheBubbleFollowsThePortraitsPop) {
    adviser->StartAdvisorAnimation();
    // A step is 0.1 s, so 36 steps stop just short of the bubble's start at 3.7 s. Three more
    // reach 3.9 s, with the fade begun, and the last five reach 4.4 s, with it complete.
    Steps(36);
    EXPECT_EQ(BubbleAlpha(), 0.0f) << "3.6 s in";
    Steps(3);
    EXPECT_GT(BubbleAlpha(), 0.0f) << "3.9 s in";
    Steps(5);
    EXPECT_FLOAT_EQ(BubbleAlpha(), 1.0f);
}

}  // namespace
}  // namespace bluegray
