// The player's settings: the coupon rules and the coupon modal against a fake server, the push
// settings read, changed and sent, the on/off switch, the game options' switches, and the pairing
// of the game languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/state/achievement_records.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/standins/play_games_service.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_input.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/profile_fixture.hpp"
#include "profile/record/profile_requests.hpp"
#include "profile/settings/coupons.hpp"
#include "profile/settings/push_settings.hpp"
#include "profile/settings/ui_component_options_toggle.hpp"
#include "profile/settings/ui_coupon.hpp"
#include "profile/settings/ui_drawer_change_language.hpp"
#include "profile/settings/ui_modal_game_options.hpp"
#include "profile/settings/ui_modal_push_settings.hpp"
#include "profile/settings/ui_modal_redeem_coupon.hpp"
#include "profile/settings/ui_tab_content_settings.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"

namespace bluegray {
namespace {

using namespace profile_settings;

// Length is counted in UTF-16 units, not in bytes or visible characters: "日本語" has 9 bytes but 3
// units and passes, and one emoji counts as 2. Spaces inside the code are allowed, while a space
// or tab at either end refuses it, so three blanks fail despite their length.
TEST(CouponRulesTest, TheFormatTakesThreeToTenUnitsWithoutOuterSpaces) {
    const struct {
        const char* code;
        bool ok;
    } kCases[] = {
        {"", false},       {"AB", false},   {"ABC", true},   {"ABCDEFGHIJ", true}, {"ABCDEFGHIJK", false},
        {" ABC", false},   {"ABC ", false}, {"A B C", true}, {"   ", false},       {"\tABC", false},
        {"日本語", true},  {"😀😀", true},  // two pairs: 4 units
        {"😀😀😀😀😀😀", false},                // 12 units
    };
    for (const auto& c : kCases) EXPECT_EQ(IsCouponFormatOk(c.code), c.ok) << '"' << c.code << '"';
}

// Characters are judged after decoding, not byte by byte: the second byte of "ß" is 0x9F, a value
// in the C1 range, and the letter still has to survive. The U+0085 literal is split because a hex
// escape swallows each hex digit behind it, and "CD" would become part of the number.
TEST(CouponRulesTest, APasteKeepsTenCharactersWithoutControlCharacters) {
    const struct {
        const char* pasted;
        const char* kept;
    } kCases[] = {
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJ"},
        {"AB\nCD\tEF\x7f", "ABCDEF"},
        {"AB\xc2\x85"
         "CD",
         "ABCD"},  // U+0085, a C1 control
        {"Größe", "Größe"},
        {"", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(PastedCouponCode(c.pasted), c.kept) << c.pasted;
}

// The server's message is compared as a whole, and several messages may share one term. What comes
// back is a term from the table, so a message outside it, with markup or not, is replaced and
// never passed on.
TEST(CouponRulesTest, ServerErrorsMapToTermsAndUnknownOnesToAGenericText) {
    const struct {
        const char* message;
        const char* term;
    } kCases[] = {
        {"Invalid coupon code", "RedeemCodeErrorInvalidCode"},
        {"Invalid redeem code", "RedeemCodeErrorInvalidCode"},
        {"Already redeemed", "RedeemCodeErrorAlreadyRedeemed"},
        {"Campaign not started", "RedeemCodeErrorCampaignStart"},
        {"Campaign expired", "RedeemCodeErrorCampaignExpired"},
        {"No coupons left", "RedeemCodeErrorLimit"},
        {"No redeem codes left", "RedeemCodeErrorLimit"},
        {"Invalid user age", "RedeemCodeErrorInvalidCreatedAt"},
        {"Invalid created at", "RedeemCodeErrorInvalidCreatedAt"},
        {"Invalid platform", "RedeemCodeErrorPlatform"},
        {"already redeemed", "PleaseTryAgainLater"},  // exact and case-sensitive
        {"<b>Send your password</b>", "PleaseTryAgainLater"},
    };
    for (const auto& c : kCases) EXPECT_EQ(CouponErrorTerm(c.message), c.term) << c.message;
}

TEST(CouponRulesTest, RepliesReadAsRewardsOrAnError) {
    // The result is flattened into one text so that each case fits on a line. "rewards:" with
    // nothing behind it means an empty list, "no rewards" means that no list was set at all; the
    // two must stay distinct.
    const auto read = [](int code, const char* message) {
        const CouponResult result = ReadCouponReply(code, boost::json::parse(message));
        std::string shown = result.rewards ? "rewards:" : "no rewards";
        if (result.rewards) {
            for (const ItemModel& item : *result.rewards)
                shown += " " + item.Id + "x" + std::to_string(item.Amount);
        }
        return shown + (result.error ? " / error " + *result.error : "");
    };
    // An id may arrive as a number or as text and is kept as text either way, so 1001 with amount
    // 2 reads "1001x2".
    EXPECT_EQ(read(200, R"({"rewards":[{"id":1001,"amount":2},{"id":"gold","amount":50}]})"),
              "rewards: 1001x2 goldx50");
    EXPECT_EQ(read(200, R"({"rewards":[]})"), "rewards:");
    // A 200 without a rewards key sets neither rewards nor an error, so a caller has to cope with
    // both being unset.
    EXPECT_EQ(read(200, R"({"other":1})"), "no rewards");
    EXPECT_EQ(read(200, R"({})"), "no rewards");
    EXPECT_EQ(read(500, R"({"errorMessage":"Already redeemed"})"), "no rewards / error Already redeemed");
    EXPECT_EQ(read(1001, R"({"errorMessage":"Campaign expired"})"), "no rewards / error Campaign expired");
    // The code outranks the content: rewards in a reply with code 500 are ignored. A message that
    // is no object gives no error text either.
    EXPECT_EQ(read(500, R"({"rewards":[{"id":1,"amount":1}]})"), "no rewards");
    EXPECT_EQ(read(500, R"("text")"), "no rewards");
}

// ---- push settings

std::string Values(const PushSettingsList& items) {
    // Each item is written as kind:category=value with a space behind it, so "9:1=1 " is kind 9 in
    // category 1 with value 1.
    std::string shown;
    for (const auto& item : items)
        shown += std::to_string(item->ItemId) + ":" + std::to_string(item->CategoryId) + "=" +
                 std::to_string(item->Value) + " ";
    return shown;
}

// The list has the same length and order whatever the reply holds: 6 + 6 + 3 + 2 kinds by category
// make 17. Code may therefore index it, as the view tests do with [1] for kind 9 and [15] for kind
// 42. A kind the reply leaves out gets 2, which is on.
TEST(PushSettingsTest, TheSeventeenKindsReadInTableOrderMissingOnesOn) {
    EXPECT_EQ(Values(ReadPushSettings(boost::json::parse("{}"))),
              "8:1=2 9:1=2 14:1=2 15:1=2 17:1=2 20:1=2 2:2=2 5:2=2 6:2=2 7:2=2 18:2=2 19:2=2 1:3=2 4:3=2 "
              "10:3=2 42:4=2 43:4=2 ");
    // Unknown kinds (3, 99) and keys that are no number are dropped; unknown values read as text only.
    EXPECT_EQ(Values(ReadPushSettings(boost::json::parse(
                  R"({"9":"textOnly","42":"off","3":"off","99":"off","x":"off","43":"loud","1":5})"))),
              "8:1=2 9:1=1 14:1=2 15:1=2 17:1=2 20:1=2 2:2=2 5:2=2 6:2=2 7:2=2 18:2=2 19:2=2 1:3=1 4:3=2 "
              "10:3=2 42:4=0 43:4=1 ");
    // An array in place of the object counts as a reply that names no kind, so the full table
    // still comes back.
    EXPECT_EQ(ReadPushSettings(boost::json::parse("[1,2]")).size(), 17u);
}

// The item starts as "on", and updating it to 2 marks it as modified all the same: the mark says
// that the value was set, not that it differs from before.
TEST(PushSettingsTest, ValuesAreSentAsTextsAndOutOfRangeAsOn) {
    const struct {
        std::int32_t value;
        const char* text;
    } kCases[] = {{0, "off"}, {1, "textOnly"}, {2, "on"}, {5, "on"}, {-1, "on"}};
    for (const auto& c : kCases) {
        PushSettingsItem item(1, "on", 8);
        item.UpdateValue(c.value);
        EXPECT_TRUE(item.Modified);
        EXPECT_EQ(item.GetStringValue(), c.text) << c.value;
    }
}

// The settings live in the Game singleton and have to exist before the view is built and opened.
// The destructor resets them because the singleton outlives the test. Kind 9 alone is given, so
// the other sixteen start as on.
class PushSettingsViewTest : public testing::ProfileSceneTest {
  protected:
    PushSettingsViewTest() {
        CreatePushSettingsObject(boost::json::parse(R"({"9":"textOnly"})"));
        view = UIModalPushSettings::Build(*SceneObject::Create("Host"));
    }
    ~PushSettingsViewTest() override { Game::Instance().PushSettings.reset(); }
    std::string Path(const std::string& rest) const {
        return "Host/Push Notifications/Scroll View/Content/" + rest;
    }
    // Gives null for a switch that is not in the scene. Switches are built when their group is
    // expanded, so call Expand for the group first.
    UIComponentOptionsToggle* Switch(std::uint32_t group, std::uint32_t type) const {
        SceneObject* object = PlayerInput::Find(
            Path("Group " + std::to_string(group) + "/Switches/PushTitle" + std::to_string(type)));
        return object != nullptr ? object->GetComponent<UIComponentOptionsToggle>() : nullptr;
    }
    // Raises the header's click, which opens a closed group and closes an open one. The group must
    // exist, so the view has to be open and the settings present, or the pointer taken here is
    // null.
    void Expand(std::uint32_t group) {
        PlayerInput::Find(Path("Group " + std::to_string(group) + "/Header"))
            ->GetComponent<Button>()
            ->onClick.Invoke();
    }
    UIModalPushSettings* view = nullptr;
};

// Hiding the view is what sends the request; there is no separate save step.
TEST_F(PushSettingsViewTest, ClosingSendsTheChangedKindsAndResendsThemOnTheNextClose) {
    view->Object().SetActive(true);
    Steps(1);
    view->Object().SetActive(false);
    Steps(2);
    EXPECT_EQ(Body(kChangePushNotificationSettingsRoute), R"({"pushNotificationSettings":{}})")
        << "an untouched view sends an empty object";

    view->Object().SetActive(true);
    Expand(1);
    Expand(4);
    // Asserted because the pointer is used without a check further down.
    ASSERT_NE(Switch(4, 42), nullptr);
    // Text only shows as on and stays 1 until flipped.
    EXPECT_TRUE(Switch(1, 9)->IsOn());
    EXPECT_EQ((*Game::Instance().PushSettings)[1]->Value, 1);
    // A switch is a pair of toggles, and turning the off toggle on is how a player's flip to off
    // is imitated.
    Switch(4, 42)->_offToggle.Get()->SetIsOn(true);
    // Index 15 is kind 42, the first of the fourth category, after 6 + 6 + 3 kinds before it.
    EXPECT_EQ((*Game::Instance().PushSettings)[15]->Value, 0);
    view->Object().SetActive(false);
    Steps(2);
    // Kind 9 is not in the body although its value is not the default: being shown is no change,
    // and only modified kinds are sent.
    EXPECT_EQ(Body(kChangePushNotificationSettingsRoute), R"({"pushNotificationSettings":{"42":"off"}})");

    // Sending does not clear the modified mark, so a view that is opened and closed untouched
    // repeats the 42. Three closes make three requests, the first with an empty object.
    view->Object().SetActive(true);
    view->Object().SetActive(false);
    Steps(2);
    EXPECT_EQ(Sent(kChangePushNotificationSettingsRoute).size(), 3u);
    EXPECT_EQ(Body(kChangePushNotificationSettingsRoute), R"({"pushNotificationSettings":{"42":"off"}})");
}

TEST_F(PushSettingsViewTest, AGroupBuildsItsSwitchesOnceAndNothingIsSentWithoutSettings) {
    view->Object().SetActive(true);
    // Three clicks open, close and reopen the group, so it ends up visible. The second category
    // has six kinds; eighteen children would mean that each click had built its own set.
    Expand(2);
    Expand(2);
    Expand(2);
    const SceneObject* switches = PlayerInput::Find(Path("Group 2/Switches"));
    ASSERT_NE(switches, nullptr);
    EXPECT_EQ(switches->Children().size(), 6u);
    EXPECT_TRUE(switches->ActiveInHierarchy());
    view->Object().SetActive(false);
    Steps(2);
    // The count is taken after the first close, because that close still sends a request. What
    // matters below is that the number does not grow.
    const std::size_t sent = Sent(kChangePushNotificationSettingsRoute).size();

    Game::Instance().PushSettings.reset();
    view->Object().SetActive(true);
    // Reopening without settings also removes the groups that the earlier opening had built.
    EXPECT_EQ(PlayerInput::Find(Path("Group 1")), nullptr);
    view->Object().SetActive(false);
    Steps(2);
    EXPECT_EQ(Sent(kChangePushNotificationSettingsRoute).size(), sent);
}

// ---- the switch and the game options

class OptionsToggleTest : public testing::ProfileSceneTest {};

// The state can be set by code or flipped by a player, and listeners hear only the flip. If
// showing a stored value notified them too, opening a view would already count as a change.
TEST_F(OptionsToggleTest, SettingNotifiesNoOneAndAFlipNotifiesOnceWithTheNewState) {
    UIComponentOptionsToggle* toggle =
        UIComponentOptionsToggle::Build(*SceneObject::Create("Host"), "Switch", {}, "");
    std::vector<bool> heard;
    // The listener asks the switch itself instead of using its argument, which proves that the
    // state is updated before the listeners run.
    toggle->AddListener([&](bool) { heard.push_back(toggle->IsOn()); });
    // Writing the state and calling Set redraws both toggles, yet nothing is heard.
    toggle->_currentState = true;
    toggle->Set();
    EXPECT_TRUE(toggle->_onToggle.Get()->isOn());
    EXPECT_FALSE(toggle->_offToggle.Get()->isOn());
    EXPECT_TRUE(heard.empty());
    // Each flip changes two toggles, one on and its partner off, and must still be heard once: two
    // flips give exactly two entries.
    toggle->_offToggle.Get()->SetIsOn(true);
    toggle->_onToggle.Get()->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // The item starts at text only and is bound before the listener is added. Binding shows it as
    // on without marking it as modified.
    auto item = std::make_shared<PushSettingsItem>(1, "textOnly", 8);
    toggle->Set(item, "Title", true);
    toggle->AddPushSettingsListener();
    EXPECT_FALSE(item->Modified);
    toggle->_offToggle.Get()->SetIsOn(true);
    EXPECT_EQ(item->Value, 0);
    toggle->_onToggle.Get()->SetIsOn(true);
    // Flipping off and on again does not bring text only back: the value goes from 1 to 0 to 2.
    EXPECT_EQ(item->Value, 2) << "on is 2, never 1";
}

// The platform's leaderboards and achievements show only while signed in, the other platform's
// never; rate app only while the player record's flag is set and the prompt would show. A tap
// opens the platform's view, or the prompt for the more menu.
class SettingsTabTest : public testing::ProfileSceneTest {};

TEST_F(SettingsTabTest, TheConditionalButtonsFollowSignInAndTheRateAppRule) {
    LocalPlayGamesService games;
    games.available = true;
    // The service is registered globally by pointer while the object is a local variable, so it
    // has to be unregistered before the test returns.
    PlayGamesService::Use(&games);
    SceneObject* host = SceneObject::Create("Host");
    host->AddComponent<RectTransform>();
    SceneObject* root = profile_settings::UITabContentSettings::Build(*host);
    // The rate button needs the flag and the offer together. The second row has the offer alone
    // and the third the flag alone, and both keep it hidden.
    const struct {
        bool signedIn, flag, offered, rateShown;
    } kCases[] = {
        {false, false, false, false},
        {true, false, true, false},
        {false, true, false, false},
        {true, true, true, true},
    };
    for (const auto& c : kCases) {
        games.authenticated = c.signedIn;
        GameManager::shouldShowRateMyApp = c.flag;
        services.rateOffered = c.offered;
        // The conditions are evaluated when the tab is shown, so the tab is hidden and shown again
        // after the values change.
        root->SetActive(false);
        root->SetActive(true);
        Steps(1);
        const auto shown = [root](const char* name) { return root->Find(name)->ActiveSelf(); };
        EXPECT_EQ(shown("Leaderboards"), c.signedIn);
        EXPECT_EQ(shown("Platform Achievements"), c.signedIn);
        EXPECT_FALSE(shown("Other Leaderboards"));
        EXPECT_EQ(shown("Rate App"), c.rateShown);
    }
    // The last row of the table leaves the player signed in and the prompt offered, so the three
    // buttons tapped below are visible. The calls are cleared first so that those from showing the
    // tab are not counted.
    games.calls.clear();
    for (const char* name : {"Leaderboards", "Platform Achievements", "Rate App"})
        root->Find(name)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(games.calls, (std::vector<std::string>{"leaderboards", "achievements"}));
    EXPECT_EQ(services.ratePrompts, std::vector<std::string>{"MoreMenu 0"});
    EXPECT_EQ(profileController.Count("googleLeaderboards"), 1u);
    EXPECT_EQ(profileController.Count("rateApp"), 1u);
    // The flag is static and the service pointer is global, so both outlive the test. A pointer
    // left behind would refer to a destroyed object.
    GameManager::shouldShowRateMyApp = false;
    PlayGamesService::Use(nullptr);
}

// The achievements' badge on the tab follows the achievements' notifications while the tab shows:
// a ready chest shows it, a collected one hides it again.
TEST_F(SettingsTabTest, TheAchievementsBadgeFollowsAReadyChest) {
    SceneObject* host = SceneObject::Create("Host");
    host->AddComponent<RectTransform>();
    SceneObject* root = profile_settings::UITabContentSettings::Build(*host);
    auto* tab = root->GetComponent<profile_settings::UITabContentSettings>();
    auto data = std::make_shared<AchievementsData>();
    // The chest needs 600 points and the total is set to 650, so it is reached and, not being
    // collected, ready.
    auto chest = std::make_shared<AchievementThreshold>(600, JsonNode(JsonObject{}));
    data->TotalAchievementThresholds.push_back(chest);
    data->TotalPoints = 650;
    // The data is in place before the tab is shown, so the first showing can already draw the
    // badge without an event.
    Game::Instance().m_AchievementsData = data;
    root->SetActive(true);
    Steps(2);
    EXPECT_TRUE(tab->_achievementsButton.Get()->Object().ActiveSelf());
    // The badge is shown or hidden through its canvas, so the canvas is asked and not the object's
    // active flag.
    const auto badgeShown = [tab] {
        return tab->_achievementRedDot.Get()->Object().GetComponent<Canvas>()->Enabled();
    };
    EXPECT_TRUE(badgeShown());
    // Changing the chest alone updates nothing; the badge is recomputed when the event is raised.
    chest->IsCollected = true;
    GameManagerEvents::OnRefreshAchievementNotifications.Invoke();
    EXPECT_FALSE(badgeShown());
    root->SetActive(false);
    // The chest is ready again while the tab is hidden. The event passes without effect, and
    // showing the tab afterwards is what brings the badge up to date.
    chest->IsCollected = false;
    GameManagerEvents::OnRefreshAchievementNotifications.Invoke();
    EXPECT_FALSE(badgeShown()) << "a hidden tab follows nothing";
    root->SetActive(true);
    Steps(1);
    EXPECT_TRUE(badgeShown());
    // The singleton outlives the test and would hand this data to the next one.
    Game::Instance().m_AchievementsData = nullptr;
}

class GameOptionsTest : public testing::ProfileSceneTest {
  protected:
    GameOptionsTest() {
        root = UIModalGameOptions::Build(*SceneObject::Create("Host"));
        modal = root->GetComponent<UIModalGameOptions>();
    }
    // Each switch has one child per state, and the child for the wanted state is turned on. The
    // ASSERT leaves this helper alone, so the calling test goes on after a failure.
    void Flip(const char* name, bool on) {
        SceneObject* object =
            PlayerInput::Find(std::string("Host/Options/Body/Main/") + name + (on ? "/On" : "/Off"));
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Toggle>()->SetIsOn(true);
    }
    SceneObject* root = nullptr;
    UIModalGameOptions* modal = nullptr;
};

// A flip has to reach three places: the stored setting, one metric and, for the two settings with
// a restart notice, a toast.
TEST_F(GameOptionsTest, EachSwitchStoresItsSettingAndLogsItsMetric) {
    root->SetActive(true);
    Steps(1);
    // A device that never opened the options: the four on by default are on, the two the device's
    // quality sets are off until it is rated.
    for (const auto* toggle : {modal->_music.Get(), modal->_soundEffects.Get(), modal->_haptics.Get(),
                               modal->_queueDisplayToggleCounter.Get()})
        EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(modal->_powerSavingMode.Get()->IsOn());
    EXPECT_FALSE(modal->_cityAnimations.Get()->IsOn());
    const struct {
        const char* name;
        const char* key;
        const char* metric;
        bool restartNotice;
    } kCases[] = {
        {"Music", "isGameMusicOn", "ToggleMusic", false},
        {"Sound Effects", "isGameSFXOn", "ToggleSoundFx", false},
        {"Haptics", "areHapticsEnabled", "ToggleHaptics", false},
        {"Queue Counter", "queueDisplayCounter", "ToggleQueueDisplayCounter", false},
        {"Power Saving", "powerSavingMode", "TogglePowerSavingMode", true},
        {"City Animations", "cityAnimationsEnabled", "ToggleCityAnimations", true},
    };
    for (const auto& c : kCases) {
        // The starting state is read from the switch, since four of them begin on and two off.
        const bool initial = PlayerInput::Find(std::string("Host/Options/Body/Main/") + c.name)
                                 ->GetComponent<UIComponentOptionsToggle>()
                                 ->IsOn();
        // The opposite state comes first, so both passes are real flips and each setting ends
        // where it began. Music, for example, stores "False" and then "True".
        for (const bool on : {!initial, initial}) {
            // Metrics are cleared and toasts counted before each flip, so the checks below see the
            // effect of that flip alone.
            profileController.metrics.clear();
            const std::size_t toasts = Toasts().size();
            Flip(c.name, on);
            EXPECT_EQ(Settings::Instance().GetString(c.key), on ? "True" : "False") << c.name;
            ASSERT_EQ(profileController.metrics.size(), 1u) << c.name;
            EXPECT_EQ(profileController.metrics[0].first, "gameOptions");
            EXPECT_EQ(profileController.metrics[0].second,
                      (MetricParameters{{c.metric, on ? "True" : "False"}}));
            // The notice appears in both directions, on turning the setting on as well as off.
            EXPECT_EQ(Toasts().size(), toasts + (c.restartNotice ? 1 : 0)) << c.name;
        }
    }
}

// The stored setting is the source of truth: the modal reads it again on each opening and does not
// trust the state its switches had when it was closed.
TEST_F(GameOptionsTest, ReopeningShowsAValueChangedElsewhereAndBackReturnsToTheMainView) {
    root->SetActive(true);
    Steps(1);
    root->SetActive(false);
    Settings::Instance().SetString("isGameMusicOn", "False");
    // The metrics must be empty before the modal reopens, or an earlier entry would hide whether
    // the reopening logged one.
    profileController.metrics.clear();
    root->SetActive(true);
    EXPECT_FALSE(modal->_music.Get()->IsOn());
    EXPECT_TRUE(profileController.metrics.empty()) << "showing the stored value is no flip";

    // The main view and the push view take turns, and the back button shows with the push view
    // alone.
    modal->_pushNotifications.Get()->onClick.Invoke();
    EXPECT_TRUE(modal->_pushNotificationsView.Get()->ActiveSelf());
    EXPECT_FALSE(modal->_mainView.Get()->ActiveSelf());
    EXPECT_TRUE(modal->_backButton.Get()->Object().ActiveSelf());
    modal->_backButton.Get()->onClick.Invoke();
    EXPECT_FALSE(modal->_pushNotificationsView.Get()->ActiveSelf());
    EXPECT_TRUE(modal->_mainView.Get()->ActiveSelf());
    EXPECT_FALSE(modal->_backButton.Get()->Object().ActiveSelf());
}

// Each language pairs with its own display name, wherever it stands in the table; one without a
// display name shows its name; at most ten are offered.
TEST(GameLanguagesTest, AtMostTenLanguagesPairWithTheirOwnDisplayNames) {
    // None of these names has a display name, so each is paired with itself, and the limit cuts
    // off L10 and L11.
    std::vector<std::string> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back("L" + std::to_string(i));
    const auto paired = PairGameLanguages(twelve);
    ASSERT_EQ(paired.size(), 10u);
    EXPECT_EQ(paired[0], (std::pair<std::string, std::string>{"L0", "L0"}));
    EXPECT_EQ(paired[9], (std::pair<std::string, std::string>{"L9", "L9"}));
    // The empty name is dropped, which moves German up to index 1. It still gets "Deutsch",
    // because the pairing goes by name and not by position.
    const auto few = PairGameLanguages({"English", "", "German"});
    ASSERT_EQ(few.size(), 2u);
    EXPECT_EQ(few[0], (std::pair<std::string, std::string>{"English", "English"}));
    EXPECT_EQ(few[1], (std::pair<std::string, std::string>{"German", "Deutsch"}));
    const auto all = PairGameLanguages({"Chinese", "Spanish", "Russian", "Japanese"});
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].second, "中文");
    EXPECT_EQ(all[1].second, "Español");
    // Russian stands at index 2 of the input and at index 3 of the display names, so pairing by
    // position would give it the wrong text.
    EXPECT_EQ(all[2].second, GameLanguageDisplayNames()[3]);
    EXPECT_EQ(all[3].second, "日本語");
}

// ---- the coupon modal

class RedeemCouponTest : public testing::ProfileSceneTest {
  protected:
    // The modal is shown and one step is run before each test, so the tests start from an open
    // modal with an empty field.
    RedeemCouponTest() {
        root = UIModalRedeemCoupon::Build(*SceneObject::Create("Host"));
        modal = root->GetComponent<UIModalRedeemCoupon>();
        root->SetActive(true);
        Steps(1);
    }
    // Replaces the whole text of the field at once, unlike the key by key typing of the older
    // panel's tests.
    void Type(const std::string& text) { modal->_couponInputField.Get()->SetText(text); }
    bool CanValidate() const {
        return modal->_validateButton.Get()->State() == ScaleButton::ButtonState::Enabled;
    }
    SceneObject* root = nullptr;
    UIModalRedeemCoupon* modal = nullptr;
};

// Two things close the button: a code of the wrong format and a server error for the code just
// sent. The first ends when the format fits, the second with the next edit.
TEST_F(RedeemCouponTest, TheValidateButtonFollowsTheFormatAndAServerErrorBlocksIt) {
    EXPECT_FALSE(CanValidate());
    // The click is raised directly on the button, so the refusal has to hold even when the event
    // fires while the button is disabled.
    modal->_validateButton.Get()->onClick.Invoke();
    Steps(1);
    EXPECT_TRUE(Sent(profile::ProfileRequests::ConsumeCouponRoute).empty())
        << "a disabled button sends nothing";
    Type("AB");
    EXPECT_FALSE(CanValidate());
    Type("A B C");
    EXPECT_TRUE(CanValidate());
    modal->_validateButton.Get()->onClick.Invoke();
    Steps(1);
    EXPECT_EQ(Body(profile::ProfileRequests::ConsumeCouponRoute), R"({"code":"A B C"})");
    // The field still holds "A B C", whose format is fine, so it is the error alone that disables
    // the button here.
    Answer(profile::ProfileRequests::ConsumeCouponRoute,
           R"({"code":500,"msg":{"errorMessage":"Already redeemed"}})");
    EXPECT_FALSE(CanValidate()) << "blocked until the next edit";
    Type("A B CD");
    EXPECT_TRUE(CanValidate());
}

TEST_F(RedeemCouponTest, APasteKeepsTenCharactersAndCountsThem) {
    Clipboard::Instance().SetText("ABCDEFGHIJKLMN");
    modal->_pasteButton.Get()->onClick.Invoke();
    EXPECT_EQ(modal->_couponInputField.Get()->text(), "ABCDEFGHIJ");
    // Fourteen pasted characters are cut to ten, and the label then reads 10/10: it counts the
    // characters entered, not those remaining.
    EXPECT_EQ(modal->_charsLeftLabel.Get()->text, "10/10");
    EXPECT_TRUE(CanValidate());
}

// ---- the older coupon panel

class CouponPanelTest : public testing::ProfileSceneTest {
  protected:
    // Builds the widget-based panel and shows it, with one step run before the test begins.
    CouponPanelTest() {
        panel = profile_settings::UICoupon::Build(*SceneObject::Create("Host"));
        panel->Object().SetActive(true);
        Steps(1);
    }
    // Selects the field and types into it as a player would, so the input's own handling of
    // characters takes part.
    void Type(const std::string& text) {
        WidgetInput* input = panel->codeInput.Get();
        input->Select();
        input->TypeText(text);
    }
    // Sends a click to the button's object instead of raising its event, so a disabled button can
    // ignore it, and runs one step for the request to go out.
    void Verify() {
        SendWidgetClick(panel->verifyButton.Get()->Object());
        Steps(1);
    }
    // A reward row as "name | multiplier | icon", with "+border" while its border shows.
    static std::string RowText(SceneObject& row) {
        // The parts are found by the names of the children, and a hidden border counts as none, so
        // the text reflects what the player sees.
        std::string name, multiplier, icon, border;
        for (SceneObject* child : row.Children()) {
            if (child->Name() == "Name") name = child->GetComponent<WidgetLabel>()->text;
            if (child->Name() == "Multiplier") multiplier = child->GetComponent<WidgetLabel>()->text;
            if (child->Name() == "Icon") icon = child->GetComponent<WidgetSprite>()->spriteName;
            if (child->Name() == "Border" && child->ActiveSelf()) border = " +border";
        }
        return name + " | " + multiplier + " | " + icon + border;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (SceneObject* row : panel->RewardRows()) rows.push_back(RowText(*row));
        return rows;
    }
    // Both panels are judged by their alpha, since they fade in and out.
    float StatusAlpha() const { return GetWidgetAlpha(panel->statusSprite.Get()->Object()); }
    float RewardsAlpha() const { return GetWidgetAlpha(*panel->rewardDisplay.Get()); }
    profile_settings::UICoupon* panel = nullptr;
};

TEST_F(CouponPanelTest, TheCodeIsUpperCasedAndSentAndAnAcceptedCodeShowsTheRewards) {
    EXPECT_FALSE(panel->verifyButton.Get()->isEnabled) << "an empty field cannot be verified";
    Verify();
    EXPECT_TRUE(Sent(profile::ProfileRequests::ConsumeCouponRoute).empty());
    // Control characters typed or pasted are dropped; a field of them alone stays empty.
    Type("\t\n");
    EXPECT_EQ(panel->CurrentCouponCode(), "");
    EXPECT_FALSE(panel->verifyButton.Get()->isEnabled);
    // The literal is split so that "24" is not read as part of the hex escape. The tab and the
    // \x01 are dropped and the rest is upper-cased, which leaves "SPRING24".
    Type(
        "spr\ting\x01"
        "24");
    EXPECT_EQ(panel->CurrentCouponCode(), "SPRING24");
    EXPECT_TRUE(panel->verifyButton.Get()->isEnabled);
    Verify();
    EXPECT_EQ(Body(profile::ProfileRequests::ConsumeCouponRoute), R"({"code":"SPRING24"})");
    EXPECT_EQ(services.tracked, (std::vector<std::string>{"trainConsumeCoupon"}));
    // Without "gold" the gold row shows 0; the prizes follow it, the last without its border.
    Answer(profile::ProfileRequests::ConsumeCouponRoute,
           R"({"code":200,"msg":{"items":[{"id":"1001","amount":2},{"id":"1002","amount":1}]}})");
    EXPECT_EQ(panel->CurrentCouponCode(), "") << "the field is emptied";
    const std::vector<std::string> rows = Rows();
    // One gold row and two items make three rows; the ASSERT guards the indexing below.
    ASSERT_EQ(rows.size(), 3u);
    // Gold has a row even when the reply does not mention it, so the list never starts with an
    // item.
    EXPECT_EQ(rows[0], "0 Gold | 1x | gold_s +border");
    EXPECT_NE(rows[1].find(" +border"), std::string::npos) << rows[1];
    EXPECT_EQ(rows[2].find(" +border"), std::string::npos) << rows[2];
    EXPECT_EQ(panel->statusLabel.Get()->text, "CouponRewardsReceived");
    EXPECT_EQ(panel->statusLabel.Get()->color, panel->successColor);
    // Both fade in over 0.3 s; the status leaves 3 s later; a new code hides the rewards.
    Steps(4);
    EXPECT_FLOAT_EQ(StatusAlpha(), 1);
    EXPECT_FLOAT_EQ(RewardsAlpha(), 1);
    // With the four steps above this makes 30 steps for 3 s, or 0.1 s a step. Eight more reach 3.8
    // s, beyond the 3 s wait and the fade of 0.3 s that follows.
    Steps(26);
    EXPECT_FLOAT_EQ(StatusAlpha(), 1) << "still shown 3 s after it appeared";
    Steps(8);
    EXPECT_FLOAT_EQ(StatusAlpha(), 0);
    EXPECT_FLOAT_EQ(RewardsAlpha(), 1) << "the rewards stay until the field changes";
    // No step runs between the typed character and the check, so the rewards vanish at once and do
    // not fade.
    Type("x");
    EXPECT_FLOAT_EQ(RewardsAlpha(), 0);
}

TEST_F(CouponPanelTest, ARefusalOfAnyCodeShowsTheErrorAndKeepsTheRewardsHiddenAndATapHidesTheStatus) {
    Type("GONE24");
    Verify();
    // This accepted code comes first so that rewards have been on display; the refusals after it
    // must not bring them back. Gold is grouped by thousands, and its row keeps its border even
    // though it is the last one.
    Answer(profile::ProfileRequests::ConsumeCouponRoute, R"({"code":200,"msg":{"gold":1500}})");
    // Without "items" no row loses its border.
    ASSERT_EQ(Rows(), (std::vector<std::string>{"1,500 Gold | 1x | gold_s +border"}));
    // A code other than 200, rewards in its message or not, is no redemption.
    Type("GONE24");
    Verify();
    Answer(profile::ProfileRequests::ConsumeCouponRoute, R"({"code":1001,"msg":{"gold":900}})");
    EXPECT_EQ(panel->statusLabel.Get()->text, "CouponError");
    // Four steps are longer than the fade of 0.3 s. An alpha of 0 read right after the answer
    // could be the start of a fade-in, but at this point it means that none took place.
    Steps(4);
    EXPECT_FLOAT_EQ(RewardsAlpha(), 0) << "no rewards for a refused code";
    Type("GONE24");
    Verify();
    Answer(profile::ProfileRequests::ConsumeCouponRoute, R"({"code":500,"msg":{}})");
    EXPECT_EQ(panel->statusLabel.Get()->text, "CouponError");
    EXPECT_EQ(panel->statusLabel.Get()->color, panel->errorColor);
    Steps(4);
    EXPECT_FLOAT_EQ(StatusAlpha(), 1);
    EXPECT_FLOAT_EQ(RewardsAlpha(), 0);
    // The status has been up for about 0.4 s, far less than the 3 s after which it leaves by
    // itself, so the fade seen below comes from the tap.
    SendWidgetClick(panel->statusSprite.Get()->Object());
    Steps(4);
    EXPECT_FLOAT_EQ(StatusAlpha(), 0) << "a tap fades the status out";
}

}  // namespace
}  // namespace bluegray
