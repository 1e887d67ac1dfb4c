// The tavern as a player meets it in the running game against the local server: the city's tavern
// opens the tavern window the remote flag picks. In the newer window the free secret chest opens
// (the server counts the opening, starts the chest's wait and pushes the chest) and its loot shows
// in the reveal, whose button opens the chest again with the player's one silver key, and then
// with a key bought for gold through the item offer; the mystery chest, its free opening used
// today, opens twice at once with both gold keys through the chest slider. A refused free opening
// lets the player tap again, and a key the player's gold cannot pay for leads to the store. In
// the older window the free opening's loot shows in the rewards modal once the chest's opening has
// played, and two mystery chests open with the keys chosen in the inventory's bottom panel. In
// both, a tap on a key or a chest names it in a tooltip. The queue display's free-chest row opens
// the window too, and the city's tavern shows a free chest, then the wait for the next one. A loot
// chest used from the inventory shows its gifts in the gifts modal, and a key used from there leads
// to the newer window. The newer window closes a quest guide that is open and takes one finger at a
// time while it shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chat/ui/preview/ui_chat_preview.hpp"
#include "core/game/game_manager.hpp"
#include "hud/quests/recommended_quest.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "hud/queues/ui_component_new_queue_display_item.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_modal_get_use_item_needed.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/tavern_state.hpp"
#include "model/state/texts.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "platform/widgets/tween.hpp"
#include "store/tavern/ui_gift_reveal.hpp"
#include "store/tavern/ui_modal_chest_slider.hpp"
#include "store/tavern/ui_tavern_button.hpp"
#include "store/tavern/ui_window_tavern.hpp"
#include "store/tavern/ui_window_tavern_gifts.hpp"
#include "store/tavern/ui_window_tavern_new.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/ui_window_rewards.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kTavernCollect = "city.lootCratesHandler.collect";
constexpr const char* kTavernUseItem = "city.cityHandler.useItem";

