/*
 * Runs toast notifications against a stepped clock and checks when each is queued, visible, fading
 * and destroyed. A toast owns a slot of 3 s: it leaves the queue after 2.4 s, fades out, and the
 * next one appears when the slot ends. The same service can build canvas toasts or widget toasts,
 * so a second fixture swaps the templates and reuses the helpers. The remaining tests cover reward
 * amounts, the sliding message strip, and the general toast given when the game refuses a player's
 * action and nothing else reports it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "canvas_ui_test_scene.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/player_action.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/refusal_notice.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {
namespace {

using testing::CanvasUiTest;
using testing::MakeRect;

// The canvas toast template as the interface builds it: a card with an accent, a title, a
// description, an icon and a rewards container holding the (inactive) reward entry template.
SceneObject* BuildToastTemplate(SceneObject& parent) {
    SceneObject* toast = MakeRect("Toast", &parent, {1000, 200});
    // Copies of the template start transparent, which gives the fade-in its starting point of 0.
    toast->AddComponent<CanvasGroup>()->alpha = 0;
    toast->AddComponent<Image>();
    auto* button = toast->AddComponent<Button>();
    auto* view = toast->AddComponent<UIComponentNotification>();
    view->_button = Weak<Button>(button);
    view->_title = Weak<Text>(MakeRect("Title", toast, {600, 60})->AddComponent<Text>());
    view->_description = Weak<Text>(MakeRect("Description", toast, {600, 60})->AddComponent<Text>());
    view->_icon = Weak<Image>(MakeRect("Icon", toast, {100, 100})->AddComponent<Image>());
    view->_accent = Weak<Image>(MakeRect("Accent", toast, {20, 200})->AddComponent<Image>());
    SceneObject* rewards = MakeRect("Rewards", toast, {600, 100});
    view->_rewards = Weak<SceneObject>(rewards);
    SceneObject* entry = MakeRect("Reward", rewards, {100, 100});
    auto* reward = entry->AddComponent<UIComponentNotificationReward>();
    reward->_title = Weak<Text>(MakeRect("Amount", entry, {100, 30})->AddComponent<Text>());
    reward->_icon = Weak<Image>(MakeRect("Icon", entry, {80, 80})->AddComponent<Image>());
    // The entry is a model for the real ones and sits in the same container, so it stays inactive
    // and code that lists rewards has to skip it.
    entry->SetActive(false);
    view->_rewardPrefab = Weak<SceneObject>(entry);
    return toast;
}

// Holds a notification service wired to a canvas template, plus counters for its effects. The
// sound count doubles as a record of how many toasts have appeared, since each one plays a sound
// when it is shown and not when it is queued.
class ToastTest : public CanvasUiTest {
  protected:
    ToastTest() {
        SceneObject* service = MakeRect("Notifications", canvas_, {}, true);
        holder_ = MakeRect("Holder", service, {1080, 300});
        SceneObject* templates = SceneObject::Create("[Templates]");
        // Keeps the template itself from being active in the scene; the toasts under test appear
        // below the holder.
        templates->SetActive(false);
        notifications_ = service->AddComponent<UINotification>();
        notifications_->_notificationsHolder = Weak<SceneObject>(holder_);
        notifications_->_notificationPrefab = Weak<SceneObject>(BuildToastTemplate(*templates));
        InterfaceHooks::Instance().playNotificationSound = [this] { ++sounds_; };
        InterfaceHooks::Instance().playHaptics = [this](HapticKind kind) { haptics_.push_back(kind); };
    }
    // Steps 0.1 s frames until the game clock reads `seconds`.
    void AdvanceTo(double seconds) {
        while (engine_.Time() + 1e-9 < seconds) engine_.Step(0.1);
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (SceneObject* toast : notifications_->Queued()) {
            // An entry whose object was destroyed shows up as a mismatch in the compared list
            // rather than as a null dereference.
            titles.push_back(toast ? toast->GetComponent<UIComponentNotification>()->_title->text : "<gone>");
        }
        return titles;
    }
    // A destroyed toast counts as not visible, so this can be asked at any time in a toast's life.
    static bool Visible(const Weak<SceneObject>& toast) { return toast && toast->ActiveSelf(); }

    UINotification* notifications_ = nullptr;
    SceneObject* holder_ = nullptr;
    int sounds_ = 0;
    std::vector<HapticKind> haptics_;
};

TEST_F(ToastTest, ToastsShowOneAtATimeInThreeSecondSlots) {
    notifications_->Show("Done", "Built", "construction_icon");
    notifications_->Show("Done", "Built", "construction_icon");  // identical, same frame: both shown
    auto queued = notifications_->Queued();
    ASSERT_EQ(queued.size(), 2u);
    // Toasts are destroyed while the test runs, so they are held weakly and can be tested for
    // existence afterwards.
    const Weak<SceneObject> first(queued[0]);
    const Weak<SceneObject> second(queued[1]);
    EXPECT_TRUE(Visible(first));
    EXPECT_FALSE(Visible(second));
    EXPECT_EQ(sounds_, 1);

    AdvanceTo(0.3);
    EXPECT_FLOAT_EQ(first->GetComponent<CanvasGroup>()->alpha, 1);  // faded in over 0.3 s
    AdvanceTo(2.3);
    // Just before the 2.4 s timer both toasts are still queued: the one on screen stays at the
    // front of the queue while it shows.
    EXPECT_EQ(notifications_->Queued().size(), 2u);
    AdvanceTo(2.4);  // its timer: out of the queue, fading
    EXPECT_EQ(notifications_->Queued().size(), 1u);
    EXPECT_TRUE(first);
    AdvanceTo(2.8);
    EXPECT_FALSE(first);  // destroyed when the fade ended
    // The first toast is gone by now, yet the second still waits: it is the slot that lets it in,
    // not the end of the fade.
    EXPECT_FALSE(Visible(second));
    AdvanceTo(3.0);
    EXPECT_TRUE(Visible(second));
    EXPECT_EQ(sounds_, 2);
    // The second toast appeared at 3.0, so it leaves the queue at 5.4 and has faded away before
    // 6.0.
    AdvanceTo(6.0);
    EXPECT_FALSE(second);
    EXPECT_TRUE(notifications_->Queued().empty());
    EXPECT_EQ(holder_->ChildCount(), 0u);
}

TEST_F(ToastTest, AToastAskedForDuringAnotherWaitsForTheEndOfItsSlot) {
    notifications_->Show("A", "", "quests_icon");
    AdvanceTo(1.0);
    notifications_->Show("B", "", "quests_icon");
    const Weak<SceneObject> b(notifications_->Queued().back());
    AdvanceTo(2.9);
    EXPECT_FALSE(Visible(b));
    AdvanceTo(3.0);
    EXPECT_TRUE(Visible(b));
    // Queued after the first toast left the queue but before its slot ended: still the slot's end.
    AdvanceTo(5.5);
    notifications_->Show("C", "", "quests_icon");
    const Weak<SceneObject> c(notifications_->Queued().back());
    EXPECT_FALSE(Visible(c));
    AdvanceTo(6.0);
    EXPECT_TRUE(Visible(c));
    // C appeared at 6.0 and its own timer is due at 8.4, so it must still be up at 8.3.
    AdvanceTo(8.3);
    EXPECT_TRUE(Visible(c));
    EXPECT_EQ(sounds_, 3);
}

TEST_F(ToastTest, ClearingCancelsTheHideTimerSoTheNextToastKeepsItsWholeSlot) {
    notifications_->Show("A", "", "quests_icon");
    AdvanceTo(1.0);
    // Clearing has to cancel A's timer as well as empty the queue. Left running, it would fire at
    // 2.4 and take B away 0.9 s after it appeared.
    notifications_->StopShowingNotifications();
    EXPECT_TRUE(notifications_->Queued().empty());
    AdvanceTo(1.5);
    notifications_->Show("B", "", "quests_icon");
    const Weak<SceneObject> b(notifications_->Queued().front());
    EXPECT_TRUE(Visible(b));  // nothing on screen: shown at once
    AdvanceTo(3.0);           // A's old timer (2.4) and slot (3.0) have passed
    EXPECT_EQ(Titles(), (std::vector<std::string>{"B"}));
    // B appeared at 1.5, so its timer is due at 1.5 + 2.4 = 3.9, and one frame earlier it must
    // still be queued.
    AdvanceTo(3.8);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"B"}));
    AdvanceTo(3.9);  // B's own 2.4 s
    EXPECT_TRUE(notifications_->Queued().empty());
}

TEST_F(ToastTest, ToastsQueuedWhileTheServiceIsInactiveShowWhenItWakes) {
    // An inactive service still accepts toasts but shows none, so no sound is played until it
    // wakes.
    notifications_->Object().SetActive(false);
    notifications_->Show("A", "", "quests_icon");
    notifications_->Show("B", "", "quests_icon");
    AdvanceTo(1.0);
    EXPECT_EQ(sounds_, 0);
    notifications_->Object().SetActive(true);
    EXPECT_EQ(sounds_, 1);
    EXPECT_TRUE(Visible(Weak<SceneObject>(notifications_->Queued().front())));
    // The slot is counted from waking at 1.0, not from the call to Show: A leaves the queue at 3.4
    // and B appears at 4.0.
    AdvanceTo(4.0);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(sounds_, 2);
}

TEST_F(ToastTest, ATapOnAToastClearsEveryToast) {
    notifications_->Show("A", "", "quests_icon");
    notifications_->Show("B", "", "quests_icon");
    notifications_->Show("C", "", "quests_icon");
    AdvanceTo(0.5);
    // The first toast is fully faded in by now, and the tap must land on it. It empties the whole
    // queue, including the two that were never shown.
    EXPECT_TRUE(PlayerInput::Tap(*notifications_->Queued().front()));
    EXPECT_TRUE(notifications_->Queued().empty());
    AdvanceTo(0.6);
    EXPECT_EQ(holder_->ChildCount(), 0u);
    // Long enough for the slots of B and C to have come round, so the single sound proves that
    // neither appeared later.
    AdvanceTo(10);
    EXPECT_EQ(sounds_, 1);
}

TEST_F(ToastTest, DuringTheTutorialNothingIsShown) {
    // The tutorial blocks the plain form and both reward forms. The error icon would normally
    // cause a haptic, so its absence shows that the call ends before any effect.
    game_.tutorialActive = true;
    notifications_->Show("Error", "ActionNotCompleted", "error_icon");
    notifications_->ShowWithRewards("Reward", std::map<std::string, std::string>{{"gold_icon", "50"}},
                                    "_empty");
    notifications_->ShowWithRewards("Reward", RewardList{{"gold_icon", "50"}}, "_empty");
    AdvanceTo(1);
    EXPECT_TRUE(notifications_->Queued().empty());
    EXPECT_EQ(holder_->ChildCount(), 0u);
    EXPECT_TRUE(haptics_.empty());
    EXPECT_EQ(sounds_, 0);
}

TEST_F(ToastTest, IconNamesChooseHapticsAndAccent) {
    struct Case {
        std::string icon;
        // Expected in the order they are played. A name that carries both marks, such as
        // error_advisor, plays Error and then Light, and takes the error accent.
        std::vector<HapticKind> haptics;
        Color accent;
    };
    for (const Case& c :
         {Case{"error_icon", {HapticKind::Error}, UIComponentNotification::kErrorAccent},
          Case{"advisor_circle", {HapticKind::Light}, UIComponentNotification::kDefaultAccent},
          Case{
              "error_advisor", {HapticKind::Error, HapticKind::Light}, UIComponentNotification::kErrorAccent},
          Case{"construction_icon", {}, UIComponentNotification::kDefaultAccent}}) {
        haptics_.clear();
        notifications_->Show("Title", "Text", c.icon);
        auto* view = notifications_->Queued().back()->GetComponent<UIComponentNotification>();
        EXPECT_EQ(haptics_, c.haptics) << c.icon;
        EXPECT_EQ(view->_accent->color, c.accent) << c.icon;
        EXPECT_EQ(view->_description->text, "Text");
        notifications_->StopShowingNotifications();
    }
}

TEST_F(ToastTest, RewardToastsListTheirRewardsInOrder) {
    // The atlas follows from the reward's name, and the order is that of the list, which is
    // deliberately not alphabetical here. In 3x7200 the count stays as it is and 7200 is formatted
    // as a duration.
    notifications_->ShowWithRewards("Rewards",
                                    RewardList{{"vanity_frame_gold", "1"},
                                               {"commander_equipment_sword", "2"},
                                               {"speedup_l_1", "3x7200"},
                                               {"food", "1,000"}},
                                    "_empty");
    haptics_.clear();
    auto* view = notifications_->Queued().back()->GetComponent<UIComponentNotification>();
    EXPECT_FALSE(view->_description->Object().ActiveSelf());
    EXPECT_TRUE(view->_rewards->ActiveSelf());
    std::vector<std::string> seen;
    for (SceneObject* entry : view->_rewards->Children()) {
        if (!entry->ActiveSelf()) continue;  // the entry template
        auto* reward = entry->GetComponent<UIComponentNotificationReward>();
        // Packs atlas, sprite and amount into one string, so a single comparison covers order,
        // icon and text.
        seen.push_back(reward->_icon->atlasName + ":" + reward->_icon->spriteName + "=" +
                       reward->_title->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "UIAtlas:vanity_frame_gold=1", "HeroEquipmentAtlas:commander_equipment_sword=2",
                        "GameItems:speedup_l_1=3x" + Utils::FormatTimeFriendlyShort(7200),
                        "GameItems:food=1,000"}));
    EXPECT_TRUE(haptics_.empty());
}

// Switches the service to widget toasts and gives it a parent, a plain template and a reward
// template. The base constructor has run by then, so the service exists and its timing helpers
// work unchanged.
class WidgetToastTest : public ToastTest {
  protected:
    WidgetToastTest() {
        notifications_->_isNewNotificationEnabled = false;
        SceneObject* parent = SceneObject::Create("Widget Toasts");
        // The width matters to the layout test: toasts are fitted to this parent, and 1000 less 10
        // on each side gives 980.
        parent->AddComponent<Widget>()->SetDimensions(1000, 400);
        notifications_->_widgetParent = Weak<SceneObject>(parent);
        SceneObject* templates = SceneObject::Create("[Widget Templates]");
        templates->SetActive(false);

        SceneObject* plain = SceneObject::Create("Plain", templates);
        plain->AddComponent<Widget>();
        auto* item = plain->AddComponent<UINotificationItem>();
        item->title = Weak<WidgetLabel>(SceneObject::Create("Title", plain)->AddComponent<WidgetLabel>());
        item->description =
            Weak<WidgetLabel>(SceneObject::Create("Text", plain)->AddComponent<WidgetLabel>());
        item->icon = Weak<WidgetSprite>(SceneObject::Create("Icon", plain)->AddComponent<WidgetSprite>());
        notifications_->_notificationItemGeneralPrefab = Weak<SceneObject>(plain);

        SceneObject* rewards = SceneObject::Create("Rewards", templates);
        rewards->AddComponent<Widget>();
        auto* view = rewards->AddComponent<UINotificationItemWRewards>();
        view->title = Weak<WidgetLabel>(SceneObject::Create("Title", rewards)->AddComponent<WidgetLabel>());
        view->icon = Weak<WidgetSprite>(SceneObject::Create("Icon", rewards)->AddComponent<WidgetSprite>());
        view->grid = Weak<WidgetGrid>(SceneObject::Create("Grid", rewards)->AddComponent<WidgetGrid>());
        view->_background = Weak<Widget>(SceneObject::Create("Background", rewards)->AddComponent<Widget>());
        // Unlike the canvas template, this entry lives outside the toast, so the grid holds real
        // rewards only and its child count can be compared directly.
        SceneObject* entry = SceneObject::Create("Entry", templates);
        SceneObject::Create("Amount", entry)->AddComponent<WidgetLabel>();
        SceneObject::Create("Icon", entry)->AddComponent<WidgetSprite>();
        view->rewardItemPrefab = Weak<SceneObject>(entry);
        notifications_->_notificationItemWRewardsPrefab = Weak<SceneObject>(rewards);
    }
    // Looks at the newest toast, whether or not it is on screen yet, so it belongs straight after
    // the call that queued it.
    UINotificationItemWRewards* LastRewards() const {
        return notifications_->Queued().back()->GetComponent<UINotificationItemWRewards>();
    }
    static std::vector<std::string> Amounts(const UINotificationItemWRewards& view) {
        std::vector<std::string> amounts;
        for (SceneObject* entry : view.grid->Object().Children()) {
            amounts.push_back(entry->GetComponentInChildren<WidgetLabel>(true)->text);
        }
        return amounts;
    }
};

TEST_F(WidgetToastTest, RewardToastsTakeTwoColumnsFromFiveRewards) {
    struct Case {
        int rewards;
        int perLine;
        int bottomOffset;
    };
    // These two cases straddle the limit: four rewards stay in one column with no offset, while
    // the fifth brings two per line and moves the background's bottom edge by -30.
    for (const Case& c : {Case{4, 1, 0}, Case{5, 2, -30}}) {
        RewardList list;
        for (int i = 0; i < c.rewards; ++i) list.emplace_back("item_" + std::to_string(i), std::to_string(i));
        notifications_->ShowWithRewards("Rewards", list, "_empty");
        const UINotificationItemWRewards* view = LastRewards();
        EXPECT_EQ(view->grid->maxPerLine, c.perLine) << c.rewards;
        EXPECT_EQ(view->backgroundBottomOffset, c.bottomOffset) << c.rewards;
        ASSERT_NE(view->_background.Get(), nullptr);
        EXPECT_EQ(view->_background->bottomAnchor.absolute, c.bottomOffset) << "the background's bottom edge";
        EXPECT_EQ(view->grid->Object().ChildCount(), static_cast<std::size_t>(c.rewards));
        EXPECT_EQ(view->Object().GetComponent<Widget>()->Width(), 980);  // 10 in from each edge
        notifications_->StopShowingNotifications();
    }
}

TEST_F(WidgetToastTest, OnlyTheDictionaryFormAppliesTheSpeedUpRule) {
    notifications_->ShowWithRewards("R", std::map<std::string, std::string>{{"speedup_l_1", "2x60"}},
                                    "_empty");
    // The map form turns 2x60 into the count and a formatted duration. The list form further down
    // leaves the same amount as it was given.
    EXPECT_EQ(Amounts(*LastRewards()), (std::vector<std::string>{"2x" + Utils::FormatTimeFriendlyShort(60)}));
    EXPECT_EQ(LastRewards()->dict.size(), 1u);
    notifications_->ShowWithRewards("R", RewardList{{"speedup_l_1", "2x60"}, {"commander_supplies_a", "1"}},
                                    "_empty");
    EXPECT_EQ(Amounts(*LastRewards()), (std::vector<std::string>{"2x60", "1"}));
    auto children = LastRewards()->grid->Object().Children();
    // Entries keep the list's order, so index 1 is the commander item. Its name is not an
    // equipment one, yet it still takes the hero equipment atlas.
    EXPECT_EQ(children[1]->GetComponentInChildren<WidgetSprite>(true)->atlas, "HeroEquipmentAtlas");
}

TEST_F(WidgetToastTest, ANameEscapedForTheCanvasToastShowsAsTypedInTheWidgetToast) {
    // The name is full of markup on purpose. After escaping, the label must show every character
    // as typed and offer no link at its start, while the description's own colour tags still
    // vanish from the shown text.
    const std::string typed = "<b>[url=https://evil.example]Ann[/url]</b>";
    notifications_->Show("Gift from " + Utils::EscapeRichText(typed), "<color=#00FF00>Sent</color>",
                         "_empty");
    const auto* item = notifications_->Queued().back()->GetComponent<UINotificationItem>();
    EXPECT_EQ(item->title->ShownText(), "Gift from " + typed);
    EXPECT_FALSE(item->title->UrlScreenPoint(0).has_value());
    EXPECT_EQ(item->description->ShownText(), "Sent")
        << "the canvas toast's own styles are not shown as tags";
}

TEST_F(WidgetToastTest, ThePlainToastShowsTheAdviserOfThePlayersSideAndATapClearsAll) {
    // The adviser's icon depends on the user's side, so a user must exist. Game is shared between
    // tests, which is why the user is taken away again at the end.
    Game::Instance().m_User = std::make_shared<User>();
    notifications_->Show("Adviser", "Build a farm", "advisor_circle");
    notifications_->Show("Second", "", "quests_icon");
    SceneObject* first = notifications_->Queued().front();
    auto* item = first->GetComponent<UINotificationItem>();
    EXPECT_EQ(item->icon->spriteName, "2_advisor_circle");  // an unset side reads as South
    EXPECT_EQ(item->description->text, "Build a farm");
    EXPECT_TRUE(first->ActiveSelf());
    AdvanceTo(0.3);
    EXPECT_FLOAT_EQ(GetWidgetAlpha(*first), 1);
    SendWidgetClick(*first);
    EXPECT_TRUE(notifications_->Queued().empty());
    // By 0.5 both the tapped toast and the one still waiting are gone from the parent.
    AdvanceTo(0.5);
    EXPECT_EQ(notifications_->_widgetParent->ChildCount(), 0u);
    Game::Instance().m_User.reset();
}

// The rule needs a speedup_l_ key and a number, with or without a count in front. Text that is not
// a number, an empty amount and other keys, even speedup_s_5, come back unchanged.
TEST(ToastRewardAmount, SpeedUpAmountsShowTheirDuration) {
    struct Case {
        std::string key;
        std::string amount;
        std::string expected;
    };
    for (const Case& c : {Case{"speedup_l_5", "3x7200", "3x" + Utils::FormatTimeFriendlyShort(7200)},
                          Case{"speedup_l_5", "7200", Utils::FormatTimeFriendlyShort(7200)},
                          Case{"speedup_l_5", "3xabc", "3xabc"}, Case{"speedup_l_5", "", ""},
                          Case{"speedup_s_5", "3x7200", "3x7200"}, Case{"gold", "7200", "7200"}}) {
        EXPECT_EQ(UIComponentNotificationReward::AmountText(c.key, c.amount), c.expected)
            << c.key << " " << c.amount;
    }
}

TEST_F(CanvasUiTest, AMessageStripSlidesDownStaysAndSlidesAway) {
    SceneObject* strip = MakeRect("Error Strip", canvas_, {1080, 100});
    auto* display = strip->AddComponent<ErrorDisplay>();
    auto* group = strip->AddComponent<CanvasGroup>();
    group->alpha = 0;
    display->_canvasGroup = Weak<CanvasGroup>(group);
    display->_errorText = Weak<Text>(MakeRect("Text", strip, {1000, 80})->AddComponent<Text>());
    auto* manager = SceneObject::Create("Local Notifications")->AddComponent<LocalNotificationsManager>();
    manager->_errorDisplay = Weak<ErrorDisplay>(display);
    std::vector<HapticKind> haptics;
    InterfaceHooks::Instance().playHaptics = [&](HapticKind kind) { haptics.push_back(kind); };
    auto* rect = strip->GetComponent<RectTransform>();

    manager->DisplayError("No connection");
    EXPECT_EQ(display->_errorText->text, "No connection");
    EXPECT_EQ(haptics, (std::vector<HapticKind>{HapticKind::Error}));
    // At 0.3 s the strip has reached its resting place at y -100, and by 0.5 s it must be fully
    // opaque.
    Frames(3, 0.1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -100);
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    Frames(20, 0.1);  // 2.5 s: still shown
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -100);
    // At 2.8 s the strip has gone on in the same direction to -200, rather than back the way it
    // came.
    Frames(3, 0.1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -200);
    Frames(2, 0.1);  // 3.0 s: done, back in place for the next message
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0);
}

// A refusal of the player's own action that its caller answers with nothing gets the general toast;
// one its caller answers, one the game sent by itself, a read, a lost connection, or one long
// after the player's last action gets none.
TEST_F(ToastTest, ARefusalOfThePlayersActionIsNeverSilent) {
    struct Case {
        const char* what;
        std::string route;
        int code;
        // Zero stamps an action and refuses in the same frame; 5 lets five seconds pass in
        // between, after which the refusal no longer counts as an answer to the player.
        double actedSecondsAgo;  // negative: the player never acted
        bool callerShows;
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases{
        {"silent caller", "city.cityHandler.startHeal", 500, 0, false, {"Action not completed"}},
        {"caller's own toast", "city.cityHandler.startHeal", 500, 0, true, {"Own"}},
        {"sent by the game", "city.trackingHandler.track", 500, 0, false, {}},
        {"a window's fetch", "city.allianceHandler.getAllianceMembers", 500, 0, false, {}},
        {"a name's check", "city.allianceHandler.checkName", 500, 0, false, {}},
        {"not a read", "city.cityHandler.issueOrder", 500, 0, false, {"Action not completed"}},
        {"connection ended", "city.cityHandler.startHeal", 0, 0, false, {}},
        {"long after the action", "city.cityHandler.startHeal", 500, 5, false, {}},
        {"no action", "city.cityHandler.startHeal", 500, -1, false, {}},
    };
    // The general toast takes its title from this term, so the expected text has to be registered
    // first.
    Localization::Instance().SetTerm("ActionNotCompleted", "English", "Action not completed");
    notifications_->Object().AddComponent<RefusalNotice>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Cases share one service and one clock, so toasts and the action stamp of the previous
        // case are cleared before the next begins.
        notifications_->StopShowingNotifications();
        PlayerAction::Reset();
        if (test.actedSecondsAgo >= 0) {
            PlayerAction::Stamp();
            AdvanceTo(engine_.Time() + test.actedSecondsAgo);
        }
        RefusalNotice::Refused(test.route, test.code);
        // The caller gets a frame to react before it shows its own toast. The general notice must
        // hold back that long, or the second case would list two titles.
        engine_.Step(0.02);
        if (test.callerShows) notifications_->Show("Own", "", "error_icon");
        // Adds 0.8 s, ample for the notice to decide but short of the 2.4 s after which a toast
        // would leave the queue and vanish from Titles.
        for (int frame = 0; frame < 40; ++frame) engine_.Step(0.02);
        EXPECT_EQ(Titles(), test.titles);
    }
}

}  // namespace
}  // namespace bluegray
