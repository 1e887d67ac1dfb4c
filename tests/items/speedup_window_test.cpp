// The speed-up window in a main scene, driven as a player would: the order and states of the rows
// for a building upgrade, the free entry's countdown, finishing at once with its confirmation, the
// several-use offer after each timer push until the timer ends, and a row whose item is used up.
#include "items/ui/ui_window_speedup.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/ports/item_ads_port.hpp"
#include "items/ports/item_city_port.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/item.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "support/scoped_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

// 301 a 5-minute building speed-up, 302 a 1-minute and 303 a 5-minute general one, 304 a
// 5-minute research speed-up.
constexpr const char* kSpeedUpItems = R"({
  "301": {"category": "speedUp", "seconds": 300, "type": "upgrade"},
  "302": {"category": "speedUp", "seconds": 60},
  "303": {"category": "speedUp", "seconds": 300},
  "304": {"category": "speedUp", "seconds": 300, "type": "research"}
})";

// The city's price of finishing at once: one gold a second.
class PriceTable final : public ItemCityPort {
  public:
    // One gold a second means a timer's seconds left are also its price, so a test picks the cost
    // by picking the time: 4999 seconds left cost 4999 gold. An engaged optional is returned for
    // every input, so these tests do not cover a missing price.
    std::optional<std::uint32_t> GetGoldNeeded(std::int32_t seconds) const override {
        return static_cast<std::uint32_t>(seconds);
    }
};

// No rewarded video may be shown.
class NoVideos final : public ItemAdsPort {
  public:
    bool CanShowVideoAd() const override { return false; }
};

// A tutorial whose active flag the test switches.
class SwitchedTutorial final : public TutorialPort {
  public:
    bool IsTutorialActive() const override { return active; }
    // Reports the current flag at once, inside the call, so a subscriber starts in the right state
    // without waiting for a change. One observer is held: a second subscription replaces the
    // first, and the returned default Subscription is not tied to it.
    Subscription ObserveActive(std::function<void(bool)> onActive) override {
        observer = std::move(onActive);
        observer(active);
        return {};
    }
    // Writes the flag before calling the observer, so an observer that asks IsTutorialActive sees
    // the new value. The check matters before anyone has subscribed, because calling an empty
    // std::function throws.
    void Set(bool value) {
        active = value;
        if (observer) observer(value);
    }
    bool active = false;
    std::function<void(bool)> observer;
};

// Every test goes through Open first, since it sets the window pointer that Rows, Names and
// RowNamed dereference unchecked.
class SpeedupWindowTest : public testing::ItemWindowsTest {
  protected:
    SpeedupWindowTest() { items.ItemDetails(boost::json::parse(kSpeedUpItems)); }
    // The pressed timer and the gold live in static state that outlasts the fixture. Both are
    // cleared here so that the next test does not start with this one's timer or purse.
    ~SpeedupWindowTest() override {
        UIWindowSpeedup::SetTimerPressed(nullptr);
        Game::Instance().m_GoldAmount = 0;
    }

    // The timer is handed over before Show, because Show takes a screen name and has no way to
    // pass one. The current screen is read after four steps; if it is another window the cast
    // gives null, which is why callers assert on the result.
    UIWindowSpeedup* Open(std::shared_ptr<QueueTimer> timer) {
        Ports::Get<ItemsPort>().SetSpeedupTimer(std::move(timer));
        Screens()->Show(UIWindowSpeedup::kScreenName);
        Steps(4);
        window = dynamic_cast<UIWindowSpeedup*>(Screens()->Current.Get());
        return window;
    }
    // The full duration is kept 1000 seconds above the time left, so the upgrade looks partly
    // done: Building(200) has a real time of 1200 with 200 left.
    static std::shared_ptr<UpgradeBuildingTimer> Building(std::int32_t left) {
        auto timer = std::make_shared<UpgradeBuildingTimer>(1);
        timer->RealTime(left + 1000);
        timer->TimeLeft(left);
        return timer;
    }
    std::vector<UISpeedUpItem*> Rows() const { return window->UiSpeedUpItemsHelper()->ShownRows(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (UISpeedUpItem* row : Rows()) names.push_back(row->Object().Name());
        return names;
    }
    // Returns the first match in display order, or null when there is none. Names are not unique:
    // an owned and a store item of 300 seconds are both "Speed Up 300", so the later one must be
    // reached by position.
    UISpeedUpItem* RowNamed(const std::string& name) const {
        for (UISpeedUpItem* row : Rows()) {
            if (row->Object().Name() == name) return row;
        }
        return nullptr;
    }
    UIWindowGeneralPopup* Popup() { return dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get()); }

    // The fakes are declared before the ScopedPort members that refer to them. Members are
    // destroyed in reverse order, so each port is withdrawn while its fake still exists.
    PriceTable prices;
    NoVideos videos;
    testing::ScopedPort<ItemCityPort> pricesProvided{prices};
    testing::ScopedPort<ItemAdsPort> videosProvided{videos};
    SwitchedTutorial tutorial;
    testing::ScopedPort<TutorialPort> tutorialProvided{tutorial};
    UIWindowSpeedup* window = nullptr;
};

