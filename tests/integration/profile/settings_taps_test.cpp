// The player's settings as a player meets them against the local server: from the own profile's
// settings tab, the game options keep a switched-off music; a push group is turned off and closing
// the options sends it to the server, which keeps it; a chat bubble is picked; a coupon is
// redeemed and refused (in the newer dialog and in the older panel's screen); the older options
// switch music and snow off and open the push notifications; the chat language changes
// from the chat window and its room is joined; a social link's reward is claimed once and its page
// opened, a refused claim keeps it claimable.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chat/ui/settings/chat_bubbles.hpp"
#include "core/game/game_manager.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_input.hpp"
#include "platform/widgetkit/widget_toggle.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/record/profile_requests.hpp"
#include "profile/settings/coupons.hpp"
#include "profile/settings/ui_coupon.hpp"
#include "profile/settings/ui_drawer_change_language.hpp"
#include "profile/settings/ui_widget_panel_screens.hpp"
#include "profile/social/social_links.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_window_rewards.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kWindow = "Interface/Canvas/Safe Area/Screens/Window - Player Profile";
const std::string kOptions = std::string(kWindow) + "/Sub Modals/Options/Body";
const std::string kCoupon = std::string(kWindow) + "/Sub Modals/RedeemCoupon/Body";
const std::string kSocial = std::string(kWindow) + "/Sub Modals/SocialLinks/Body";
const std::string kSocialRows = kSocial + "/Scroll View/Content";

class SettingsTapsTest : public LoadedGameTest {
  protected:
    static bool IsOn(const std::string& path) {
        const SceneObject* object = PlayerInput::Find(path);
        const Toggle* toggle = object != nullptr ? object->GetComponent<Toggle>() : nullptr;
        return toggle != nullptr && toggle->isOn();
    }
    // What a tap at the object's centre reaches, for a failed tap's message.
    static std::string OnTop(const std::string& path) {
        const SceneObject* object = PlayerInput::Find(path);
        if (object == nullptr) return "no " + path;
        const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*object));
        return top != nullptr ? "on top: " + top->Path() : std::string("nothing on top");
    }
    JsonNode SettingsState() const { return dev.State().at("settings"); }
    // The own profile by the HUD's avatar, then its settings tab.
    ::testing::AssertionResult OpenSettingsTab() {
        if (!TapWhenReached("Interface/Main UI/User Header/Avatar")) {
            const SceneObject* avatar = PlayerInput::Find("Interface/Main UI/User Header/Avatar");
            const SceneObject* top =
                avatar != nullptr ? PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*avatar)) : nullptr;
            return ::testing::AssertionFailure()
                   << "the avatar takes no tap (on top: " << (top != nullptr ? top->Path() : "nothing")
                   << ")";
        }
        if (!Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; }))
            return ::testing::AssertionFailure() << "no profile window: " << Current();
        if (!TapWhenReached(std::string(kWindow) + "/Settings Tab"))
            return ::testing::AssertionFailure() << "the settings tab takes no tap";
        if (!Pump([] { return Shown(std::string(kWindow) + "/Settings/Options"); }))
            return ::testing::AssertionFailure() << "no settings";
        return ::testing::AssertionSuccess();
    }
    // A screen shown by its name, as the screen manager loads it.
    BaseScreen* ShowByName(const std::string& name) {
        Task<BaseScreen*> load = ScreenManager::Find()->LoadAndShowScreen<BaseScreen>(name, true);
        if (!Pump([&] { return load.IsCompleted(); }) || load.IsFaulted()) return nullptr;
        return Pump([&] { return Current() == name; }) ? load.Result() : nullptr;
    }
    bool OpenOptions() {
        return TapWhenReached(std::string(kWindow) + "/Settings/Options") &&
               Pump([] { return Shown(kOptions + "/Main/Music/Off"); });
    }
};

