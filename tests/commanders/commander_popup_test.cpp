// The commander avatar button and the picker built from it: a locked commander's grey look, lock
// and part counter; the level and stars of an owned one; the picker's resting-only list, its
// order, the selection it reports as it opens, arrows that wrap around both ends, and the line-up
// limit of three.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commanders/model/commander.hpp"
#include "commanders/model/commander_talent.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_popup.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders_fakes.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {
namespace {

struct PopupCommander {
    std::uint32_t id;
    std::int32_t level;
    std::int32_t rarity;
    std::int32_t rank = 0;
    Commander::Status status = Commander::Status::Resting;
    std::int32_t partsOwned = 0;  // of the first talent's part item (id * 100), which needs 10
};

class CommanderPopupTest : public ::testing::Test {
  protected:
    CommanderPopupTest() {
        canvas_ = SceneObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>();
        canvas_->AddComponent<Canvas>()->FitScreen({1080, 1920});
    }
    ~CommanderPopupTest() override {
        CommandersHandler::Instance().ClearCommanders();
        TweenRunner::Instance().Clear();
    }
    std::shared_ptr<Commander> Make(const PopupCommander& c) {
        auto commander = std::make_shared<Commander>(c.id, JsonObject{});
        commander->playerData.Level = c.level;
        commander->playerData.Rank = c.rank;
        commander->playerData.CommanderStatus = c.status;
        commander->staticData.CommanderRarity = static_cast<ItemRarity>(c.rarity);
        auto talent = std::make_shared<CommanderTalent>();
        talent->TalentPartGameItemID = c.id * 100;
        CommanderTalent::Level first;
        first.PartsRequired = 10;
        talent->Levels.push_back(first);
        commander->staticData.Talents = {talent};
        neighbours_.AddPart(static_cast<std::int32_t>(c.id * 100), c.partsOwned, c.id);
        return commander;
    }
    void Roster(const std::vector<PopupCommander>& all) {
        auto& handler = CommandersHandler::Instance();
        handler.ClearCommanders();
        for (const auto& c : all) handler.commanders.push_back(Make(c));
    }
    static std::string Ids(const CommanderPopup& popup) {
        std::string text;
        for (const auto* button : popup.Buttons())
            text += (text.empty() ? "" : " ") + std::to_string(button->AttachedCommander->CommanderID);
        return text;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60);
    }

    Engine engine_;
    testing::FakeNeighbours neighbours_;
    SceneObject* canvas_ = nullptr;
};

TEST_F(CommanderPopupTest, TheButtonShowsALockedCommanderGreyWithItsPartsAndAnOwnedOneWithLevelAndStars) {
    CommanderPopupButton* locked = CommanderPopupButton::Build(*canvas_, 160);
    locked->Setup(Make({5, 0, 2, 0, Commander::Status::Resting, 3}));
    EXPECT_TRUE(locked->lockedCommanderContainer->ActiveSelf());
    EXPECT_EQ(locked->partsCounterLabel->text, "<#FF0000>3</color>/10");
    EXPECT_FALSE(locked->levelContainer->ActiveSelf());
    EXPECT_EQ(locked->StarsShown(), 0);
    EXPECT_EQ(locked->avatar->material, locked->disabledMaterial);

    CommanderPopupButton* owned = CommanderPopupButton::Build(*canvas_, 160);
    owned->Setup(Make({6, 12, 3, 2}));
    EXPECT_FALSE(owned->lockedCommanderContainer->ActiveSelf());
    EXPECT_EQ(owned->levelLabel->text, "12");
    EXPECT_EQ(owned->StarsShown(), 2);
    EXPECT_EQ(owned->avatar->material, "");
    // A forced level and the report's rank.
    owned->SetupForReinforcements(owned->AttachedCommander, 30, PlayerSide::North, true, 4);
    EXPECT_EQ(owned->levelLabel->text, "30");
    Steps(1);  // the stars of the earlier set-up go at the frame's end
    EXPECT_EQ(owned->StarsShown(), 4);
    // The item listings' avatar shows neither level nor stars.
    owned->SetupCommanderAvatar(owned->AttachedCommander);
    EXPECT_FALSE(owned->levelContainer->ActiveSelf());
    EXPECT_FALSE(owned->starsContainer->ActiveSelf());
}

