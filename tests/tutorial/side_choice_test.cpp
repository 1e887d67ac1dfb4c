// The side choice: "setSide" sets the player's side on 200 only, a double tap on the full-screen
// selector sends one request, an accepted first choice there starts the city tutorial and a
// refused one keeps the selector; the change-side modal shows the side the player may change to.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "items/ports/item_use_list_port.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/controls.hpp"
#include "tutorial/onboarding/onboarding_requests.hpp"
#include "tutorial/side/player_side_choice.hpp"
#include "tutorial/side/ui_modal_choose_player_side.hpp"
#include "tutorial/side/ui_modal_choose_player_side_fullscreen.hpp"
#include "tutorial/side/ui_select_player_side_button.hpp"
#include "tutorial/tutorial_fixture.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

using tutorial::OnboardingRequests;
using tutorial::PlayerSideChoice;
using tutorial::UIModalChoosePlayerSide;
using tutorial::UIModalChoosePlayerSideFullscreen;

constexpr const char* kOk = R"({"code":200,"msg":{}})";
constexpr const char* kRefused = R"({"code":500,"msg":{"errorMessage":"no"}})";
constexpr const char* kNoCode = R"({"msg":{}})";

class SideChoiceTest : public testing::TutorialTest {
  protected:
    SideChoiceTest() { Game::Instance().m_User->PlayerSide = PlayerSide::None; }
    template <typename T>
    T* Show(const char* name) {
        Screens()->ShowScreen(name, true);
        Steps(10);
        return dynamic_cast<T*>(Screens()->Current.Get());
    }
};

TEST_F(SideChoiceTest, TheSideIsSetOnlyWhenTheServerAccepts) {
    const struct {
        const char* reply;
        bool accepted;
        PlayerSide side;
    } cases[] = {
        {kOk, true, PlayerSide::South},
        {kRefused, false, PlayerSide::None},
        {kNoCode, false, PlayerSide::None},
    };
    for (const auto& c : cases) {
        Game::Instance().m_User->PlayerSide = PlayerSide::None;
        std::optional<bool> result;
        ASSERT_TRUE(PlayerSideChoice::SetPlayerSide(2, [&result](bool ok) { result = ok; }));
        EXPECT_FALSE(PlayerSideChoice::SetPlayerSide(1, [](bool) {})) << "one choice at a time";
        Answer(OnboardingRequests::SetSideRoute, c.reply);
        ASSERT_TRUE(result.has_value()) << c.reply;
        EXPECT_EQ(*result, c.accepted) << c.reply;
        EXPECT_EQ(Game::Instance().m_User->PlayerSide, c.side) << c.reply;
        EXPECT_FALSE(PlayerSideChoice::IsPending());
    }
    EXPECT_EQ(Bodies(OnboardingRequests::SetSideRoute), (std::vector<std::string>(3, R"({"side":2})")));
}

TEST_F(SideChoiceTest, TheSelectorSendsOneChoiceAtATimeAndStartsTheTutorialOnAcceptance) {
    auto* selector = Show<UIModalChoosePlayerSideFullscreen>(UIModalChoosePlayerSideFullscreen::kScreenName);
    ASSERT_NE(selector, nullptr) << CurrentScreen();
    Steps(10);
    // (The taps themselves are played against the local server; here the buttons' handlers.)
    selector->SetPlayerSideNorth();
    EXPECT_FALSE(selector->_southSideButton.Get()->interactable) << "both sides wait for the reply";
    selector->SetPlayerSideNorth();
    selector->SetPlayerSideSouth();
    Steps(1);
    EXPECT_EQ(Bodies(OnboardingRequests::SetSideRoute), std::vector<std::string>{R"({"side":1})"});

    Answer(OnboardingRequests::SetSideRoute, kRefused);
    EXPECT_EQ(CurrentScreen(), UIModalChoosePlayerSideFullscreen::kScreenName)
        << "a refusal keeps the selector";
    EXPECT_TRUE(selector->_northSideButton.Get()->interactable);

    city.levels = {{1, 1}};
    Game::Instance().GameLoaded = true;
    selector->SetPlayerSideNorth();
    Answer(OnboardingRequests::SetSideRoute, kOk);
    Steps(10);
    EXPECT_EQ(Game::Instance().m_User->PlayerSide, PlayerSide::North);
    EXPECT_NE(CurrentScreen(), UIModalChoosePlayerSideFullscreen::kScreenName);
    EXPECT_EQ(Settings::Instance().GetString(UIModalChoosePlayerSideFullscreen::kDisplayedSetting), "true");
    EXPECT_TRUE(Facade().IsActive());
    // The selector's mini step was reported as it showed and as it went.
    const std::vector<std::string> steps = Bodies(OnboardingRequests::OnboardingRoute);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], R"({"onboardingType":6,"onboardingStep":0,"state":"start"})");
    EXPECT_EQ(steps[1], R"({"onboardingType":6,"onboardingStep":0,"state":"stop"})");
}