TEST_F(SettingsTapsTest, MusicSwitchedOffStaysOffAndAPushGroupTurnedOffReachesTheServer) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenSettingsTab());
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Player Profile"), "");
    // The hidden entries (the coupon's among them) leave no gap: the shown ones fill the two columns
    // in their order.
    EXPECT_FALSE(Shown(std::string(kWindow) + "/Settings/Redeem Coupon"));
    int slot = 0;
    for (const char* entry : {"Rankings", "Options", "Buffs", "March Presets", "Redeem Coupon",
                              "Achievements", "Social Links", "Support", "About", "Referrals", "Rate App"}) {
        const SceneObject* button = PlayerInput::Find(std::string(kWindow) + "/Settings/" + entry);
        ASSERT_NE(button, nullptr) << entry;
        if (!button->ActiveSelf()) continue;
        const Vector2 at = button->GetComponent<RectTransform>()->anchoredPosition;
        EXPECT_EQ(at.x, slot % 2 == 0 ? -265.f : 265.f) << entry;
        EXPECT_EQ(at.y, 600.f - static_cast<float>(slot / 2) * 150.f) << entry;
        ++slot;
    }
    ASSERT_TRUE(OpenOptions());
    EXPECT_EQ(SettledLayoutProblemsUnder("/Options"), "");
    EXPECT_TRUE(IsOn(kOptions + "/Main/Music/On"));
    ASSERT_TRUE(TapWhenReached(kOptions + "/Main/Music/Off"));
    EXPECT_EQ(Settings::Instance().GetString("isGameMusicOn"), "False");
    ASSERT_TRUE(TapWhenReached(kOptions + "/Close"));
    ASSERT_TRUE(Pump([] { return !Shown(kOptions); }));
    ASSERT_TRUE(OpenOptions());
    EXPECT_TRUE(IsOn(kOptions + "/Main/Music/Off")) << "the options show the kept value";

    ASSERT_TRUE(TapWhenReached(kOptions + "/Main/Push Notifications"));
    const std::string group = kOptions + "/Push Notifications/Scroll View/Content/Group 4";
    ASSERT_TRUE(Pump([&] { return Shown(group + "/Header"); }));
    ASSERT_TRUE(TapWhenReached(group + "/Header"));
    ASSERT_TRUE(Pump([&] { return Shown(group + "/Switches/PushTitle42/Off"); }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Options"), "");
    ASSERT_TRUE(TapWhenReached(group + "/Switches/PushTitle42/Off"));
    ASSERT_TRUE(TapWhenReached(kOptions + "/Close"));
    EXPECT_TRUE(Pump([&] {
        return SettingsState().at("pushNotificationSettings") == boost::json::parse(R"({"42":"off"})");
    })) << boost::json::serialize(SettingsState());
    EXPECT_EQ(SettingsState().at("pushSettingsChanges"), JsonNode(1));

    // The march presets open the marches' panel over the window.
    ASSERT_TRUE(Pump([] { return !Shown(kOptions); }));
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Settings/March Presets"));
    EXPECT_TRUE(Pump([] { return Current() == "March Presets"; })) << Current();
    EXPECT_EQ(SettledLayoutProblemsUnder("/March Presets"), "");
}

TEST_F(SettingsTapsTest, AChatBubbleIsPickedAndTheBlockedPlayersShow) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenSettingsTab());
    ASSERT_TRUE(OpenOptions());
    ASSERT_TRUE(TapWhenReached(kOptions + "/Main/Personalize"));
    const std::string list = kOptions + "/Chat Settings/Scroll View/Content";
    ASSERT_TRUE(Pump([&] { return Shown(list + "/1037/Use"); })) << [&] {
        std::string names;
        if (const SceneObject* content = PlayerInput::Find(list))
            for (const SceneObject* child : content->Children()) names += child->Name() + " ";
        return names;
    }();
    EXPECT_EQ(SettledLayoutProblemsUnder("/Options"), "");
    ASSERT_TRUE(TapWhenReached(list + "/1037/Use"));
    EXPECT_TRUE(Pump([&] { return dev.State().at("chat").at("chatBubbleId") == JsonNode(1037); }))
        << boost::json::serialize(dev.State().at("chat"));
    EXPECT_TRUE(Pump([] { return Game::Instance().ActiveChatBubbleId == 1037; }));

    ASSERT_TRUE(TapWhenReached(kOptions + "/Back"));
    ASSERT_TRUE(TapWhenReached(kOptions + "/Main/Blocked Users"));
    ASSERT_TRUE(Pump([&] { return Shown(kOptions + "/Blocked Users"); }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Options"), "");
}

TEST_F(SettingsTapsTest, ACouponIsRedeemedOnceAndRefusedAfter) {
    StartGame();
    ASSERT_TRUE(Loaded());
    // The remote configuration's flag as it stands once fetched.
    if (auto* remote = FindObjectOfType<RemoteConfigManager>()) remote->RedeemCoupon = true;
    ASSERT_TRUE(OpenSettingsTab());
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Settings/Redeem Coupon"));
    ASSERT_TRUE(Pump([] { return Shown(kCoupon + "/Input"); }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/RedeemCoupon"), "");
    ASSERT_TRUE(PlayerInput::Type(kCoupon + "/Input", "SPRING24", false)) << [] {
        const SceneObject* top =
            PlayerInput::TopmostAt(PlayerInput::ScreenCenter(PlayerInput::Get(kCoupon + "/Input")));
        return top != nullptr ? top->Name() + " under " + (top->Parent() ? top->Parent()->Name() : "")
                              : "none";
    }();
    ASSERT_TRUE(TapWhenReached(kCoupon + "/Validate"));
    EXPECT_TRUE(Pump([] { return Current() == UIWindowRewards::kScreenName; })) << Current();
    EXPECT_EQ(SettingsState().at("redeemedCoupons"), boost::json::parse(R"(["SPRING24"])"));
    // Its two tiles side by side, each name and count clear of the other tile.
    const std::string tiles = "Interface/Canvas/Safe Area/Screens/Modal - Rewards/Body/Frame/Content";
    ASSERT_TRUE(Pump([&] { return PlayerInput::Get(tiles).Children().size() == 2; }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Modal - Rewards"), "");
    const auto span = [](const SceneObject& tile) {
        float left = 1e9f, right = -1e9f;
        for (const RectTransform* part : tile.GetComponentsInChildren<RectTransform>(false)) {
            const auto corners = part->GetWorldCorners();
            left = std::min(left, corners[0].x);
            right = std::max(right, corners[2].x);
        }
        return std::pair{left, right};
    };
    const auto first = span(*PlayerInput::Get(tiles).Children()[0]);
    const auto second = span(*PlayerInput::Get(tiles).Children()[1]);
    EXPECT_LE(first.second, second.first) << "the first tile reaches into the second";

    ASSERT_TRUE(TapWhenReached("Interface/Canvas/Safe Area/Screens/Modal - Rewards/Body/Close"));
    // Closing the rewards goes back to the profile window with the coupon dialog still open.
    ASSERT_TRUE(Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; })) << Current();
    ASSERT_TRUE(Pump([] { return Shown(kCoupon + "/Input"); }));
    // The rewards took the code with them: typed again in the same dialog, the code is the one
    // redeemed, and the server's reason shows, also on a tap of the validate button it blocked.
    const auto redeemedToasts = [] {
        int count = 0;
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find("You have already redeemed this code.") != std::string::npos) ++count;
        return count;
    };
    ASSERT_TRUE(
        Pump([] { return PlayerInput::Get(kCoupon + "/Input").GetComponent<InputField>()->text().empty(); }));
    ASSERT_TRUE(PlayerInput::Type(kCoupon + "/Input", "SPRING24", false));
    ASSERT_TRUE(TapWhenReached(kCoupon + "/Validate"));
    ASSERT_TRUE(Pump([&] { return redeemedToasts() == 1; }));
    ASSERT_TRUE(
        Pump([&] { return dev.Requests(profile::ProfileRequests::ConsumeCouponRoute).size() == 2u; }));
    PlayerInput::Tap(PlayerInput::Get(kCoupon + "/Validate"));
    EXPECT_TRUE(Pump([&] { return redeemedToasts() == 2; })) << [] {
        std::string all;
        for (const std::string& toast : testing::QueuedToastTexts()) all += toast + "; ";
        return all;
    }();
    EXPECT_EQ(dev.Requests(profile::ProfileRequests::ConsumeCouponRoute).size(), 2u)
        << "no request for a blocked tap";
    // Closed and opened again, the dialog starts empty.
    ASSERT_TRUE(TapWhenReached(kCoupon + "/Close"));
    ASSERT_TRUE(Pump([] { return !Shown(kCoupon + "/Input"); }));
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Settings/Redeem Coupon"));
    ASSERT_TRUE(TapWhenReached(kCoupon + "/Input"));
    ASSERT_TRUE(PlayerInput::Type(kCoupon + "/Input", "SPRING24", false));
    ASSERT_TRUE(TapWhenReached(kCoupon + "/Validate"));
    EXPECT_TRUE(Pump([] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find("You have already redeemed this code.") != std::string::npos) return true;
        return false;
    }));
    EXPECT_TRUE(
        Pump([&] { return dev.Requests(profile::ProfileRequests::ConsumeCouponRoute).size() == 3u; }));
    EXPECT_EQ(SettingsState().at("redeemedCoupons"), boost::json::parse(R"(["SPRING24"])"));
    // The field writes the code once: no label under it repeats it.
    for (const Text* label : PlayerInput::Get(kCoupon + "/Input").GetComponentsInChildren<Text>(true))
        EXPECT_EQ(label->text.find("SPRING24"), std::string::npos) << label->Object().Path();
}

