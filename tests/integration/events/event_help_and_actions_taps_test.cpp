// The how-it-works help and the details panel's custom actions as a player reaches them against the
// local server: the HUD's events button, the wheel of fortune's row and its info button, which opens
// the help with the wheel's prizes and their chances; then the kingdom-versus-kingdom row, whose
// details show the fighting kingdoms, a button to each other kingdom and the alliance's best
// members from the server's member list.
#include "events/model/game_event_reader.hpp"
#include "events/ui/ui_event_custom_actions.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_kvk_kingdom_button_listing.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_modal_how_it_works.hpp"
#include "events/ui/ui_player_participation_listing.hpp"
#include "events/ui/ui_window_events.hpp"
#include "events/variants/tasks/ui/ui_component_bingo_event.hpp"
#include "events/variants/tasks/ui/ui_tasks_event_actions.hpp"
#include "events/variants/tasks/ui/ui_tasks_event_day_tabs.hpp"
#include "events/variants/tasks/ui/ui_tasks_event_day_views.hpp"
#include "events/variants/tasks/ui/ui_tasks_event_prizes.hpp"
#include "events/variants/wheel/ui/ui_wof_component_prize_chest.hpp"
#include "events/variants/wheel/ui/ui_wof_custom_actions.hpp"
#include "events/variants/wheel/ui/wheel_spin.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/events/events_taps_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/tasks_event_task.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/ui_window_rewards.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bluegray::integration {
namespace {

class EventHelpAndActionsTapsTest : public EventsTapsTest {
  protected:
    static UIModalHowItWorks* Help() {
        auto* screens = ServiceLocator::Get<ScreenManager>();
        const auto found = screens->Screens().find(UIModalHowItWorks::kScreenName);
        if (found == screens->Screens().end() || found->second.Get() == nullptr) return nullptr;
        return found->second->Object().GetComponent<UIModalHowItWorks>();
    }
};

TEST_F(EventHelpAndActionsTapsTest, AWheelRowsInfoOpensTheHelpWithTheChances) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("WheelOfFortuneChances"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    // The list may have been read before the terms came; its titles are read from the terms then.
    for (const auto& event : Game::Instance().m_GameEvents)
        if (event) event->Title = GetEventTitle(*event, event->Type, event->EventTheme);
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventListing* wheel = RowOf(*window, 120);
    ASSERT_NE(wheel, nullptr) << "the wheel of fortune is listed";
    Button* info = wheel->_informationButton.Get();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(TapInList(*window, info->Object()));
    ASSERT_TRUE(Pump([] { return Current() == UIModalHowItWorks::kScreenName; }));
    UIModalHowItWorks* help = Help();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->_title->text, Localization::Instance().Get("WheelOfFortuneEventTitle"));
    ASSERT_EQ(help->Rows().size(), 9u) << "a header and the eight prizes";
    EXPECT_EQ(LayoutProblems(), "") << "the help";
    std::string third;
    for (const Text* text : help->Rows()[3]->GetComponentsInChildren<Text>()) third += "[" + text->text + "]";
    EXPECT_NE(third.find(" x 5][25%]"), std::string::npos) << third;

    // Closing it brings the list back; a second opening shows the rows once.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(help->_closeButton->Object()); }));
    ASSERT_TRUE(
        Pump([&] { return Current() == "Window - Events" && !help->isVisible && !help->IsTransitioning(); }));
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(info->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalHowItWorks::kScreenName; }));
    ASSERT_TRUE(Pump([&] { return help->Rows().size() == 9u; }));

    // The back key closes it as well, and leaves the list open.
    ASSERT_TRUE(Pump([&] { return help->isVisible && !help->IsTransitioning(); }));
    InterfaceInput::Back();
    ASSERT_TRUE(Pump([&] {
        return Current() == "Window - Events" && !help->isVisible && !help->IsTransitioning();
    })) << Current();
}