// The tavern's taps and look-ups; the test classes below start the game.
class TavernTaps : public CityTapsTest {
  protected:
    void StartGame() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    static void SetNewTavern(bool on) {
        if (auto* remote = FindObjectOfType<RemoteConfigManager>()) remote->NewTavernEnabled = on;
    }
    JsonObject Chest(const char* kind) { return dev.State().at("tavern").at(kind).as_object(); }
    std::int64_t Held(const char* id) {
        const JsonObject items = dev.State().at("items").as_object();
        return items.contains(id) ? items.at(id).to_number<std::int64_t>() : 0;
    }
    static std::string TextOf(const Weak<Text>& text) {
        return text.Get() != nullptr ? text->text : "(none)";
    }
    static bool Shown(const Weak<Button>& button) {
        return button.Get() != nullptr && button->Object().ActiveInHierarchy();
    }
    // A tooltip on screen has a field that reads `text`.
    static bool TooltipReads(const std::string& text) {
        TooltipManager* tooltips = TooltipManager::Instance();
        if (tooltips == nullptr) return false;
        for (const DisplayedTooltip* shown : tooltips->Shown()) {
            for (const auto& field : shown->textFields)
                if (field.label.Get() != nullptr && field.label->text == text) return true;
        }
        return false;
    }
    // The player taps the picture; its tooltip names it and describes it.
    ::testing::AssertionResult TapShowsTooltip(const Weak<Button>& picture, const std::string& title,
                                               const std::string& body) {
        if (TooltipManager* tooltips = TooltipManager::Instance()) tooltips->HideAll();
        if (!TapWhenReady(picture)) return ::testing::AssertionFailure() << "the picture took no tap";
        if (!Pump([&] { return TooltipReads(title) && TooltipReads(body); }))
            return ::testing::AssertionFailure()
                   << "no tooltip reads \"" << title << "\" over \"" << body << "\"";
        TooltipManager::Instance()->HideAll();
        return ::testing::AssertionSuccess();
    }
    static bool PreviewShown() {
        const chat::ChatPreviewWindow* preview = chat::ChatPreviewWindow::Instance();
        return preview != nullptr && preview->Object().ActiveInHierarchy();
    }
    // The player opens the inventory from the HUD and taps the cell of the item, looking through
    // the sub-tabs; the bottom panel shows the item. None when a step took no tap.
    UIInventoryBottomMenu* SelectInInventory(std::int32_t itemId) {
        if (!Pump([] { return PlayerInput::TapIfReached("Interface/Main UI/Bottom Menu/Items"); }))
            return nullptr;
        UIWindowInventory* inventory = CurrentAs<UIWindowInventory>();
        if (inventory == nullptr) return nullptr;
        ItemDisplayInventory* cell = nullptr;
        const auto find = [&] {
            cell = nullptr;
            for (auto* shown : inventory->Object().GetComponentsInChildren<ItemDisplayInventory>()) {
                if (shown->Object().ActiveInHierarchy() && shown->ItemData() &&
                    shown->ItemData()->IntegerId() == itemId)
                    cell = shown;
            }
            return cell != nullptr;
        };
        for (const Weak<UITabButton>* weak :
             {&inventory->_specialTabButton, &inventory->_resourcesTabButton,
              &inventory->_commandersTabButton, &inventory->_speedupsTabButton, &inventory->_warTabButton,
              &inventory->_chestsTabButton}) {
            UITabButton* tab = weak->Get();
            if (tab == nullptr || !Pump([&] { return PlayerInput::TapIfReached(tab->Object()); })) continue;
            if (Pump(find)) break;
        }
        if (cell == nullptr || !Pump([&] { return PlayerInput::TapIfReached(cell->Object()); }))
            return nullptr;
        UIInventoryBottomMenu* menu = inventory->_bottomMenu.Get();
        const bool shown = Pump([&] {
            return menu->Object().ActiveInHierarchy() && menu->SelectedItem != nullptr &&
                   menu->SelectedItem->IntegerId() == itemId;
        });
        return shown ? menu : nullptr;
    }
    static SceneObject* SharedBottomPanel() {
        const UIManager* ui = UIManager::Instance();
        return ui != nullptr ? ui->UiModalBottomMenu.Get() : nullptr;
    }
    // The player closes every screen and taps the city's tavern.
    template <typename T>
    T* OpenFromTheCity() {
        Screens()->HideAll();
        if (!Pump([] {
                const BaseScreen* current = Screens()->Current.Get();
                if (current != nullptr && !current->IsTransitioning()) Screens()->HideAll();
                return current == nullptr && !Screens()->IsChangePending();
            }))
            return nullptr;
        CityView* city = CityView::Current();
        SceneObject* tavern = city != nullptr ? city->TavernBuilding.Get() : nullptr;
        Button* button = tavern != nullptr ? tavern->GetComponent<Button>() : nullptr;
        if (button == nullptr || !tavern->ActiveInHierarchy()) return nullptr;
        // The tavern lies outside the first view of the city: its button is pressed as the tap there
        // after panning would.
        if (!PlayerInput::TapIfReached(button->Object())) button->Press();
        return CurrentAs<T>();
    }
};

class TavernTapsTest : public TavernTaps {
  protected:
    TavernTapsTest() { StartGame(); }
};

// A world whose recommended quest is a loot-crate quest: its tap shows the tavern guide.
class TavernGuideTapsTest : public TavernTaps {
  protected:
    TavernGuideTapsTest() { StartGame(); }
    ScopedFixtureFile finishedChapters{"chapters-finished.json", "chapters-finished.json"};
    ScopedFixtureFile guideQuest{"scenarios/tavern-guide.json", "guide-quest.json"};
};