// The older kit's panels, each shown in its screen by name (no tap in the game opens them).
const std::string kOlderWindows = "Interface/Widget Layer/Over Canvas Windows/";
const std::string kOlderCoupon = kOlderWindows + profile_settings::UICouponScreen::kWindowName;
const std::string kOlderOptions = kOlderWindows + profile_settings::UIOptionsScreen::kWindowName;

// The older coupon panel against the local server, in its screen: a typed code goes up
// upper-cased, the server's acceptance (its newer reply, without "gold") shows a gold row of 0 and
// the received status, and its refusal of the same code the error status; the window's close
// button hides the screen with it.
TEST_F(SettingsTapsTest, TheOlderCouponPanelRedeemsACodeOnceAndShowsTheRefusalAfter) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_NE(ShowByName(profile_settings::UICouponScreen::kScreenName), nullptr);
    const auto* host =
        dynamic_cast<const profile_settings::UICouponScreen*>(ScreenManager::Find()->Current.Get());
    ASSERT_NE(host, nullptr);
    profile_settings::UICoupon* panel = host->Panel();
    ASSERT_NE(panel, nullptr);
    // Its buttons are wired when its first frame starts it.
    ASSERT_TRUE(Pump([&] { return !panel->verifyButton.Get()->onClick.empty(); }));
    EXPECT_EQ(SettledLayoutProblemsUnder(kOlderCoupon), "");
    const std::string field = kOlderCoupon + "/Coupon/Input";
    const auto redeem = [&](const std::string& typed) {
        return TapWhenReached(field) && panel->codeInput.Get()->TypeText(typed) &&
               TapWhenReached(kOlderCoupon + "/Coupon/Verify");
    };
    const WidgetLabel* status = panel->statusLabel.Get();
    ASSERT_TRUE(redeem("spring24"));
    ASSERT_TRUE(Pump([&] { return !panel->RewardRows().empty(); }));
    EXPECT_EQ(status->text, texts::Term("CouponRewardsReceived"));
    EXPECT_EQ(status->color, panel->successColor);
    EXPECT_EQ(SettingsState().at("redeemedCoupons"), boost::json::parse(R"(["SPRING24"])"));
    EXPECT_EQ(panel->RewardRows().size(), 1u);
    EXPECT_EQ(panel->codeInput.Get()->Value(), "");
    EXPECT_EQ(SettledLayoutProblemsUnder(kOlderCoupon), "");
    ASSERT_TRUE(redeem("SPRING24"));
    EXPECT_TRUE(Pump([&] { return status->color == panel->errorColor; }));
    EXPECT_EQ(status->text, texts::Term("CouponError"));
    EXPECT_EQ(dev.Requests(profile::ProfileRequests::ConsumeCouponRoute).size(), 2u);

    ASSERT_TRUE(TapWhenReached(kOlderCoupon + "/Close"));
    EXPECT_TRUE(Pump([] { return Current().empty() && !Shown(kOlderCoupon); })) << Current();
}