TEST_F(EventHelpAndActionsTapsTest, AKingdomVersusKingdomRowsDetailsShowTheCustomActions) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("KvkCombatants"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventListing* kvk = RowOf(*window, 105);
    ASSERT_NE(kvk, nullptr);
    ASSERT_TRUE(TapInList(*window, kvk->Object()));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    UIEventDetails* panel = window->_eventDetailsPanel.Get();
    ASSERT_NE(panel, nullptr);
    auto* actions = panel->Object().GetComponentInChildren<UIEventCustomActions>();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->Object().ActiveInHierarchy());
    ASSERT_TRUE(Pump([&] { return !actions->MembersInFlight(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.allianceHandler.eventMembers")),
              R"([{"eventId":105}])");
    EXPECT_EQ(actions->_kvkTitle->text, Localization::Instance().Get("KvkCombatants") + " 1, 2, 47")
        << "the player's kingdom 12 shows as 47";
    ASSERT_EQ(actions->KingdomButtons().size(), 2u) << "a kill event's other kingdoms";
    EXPECT_EQ(actions->_member1->_points->text, "1,200");
    EXPECT_EQ(actions->_member2->_name->text, "Rival");
    EXPECT_TRUE(actions->_member2->_button->interactable);
    EXPECT_EQ(LayoutProblems(), "") << "the details with the custom actions";

    // The help button opens the kingdom-versus-kingdom help.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(actions->_kvkHowItWorks->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalHowItWorks::kScreenName; }));
    EXPECT_EQ(LayoutProblems(), "") << "the kingdom-versus-kingdom help";
}

TEST_F(EventHelpAndActionsTapsTest, APlayerSpinsTheWheelAndClaimsAChestByTaps) {
    WheelSpin::DurationSource.Set([] { return 4; });
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("WheelOfFortuneSpin"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventListing* row = RowOf(*window, 120);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TapInList(*window, row->Object()));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    UIEventDetails* details = window->_eventDetailsPanel.Get();
    ASSERT_NE(details, nullptr);
    auto* panel = details->Object().GetComponentInChildren<UIWofCustomActions>();
    ASSERT_NE(panel, nullptr) << "the wheel's panel";
    ASSERT_TRUE(panel->Object().ActiveInHierarchy());
    EXPECT_EQ(panel->_wofBottomArea.TodayChancesText->text, "40/60");
    EXPECT_NE(panel->_sliderDescription->text.find("150"), std::string::npos)
        << panel->_sliderDescription->text;
    EXPECT_EQ(LayoutProblems(), "") << "the wheel panel";
    EXPECT_EQ(panel->_eventIcon->spriteName, "userEvent");
    EXPECT_FALSE(panel->_informationHolder->Object().ActiveSelf()) << "the description waits to be asked for";

    // A slot's prize names itself in a tooltip.
    UIWofSegment* slot = nullptr;
    for (const auto& segment : panel->_wheelSegments)
        if (segment.Get() != nullptr && segment->Object().ActiveSelf() && slot == nullptr)
            slot = segment.Get();
    ASSERT_NE(slot, nullptr);
    const std::shared_ptr<Item> prize = Ports::Get<ItemCataloguePort>().GetItem(slot->_wheelOfFortuneItem.Id);
    ASSERT_NE(prize, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(slot->Object()); }));
    ASSERT_TRUE(Pump([&] {
        const TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        if (shown == nullptr) return false;
        for (const auto& field : shown->textFields)
            if (field.label.Get() != nullptr && field.label->text == prize->GetTooltipTitle()) return true;
        return false;
    })) << prize->GetTooltipTitle();
    TooltipManager::Instance()->Hide();

    // A free spin: one request, the wheel turns to the drawn slot, the prize shows, then the modal.
    Button* spin = panel->_wofBottomArea.SpinButton.Get();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(spin->Object()); }));
    ASSERT_TRUE(Pump([&] { return panel->OverlayShown(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.spinWheelOfFortune")),
              R"([{"eventId":120,"free":true}])");
    const WheelSpin* turns = panel->_wheelSpin.Get();
    ASSERT_EQ(turns->Turns().size(), 1u);
    EXPECT_FLOAT_EQ(turns->Turns()[0].angle, 7110) << "slot 3 of 8 in 4 seconds";
    EXPECT_EQ(panel->_wofBottomArea.TodayChancesText->text, "39/60") << "the counters come with the reply";
    // The spin's 10 points reach the panel through the server's refresh of the event: 150 become 160.
    ASSERT_TRUE(Pump([&] { return panel->_sliderDescription->text.find("160") != std::string::npos; }))
        << panel->_sliderDescription->text;
    ASSERT_TRUE(Pump([] { return Current() == UIWindowRewards::kScreenName; }));
    EXPECT_EQ(boost::json::serialize(dev.State().at("wheels").at("120").at("spins")), R"(["free"])");
    // The prize shows as an item tile in the modal's grid.
    ASSERT_TRUE(Pump([] {
        SceneObject* content =
            PlayerInput::Find("Interface/Canvas/Safe Area/Screens/Modal - Rewards/Body/Frame/Content");
        return content != nullptr && content->Children().size() == 1 &&
               content->Children()[0]->ActiveSelf() && content->Children()[0]->GetComponent<IItemCell>();
    }));
    ASSERT_TRUE(Pump([] {
        return PlayerInput::TapIfReached(
            std::string_view("Interface/Canvas/Safe Area/Screens/Modal - Rewards/Body/Close"));
    }));
    ASSERT_TRUE(Pump([] { return Current() == "Window - Events"; }));

    // The first chest's 100 points are reached: a tap claims it once.
    auto* chest = panel->_milestonePrizeChests[0].Get();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->Object().ActiveInHierarchy());
    ASSERT_EQ(chest->Prize()->Claimed, GameEventPrize::ClaimedStatus::Available);
    SceneObject& claim = chest->_claimButton->Object();
    // The chest is a prize cell on its rarity frame, in colour until it is claimed.
    SceneObject* chestCell = chest->_itemDisplay.Get();
    ASSERT_NE(chestCell, nullptr);
    const auto greyed = [chestCell] {
        for (const Image* image : chestCell->GetComponentsInChildren<Image>(true))
            if (image->material == "greyscale") return true;
        return false;
    };
    EXPECT_FALSE(greyed());
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(claim); }));
    EXPECT_FALSE(PlayerInput::Tap(claim)) << "the chest's button hides at the first tap";
    ASSERT_TRUE(Pump([&] { return chest->Prize()->Claimed == GameEventPrize::ClaimedStatus::Claimed; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.claimEventPrize")),
              R"([{"prizeId":1,"eventId":"120"}])");
    EXPECT_TRUE(Pump(greyed)) << "the claimed chest's look";
    EXPECT_EQ(boost::json::serialize(dev.State().at("events").at("prizes").at("120").at("prize1")),
              R"({"claimed":1})");
    // The claimed chest's tap opens the tooltip of its items, one item cell each.
    const std::size_t chestItems = chest->Prize()->Items.size();
    ASSERT_GT(chestItems, 0u);
    ASSERT_TRUE(Pump([&] { return claim.ActiveInHierarchy() && PlayerInput::TapIfReached(claim); }));
    ASSERT_TRUE(Pump([&] {
        TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        SceneObject* root = shown != nullptr ? shown->root.Get() : nullptr;
        SceneObject* items = root != nullptr && root->ActiveSelf() ? root->Find("Items") : nullptr;
        return items != nullptr && items->Children().size() == chestItems &&
               items->Children()[0]->GetComponent<IItemCell>() != nullptr;
    }));
    TooltipManager::Instance()->Hide();

    // Five spins with the animation skipped: the modal at once, no turn.
    Toggle* skip = panel->_wofBottomArea.SkipAnimationToggle.Get();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(skip->Object()); }));
    ASSERT_TRUE(skip->isOn());
    ASSERT_TRUE(
        Pump([&] { return PlayerInput::TapIfReached(panel->_wofBottomArea.Spin5XButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIWindowRewards::kScreenName; }));
    EXPECT_EQ(turns->Turns().size(), 1u) << "no turn when skipped";
    EXPECT_EQ(panel->_wofBottomArea.TodayChancesText->text, "34/60");
    WheelSpin::DurationSource.Set({});
}

