// The garrison grid's troop item: its name and count from the entry (an estimate marked with "~ "),
// and the refresh of its count to the player's own total of that troop, which a troop the
// catalogue lacks keeps as it was.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "marches/reinforcements/ui_expandable_troops_item.hpp"
#include "military/ports/marches_troops_port.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

// The catalogue knows tier 2 type 1 only; the player has 45,678 of it.
class GarrisonItemTroops final : public military::MarchesTroopsPort {
  public:
    std::optional<TroopFigures> Figures(std::uint32_t tier, std::uint32_t type) const override {
        if (tier != 2 || type != 1) return std::nullopt;
        TroopFigures figures;
        figures.name = "Pikeman";
        return figures;
    }
    std::int64_t TotalTroops(std::uint32_t tier, std::uint32_t type) const override {
        return tier == 2 && type == 1 ? 45678 : 999;
    }
};

class GarrisonTroopItemTest : public testing::SceneTest {
  protected:
    GarrisonTroopItemTest() {
        BuildScene();
        Steps(1);
    }
    UIGarrisonTroopItem* Item(std::uint32_t tier, std::uint32_t type, std::uint32_t count, bool estimated) {
        SceneObject* cell = SceneObject::Create("Cell", nullptr);
        auto* item = cell->AddComponent<UIGarrisonTroopItem>();
        item->_name = Weak<Text>(SceneObject::Create("Name", cell)->AddComponent<Text>());
        item->_count = Weak<Text>(SceneObject::Create("Count", cell)->AddComponent<Text>());
        item->_picture = Weak<Image>(SceneObject::Create("Picture", cell)->AddComponent<Image>());
        item->Setup(std::make_shared<TroopsData::TroopData>(tier, type, static_cast<std::int32_t>(count)),
                    estimated);
        return item;
    }

    GarrisonItemTroops troops;
    testing::ScopedPort<military::MarchesTroopsPort> troopsPort{troops};
};

TEST_F(GarrisonTroopItemTest, TheCountFollowsTheEntryThenThePlayersOwnTotal) {
    struct Case {
        std::uint32_t tier, type, count;
        bool estimated;
        const char* name;
        const char* shown;      // after Setup
        const char* refreshed;  // after RefreshTroopCount
    };
    const Case cases[] = {
        {2, 1, 12300, false, "Pikeman", "12.3k", "45.68k"},
        {2, 1, 150, true, "Pikeman", "~ 150", "45.68k"},
        // Not in the catalogue: no name, and the count stays the entry's.
        {9, 9, 150, false, "", "150", "150"},
    };
    for (const Case& c : cases) {
        UIGarrisonTroopItem* item = Item(c.tier, c.type, c.count, c.estimated);
        EXPECT_EQ(item->_name.Get()->text, c.name) << c.tier;
        EXPECT_EQ(item->_count.Get()->text, c.shown) << c.tier;
        EXPECT_EQ(item->_picture.Get()->spriteName, fmt::format("troop_tier_{}_{}", c.tier, c.type));
        item->RefreshTroopCount();
        EXPECT_EQ(item->_count.Get()->text, c.refreshed) << c.tier;
    }
}

}  // namespace
}  // namespace bluegray