// The older options in their screen: the music and snow switches write their settings (the
// newer options then show music off), and the push notifications button opens the profile
// window's game options on their push view.
TEST_F(SettingsTapsTest, TheOlderOptionsSwitchMusicAndSnowOffAndOpenThePushNotifications) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_NE(ShowByName(profile_settings::UIOptionsScreen::kScreenName), nullptr);
    ASSERT_TRUE(Pump([] { return Shown(kOlderOptions + "/Options/Music/Switch"); }));
    EXPECT_EQ(SettledLayoutProblemsUnder(kOlderOptions), "");
    // Its switches are wired when its first frame starts it.
    const auto* music =
        PlayerInput::Find(kOlderOptions + "/Options/Music/Switch")->GetComponent<WidgetToggle>();
    ASSERT_TRUE(Pump([&] { return !music->onChange.empty(); }));
    const std::string soundEffects = Settings::Instance().GetString("isGameSFXOn");
    ASSERT_TRUE(TapWhenReached(kOlderOptions + "/Options/Music/Switch"));
    EXPECT_EQ(Settings::Instance().GetString("isGameMusicOn"), "False");
    ASSERT_TRUE(TapWhenReached(kOlderOptions + "/Options/Snow/Switch"));
    EXPECT_EQ(Settings::Instance().GetString("isSnowFXOn"), "False");
    EXPECT_FALSE(PlayerInput::Find("Snow/Snow FX")->ActiveSelf()) << "the snow stops at once";
    EXPECT_EQ(Settings::Instance().GetString("isGameSFXOn"), soundEffects) << "untouched";

    ASSERT_TRUE(TapWhenReached(kOlderOptions + "/Options/Push Notifications"));
    ASSERT_TRUE(Pump([] { return Current() == UIWindowPlayerProfile::kScreenName && !Shown(kOlderOptions); }))
        << Current();
    ASSERT_TRUE(
        Pump([] { return Shown(kOptions + "/Push Notifications/Scroll View/Content/Group 1/Header"); }));
    EXPECT_FALSE(Shown(kOptions + "/Main"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Options"), "");
    ASSERT_TRUE(TapWhenReached(kOptions + "/Back"));
    EXPECT_TRUE(Pump([] { return IsOn(kOptions + "/Main/Music/Off"); })) << "the newer options show it";
}

// The older options' chat settings show the older bubble list in their window: the fixture
// player's bubble (1) is none they own, so no row is marked and each has its use button. A tap makes it the
// server's choice while the marks stay; the server's refusal of an item that is no chat bubble shows its text
// and changes nothing; shown again, the list marks the new choice.
TEST_F(SettingsTapsTest, TheOlderChatSettingsPickABubbleAndShowTheServersRefusal) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_EQ(Game::Instance().ActiveChatBubbleId, 1);
    ASSERT_NE(ShowByName(profile_settings::UIOptionsScreen::kScreenName), nullptr);
    ASSERT_TRUE(TapWhenReached(kOlderOptions + "/Options/Chat Settings"));
    const std::string rows = kOlderOptions + "/Chat Bubbles/Grid/";
    ASSERT_TRUE(Pump([&] { return Shown(rows + "1037/Use"); }));
    EXPECT_FALSE(Shown(kOlderOptions + "/Options"));
    EXPECT_FALSE(Shown(rows + "Default/Selected"));
    EXPECT_FALSE(Shown(rows + "1037/Selected"));
    EXPECT_TRUE(Shown(rows + "Default/Use"));
    EXPECT_FALSE(Shown(rows + "Default/Bubble Frame"));
    EXPECT_TRUE(Shown(rows + "1037/Bubble Frame"));
    EXPECT_EQ(SettledLayoutProblemsUnder(kOlderOptions), "");

    ASSERT_TRUE(TapWhenReached(rows + "1037/Use"));
    EXPECT_TRUE(Pump([&] { return Game::Instance().ActiveChatBubbleId == 1037; }));
    EXPECT_EQ(dev.State().at("chat").at("chatBubbleId"), JsonNode(1037));
    EXPECT_TRUE(Shown(rows + "1037/Use")) << "the marks stay while the list shows";
    EXPECT_FALSE(Shown(rows + "1037/Selected"));

    chat::UseVanityChatBubble(1038, false);
    EXPECT_TRUE(Pump([] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find("item 1038 is no chat bubble") != std::string::npos) return true;
        return false;
    }));
    EXPECT_EQ(Game::Instance().ActiveChatBubbleId, 1037);
    EXPECT_EQ(dev.State().at("chat").at("chatBubbleId"), JsonNode(1037));

    ASSERT_TRUE(TapWhenReached(kOlderOptions + "/Close"));
    ASSERT_TRUE(Pump([] { return Current().empty() && !Shown(kOlderOptions); })) << Current();
}