TEST_F(TavernTapsTest, TheFreeChestThenAKeyThenTwoKeysOpenInTheNewerWindow) {
    ASSERT_TRUE(CityShown());
    SetNewTavern(true);
    ASSERT_TRUE(Pump(PreviewShown)) << "the city shows the chat preview";
    UIWindowTavernNew* window = OpenFromTheCity<UIWindowTavernNew>();
    ASSERT_NE(window, nullptr) << Current();
    // The window covers the chat preview while it is shown, and takes one finger at a time.
    EXPECT_TRUE(Pump([] { return !PreviewShown(); }));
    EXPECT_FALSE(Input::multiTouchEnabled());
    // The secret chest is free; the mystery chest's free opening is used today, and the two gold
    // keys offer to open several.
    ASSERT_TRUE(Pump([&] { return Shown(window->_secret.OpenFree) && Shown(window->_mystery.OpenKey); }));
    EXPECT_EQ(TextOf(window->_secret.Label), "Open free");
    EXPECT_EQ(window->_secret.Label->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(TextOf(window->_mystery.Label), "No free chests left today");
    EXPECT_FALSE(Shown(window->_mystery.OpenFree));
    EXPECT_TRUE(Shown(window->_mystery.OpenMore));
    EXPECT_FALSE(Shown(window->_secret.OpenMore));
    EXPECT_EQ(TextOf(window->_secretKeysText), "1");
    EXPECT_EQ(TextOf(window->_misteryKeysText), "2");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Tavern"), "");
    // The keys and the chests name themselves in their tooltips.
    EXPECT_TRUE(
        TapShowsTooltip(window->_misteryKeyButton, "Gold key", "Opens the mystery chest of the tavern."));
    EXPECT_TRUE(TapShowsTooltip(window->_mystery.ChestButton, "Mystery Chest", "A chest of rare supplies."));

    // The free opening: the server counts it and starts the wait; the loot shows in the reveal.
    const std::int64_t speedUps = Held("1001");
    ASSERT_TRUE(TapWhenReady(window->_secret.OpenFree));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kTavernCollect).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kTavernCollect).at(0)), R"({"type":1})");
    UIGiftReveal* reveal = window->_rewardReveal.Get();
    ASSERT_NE(reveal, nullptr);
    ASSERT_TRUE(Pump([&] { return reveal->Object().ActiveInHierarchy() && reveal->TileCount() == 2; }));
    EXPECT_EQ(reveal->ChestClip, "Silver_Chest_Open");
    // The switch to the reveal plays; its close button waits for the switch's end, and the opened
    // chest plays its clip.
    EXPECT_TRUE(window->IsSwitching());
    EXPECT_FALSE(window->_closeRewardRevealButton->interactable);
    EXPECT_EQ(window->_animation->Played().back(), "Tavern Switch Screen");
    EXPECT_EQ(reveal->_chestAnimation->Played().back(), "Silver_Chest_Open");
    EXPECT_TRUE(
        Pump([&] { return !window->IsSwitching() && window->_closeRewardRevealButton->interactable; }));
    EXPECT_EQ(Chest("Secret").at("claimed"), 1);
    EXPECT_EQ(Held("1001"), speedUps + 2);
    const TavernChestState* secret = Game::Instance().TavernState->Chest(TavernState::ChestKind::Secret);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->OpenedCount, 1);
    EXPECT_GT(secret->SecondsLeft(), 0);
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Tavern"), "");

    // Opened again from the reveal, the chest waits: the one silver key opens it. The reveal goes
    // with its close button until the new loot shows.
    ASSERT_TRUE(TapWhenReady(reveal->_openChestButton));
    EXPECT_FALSE(window->_closeRewardRevealButton->Object().ActiveSelf()) << "no close button left behind";
    ASSERT_TRUE(Pump([&] { return dev.Requests(kTavernUseItem).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kTavernUseItem).at(0)), R"({"id":"1043","amount":1})");
    ASSERT_TRUE(Pump([&] { return reveal->Object().ActiveInHierarchy() && reveal->TileCount() == 2; }));
    EXPECT_EQ(Held("1043"), 0);
    // The key's toast comes down over the top of the screen: the reveal's title and its close
    // button lie under it.
    const std::string toast = "Interface/Notifications Canvas/Notifications/Holder/Toast(Clone)";
    ASSERT_TRUE(Pump([&] {
        const SceneObject* shown = PlayerInput::Find(toast);
        return shown != nullptr && shown->ActiveInHierarchy();
    }));
    const float toastBottom = PlayerInput::Get(toast).GetComponent<RectTransform>()->GetWorldCorners()[0].y;
    for (const SceneObject* part : {&window->_closeRewardRevealButton->Object(), &reveal->_title->Object()})
        EXPECT_LT(part->GetComponent<RectTransform>()->GetWorldCorners()[1].y, toastBottom) << part->Path();
    ASSERT_TRUE(Pump([&] { return TextOf(window->_secretKeysText) == "0"; }));
    // Back in the window the secret chest counts down to its next free opening.
    ASSERT_TRUE(TapWhenReady(window->_closeRewardRevealButton));
    EXPECT_TRUE(Pump([&] { return !reveal->Object().ActiveSelf(); }));
    EXPECT_EQ(reveal->_tavernAnimation->Played().back(), "Chest Exit Screen");
    ASSERT_TRUE(Pump([&] { return TextOf(window->_secret.Label).rfind("Free in ", 0) == 0; }))
        << TextOf(window->_secret.Label);
    EXPECT_TRUE(Shown(window->_secret.OpenKey));

    // Without a silver key the key button offers the store's key: the server sells it for its gold
    // and uses it at once, and the chest's loot shows.
    const std::int64_t gold = dev.State().at("gold").as_int64();
    ASSERT_TRUE(TapWhenReady(window->_secret.OpenKey));
    auto* offer = CurrentAs<UIModalGetUseItemNeeded>();
    ASSERT_NE(offer, nullptr) << Current();
    EXPECT_EQ(SettledLayoutProblemsUnder("/" + UnsettledCurrent()), "");
    ASSERT_TRUE(TapWhenReady(offer->_okButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kTavernUseItem).size() == 2; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kTavernUseItem).at(1)),
              R"({"id":"1043","amount":1,"spendGold":true})");
    ASSERT_TRUE(Pump([&] { return reveal->Object().ActiveInHierarchy() && reveal->TileCount() == 2; }));
    EXPECT_EQ(dev.State().at("gold").as_int64(), gold - 100);
    EXPECT_EQ(Held("1043"), 0);
    ASSERT_TRUE(TapWhenReady(window->_closeRewardRevealButton));
    EXPECT_TRUE(Pump([&] { return !reveal->Object().ActiveSelf(); }));
    // The key buttons take taps again once the offer has closed.
    EXPECT_TRUE(
        Pump([&] { return Shown(window->_secret.OpenKey) && window->_secret.OpenKey->interactable; }));

    // Both gold keys through the slider: two mystery chests' loot.
    ASSERT_TRUE(TapWhenReady(window->_mystery.OpenMore));
    UIModalChestSlider* slider = window->_chestSliderModal.Get();
    ASSERT_TRUE(Pump([&] { return slider->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(TextOf(slider->_keyAmount), "2");
    EXPECT_EQ(slider->_chestImage->spriteName, "gold_chest_closed");
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Tavern"), "");
    ASSERT_TRUE(TapWhenReady(slider->_openAllButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kTavernUseItem).size() == 3; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kTavernUseItem).at(2)), R"({"id":"2901","amount":2})");
    ASSERT_TRUE(Pump([&] { return reveal->Object().ActiveInHierarchy() && reveal->TileCount() == 6; }));
    EXPECT_EQ(reveal->ChestClip, "Gold_Chest_Open_More");
    EXPECT_EQ(Held("2901"), 0);
    EXPECT_TRUE(Pump([&] { return TextOf(window->_misteryKeysText) == "0"; }));

    // The close button closes the reveal and the window.
    ASSERT_TRUE(TapWhenReady(window->_closeButton));
    EXPECT_TRUE(
        Pump([&] { return !window->Object().ActiveInHierarchy() && !reveal->Object().ActiveSelf(); }));
    EXPECT_TRUE(Pump(PreviewShown)) << "the chat preview is back with the city";
    EXPECT_TRUE(Input::multiTouchEnabled());
}