TEST_F(EventHelpAndActionsTapsTest, TheTasksEventsDaysAndPrizeBarByTaps) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("FiveDayTasksEventPreviewRewards"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    // The list may have been read before the terms came; its titles are read from the terms then.
    for (const auto& event : Game::Instance().m_GameEvents)
        if (event) event->Title = GetEventTitle(*event, event->Type, event->EventTheme);
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventListing* row = RowOf(*window, 121);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TapInList(*window, row->Object()));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    UIEventDetails* details = window->_eventDetailsPanel.Get();
    auto* tabs = details->Object().GetComponentInChildren<UITasksEventCustomDayTabs>();
    ASSERT_NE(tabs, nullptr) << "the day tabs";
    // Started yesterday at 15:00 UTC: Day 2 opened at today's midnight, Day 3 opens at the next.
    EXPECT_EQ(tabs->SelectedDay, 2);
    EXPECT_FALSE(tabs->_tabs[1].tab->_locked->ActiveSelf());
    EXPECT_TRUE(tabs->_tabs[2].tab->_locked->ActiveSelf());
    EXPECT_TRUE(tabs->_tabs[0].tab->_redDot->Object().ActiveSelf()) << "Day 1 has a task to claim";
    ASSERT_TRUE(Pump([&] { return details->TaskListings().size() == 1; }));
    EXPECT_EQ(LayoutProblems(), "") << "Day 2's tasks";

    // A locked day: its countdown and preview instead of rows.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(tabs->_tabs[2].toggle->Object()); }));
    ASSERT_TRUE(Pump([&] { return tabs->LockedViewShown(); }));
    EXPECT_EQ(tabs->SelectedDay, 3);
    // Its two tasks of 25 points and 5 of one item each: 50 points and one cell of 10.
    ASSERT_NE(tabs->_tasksEventLockedDetails->_pointsItemDisplay.Get(), nullptr);
    EXPECT_EQ(tabs->_tasksEventLockedDetails->_pointsItemDisplay->Find("Amount")->GetComponent<Text>()->text,
              "50");
    ASSERT_EQ(tabs->_tasksEventLockedDetails->RewardDisplays().size(), 1u);
    EXPECT_EQ(tabs->_tasksEventLockedDetails->RewardDisplays()[0]->Find("Amount")->GetComponent<Text>()->text,
              "10");
    ASSERT_TRUE(Pump([&] { return !tabs->_tasksEventCustomTimer->_timerText->text.empty(); }));
    EXPECT_EQ(LayoutProblems(), "") << "Day 3's preview";

    // Back to Day 1: its two tasks.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(tabs->_tabs[0].toggle->Object()); }));
    ASSERT_TRUE(Pump([&] { return !tabs->LockedViewShown() && details->TaskListings().size() == 2; }));

    // The prize bar: prize 1 (30 of 40 points) is one item to claim, prize 2 a chest of two items,
    // prize 3 an item not reached yet, without a button.
    auto* actions = details->Object().GetComponentInChildren<UITasksEventActions>();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->_tokenIcon->spriteName, "tasks-event-generic-token");
    // The information pane over the header: its background's tap hides it and brings the info
    // button back.
    actions->ShowInformation();
    ASSERT_TRUE(actions->InformationShown());
    EXPECT_FALSE(actions->_infoButton->Object().ActiveSelf());
    ASSERT_TRUE(
        Pump([&] { return PlayerInput::TapIfReached(actions->_informationBackgroundButton->Object()); }));
    EXPECT_FALSE(actions->InformationShown());
    EXPECT_TRUE(actions->_infoButton->Object().ActiveSelf());
    UITasksEventPrizesStatus* bar = actions->_prizesStatus.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->_slider->maxValue, 150);
    EXPECT_EQ(bar->_slider->value(), 40);
    UIComponentTasksPrize* first = bar->_tasksPrizes[0].Get();
    UIComponentTasksPrize* chest = bar->_tasksPrizes[1].Get();
    UIComponentTasksPrize* last = bar->_tasksPrizes[2].Get();
    ASSERT_TRUE(first->Object().ActiveInHierarchy());
    EXPECT_FALSE(first->IsChest());
    EXPECT_TRUE(chest->IsChest());
    EXPECT_FALSE(last->_claimButton->Object().ActiveSelf()) << "an item out of reach has no button";
    EXPECT_TRUE(chest->_claimButton->Object().ActiveSelf()) << "a chest keeps its button for the tooltip";

    // The chest's tap lists its two items in the tooltip.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(chest->_claimButton->Object()); }));
    ASSERT_TRUE(Pump([] {
        TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        SceneObject* root = shown != nullptr ? shown->root.Get() : nullptr;
        SceneObject* items = root != nullptr && root->ActiveSelf() ? root->Find("Items") : nullptr;
        return items != nullptr && items->Children().size() == 2;
    }));
    TooltipManager::Instance()->Hide();

    // The first prize claims by a tap; once claimed the single item has no button left.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(first->_claimButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return first->Prize()->Claimed == GameEventPrize::ClaimedStatus::Claimed; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.claimEventPrize")),
              R"([{"prizeId":1,"eventId":"121"}])");
    ASSERT_TRUE(Pump([&] { return !first->_claimButton->Object().ActiveSelf(); }));
}

