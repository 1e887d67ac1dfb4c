// The conversion path in the store, played by taps against the local server: a player on step 2
// (recharge 1000 gold, already met) finds the Conversion Path tab with the step's rewards and its
// claim button; the claim moves the player on (the server gives the items and pushes step 3, any
// purchase), whose recharge button leads to another tab; a purchase counts towards the step, and
// its claim completes the path, which takes the tab away and tells the player the rewards came. A
// player on step 1 finds the step's flag and, once its picture has loaded, its commander.
#include <gtest/gtest.h>

#include <string>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "integration/support/devserver.hpp"
#include "model/state/conversion_path_step.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/growth/growth_funds.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/store_requests.hpp"
#include "store/ui/sections/conversion_path_rules.hpp"
#include "store/ui/sections/ui_conversion_path_store_section.hpp"
#include "store/ui/sections/ui_growth_fund_section.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

using store::ConversionPath;
using store::StoreRequests;

class ConversionPathTapsFixture : public StoreTapsTest {
  protected:
    // The conversion path world of `scenario`, copied where the server reads the player's step.
    explicit ConversionPathTapsFixture(const char* scenario) : conversion_(scenario, "conversion-path.json") {
        StartGame();
    }
    static bool ConversionStepIn() { return Game::CurrentConversionPathStep != nullptr; }
    static std::string TabPath(const std::string& tab) {
        return Store()->Object().Path() + "/Tabs/Tab - " + tab;
    }
    bool OpenStore() {
        if (!PlayerInput::TapIfReached(kGoldButton)) return false;
        return Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
                   !current->IsTransitioning() && Store() != nullptr && Store()->isVisible;
        });
    }
    bool OnTab(StoreTab tab, const std::string& name) {
        return Pump(
                   [&] { return Store()->CurrentTab == tab || !PlayerInput::TapIfReached(TabPath(name)); }) &&
               Store()->CurrentTab == tab;
    }
    static UIConversionPathStoreSection* Section() { return Store()->ConversionPathSection.Get(); }
    static bool Showing(const Weak<ScaleButton>& button) {
        return button.Get() != nullptr && button->Object().ActiveInHierarchy();
    }
    static bool ShowsStep(std::uint8_t step) {
        const UIConversionPathStoreSection* section = Section();
        return section != nullptr && section->_currentStep && section->_currentStep->Step == step &&
               section->Object().ActiveInHierarchy();
    }
    JsonObject Path() const { return dev.State().at("conversionPath").as_object(); }
    std::int64_t Held(const char* item) const {
        const JsonObject items = dev.State().at("items").as_object();
        const auto found = items.find(item);
        return found != items.end() ? found->value().to_number<std::int64_t>() : 0;
    }
    static std::size_t ToastsOf(const std::string& part) {
        std::size_t count = 0;
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find(part) != std::string::npos) ++count;
        return count;
    }

    ScopedFixtureFile conversion_;
};

class StoreConversionPathTapsTest : public ConversionPathTapsFixture {
  protected:
    StoreConversionPathTapsTest() : ConversionPathTapsFixture("scenarios/store-conversion.json") {}
};

// The path's first step, a commander step.
class StoreConversionPathFirstStepTapsTest : public ConversionPathTapsFixture {
  protected:
    StoreConversionPathFirstStepTapsTest()
        : ConversionPathTapsFixture("scenarios/store-conversion-first.json") {}
};