// The fixture configures discord (50 gold) and youtube (100 gold) and a null twitter entry; the
// castle is at level 8, so the settings tab's marker and the rows' red dots show.
TEST_F(SettingsTapsTest, ASocialLinksRewardIsClaimedOnceAndItsPageOpens) {
    StartGame();
    ASSERT_TRUE(Loaded());
    UrlOpener::Instance().Clear();
    const std::int64_t goldBefore = dev.State().at("gold").as_int64();
    ASSERT_TRUE(OpenSettingsTab());
    EXPECT_TRUE(Shown(std::string(kWindow) + "/Settings Tab/Settings Marker"));
    EXPECT_TRUE(Shown(std::string(kWindow) + "/Settings/Social Links/Notification"));
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Settings/Social Links"))
        << OnTop(std::string(kWindow) + "/Settings/Social Links");
    ASSERT_TRUE(Pump([] { return Shown(kSocialRows + "/youtube/Claim"); }));
    EXPECT_FALSE(Shown(kSocialRows + "/twitter")) << "a null entry is not listed";
    EXPECT_EQ(SettledLayoutProblemsUnder("/SocialLinks"), "");
    EXPECT_EQ(TextAt(kSocialRows + "/discord/Gold"), "50 Gold");
    // Each row names its network.
    EXPECT_EQ(TextAt(kSocialRows + "/discord/Network"), "Discord");
    EXPECT_EQ(TextAt(kSocialRows + "/youtube/Network"), "YouTube");
    EXPECT_EQ(TextAt(kSocialRows + "/discord/Claim/Text"), "Claim");
    EXPECT_TRUE(Shown(kSocialRows + "/discord/Red Dot"));

    // A refused claim opens the page all the same and leaves the row claimable.
    dev.Reply(social_links::kClaimRoute, boost::json::parse(R"({"code":500,"msg":{}})").as_object());
    ASSERT_TRUE(TapWhenReached(kSocialRows + "/discord/Claim"));
    EXPECT_TRUE(Pump([] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find("Error") != std::string::npos) return true;
        return false;
    }));
    EXPECT_EQ(TextAt(kSocialRows + "/discord/Claim/Text"), "Claim");
    EXPECT_EQ(UrlOpener::Instance().Opened(), std::vector<std::string>{"https://discord.gg/bluegray"});

    ASSERT_TRUE(TapWhenReached(kSocialRows + "/discord/Claim"));
    ASSERT_TRUE(Pump([] { return TextAt(kSocialRows + "/discord/Claim/Text") == "Visit"; }))
        << TextAt(kSocialRows + "/discord/Claim/Text");
    EXPECT_EQ(SettingsState().at("socialLinks"), boost::json::parse(R"({"discord":true})"));
    EXPECT_EQ(dev.State().at("gold").as_int64(), goldBefore + 50);
    EXPECT_TRUE(Pump([] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find("Discord Reward") != std::string::npos) return true;
        return false;
    }));
    EXPECT_FALSE(Shown(kSocialRows + "/discord/Red Dot"));
    EXPECT_FALSE(Shown(kSocialRows + "/discord/Gold"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/SocialLinks"), "");

    // The claimed row only opens the page again; nothing more is claimed.
    ASSERT_TRUE(TapWhenReached(kSocialRows + "/discord/Claim"));
    EXPECT_TRUE(Pump([] { return UrlOpener::Instance().Opened().size() == 3; }));
    EXPECT_EQ(dev.Requests(social_links::kClaimRoute).size(), 2u);
    EXPECT_TRUE(Pump([&] { return !dev.Requests("city.trackingHandler.tapGoToLink").empty(); }));
    // Youtube still waits: the tab's marker stays.
    ASSERT_TRUE(TapWhenReached(kSocial + "/Close"));
    ASSERT_TRUE(Pump([] { return !Shown(kSocial); }));
    EXPECT_TRUE(Shown(std::string(kWindow) + "/Settings/Social Links/Notification"));
}

// A game language picked in the options logs in again and the game comes back in that language.
TEST_F(SettingsTapsTest, TheGameLanguageChangesFromTheOptionsAndTheGameLogsInAgain) {
    StartGame();
    ASSERT_TRUE(Loaded());
    int logins = 0;
    const Subscription counted =
        GameManager::Lifecycle.LoginAccepted.Subscribe([&](const JsonNode&, User*) { ++logins; });
    ASSERT_TRUE(OpenSettingsTab());
    EXPECT_EQ(TextAt(std::string(kWindow) + "/Settings/Options/Text"), "Game Options");
    ASSERT_TRUE(OpenOptions());
    ASSERT_TRUE(TapWhenReached(kOptions + "/Main/Change Language"));
    const std::string drawer = std::string("Interface/Canvas/Safe Area/Screens/") +
                               profile_settings::UIDrawerChangeLanguage::kScreenName;
    ASSERT_TRUE(Pump([&] { return Shown(drawer + "/Game Languages/Content/German"); })) << Current();
    EXPECT_EQ(
        SettledLayoutProblemsUnder(std::string("/") + profile_settings::UIDrawerChangeLanguage::kScreenName),
        "");
    // Each entry is named in its own tongue: the table's second language, German, reads "Deutsch".
    EXPECT_EQ(TextAt(drawer + "/Game Languages/Content/English/Text"), "English");
    EXPECT_EQ(TextAt(drawer + "/Game Languages/Content/German/Text"), "Deutsch");
    ASSERT_TRUE(TapWhenReached(drawer + "/Game Languages/Content/German"));
    EXPECT_EQ(Localization::Instance().CurrentLanguage(), "German");
    ASSERT_TRUE(Pump([&] { return logins == 1; })) << "no new login";
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenSettingsTab());
    EXPECT_EQ(TextAt(std::string(kWindow) + "/Settings/Options/Text"), "Spieloptionen");
    EXPECT_EQ(TextAt(std::string(kWindow) + "/PlayerProfile Tab/Text"), "Profil");
    EXPECT_EQ(TextAt(std::string(kWindow) + "/Settings Tab/Text"), "Einstellungen");
}