// Both gold keys used, the mystery chest's key button offers the store's gold key: the first is
// bought with the player's gold; for the second the gold falls short, and the offer leads to the
// popup that sends the player to the store instead of a purchase.
TEST_F(TavernTapsTest, AKeyThePlayersGoldCannotPayForLeadsToTheStore) {
    ASSERT_TRUE(CityShown());
    SetNewTavern(true);
    UIWindowTavernNew* window = OpenFromTheCity<UIWindowTavernNew>();
    ASSERT_NE(window, nullptr) << Current();
    UIGiftReveal* reveal = window->_rewardReveal.Get();
    ASSERT_TRUE(TapWhenReady(window->_mystery.OpenMore));
    UIModalChestSlider* slider = window->_chestSliderModal.Get();
    ASSERT_TRUE(TapWhenReady(slider->_openAllButton));
    ASSERT_TRUE(Pump([&] { return reveal->Object().ActiveInHierarchy() && reveal->TileCount() == 6; }));
    ASSERT_TRUE(TapWhenReady(window->_closeRewardRevealButton));
    ASSERT_TRUE(
        Pump([&] { return !reveal->Object().ActiveSelf() && TextOf(window->_misteryKeysText) == "0"; }));

    // 400 of the player's gold buys the first.
    const std::int64_t gold = dev.State().at("gold").as_int64();
    ASSERT_GE(gold, 400);
    ASSERT_LT(gold, 800);
    ASSERT_TRUE(TapWhenReady(window->_mystery.OpenKey));
    auto* offer = CurrentAs<UIModalGetUseItemNeeded>();
    ASSERT_NE(offer, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(offer->_okButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kTavernUseItem).size() == 2; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kTavernUseItem).at(1)),
              R"({"id":"2901","amount":1,"spendGold":true})");
    ASSERT_TRUE(Pump([&] { return reveal->Object().ActiveInHierarchy() && reveal->TileCount() == 3; }));
    EXPECT_EQ(dev.State().at("gold").as_int64(), gold - 400);
    ASSERT_TRUE(TapWhenReady(window->_closeRewardRevealButton));
    ASSERT_TRUE(Pump([&] { return !reveal->Object().ActiveSelf(); }));

    // The rest falls short of a second key.
    ASSERT_TRUE(
        Pump([&] { return Game::Instance().GoldAmount() == static_cast<std::uint32_t>(gold - 400); }));
    ASSERT_TRUE(TapWhenReady(window->_mystery.OpenKey));
    offer = CurrentAs<UIModalGetUseItemNeeded>();
    ASSERT_NE(offer, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(offer->_okButton));
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    EXPECT_EQ(TextOf(popup->header), texts::Term("NotEnoughGold"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/" + UnsettledCurrent()), "");
    EXPECT_EQ(dev.Requests(kTavernUseItem).size(), 2u);
    EXPECT_EQ(dev.State().at("gold").as_int64(), gold - 400);
    EXPECT_FALSE(window->IsOpening());
}

TEST_F(TavernTapsTest, ARefusedFreeOpeningLetsThePlayerTapAgain) {
    ASSERT_TRUE(CityShown());
    SetNewTavern(true);
    UIWindowTavernNew* window = OpenFromTheCity<UIWindowTavernNew>();
    ASSERT_NE(window, nullptr) << Current();
    JsonObject refusal;
    refusal["code"] = 500;
    refusal["msg"] = JsonObject{{"errorMessage", "The tavern is closed"}};
    dev.Reply(kTavernCollect, refusal);
    ASSERT_TRUE(TapWhenReady(window->_secret.OpenFree));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kTavernCollect).size() == 1; }));
    // The refusal ends the wait for the loot: nothing changed, and the chest opens at the next tap.
    ASSERT_TRUE(Pump([&] { return !window->IsOpening() && window->_secret.OpenFree->interactable; }));
    EXPECT_FALSE(window->_rewardReveal->Object().ActiveSelf());
    EXPECT_EQ(Chest("Secret").at("claimed"), 0);
    ASSERT_TRUE(TapWhenReady(window->_secret.OpenFree));
    ASSERT_TRUE(Pump([&] { return window->_rewardReveal->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(Chest("Secret").at("claimed"), 1);
}

TEST_F(TavernTapsTest, TheOlderWindowShowsTheFreeChestsLootInTheRewardsModal) {
    ASSERT_TRUE(CityShown());
    SetNewTavern(false);
    UIWindowTavern* window = OpenFromTheCity<UIWindowTavern>();
    ASSERT_NE(window, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return Shown(window->_secret.OpenFree); }));
    EXPECT_EQ(TextOf(window->_secret.Label), "Free chests \n 2 / 2");
    EXPECT_TRUE(Shown(window->_mystery.OpenMultiple));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Tavern Window"), "");
    EXPECT_TRUE(
        TapShowsTooltip(window->_secretKeyButton, "Silver key", "Opens the secret chest of the tavern."));
    EXPECT_TRUE(TapShowsTooltip(window->_secret.ChestButton, "Secret Chest", "A chest of common supplies."));
    ASSERT_TRUE(TapWhenReady(window->_secret.OpenFree));
    // The chest plays its opening; the loot shows in the rewards modal.
    EXPECT_EQ(window->_secret.ChestAnimator->Played().back(), "Open");
    UIWindowRewards* rewards = CurrentAs<UIWindowRewards>();
    ASSERT_NE(rewards, nullptr) << Current();
    EXPECT_EQ(Chest("Secret").at("claimed"), 1);
    EXPECT_FALSE(window->_waitOpenAnimation);
}