TEST_F(SpeedupWindowTest, TheListScrollsHalfASecondAfterTheTutorialEndsAndStopsWhenOneStarts) {
    Own({{301, 2}});
    ASSERT_NE(Open(Building(200)), nullptr);
    // The fake tutorial has already reported an inactive flag on subscription; ten steps let any
    // delayed reaction to it finish before the scroll state is read.
    Steps(10);
    ScrollRect* scroll = window->UiSpeedUpItemsHelper()->_scrollRect.Get();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->Enabled());
    ASSERT_TRUE(tutorial.observer) << "the list follows the tutorial's flag";
    tutorial.Set(true);
    // Three steps fall short of the half second and the next three pass it, so the two checks
    // bracket the delay without relying on the exact step.
    Steps(3);
    EXPECT_TRUE(scroll->Enabled()) << "not before half a second";
    Steps(3);
    EXPECT_FALSE(scroll->Enabled());
    tutorial.Set(false);
    Steps(6);
    EXPECT_TRUE(scroll->Enabled());
}

TEST_F(SpeedupWindowTest, ABuildingUpgradeWithinTheFreeAllowanceListsTheFreeEntryFirst) {
    Own({{301, 2}, {302, 1}});
    Sell({{303, 40}});
    ASSERT_NE(Open(Building(200)), nullptr);
    EXPECT_EQ(window->_windowTitle->text, "SpeedUps");
    // The finish-at-once entry is gone after the first one-second check (200 is within 300).
    Steps(12);
    // Owned items come before sold ones, and the building speed-up 301 comes before the shorter
    // general 302. The last "Speed Up 300" is the store's 303.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"Free Speedup", "Speed Up 300", "Speed Up 60", "Speed Up 300"}));
    UISpeedUpItem* free = RowNamed("Free Speedup");
    EXPECT_EQ(free->_freeSpeedUpDescription->text, "UseFREESpeedUpWindow");
    EXPECT_TRUE(free->_useFreeSpeedUp->interactable);
    EXPECT_EQ(window->TimerDisplay->_queueTimer, UIWindowSpeedup::timerPressed());
    EXPECT_EQ(window->TimerDisplay->_queueTimerIcon->spriteName, "construction_icon");

    // The owned rows offer use, the store row buy-and-use at its price.
    UISpeedUpItem* store = Rows().back();
    // The store row is taken as the last one because RowNamed("Speed Up 300") would return the
    // owned 301.
    EXPECT_TRUE(store->getAndUseButton->Object().ActiveSelf());
    EXPECT_FALSE(store->useButton->Object().ActiveSelf());
    EXPECT_EQ(store->getAndUseButtonLabel->text, "40");
    EXPECT_TRUE(Rows()[1]->useButton->Object().ActiveSelf());
}

// With 400 seconds left and an allowance of 300, the free entry is listed but cannot be pressed
// yet. Nothing is owned or sold, so no item rows follow, and 10000 gold covers the instant price
// of 400.
TEST_F(SpeedupWindowTest, BeyondTheAllowanceTheFreeEntryCountsDownAndTheInstantEntryStays) {
    Game::Instance().m_GoldAmount = 10000;
    ASSERT_NE(Open(Building(400)), nullptr);
    Steps(12);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Free Speedup", "Instant Complete Item"}));
    UISpeedUpItem* free = RowNamed("Free Speedup");
    EXPECT_FALSE(free->_useFreeSpeedUp->interactable);
    // Only the start of the text is compared, since what follows the tag is a countdown that
    // changes as the steps run.
    EXPECT_NE(free->_freeSpeedUpDescription->text.find("FreeSpeedUpAvailableSpeedUpWindow <b>"),
              std::string::npos);
    UISpeedUpItem* instant = RowNamed("Instant Complete Item");
    EXPECT_EQ(instant->_instantCompleteTitle->text, "InstantSpeeduTitle");
    EXPECT_TRUE(instant->_instantCompleteButton->interactable);
}