TEST_F(SettingsTapsTest, TheChatLanguageChangesFromTheChatWindowAndItsRoomIsJoined) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(TapWhenReached("Interface/Main UI/Chat Preview"));
    ASSERT_TRUE(Pump([] { return Current() == "Window - Chat"; })) << Current();
    ASSERT_TRUE(TapWhenReached("Interface/Canvas/Safe Area/Screens/Window - Chat/Change Language"));
    const std::string drawer = std::string("Interface/Canvas/Safe Area/Screens/") +
                               profile_settings::UIDrawerChangeLanguage::kScreenName;
    ASSERT_TRUE(Pump([&] { return Shown(drawer + "/Chat Languages/Content/German"); })) << Current();
    EXPECT_EQ(
        SettledLayoutProblemsUnder(std::string("/") + profile_settings::UIDrawerChangeLanguage::kScreenName),
        "");
    ASSERT_TRUE(TapWhenReached(drawer + "/Chat Languages/Content/German"));
    EXPECT_EQ(Settings::Instance().GetString("selectedLanguageChat"), "language_German");
    EXPECT_TRUE(Pump([&] {
        const JsonNode state = dev.State();
        for (const JsonNode& room : state.at("chat").at("joined").as_array())
            if (room.is_string() && room.get_string().find("German") != std::string::npos) return true;
        return false;
    })) << boost::json::serialize(dev.State().at("chat").at("joined"));
    EXPECT_TRUE(Pump([] { return Current() == "Window - Chat"; })) << Current();
}

}  // namespace
}  // namespace bluegray::integration
