// The event prize cell and the older kit's commander widgets: a prize for a commander the game does
// not list stays empty, one for an owned commander shows its bare avatar whose tap names it, and
// hiding the cell empties it; the button widget's stars (20 units each on a base of 40) and level;
// the talent widget's rarity frame for a part no commander owns and the owner's medal otherwise.
#include <gtest/gtest.h>

#include <memory>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_event_widgets.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders_fakes.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {
namespace {

class CommanderEventWidgetsTest : public ::testing::Test {
  protected:
    CommanderEventWidgetsTest() {
        canvas_ = SceneObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>()->FitScreen({1080, 1920});
        auto& handler = CommandersHandler::Instance();
        handler.ClearCommanders();
        handler.commanders.push_back(Make(7, 12, 3, 2));
        handler.commanders.push_back(Make(9, 0, 4, 0));  // not owned
        neighbours_.terms["CommanderFullName10ShortDescription"] = "A commander of the event.";
    }
    ~CommanderEventWidgetsTest() override {
        CommandersHandler::Instance().ClearCommanders();
        TweenRunner::Instance().Clear();
    }
    static std::shared_ptr<Commander> Make(std::uint32_t id, std::int32_t level, std::int32_t rarity,
                                           std::int32_t rank) {
        auto commander = std::make_shared<Commander>(id, JsonObject{});
        commander->playerData.Level = level;
        commander->playerData.Rank = rank;
        commander->staticData.CommanderRarity = static_cast<ItemRarity>(rarity);
        auto talent = std::make_shared<CommanderTalent>();
        talent->TalentPartGameItemID = id * 100;
        commander->staticData.Talents = {talent};
        return commander;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60);
    }

    Engine engine_;
    testing::FakeNeighbours neighbours_;
    SceneObject* canvas_ = nullptr;
};

TEST_F(CommanderEventWidgetsTest, ThePrizeShowsTheCommandersBareAvatarAndNamesItOnATap) {
    SceneObject* cell = SceneObject::Create("Prize", canvas_);
    cell->AddComponent<RectTransform>();
    auto* prize = cell->AddComponent<CommanderEventPrize>();
    SceneObject* holder = SceneObject::Create("Holder", cell);
    holder->AddComponent<RectTransform>();
    prize->_rewardsHolder = Weak<SceneObject>(holder);

    prize->SetupCommander(42);  // no commander of that id: nothing shows
    EXPECT_TRUE(holder->Children().empty());
    EXPECT_EQ(prize->_tooltipTrigger.Get(), nullptr);

    prize->SetupCommander(7);
    ASSERT_EQ(holder->Children().size(), 1u);
    CommanderPopupButton* avatar = prize->_rewardListing.Get();
    ASSERT_NE(avatar, nullptr);
    EXPECT_FALSE(avatar->levelContainer->ActiveSelf());
    EXPECT_FALSE(avatar->starsContainer->ActiveSelf());
    EXPECT_FALSE(avatar->lockedCommanderContainer->ActiveSelf());
    EXPECT_EQ(avatar->avatar->material, "");
    const TooltipTrigger* trigger = prize->_tooltipTrigger.Get();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->Parameters().at("BodyText"), "A commander of the event.");
    // Its style: a clean titled card above the avatar's middle, 300 wide at most, not blocking,
    // open until cleared, opened by the cell's code only.
    EXPECT_EQ(trigger->options.styleName, "CleanSimpleTitle");
    EXPECT_FALSE(trigger->options.blocking);
    EXPECT_EQ(trigger->options.position, TooltipPosition::Above);
    EXPECT_EQ(trigger->options.alignment, TooltipAlignment::Middle);
    EXPECT_EQ(trigger->options.maxTextWidth, 300);
    EXPECT_TRUE(trigger->options.staysOpen);
    EXPECT_TRUE(trigger->options.openedByCode);
    // The tap no longer chooses the commander.
    std::vector<std::uint32_t> chosen;
    auto choice = avatar->onUserSelectedCommander.Subscribe([&](std::uint32_t id) { chosen.push_back(id); });
    avatar->Object().GetComponent<Button>()->Press();
    EXPECT_TRUE(chosen.empty());

    // Hidden, the cell starts empty again.
    cell->SetActive(false);
    Steps(1);
    EXPECT_TRUE(holder->Children().empty());
}

TEST_F(CommanderEventWidgetsTest, TheButtonWidgetShowsTheLevelAndOneStarPerRank) {
    CommanderButtonWidget* widget = CommanderButtonWidget::Build(*canvas_);
    struct Case {
        std::int32_t rank;
        int width;
        std::size_t shown;
    } cases[] = {{0, 40, 0}, {2, 80, 2}, {5, 140, 5}};
    for (const Case& c : cases) {
        widget->SetStars(c.rank);
        EXPECT_EQ(widget->starsContainer->Width(), c.width) << c.rank;
        std::size_t shown = 0;
        for (const auto& star : widget->stars) shown += star->Object().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown) << c.rank;
    }
    widget->Setup(CommandersHandler::Instance().GetCommander(7));
    EXPECT_EQ(widget->levelLabel->text, "12");
    EXPECT_EQ(widget->avatarBackgroundFrame->spriteName, "commander_frame_epic");
    EXPECT_EQ(widget->starsContainer->Width(), 80);
    std::vector<std::uint32_t> reported;
    auto reports =
        widget->onUserSelectedCommander.Subscribe([&](std::uint32_t id) { reported.push_back(id); });
    widget->OnClick();
    EXPECT_EQ(reported, std::vector<std::uint32_t>{7});
    // By id and side: no level, no stars.
    widget->Setup(9, PlayerSide::North);
    EXPECT_FALSE(widget->levelLabel->Object().ActiveSelf());
    EXPECT_FALSE(widget->starsContainer->Object().ActiveSelf());
    EXPECT_EQ(widget->avatarBackgroundFrame->spriteName, "commander_frame_legendary");
}

TEST_F(CommanderEventWidgetsTest, ATalentNobodyOwnsHasItsRarityFrameAndAnOwnedOneItsCommandersMedal) {
    neighbours_.items[555] = ItemsPort::CatalogueEntry{"Part", "part_555", 0, std::nullopt, 3};
    neighbours_.items[700] = ItemsPort::CatalogueEntry{"Part", "part_700", 0, std::nullopt, 2};
    CommanderTalentWidget* widget = CommanderTalentWidget::Build(*canvas_);
    widget->Setup(555, false);
    EXPECT_EQ(widget->icon->spriteName, "part_555");
    EXPECT_TRUE(widget->lockedStatus->Object().ActiveSelf());
    EXPECT_TRUE(widget->background->Object().ActiveSelf());
    EXPECT_EQ(widget->background->spriteName, "frame-talent-epic");
    EXPECT_FALSE(widget->backgroundForTalentImage->Object().ActiveSelf());

    // Commander 7's first talent: its medal, under the circle until the load ends.
    widget->Setup(700, true);
    EXPECT_FALSE(widget->lockedStatus->Object().ActiveSelf());
    EXPECT_FALSE(widget->background->Object().ActiveSelf());
    EXPECT_TRUE(widget->backgroundForTalentImage->Object().ActiveSelf());
    EXPECT_EQ(widget->backgroundForTalentImage->alpha, 0);
    EXPECT_TRUE(widget->loadingCircle->ActiveSelf());
}

}  // namespace
}  // namespace bluegray