TEST_F(CommanderPopupTest, ThePickerListsRestingCommandersInOrderAndWrapsAround) {
    Roster({{3, 5, 2},
            {4, 5, 3},
            {2, 5, 2},
            {6, 7, 1, 0, Commander::Status::InMarch},
            {9, 0, 4, 0, Commander::Status::Resting, 12}});
    CommanderPopup* popup = CommanderPopup::Build(*canvas_, 1000);
    std::vector<std::uint32_t> reported;
    auto reports = popup->onItemSelected.Subscribe([&](std::uint32_t id) { reported.push_back(id); });
    popup->SelectedCommanderId = 2;
    popup->Setup(true);
    EXPECT_EQ(Ids(*popup), "4 2 3");  // neither the one in a march nor the one not owned
    // Opening reports the selection once and marks it.
    EXPECT_EQ(reported, std::vector<std::uint32_t>{2});
    EXPECT_EQ(popup->SelectedCommanderIndex, 1);
    EXPECT_TRUE(popup->Buttons()[1]->selectedCommanderContainer->ActiveSelf());
    EXPECT_FALSE(popup->Buttons()[0]->selectedCommanderContainer->ActiveSelf());

    struct Move {
        std::int32_t delta;
        std::uint32_t lands;
    } moves[] = {{-1, 4}, {-1, 3}, {1, 4}, {1, 2}};
    for (const Move& m : moves) {
        popup->ScrollThroughItems(m.delta);
        EXPECT_EQ(reported.back(), m.lands) << m.delta;
        EXPECT_EQ(popup->SelectedCommanderId, m.lands);
    }
    EXPECT_EQ(popup->GetNextItemId(-1), 4u);
    EXPECT_EQ(popup->GetDirectionForItem(3), 1);
    // A tap while a swipe runs is ignored.
    popup->SwipeAnimationInProgress = true;
    popup->Buttons()[2]->OnClick();
    EXPECT_EQ(popup->SelectedCommanderId, 2u);
    popup->SwipeAnimationInProgress = false;
    // A new set-up with the commander gone selects the first button.
    CommandersHandler::Instance().GetCommander(2)->playerData.CommanderStatus = Commander::Status::InMarch;
    popup->Setup(true);
    EXPECT_EQ(Ids(*popup), "4 3");
    EXPECT_EQ(reported.back(), 4u);
}

TEST_F(CommanderPopupTest, TheLineUpTakesAtMostThreeCommanders) {
    Roster({{1, 5, 1}, {2, 5, 1}, {3, 5, 1}, {4, 5, 1}, {5, 0, 1}});
    for (std::uint32_t id : {1u, 2u}) CommandersHandler::Instance().GetCommander(id)->SetLineUpPosition(1);
    CommanderPopup* popup = CommanderPopup::Build(*canvas_, 1000);
    std::vector<std::pair<std::uint32_t, bool>> changes;
    auto reports = popup->onLineUpItemSelected.Subscribe(
        [&](std::uint32_t id, bool chosen) { changes.emplace_back(id, chosen); });
    popup->SetupLineUp();
    EXPECT_EQ(Ids(*popup), "1 2 3 4");  // owned commanders only
    const auto buttons = popup->Buttons();
    EXPECT_TRUE(buttons[0]->IsSelected);
    buttons[2]->OnClick();  // the third
    buttons[3]->OnClick();  // a fourth is refused
    buttons[0]->OnClick();  // taking one out makes room
    buttons[3]->OnClick();
    const std::vector<std::pair<std::uint32_t, bool>> expected = {{3, true}, {1, false}, {4, true}};
    EXPECT_EQ(changes, expected);
    EXPECT_TRUE(buttons[3]->selectedCommanderContainer->ActiveSelf());
    EXPECT_FALSE(buttons[0]->selectedCommanderContainer->ActiveSelf());
}

}  // namespace
}  // namespace bluegray