TEST_F(EventHelpAndActionsTapsTest, TheBingoBoardShowsItsCellsAndClaimsByTaps) {
    ASSERT_TRUE(Loaded());
    // The board's title is a term of the server's table, which may come after the game start.
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("BingoTasksEventTitleGeneric"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    for (const auto& event : Game::Instance().m_GameEvents)
        if (event) event->Title = GetEventTitle(*event, event->Type, event->EventTheme);
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventListing* row = RowOf(*window, 122);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TapInList(*window, row->Object()));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    UIEventDetails* details = window->_eventDetailsPanel.Get();
    auto* board = details->Object().GetComponentInChildren<UIComponentBingoEvent>();
    ASSERT_NE(board, nullptr) << "the bingo board";

    // R1C1 is ready, R1C2 in progress, R1C3 collected (no button); C1's chest is ready, R1's not;
    // the complete-row task of row 6 and the task in column 0 have no cell.
    UIComponentBingoTask* ready = board->TaskAt("R1C1");
    UIComponentBingoTask* running = board->TaskAt("R1C2");
    ASSERT_TRUE(ready->_redDot->ActiveSelf());
    EXPECT_FALSE(running->_redDot->ActiveSelf());
    EXPECT_TRUE(running->_button->Object().ActiveSelf());
    EXPECT_FALSE(board->TaskAt("R1C3")->_button->Object().ActiveSelf());
    EXPECT_EQ(board->TaskAt("R2C1")->Task()->Id, 4);
    EXPECT_EQ(board->TaskAt("R2C2")->Task(), nullptr);
    EXPECT_TRUE(board->ChestAt("C1")->_glow->ActiveSelf());
    EXPECT_FALSE(board->ChestAt("R1")->_glow->ActiveSelf());
    EXPECT_EQ(board->ChestAt("FinalChest")->Task()->Id, 12);
    EXPECT_EQ(running->_icon->spriteName, "bingo_icon_build");
    EXPECT_EQ(LayoutProblems(), "") << "the bingo board";

    // A task in progress opens the tooltip of its rewards.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(running->_button->Object()); }));
    ASSERT_TRUE(Pump([] {
        TooltipManager* tooltips = TooltipManager::Instance();
        const DisplayedTooltip* shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        SceneObject* root = shown != nullptr ? shown->root.Get() : nullptr;
        SceneObject* items = root != nullptr && root->ActiveSelf() ? root->Find("Items") : nullptr;
        return items != nullptr && items->Children().size() == 1;
    }));
    TooltipManager::Instance()->Hide();

    // A refused claim gives the task cell its button back; the next one collects it.
    dev.Reply("city.eventHandler.claimEventTaskRewards", boost::json::parse(R"({"code":500})").as_object());
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(ready->_button->Object()); }));
    ASSERT_TRUE(Pump([&] { return !ready->ClaimInFlight() && ready->_button->Object().ActiveSelf(); }));
    EXPECT_FALSE(ready->Task()->IsCollected());
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(ready->_button->Object()); }));
    ASSERT_TRUE(Pump([&] { return ready->Task()->IsCollected(); }));
    ASSERT_TRUE(
        Pump([&] { return !ready->_redDot->ActiveSelf() && !ready->_button->Object().ActiveSelf(); }));
    EXPECT_EQ(boost::json::serialize(dev.State().at("events").at("tasks").at("122").at("1")),
              R"("collected")");

    // The column chest claims by a tap and shows its check mark.
    UIComponentBingoChest* chest = board->ChestAt("C1");
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(chest->_button->Object()); }));
    ASSERT_TRUE(Pump([&] { return chest->_checkmark->ActiveSelf(); }));
    EXPECT_FALSE(chest->_glow->ActiveSelf());
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.claimEventTaskRewards")),
              R"([{"eventId":122,"taskId":1},{"eventId":122,"taskId":1},{"eventId":122,"taskId":11}])");
}

