// The send-resources popup in the main scene: sliders held within the capacity by taking back from
// the others, the tax and load, no send above the capacity (the super kingdom's zero tax lets a
// slider reach past it), the title by alliance rank and the resources object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "marches/ports/send_resources_window.hpp"
#include "marches/reinforcements/ui_modal_send_resources.hpp"
#include "marches_scene_fixture.hpp"
#include "model/state/alliance_records.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using Types = UIComponentResourceSlider::ResourceTypes;

// Puts the popup in a running scene with a level playing field: a loaded game, an alliance officer
// as the user and 10000 of each resource. The tests share the Game singleton, so the destructor
// puts back what would otherwise leak into later tests.
class SendResourcesModalTest : public testing::MarchesSceneTest {
  protected:
    SendResourcesModalTest() {
        ScreenBuilders::Instance().Register(UIModalSendResources::kScreenName, &UIModalSendResources::Build);
        BuildScene();
        StartGame();
        // Each term resolves to its own key, so expected texts such as "TotalTax: 20.0%" hold the
        // key and don't depend on a language.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game& game = Game::Instance();
        game.GameLoaded = true;
        game.m_User = std::make_shared<User>();
        game.m_User->AllianceRank = 4;
        // The stock of 10000 is above every value moved to here, so a slider that stops short was
        // stopped by capacity or tax, not by a lack of resources.
        for (std::int32_t type : {1, 2, 3, 4, 5}) {
            game.m_Resources[static_cast<std::size_t>(type)] = std::make_shared<Resource>(boost::json::parse(
                fmt::format(R"({{"type": {}, "amount": 10000, "updated_at": 0, "production": 0,
                    "productionBonus": 0, "capacityBonus": 0, "capacity": 100000}})",
                            type)));
        }
    }
    ~SendResourcesModalTest() override {
        Game& game = Game::Instance();
        game.m_MarketplaceCapacity = 0;
        game.m_MarketplaceTax = 0;
        game.SuperKingdom = std::make_shared<KingdomData>(-1, -1, "");
        texts::SetTermLookup({});
    }

    // Capacity and tax are set before the popup opens, and the steps let the scene bring it up.
    // The cast gives null if another screen is current, so callers assert on the result before
    // using it.
    UIModalSendResources* Open(std::uint32_t capacity, float tax) {
        Game::Instance().m_MarketplaceCapacity = capacity;
        Game::Instance().m_MarketplaceTax = tax;
        auto member = std::make_shared<AllianceMember>(4040, "Ally", 12, 120, 300, "", 0, 0);
        marches_windows::OpenSendResourcesModal(member);
        Steps(6);
        return dynamic_cast<UIModalSendResources*>(Screens()->Current.Get());
    }
    // The enum counts from 1 and the slider list from 0: Stone, type 1, is the slider at index 0.
    static UIComponentResourceSlider& SliderOf(UIModalSendResources& modal, Types type) {
        return *modal._sliders[static_cast<std::size_t>(type) - 1].Get();
    }
    // Sets the value on the slider widget and not on SliderValue, so the modal's own reaction to a
    // move is what gets tested.
    static void Move(UIModalSendResources& modal, Types type, float value) {
        SliderOf(modal, type)._slider.Get()->SetValue(value);
    }
};

