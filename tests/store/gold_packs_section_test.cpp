// The store's gold packs list: cards are made only when the number of packs changes; with the same
// number only a row whose pack changed is filled again; the store opened on a gold pack centres
// that pack's card, also when it asked before the cards existed.
#include "store/ui/sections/ui_gold_packs_store_section.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

std::shared_ptr<IAPStoreProduct> Gold(const std::string& id, std::int32_t gold) {
    auto pack = std::make_shared<IAPStoreProduct>();
    pack->ProductBackEndId = id;
    pack->ProductId = "gold." + id;
    pack->GoldAmount = gold;
    return pack;
}

class GoldPacksSectionTest : public ::testing::Test {
  protected:
    GoldPacksSectionTest() {
        SceneObject* root = SceneObject::Create("Store");
        root->AddComponent<RectTransform>()->sizeDelta = {1080, 1920};
        scroll = views::MakeVerticalScroll("List", root, {1000, 1400}, {}, 1000);
        section = &UIGoldPacksStoreSection::Of(*scroll->content, scroll);
        engine.Step(1.0 / 60);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const UIComponentStorePack* card : section->Cards())
            ids.push_back(card->_currentProduct->ProductBackEndId);
        return ids;
    }

    Engine engine;
    ScrollRect* scroll = nullptr;
    UIGoldPacksStoreSection* section = nullptr;
};

TEST_F(GoldPacksSectionTest, CardsAreMadeForANewCountAndRefilledOnlyWhereTheirPackChanged) {
    section->Show({Gold("10", 500), Gold("11", 2500), Gold("12", 6000)});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10", "11", "12"}));
    EXPECT_EQ(section->Fills(), 3);
    const std::vector<UIComponentStorePack*> cards = section->Cards();

    // The server's next list with the same packs: nothing is filled again.
    section->Show({Gold("10", 500), Gold("11", 2500), Gold("12", 6000)});
    EXPECT_EQ(section->Fills(), 3);
    EXPECT_EQ(section->Cards(), cards);

    // Pack 13 stands in for 11: its row's card shows it, the other cards stay as they were.
    section->Show({Gold("10", 500), Gold("13", 3000), Gold("12", 6000)});
    EXPECT_EQ(section->Fills(), 4);
    EXPECT_EQ(section->Cards(), cards);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10", "13", "12"}));

    // Another count: the cards are made again.
    section->Show({Gold("10", 500), Gold("12", 6000)});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"10", "12"}));
    EXPECT_EQ(section->Fills(), 6);
    Steps(1);
    EXPECT_EQ(scroll->content->Object().Children().size(), 2u);
}

TEST_F(GoldPacksSectionTest, TheStoreOpenedOnAGoldPackCentresItsCard) {
    // Asked for before the cards exist: the list centres the card once it shows its packs.
    section->ScrollToPack("16");
    std::vector<std::shared_ptr<IAPStoreProduct>> packs;
    for (int i = 10; i <= 16; ++i) packs.push_back(Gold(std::to_string(i), i * 100));
    section->Show(packs);
    Steps(60);
    const float centred = scroll->verticalNormalizedPosition();
    EXPECT_LT(centred, 0.2f) << "the last card is at the bottom of the list";

    // A pack that is not listed moves nothing.
    section->ScrollToPack("99");
    section->Show(packs);
    Steps(60);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), centred);
}

}  // namespace
}  // namespace bluegray