TEST_F(StoreConversionPathTapsTest, EachStepIsClaimedByTapUntilThePathIsCompleted) {
    ASSERT_TRUE(StoreLoaded(ConversionStepIn));
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(OnTab(StoreTab::ConversionPath, "Conversion Path"));
    // Step 2, its 1000 gold recharged: the configured rewards, the claim, the gold step's info.
    ASSERT_TRUE(Pump([] { return ShowsStep(2) && Showing(Section()->_claimButton); }));
    UIConversionPathStoreSection* section = Section();
    // The model holds the server's step, which the section shows.
    ASSERT_NE(Game::CurrentConversionPathStep, nullptr);
    EXPECT_EQ(section->_currentStep.get(), Game::CurrentConversionPathStep.get());
    EXPECT_EQ(Game::CurrentConversionPathStep->StepType, ConversionPathStepType::BuyGold);
    EXPECT_GE(Game::CurrentConversionPathStep->Amount, 1000);
    EXPECT_FALSE(Game::CurrentConversionPathStep->Completed);
    EXPECT_FALSE(Showing(section->_rechargeButton));
    EXPECT_FALSE(section->_taskTitle->Object().ActiveSelf()) << "no counter once the target is met";
    EXPECT_EQ(section->_rewardTitle->text, "Supplies for the front: 5,000 gold of rewards");
    EXPECT_EQ(section->_rewardsObjects.size(), 2u);
    ASSERT_TRUE(Showing(section->_infoButton));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    NativePopups::Instance().Clear();
    ASSERT_TRUE(PlayerInput::Tap(section->_infoButton->Object()));
    ASSERT_EQ(NativePopups::Instance().Open().size(), 1u);
    EXPECT_EQ(NativePopups::Instance().Open().front().title, "Information");
    ASSERT_TRUE(NativePopups::Instance().Answer(0));

    // The claim: the server gives the step's items and moves the player on to any purchase.
    const std::int64_t items = Held("1003");
    ASSERT_TRUE(PlayerInput::Tap(section->_claimButton->Object()));
    ASSERT_TRUE(Pump([] { return ShowsStep(3) && Showing(Section()->_rechargeButton); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(StoreRequests::CollectConversionPathRewardsRoute).back()),
              "{}");
    EXPECT_EQ(Path().at("step").as_int64(), 3);
    EXPECT_EQ(Held("1003"), items + 1);
    // The pushed step replaced the model's: step 3, any purchase, nothing bought yet.
    ASSERT_NE(Game::CurrentConversionPathStep, nullptr);
    EXPECT_EQ(Section()->_currentStep.get(), Game::CurrentConversionPathStep.get());
    EXPECT_EQ(Game::CurrentConversionPathStep->StepType, ConversionPathStepType::Purchase);
    EXPECT_EQ(Game::CurrentConversionPathStep->Amount, 0);
    EXPECT_FALSE(Showing(Section()->_claimButton));
    EXPECT_FALSE(Showing(Section()->_infoButton)) << "a purchase step has no information";
    EXPECT_EQ(Section()->_taskTitle->text, "Make any purchase to unlock these rewards.");
    EXPECT_EQ(Section()->_rewardsObjects.size(), 1u);
    EXPECT_TRUE(Pump([] { return Toasted("Your rewards were collected."); }));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // Recharge leads to a tab that sells packs.
    ASSERT_TRUE(PlayerInput::Tap(Section()->_rechargeButton->Object()));
    ASSERT_TRUE(Pump([] { return Store()->CurrentTab != StoreTab::ConversionPath; }));
    EXPECT_TRUE(Store()->CurrentTab == StoreTab::Featured || Store()->CurrentTab == StoreTab::Promos ||
                Store()->CurrentTab == StoreTab::DailyDeals)
        << static_cast<int>(Store()->CurrentTab);

    // Any purchase counts: the growth fund's pack, bought and delivered through the platform.
    ASSERT_TRUE(OnTab(StoreTab::PermanentEvents, "Permanent Events"));
    UIGrowthFundSection* fund = nullptr;
    ASSERT_TRUE(Pump([&fund] {
        fund = UIGrowthFundSection::Find(store::GrowthFunds::Fund::City);
        return fund != nullptr && Showing(fund->_buyButton);
    }));
    ASSERT_TRUE(PlayerInput::Tap(fund->_buyButton->Object()));
    ASSERT_TRUE(Pump([] {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == "50") return true;
        return false;
    }));
    JsonObject body;
    body["packId"] = 50;
    ASSERT_TRUE(dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered"));
    ASSERT_TRUE(Pump([] {
        const auto& current = Game::CurrentConversionPathStep;
        return current && current->Step == 3 && current->Amount == 1;
    }));
    ASSERT_TRUE(OnTab(StoreTab::ConversionPath, "Conversion Path"));
    ASSERT_TRUE(Pump([] { return ShowsStep(3) && Showing(Section()->_claimButton); }));

    // The last step's claim completes the path: the tab goes, the toast comes.
    const std::size_t toasts = ToastsOf("Your rewards were collected.");
    ASSERT_TRUE(PlayerInput::Tap(Section()->_claimButton->Object()));
    ASSERT_TRUE(Pump([] {
        const SceneObject* tab = PlayerInput::Find(TabPath("Conversion Path"));
        const auto& current = Game::CurrentConversionPathStep;
        return current && current->Completed && tab != nullptr && !tab->ActiveSelf();
    }));
    EXPECT_TRUE(Path().at("completed").as_bool());
    EXPECT_FALSE(ConversionPath::IsActive());
    EXPECT_TRUE(Pump([&] { return ToastsOf("Your rewards were collected.") > toasts; }));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration

namespace bluegray::integration {
namespace {

TEST_F(StoreConversionPathFirstStepTapsTest, ACommanderStepShowsItsCommanderOnceThePictureHasLoaded) {
    ASSERT_TRUE(StoreLoaded(ConversionStepIn));
    ASSERT_TRUE(OpenStore());
    ASSERT_TRUE(OnTab(StoreTab::ConversionPath, "Conversion Path"));
    ASSERT_TRUE(Pump([] { return ShowsStep(1); }));
    UIConversionPathStoreSection* section = Section();
    const bool north = Game::Instance().m_User->GetPlayerSide() == PlayerSide::North;
    EXPECT_EQ(section->_featuredFlag->spriteName, north ? "union_flag_pack" : "confederate_flag_pack");
    EXPECT_TRUE(section->_featuredFlag->Object().ActiveInHierarchy());
    const std::string commander = std::string("conversion_commander_1_") + (north ? "North" : "South");
    ASSERT_TRUE(Pump([&] {
        return section->_featuredCommander->spriteName == commander &&
               section->_featuredCommander->Object().ActiveInHierarchy();
    })) << section->_featuredCommander->spriteName;
    EXPECT_FALSE(section->_featuredItem->Object().ActiveInHierarchy());
    EXPECT_TRUE(Showing(section->_rechargeButton)) << "nothing bought yet";
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