TEST_F(SendResourcesModalTest, AMoveOverTheCapacityTakesBackFromTheOthers) {
    UIModalSendResources* modal = Open(1500, 0);
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(views::Interactable(modal->_sendButton));
    Move(*modal, Types::Wood, 500);
    Move(*modal, Types::Iron, 300);
    Move(*modal, Types::Food, 7);
    // The first three moves total 807 and fit. Stone brings the sum to 1807, 307 over: food gives
    // its whole 7, and the other 300 is split evenly, 150 each from wood and iron. The slider just
    // moved keeps its 1000.
    Move(*modal, Types::Stone, 1000);
    EXPECT_EQ(SliderOf(*modal, Types::Wood).SliderValue, 350);
    EXPECT_EQ(SliderOf(*modal, Types::Iron).SliderValue, 150);
    EXPECT_EQ(SliderOf(*modal, Types::Food).SliderValue, 0);
    EXPECT_EQ(SliderOf(*modal, Types::Stone).SliderValue, 1000);
    EXPECT_EQ(modal->LoadAfterTax(), 1500);
    EXPECT_EQ(modal->_load.Get()->text, "1,500 / 1,500");
    EXPECT_TRUE(views::Interactable(modal->_sendButton));
    // Keys are the type numbers, and food, now at 0, is left out.
    EXPECT_EQ(boost::json::serialize(modal->ResourcesObject()), R"({"1":1000,"2":350,"3":150})");
}

TEST_F(SendResourcesModalTest, TaxLimitsAndTheSendButton) {
    struct Case {
        const char* name;
        std::uint32_t capacity;
        float cityTax;
        bool superKingdom;
        float moved;  // wood
        std::int64_t wood, tax, load;
        const char* taxRate;
        bool send;
    };
    // At 20 % the slider stops at 1000 / 0.8 = 1250, of which 250 is tax. The super kingdom drops
    // that tax but the slider still reaches 1250, so the load exceeds 1000 and the button stays
    // off.
    const std::vector<Case> cases = {
        {"20 % tax: at most 1250, of which 1000 arrive", 1000, 20, false, 5000, 1250, 250, 1000,
         "TotalTax: 20.0%", true},
        {"no tax in the super kingdom, so 1250 would be too much", 1000, 20, true, 5000, 1250, 0, 1250,
         "TotalTax: 0.0%", false},
        {"a tax of 100 % lets nothing through", 1000, 100, false, 5000, 0, 0, 0, "TotalTax: 100.0%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game& game = Game::Instance();
        // Set first, since DisplayKingdomId is read just below. A super kingdom with the user's
        // display id makes the tax zero; -5 matches no case here and leaves the city's tax in
        // force.
        game.m_User->KingdomId = 12;
        game.SuperKingdom =
            std::make_shared<KingdomData>(12, c.superKingdom ? game.m_User->DisplayKingdomId() : -5, "");
        UIModalSendResources* modal = Open(c.capacity, c.cityTax);
        ASSERT_NE(modal, nullptr);
        Move(*modal, Types::Wood, c.moved);
        EXPECT_EQ(SliderOf(*modal, Types::Wood).SliderValue, c.wood);
        EXPECT_EQ(modal->TotalTax(), c.tax);
        EXPECT_EQ(modal->LoadAfterTax(), c.load);
        EXPECT_EQ(modal->_taxRate.Get()->text, c.taxRate);
        EXPECT_EQ(views::Interactable(modal->_sendButton), c.send);
        // Closes the popup so that the next case opens with its own capacity and tax.
        Screens()->HideAll();
        Steps(6);
    }
}

TEST_F(SendResourcesModalTest, TheTitleShowsThePlaceOnlyToOfficers) {
    struct Case {
        std::int32_t rank;
        const char* title;
    };
    // Ranks 3 and 2 sit on either side of the limit. The placeholder takes the display id of the
    // member's kingdom, 12; the second title has none, and fmt ignores the spare argument.
    for (const Case& c : std::vector<Case>{{3, "SendingResourceTo: Ally [S: {}  X: 120  Y: 300]"},
                                           {2, "SendingResourceTo: Ally"}}) {
        Game::Instance().m_User->AllianceRank = c.rank;
        UIModalSendResources* modal = Open(1000, 0);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->_title.Get()->text,
                  fmt::format(fmt::runtime(c.title), KingdomsHandler::GetDisplayKingdomId(12)));
        Screens()->HideAll();
        Steps(6);
    }
}

}  // namespace
}  // namespace bluegray