TEST(BingoBoardRules, CellsChestsAndIcons) {
    auto task = [](const char* json) { return TasksEventTask(boost::json::parse(json)); };
    struct Case {
        const char* json;
        std::optional<std::string> cell, chest;
    };
    const Case cases[] = {
        {R"({"row": 3, "column": 2, "requirement": {"type": "train"}})", "R3C2", std::nullopt},
        {R"({"requirement": {"type": "completeRow", "what": "3"}})", std::nullopt, "R3"},
        {R"({"requirement": {"type": "completeColumn", "what": "2"}})", std::nullopt, "C2"},
        {R"({"requirement": {"type": "completeAll"}})", std::nullopt, "FinalChest"},
        {R"({"row": 2, "column": 0, "requirement": {"type": "train"}})", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const TasksEventTask t = task(c.json);
        EXPECT_EQ(UIComponentBingoEvent::TaskCellName(t), c.cell) << c.json;
        EXPECT_EQ(UIComponentBingoEvent::ChestCellName(t), c.chest) << c.json;
    }
    EXPECT_EQ(UIComponentBingoTask::IconKey("sendToDifferentPlayers"), "donate");
    EXPECT_EQ(UIComponentBingoTask::IconKey("increaseTotalTroopPowerTo5m"), "troopNumber");
    EXPECT_EQ(UIComponentBingoTask::IconKey("lootCrate"), "footlocker");
    EXPECT_EQ(UIComponentBingoTask::IconKey("gather"), "gather");
}
}  // namespace
}  // namespace bluegray::integration