// Each case isolates one rule. 5000 of 100000 gold is just 5 %, so the fixed limit asks. 4999 is
// under that limit, but 90 % of 5500 is 4950, so the share asks. Against 6000 the share limit is
// 5400 and neither applies.
TEST_F(SpeedupWindowTest, FinishingAtOnceAsksAtFiveThousandOrNinetyPercentOfTheGold) {
    struct Case {
        std::int32_t cost;
        std::uint32_t gold;
        bool asks;
    };
    for (const Case& c : {Case{5000, 100000, true}, Case{4999, 5500, true}, Case{4999, 6000, false}}) {
        Game::Instance().m_GoldAmount = c.gold;
        // Closes the previous case's window first, so that each case opens it anew with its own
        // timer and price.
        Screens()->HideAll();
        Steps(4);
        // The first argument is the time left and therefore the price; the second, the full
        // duration, only has to be larger. A research timer brings no free entry into the list.
        auto timer = std::make_shared<ResearchTimer>(c.cost, c.cost + 100);
        ASSERT_NE(Open(timer), nullptr);
        Steps(8);
        UISpeedUpItem* instant = RowNamed("Instant Complete Item");
        ASSERT_NE(instant, nullptr) << c.cost;
        ASSERT_TRUE(PlayerInput::Tap(instant->_instantCompleteButton->Object()));
        Steps(4);
        UIWindowGeneralPopup* popup = Popup();
        EXPECT_EQ(popup != nullptr, c.asks) << c.cost << " with " << c.gold;
        if (popup != nullptr) {
            EXPECT_EQ(popup->content->text, "GoldSpendConfirmationPopupText");
            // Cancelling takes the popup off the screen before the next case, whose own popup
            // check reads the current screen.
            ASSERT_TRUE(PlayerInput::Tap(popup->cancelButton->Object()));
            Steps(6);
        }
    }
}

// Several uses of an owned item, one timer push after each, until the timer ends and the window
// closes.
TEST_F(SpeedupWindowTest, SeveralUsesFollowEachTimerPushUntilTheTimerEnds) {
    Own({{304, 20}});
    auto timer = std::make_shared<ResearchTimer>(3600, 4000);
    ASSERT_NE(Open(timer), nullptr);
    Steps(8);
    UISpeedUpItem* row = RowNamed("Speed Up 300");
    ASSERT_NE(row, nullptr);
    // A single use arms the several-use offer, but the button is checked only after the timer push
    // below, when the new time left is known.
    ASSERT_TRUE(PlayerInput::Tap(row->useButton->Object()));
    EXPECT_TRUE(window->_multipleUseEnabled);
    // The server's timer push: five minutes less.
    timer->TimeLeft(3300);
    GameManager::UpdateSpeedupWindow.Invoke();
    Steps(2);
    // The row is looked up again after the push instead of trusting the earlier pointer, as the
    // refresh may have replaced it.
    row = RowNamed("Speed Up 300");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->Base()->multipleUseButton->Object().ActiveSelf());
    // The offer is the smaller of what fits and what is owned: 3300 / 300 = 11, below the 20
    // owned. With 4 owned the same time gives x4.
    EXPECT_EQ(row->Base()->multipleUseButtonLabel->text, "x11") << "3300 / 300";

    // Fewer owned than fit: the owned count.
    items.playerOwnedItemsDict.Set(304, 4);
    GameManager::UpdateSpeedupWindow.Invoke();
    Steps(2);
    EXPECT_EQ(RowNamed("Speed Up 300")->Base()->multipleUseButtonLabel->text, "x4");
    ASSERT_TRUE(PlayerInput::Tap(RowNamed("Speed Up 300")->Base()->multipleUseButton->Object()));

    timer->TimeLeft(0);
    GameManager::UpdateSpeedupWindow.Invoke();
    Steps(14);
    EXPECT_NE(Screens()->Current.Get(), window) << "the ended timer closes the window";
    // The closed window is still readable, so its header can be checked: it has let go of the
    // finished timer and shows the idle text.
    EXPECT_EQ(window->TimerDisplay->_queueTimerDescriptionLabel->text, "Idle ...");
}

TEST_F(SpeedupWindowTest, AUsedUpRowTurnsIntoABuyRowWhenSoldAndLeavesWhenNot) {
    Own({{304, 1}, {303, 1}});
    Sell({{303, 40}});
    ASSERT_NE(Open(std::make_shared<ResearchTimer>(3600, 4000)), nullptr);
    Steps(8);
    // 303 is both owned and sold, yet has one row: the store copy is not listed beside the owned
    // one.
    ASSERT_EQ(Rows().size(), 3u);  // finish at once, 304, 303
    items.playerOwnedItemsDict.Erase(304);
    items.playerOwnedItemsDict.Erase(303);
    GameManager::OnRefreshPlayerItems.Invoke();
    Steps(2);
    // Item 304 is not sold, so its row goes, while 303 is sold for 40 and stays under the same
    // name as a buy row.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Instant Complete Item", "Speed Up 300"}));
    UISpeedUpItem* sold = Rows().back();
    EXPECT_EQ(sold->_item->IntegerId(), 303);
    // The row must hold the store item and not just swap its buttons, because the item kind tells
    // an owned copy from a sold one.
    EXPECT_EQ(sold->_item->ItemKind, ItemKind::StoreItem);
    EXPECT_TRUE(sold->getAndUseButton->Object().ActiveSelf());
    EXPECT_FALSE(sold->useButton->Object().ActiveSelf());
    // The remaining row must be fully opaque, not left faded like one on its way out.
    EXPECT_FLOAT_EQ(sold->_canvasGroup->alpha, 1.0f);
}

}  // namespace
}  // namespace bluegray