// The mystery chest's free opening is used today; its two gold keys go through the inventory's
// bottom panel, where the player raises the amount to both and uses them: the server spends both
// keys and the loot shows in the rewards modal.
TEST_F(TavernTapsTest, TheOlderWindowOpensSeveralMysteryChestsWithTheKeysChosenInTheBottomPanel) {
    ASSERT_TRUE(CityShown());
    SetNewTavern(false);
    UIWindowTavern* window = OpenFromTheCity<UIWindowTavern>();
    ASSERT_NE(window, nullptr) << Current();
    ASSERT_TRUE(
        Pump([&] { return Shown(window->_mystery.OpenMultiple) && Shown(window->_mystery.OpenKey); }));
    ASSERT_TRUE(TapWhenReady(window->_mystery.OpenMultiple));
    auto* menu = dynamic_cast<UIInventoryBottomMenu*>(window->_bottomMenu.Get());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Pump([&] { return menu->Object().ActiveInHierarchy() && menu->SelectedAmount() == 1; }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Tavern Window"), "");
    ASSERT_TRUE(TapWhenReady(menu->_increaseAmount));
    ASSERT_TRUE(Pump([&] { return menu->SelectedAmount() == 2; }));
    const Weak<Button> use = Shown(menu->_useButton) ? menu->_useButton : menu->_useButtonSmall;
    ASSERT_TRUE(TapWhenReady(use));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kTavernUseItem).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kTavernUseItem).at(0)), R"({"id":"2901","amount":2})");
    UIWindowRewards* rewards = CurrentAs<UIWindowRewards>();
    ASSERT_NE(rewards, nullptr) << Current();
    EXPECT_EQ(Held("2901"), 0);
    EXPECT_FALSE(menu->Object().ActiveInHierarchy());
}

