// The promotion pack's content row of the older widget kit: both labels take the colour, the
// multiplier its " x" or its sign, and the icon comes from the perk's or the bonus's image record
// (its atlas too) for an id of 0 or more, the given sprite for a negative id; an id without a
// record leaves the icon as it was.
#include "store/ui/cards/ui_promo_pack_item_listing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"

namespace bluegray {
namespace {

class PromoPackItemListingTest : public ::testing::Test {
  protected:
    PromoPackItemListingTest() {
        root = SceneObject::Create("Rows");
        row = UIPromoPackItemListing::Build(*root, "Row");
        row->itemIcon->atlas = "GameAtlas";
        row->itemIcon->spriteName = "before";
    }
    Engine engine;
    SceneObject* root = nullptr;
    UIPromoPackItemListing* row = nullptr;
};

TEST_F(PromoPackItemListingTest, TheIconComesFromThePerkOrBonusRecordOrTheGivenSprite) {
    struct Case {
        const char* name;
        std::int32_t id;
        bool isPerk;
        const char* atlas;
        const char* sprite;
    };
    const std::vector<Case> cases = {
        {"a perk", 1, true, "GameItems", "second_construction_icon"},
        {"a bonus of the research atlas", 8, false, "ResearchAtlas", "troopLoad"},
        {"a bonus of the items atlas", 9, false, "GameItems", "marchSpeedBooster"},
        {"a negative id: the given sprite in the current atlas", -1, false, "GameAtlas", "gold_icon"},
        {"a perk id without a record", 40, true, "GameAtlas", "before"},
    };
    for (const Case& c : cases) {
        row->itemIcon->atlas = "GameAtlas";
        row->itemIcon->spriteName = "before";
        row->SetRightSide(c.id, c.isPerk, "gold_icon", "Gold", "3", 0xFF8000FFu);
        EXPECT_EQ(row->itemIcon->atlas, c.atlas) << c.name;
        EXPECT_EQ(row->itemIcon->spriteName, c.sprite) << c.name;
    }
}

TEST_F(PromoPackItemListingTest, TheLabelsTakeTheColourTheNameAndTheMultipliersForm) {
    row->Set("wood_icon", "Wood", "5", 0x336699CCu);
    EXPECT_EQ(row->itemIcon->spriteName, "wood_icon");
    EXPECT_EQ(row->itemName->text, "Wood");
    EXPECT_EQ(row->itemMultiplier->text, "5 x");
    const Color expected{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0xCC / 255.0f};
    for (const WidgetLabel* label : {row->itemName.Get(), row->itemMultiplier.Get()}) {
        EXPECT_FLOAT_EQ(label->color.r, expected.r);
        EXPECT_FLOAT_EQ(label->color.g, expected.g);
        EXPECT_FLOAT_EQ(label->color.b, expected.b);
        EXPECT_FLOAT_EQ(label->color.a, expected.a);
    }

    row->SetLeftSide(-1, false, "boost_icon", "March speed", "+25", "%", 0xFFFFFFFFu);
    EXPECT_EQ(row->itemMultiplier->text, "+25 %");
    EXPECT_EQ(row->itemName->text, "March speed");
    row->SetRightSide(-1, false, "boost_icon", "Speed-ups", "12", 0xFFFFFFFFu);
    EXPECT_EQ(row->itemMultiplier->text, "12 x");
}

}  // namespace
}  // namespace bluegray
