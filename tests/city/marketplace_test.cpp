// The marketplace's member rows: the player left out, the rest by value, and each member's avatar
// drawn in the player's own side's art.
#include "city/ui/ui_window_marketplace.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/city_fixture.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"

namespace bluegray {
namespace {

using MarketplaceTest = testing::CityTest;

TEST_F(MarketplaceTest, MembersAvatarsTakeThePlayersSide) {
    Game& game = Game::Instance();
    game.m_User = std::make_shared<User>();
    // The id matches the one given to "Self" below, the fourth argument of the record. That match,
    // not the name, is what makes the window leave the member out.
    game.m_User->Id = 7;
    SceneObject* holder = SceneObject::Create("Holder");
    auto* window = UIWindowMarketplace::Build(*holder)->GetComponent<UIWindowMarketplace>();
    ASSERT_NE(window, nullptr);
    const auto member = [](std::uint64_t value, const char* name, std::int32_t avatar, std::uint64_t id) {
        return std::make_shared<AllianceMember>(value, name, avatar, id, 1, "", "", 3, 0, "");
    };
    struct Case {
        PlayerSide side;
        const char* avatar;  // of the member with avatar 4
    };
    // The same window is filled again for the second side, so two rows in that pass also show that
    // the first pass's rows did not stay behind.
    for (const Case c : {Case{PlayerSide::North, "1_avatar_4"}, Case{PlayerSide::South, "2_avatar_4"}}) {
        game.m_User->PlayerSide = c.side;
        // The values arrive as 10, 50 and 30. Without the player's own 50 the larger value comes
        // first, so Bo with 30 is row 0 and Ann with 10 is row 1.
        window->PopulateList({member(10, "Ann", 4, 21), member(50, "Self", 2, 7), member(30, "Bo", 15, 22)});
        const std::vector<UIComponentDynamicValuesRow*> rows = window->Rows();
        ASSERT_EQ(rows.size(), 2u) << "the player is left out";
        EXPECT_EQ(rows[0]->_icon->spriteName, "3_avatar_15") << "an avatar of both sides, first by value";
        EXPECT_EQ(rows[1]->_icon->spriteName, c.avatar);
    }
    // Game is a single shared instance, so the user set here must not remain for the next test.
    game.m_User = nullptr;
}

}  // namespace
}  // namespace bluegray