TEST_F(SideChoiceTest, TheChangeSideModalOffersTheOtherSide) {
    const struct {
        PlayerSide side;
        bool toNorth, toSouth, getAndUse;
        const char* title;
    } cases[] = {
        // No change-side item is owned here: the get-and-use button, whatever the side.
        {PlayerSide::North, false, false, true, "[ChangeSideConfederacyTitle]"},
        {PlayerSide::South, false, false, true, "[ChangeSideUnionTitle]"},
    };
    for (const auto& c : cases) {
        Game::Instance().m_User->PlayerSide = c.side;
        auto* modal = Show<UIModalChoosePlayerSide>(UIModalChoosePlayerSide::kScreenName);
        ASSERT_NE(modal, nullptr) << CurrentScreen();
        EXPECT_EQ(modal->_changeNorthSideButton.Get()->Object().ActiveSelf(), c.toNorth);
        EXPECT_EQ(modal->_changeSouthSideButton.Get()->Object().ActiveSelf(), c.toSouth);
        EXPECT_EQ(modal->_getAndUseButton.Get()->Object().ActiveSelf(), c.getAndUse);
        EXPECT_EQ(modal->_title.Get()->text, c.title);
        EXPECT_EQ(modal->_changeSideItemText.Get()->text, "[ChooseSideGetUse]");
        EXPECT_EQ(modal->_northSideImageBackground.Get()->ActiveSelf(), c.side == PlayerSide::South);
        EXPECT_EQ(modal->_getAndUseLabel.Get()->text, "-") << "no store offer";
        Screens()->HideAll();
        Steps(10);
    }
}

// An owned change-side item and a use that the server never confirms (the push of the new side
// does not come): the next showing of the modal takes a new try.
struct ChangeSideItem : ItemCataloguePort, ItemUseListPort {
    std::shared_ptr<Item> owned = std::make_shared<Item>();
    int uses = 0;
    ItemList GetMyItems(std::string_view, bool) const override { return {owned}; }
    void UseItem(const std::shared_ptr<Item>&, std::int32_t, const JsonObject&) override { ++uses; }
};

TEST_F(SideChoiceTest, AChangeThatTheServerNeverConfirmsLeavesTheModalReadyForANewTry) {
    ChangeSideItem items;
    items.owned->Amount = 1;
    testing::ScopedPort<ItemCataloguePort> catalogue{items};
    testing::ScopedPort<ItemUseListPort> use{items};
    Game::Instance().m_User->PlayerSide = PlayerSide::North;
    auto* modal = Show<UIModalChoosePlayerSide>(UIModalChoosePlayerSide::kScreenName);
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    ASSERT_TRUE(modal->_changeSouthSideButton.Get()->Object().ActiveSelf());
    modal->SetPlayerSideSouth();
    modal->SetPlayerSideSouth();  // a second tap spends no second item
    EXPECT_EQ(items.uses, 1);
    Steps(10);
    modal = Show<UIModalChoosePlayerSide>(UIModalChoosePlayerSide::kScreenName);
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    modal->SetPlayerSideSouth();
    EXPECT_EQ(items.uses, 2);
    Screens()->HideAll();
    Steps(10);
}

// The older kit's side button: chosen, it takes no taps and fades to half over a tenth of a
// second; offered again, it takes taps and comes back in full.
TEST_F(SideChoiceTest, TheOlderSideButtonFadesToHalfWhenChosenAndBackWhenOffered) {
    SceneObject* object = SceneObject::Create("Side Button");
    object->AddComponent<Widget>();
    auto* button = object->AddComponent<WidgetButton>();
    auto* side = object->AddComponent<tutorial::UISelectPlayerSideButton>();
    side->SetSelected();
    EXPECT_FALSE(button->isEnabled);
    Steps(3, 0.05);
    EXPECT_FLOAT_EQ(GetWidgetAlpha(*object), 0.5f);
    side->SetActive();
    EXPECT_TRUE(button->isEnabled);
    Steps(1, 0.05);
    EXPECT_GT(GetWidgetAlpha(*object), 0.5f);
    EXPECT_LT(GetWidgetAlpha(*object), 1.f);
    Steps(2, 0.05);
    EXPECT_FLOAT_EQ(GetWidgetAlpha(*object), 1.f);
    Destroy(object);
}

}  // namespace
}  // namespace bluegray