// The city's tavern shows that a chest is free with its shaking indicator; once the player has
// opened the free secret chest, the indicator goes and the tavern counts down to the next free one.
TEST_F(TavernTapsTest, TheCitysTavernShowsAFreeChestAndThenCountsDownToTheNextOne) {
    ASSERT_TRUE(CityShown());
    SetNewTavern(true);
    CityView* city = CityView::Current();
    SceneObject* building = city != nullptr ? city->TavernBuilding.Get() : nullptr;
    ASSERT_NE(building, nullptr);
    auto* button = building->GetComponent<UITavernButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] {
        return button->freeIndicator->ActiveInHierarchy() && button->seq != nullptr &&
               button->seq->IsActive();
    }));
    EXPECT_FALSE(button->timerHolder->ActiveSelf());

    UIWindowTavernNew* window = OpenFromTheCity<UIWindowTavernNew>();
    ASSERT_NE(window, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(window->_secret.OpenFree));
    ASSERT_TRUE(Pump([&] { return window->_rewardReveal->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(TapWhenReady(window->_closeButton));
    ASSERT_TRUE(Pump([&] { return !window->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(
        Pump([&] { return !button->freeIndicator->ActiveSelf() && button->timerHolder->ActiveSelf(); }));
    // The secret chest's five minutes, counted down.
    const std::string left = TextOf(button->timer);
    EXPECT_TRUE(left.rfind("04:", 0) == 0 || left == "05:00") << left;
}

TEST_F(TavernTapsTest, TheQueueDisplaysFreeChestRowOpensTheTavern) {
    ASSERT_TRUE(CityShown());
    SetNewTavern(true);
    UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find();
    ASSERT_NE(panel, nullptr);
    if (panel->IsCollapsed()) {
        ASSERT_TRUE(TapWhenReady(panel->_toggleCollapseButton));
    }
    // The free secret chest has its idle row, whose button opens the tavern.
    UIComponentNewQueueDisplayItem* chestRow = nullptr;
    ASSERT_TRUE(Pump([&] {
        chestRow = nullptr;
        for (UIComponentNewQueueDisplayItem* row : panel->RowsInOrder()) {
            if (row->QueueTimer() && row->QueueTimer()->GetStringType() == "tavernSilverChest")
                chestRow = row;
        }
        return !panel->IsCollapsed() && panel->_contentCanvasGroup.Get()->interactable &&
               chestRow != nullptr && chestRow->_actionButton->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(TapWhenReady(chestRow->_actionButton));
    EXPECT_NE(CurrentAs<UIWindowTavernNew>(), nullptr) << Current();
}

// The player opens the tavern guide from the HUD's recommended quest, then goes to the tavern by
// the city's building instead of the guide's control: the newer window, once shown, closes the
// guide, and the closed window leaves the game counting every finger again.
TEST_F(TavernGuideTapsTest, TheNewerWindowClosesAQuestGuideThatIsOpen) {
    ASSERT_TRUE(CityShown());
    SetNewTavern(true);
    tutorial::UIOnboardingHolder* holder = tutorial::UIOnboardingHolder::Instance();
    ASSERT_NE(holder, nullptr);
    tutorial::UIQuestGuide* guide = holder->tavernGuide.Get();
    ASSERT_NE(guide, nullptr);
    SceneObject* widget = PlayerInput::Find("Interface/Main UI/Recommended Quest");
    ASSERT_NE(widget, nullptr);
    auto* quest = widget->GetComponent<UIComponentRecommendedQuest>();
    ASSERT_TRUE(Pump([&] {
        return quest->_canvas->Enabled() && quest->_cityQuest && quest->_cityQuest->ID == 90 &&
               PlayerInput::TapIfReached(quest->_button.Get()->Object());
    }));
    ASSERT_TRUE(Pump([&] { return guide->Object().ActiveInHierarchy() && GameManager::isGuideActive; }));
    EXPECT_EQ(holder->currentGuide.Get(), guide);

    UIWindowTavernNew* window = OpenFromTheCity<UIWindowTavernNew>();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_TRUE(Pump([&] { return !guide->Object().ActiveSelf() && !GameManager::isGuideActive; }));
    EXPECT_EQ(guide->fsm.CurrentState(), "");
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Tavern"), "");
    ASSERT_TRUE(TapWhenReady(window->_closeButton));
    EXPECT_TRUE(Pump([&] { return !window->Object().ActiveInHierarchy(); }));
    EXPECT_TRUE(Input::multiTouchEnabled());
}

// A gold key used from the inventory's bottom panel leads, by its popup, to the newer tavern while
// the remote flag is on; the inventory goes with its panel, and in the tavern the player opens the
// mystery chest with one of the two gold keys.
TEST_F(TavernTapsTest, AKeyUsedFromTheInventoryLeadsToTheNewerTavernWhereItOpensItsChest) {
    constexpr std::int32_t kGoldKey = 2901;
    ASSERT_TRUE(CityShown());
    SetNewTavern(true);
    UIInventoryBottomMenu* menu = SelectInInventory(kGoldKey);
    ASSERT_NE(menu, nullptr) << Current();
    EXPECT_EQ(SharedBottomPanel(), &menu->Object()) << "the shown panel is the interface's bottom panel";
    ASSERT_TRUE(TapWhenReady(Shown(menu->_useButton) ? menu->_useButton : menu->_useButtonSmall));
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    EXPECT_EQ(TextOf(popup->header), texts::Term("LootCrateKeyTavernRedirectPopupTitle"));
    ASSERT_TRUE(TapWhenReady(popup->okButton));
    UIWindowTavernNew* window = CurrentAs<UIWindowTavernNew>();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_FALSE(menu->Object().ActiveInHierarchy());
    EXPECT_EQ(SharedBottomPanel(), nullptr) << "the panel went with the inventory";
    EXPECT_EQ(dev.Requests(kTavernUseItem).size(), 0u) << "the popup uses no key";

    ASSERT_TRUE(Pump([&] { return Shown(window->_mystery.OpenKey); }));
    // An item window's bottom panel still up (as one opened over the tavern leaves it) would lie
    // over the reveal: the key's use takes it down.
    SceneObject* leftPanel = SceneObject::Create("Left Bottom Panel");
    UIManager::Instance()->UiModalBottomMenu = Weak<SceneObject>(leftPanel);
    ASSERT_TRUE(TapWhenReady(window->_mystery.OpenKey));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kTavernUseItem).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kTavernUseItem).at(0)), R"({"id":"2901","amount":1})");
    EXPECT_FALSE(leftPanel->ActiveSelf());
    EXPECT_EQ(SharedBottomPanel(), nullptr);
    UIGiftReveal* reveal = window->_rewardReveal.Get();
    ASSERT_TRUE(Pump([&] { return reveal->Object().ActiveInHierarchy() && reveal->TileCount() == 3; }));
    EXPECT_EQ(Held("2901"), 1);
    EXPECT_FALSE(menu->Object().ActiveInHierarchy());
}

// The player uses the loot chest from the inventory's chests: the server opens it and its gifts
// show in "Modal - Tavern Gifts", whose button closes it.
TEST_F(TavernTapsTest, ALootChestUsedFromTheInventoryShowsItsGifts) {
    constexpr std::int32_t kLootChest = 1034;
    ASSERT_TRUE(CityShown());
    const std::int64_t speedUps = Held("1001");
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached("Interface/Main UI/Bottom Menu/Items"); }));
    UIWindowInventory* inventory = CurrentAs<UIWindowInventory>();
    ASSERT_NE(inventory, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(inventory->_chestsTabButton->Object()); }));
    ItemDisplayInventory* cell = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (auto* shown : inventory->Object().GetComponentsInChildren<ItemDisplayInventory>()) {
            if (shown->Object().ActiveInHierarchy() && shown->ItemData() &&
                shown->ItemData()->IntegerId() == kLootChest)
                cell = shown;
        }
        return cell != nullptr;
    }));
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(cell->Object()); }));
    UIInventoryBottomMenu* menu = inventory->_bottomMenu.Get();
    ASSERT_TRUE(Pump([&] {
        return menu->Object().ActiveInHierarchy() && menu->SelectedItem != nullptr &&
               menu->SelectedItem->IntegerId() == kLootChest;
    }));
    ASSERT_TRUE(TapWhenReady(menu->_useButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kTavernUseItem).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kTavernUseItem).at(0)), R"({"id":"1034","amount":1})");
    UIWindowTavernGifts* gifts = CurrentAs<UIWindowTavernGifts>();
    ASSERT_NE(gifts, nullptr) << Current();
    EXPECT_EQ(gifts->_instancedRewards.size(), 2u);
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Tavern Gifts"), "");
    EXPECT_EQ(Held("1034"), 0);
    EXPECT_EQ(Held("1001"), speedUps + 3);
    ASSERT_TRUE(TapWhenReady(gifts->_collectButton));
    EXPECT_TRUE(Pump([&] { return !gifts->Object().ActiveInHierarchy(); }));
}

}  // namespace
}  // namespace bluegray::integration
