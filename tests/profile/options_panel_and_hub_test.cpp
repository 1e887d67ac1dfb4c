// The widget kit's push settings (its sections, the three choices of a kind, what closing sends),
// the widget kit's options panel (its switches' write rule, the snow switch's first read, the
// language's name) and the profile hub (its routed choices with and without a host, the metrics of
// the name and avatar buttons, the platform buttons by sign-in, the fade before it takes touches,
// and the hub's kinds matched to the profile window's sub-dialogs by name).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/play_games_service.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_toggle.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/profile_fixture.hpp"
#include "profile/settings/push_settings.hpp"
#include "profile/settings/ui_options.hpp"
#include "profile/settings/ui_push_settings_view.hpp"
#include "profile/window/ui_sub_window_profile.hpp"
#include "ui/widgets/ui_toggle_buttons.hpp"

namespace bluegray {
namespace {

using profile::UserProfileWindowType;

// Builds the options panel, the profile hub and the push settings view under a bare host object
// and works them as a player would, by showing, tapping and hiding them. Results are read from the
// widgets, the stored settings, the recorded metrics and the sent requests. Showing an object is
// what loads its state, and Steps lets fades, row building and requests go on, so checks often
// wait for it. Several tests change process-wide state, such as the settings and the games
// service.
class OptionsPanelTest : public testing::ProfileSceneTest {
  protected:
    OptionsPanelTest() { panel = profile_settings::UIOptions::Build(*SceneObject::Create("Host")); }
    static WidgetToggle* ToggleOf(const Weak<UIToggleButtons>& buttons) {
        return buttons.Get()->toggle.Get();
    }
    profile_settings::UIOptions* panel = nullptr;
};

TEST_F(OptionsPanelTest, OffAlwaysWritesFalseAndOnWritesTrueOnlyFromOff) {
    // Without a stored key, the activation below is a first read, which has to turn the switch on
    // and write "True".
    Settings::Instance().DeleteKey(GameManager::SnowFXKey);
    panel->Object().SetActive(true);
    Steps(1);
    EXPECT_TRUE(ToggleOf(panel->miscOptions.snowFXToggle)->value) << "a first read of the snow switch is on";
    EXPECT_EQ(Settings::Instance().GetString(GameManager::SnowFXKey), "True") << "and is stored";
    // The toggles sit in nested option groups, which a single member pointer cannot reach, so each
    // row has a small function that fetches its toggle. Having no captures, the lambdas convert to
    // plain function pointers.
    const struct {
        Weak<UIToggleButtons> (*toggle)(const profile_settings::UIOptions&);
        const char* key;
    } kSwitches[] = {
        {[](const profile_settings::UIOptions& o) { return o.soundOptions.musicToggle; }, "isGameMusicOn"},
        {[](const profile_settings::UIOptions& o) { return o.soundOptions.soundFxToggle; }, "isGameSFXOn"},
        {[](const profile_settings::UIOptions& o) { return o.soundOptions.hapticsToggle; },
         "areHapticsEnabled"},
        {[](const profile_settings::UIOptions& o) { return o.miscOptions.snowFXToggle; },
         GameManager::SnowFXKey},
    };
    for (const auto& c : kSwitches) {
        const Weak<UIToggleButtons> buttons = c.toggle(*panel);
        WidgetToggle* toggle = ToggleOf(buttons);
        ASSERT_TRUE(toggle->value) << c.key << " shows its stored value, on by default";
        // Each switch starts on, so the first click takes it off and the second on again. After
        // each click the stored text and the highlighted side must agree, and the loop leaves all
        // four keys at "True".
        toggle->OnClick();
        EXPECT_EQ(Settings::Instance().GetString(c.key), "False") << c.key;
        EXPECT_EQ(buttons.Get()->offState.Get()->color, buttons.Get()->selectedColor) << c.key;
        toggle->OnClick();
        EXPECT_EQ(Settings::Instance().GetString(c.key), "True") << c.key;
        EXPECT_EQ(buttons.Get()->onState.Get()->color, buttons.Get()->selectedColor) << c.key;
    }
    // Shown again after a change elsewhere: the value follows, and showing it writes nothing.
    panel->Object().SetActive(false);
    // The setting changes while the panel is hidden, so the toggle can only show it by reading the
    // store again when activated. The key is read once more afterwards to see that this did not
    // write the old "True" back.
    Settings::Instance().SetString("isGameMusicOn", "False");
    panel->Object().SetActive(true);
    EXPECT_FALSE(ToggleOf(panel->soundOptions.musicToggle)->value);
    EXPECT_EQ(Settings::Instance().GetString("isGameMusicOn"), "False");
    EXPECT_EQ(panel->languageOptions.currentLanguage.Get()->text, Localization::Instance().CurrentLanguage());
    EXPECT_FALSE(panel->RestorePurchases.Get()->ActiveSelf());
    EXPECT_TRUE(profileController.metrics.empty()) << "the panel sends no metric";
}

class ProfileHubTest : public testing::ProfileSceneTest {
  protected:
    // The hub is looked up below the built root, and the tests show and hide it through that root.
    // An empty callback means every test starts without a host.
    ProfileHubTest() {
        SceneObject* host = SceneObject::Create("Host");
        host->AddComponent<RectTransform>();
        root = profile::UISubWindowProfileScreen::Build(*host);
        hub = root->GetComponentInChildren<profile::UISubWindowProfile>(true);
        hub->SetCallback({});
    }
    void Tap(const Weak<Button>& button) { button.Get()->onClick.Invoke(); }
    SceneObject* root = nullptr;
    profile::UISubWindowProfile* hub = nullptr;
};

TEST_F(ProfileHubTest, RoutedChoicesReachTheHostOnlyWhenOneIsSet) {
    root->SetActive(true);
    Steps(1);
    // Pairs each button, named by a member pointer, with the kind its tap must pass on, so both
    // passes below run over the same list.
    const struct {
        Weak<Button> profile::UISubWindowProfile::*button;
        UserProfileWindowType kind;
    } kRouted[] = {
        {&profile::UISubWindowProfile::_optionsButton, UserProfileWindowType::Options},
        {&profile::UISubWindowProfile::_accountButton, UserProfileWindowType::Account},
        {&profile::UISubWindowProfile::_aboutButton, UserProfileWindowType::About},
        {&profile::UISubWindowProfile::_supportButton, UserProfileWindowType::Faq},
        {&profile::UISubWindowProfile::_referralsButton, UserProfileWindowType::Referral},
        {&profile::UISubWindowProfile::_rankingsButton, UserProfileWindowType::Rankings},
        {&profile::UISubWindowProfile::_marchPresetsButton, UserProfileWindowType::MarchPresets},
        {&profile::UISubWindowProfile::_socialLinksButton, UserProfileWindowType::SocialLinks},
        {&profile::UISubWindowProfile::_changeNameButton, UserProfileWindowType::PlayerName},
        {&profile::UISubWindowProfile::_changeAvatarButton, UserProfileWindowType::PlayerAvatar},
    };
    // The first pass taps everything with no host set. The metric counts are read before the
    // second pass, because that one taps the name and avatar buttons again.
    for (const auto& c : kRouted) Tap(hub->*c.button);
    EXPECT_EQ(profileController.Count("changePlayerName"), 1u) << "logged without a host as well";
    EXPECT_EQ(profileController.Count("changePlayerAvatar"), 1u);

    std::vector<UserProfileWindowType> routed;
    hub->SetCallback([&](UserProfileWindowType kind) { routed.push_back(kind); });
    for (const auto& c : kRouted) {
        // Cleared before each tap, so the comparison also fails when a tap routes twice or not at
        // all.
        routed.clear();
        Tap(hub->*c.button);
        EXPECT_EQ(routed, std::vector<UserProfileWindowType>{c.kind})
            << profile::UserProfileWindowTypeName(c.kind);
    }
}

TEST_F(ProfileHubTest, ItTakesTouchesOnceFadedInAndShowsThePlatformButtonsWhenSignedIn) {
    LocalPlayGamesService games;
    games.available = true;
    // The service keeps pointing at this local object, so it has to be taken out again before the
    // test returns.
    PlayGamesService::Use(&games);
    for (const bool signedIn : {false, true}) {
        // Sign-in is set before the hub is shown again. Hiding it first makes the fade start over
        // from 0 in both rounds, with touches refused until it is done.
        games.authenticated = signedIn;
        root->SetActive(false);
        root->SetActive(true);
        const CanvasGroup* group = hub->_group.Get();
        EXPECT_EQ(group->alpha, 0);
        EXPECT_FALSE(group->interactable);
        EXPECT_FALSE(group->blocksRaycasts);
        Steps(2);
        EXPECT_EQ(group->alpha, 1);
        EXPECT_TRUE(group->interactable);
        EXPECT_TRUE(group->blocksRaycasts);
        EXPECT_EQ(hub->_googleAchievementsButton.Get()->Object().ActiveSelf(), signedIn);
        EXPECT_EQ(hub->_googleLeaderboardsButton.Get()->Object().ActiveSelf(), signedIn);
        EXPECT_FALSE(hub->_iosLeaderboardsButton.Get()->Object().ActiveSelf());
    }
    EXPECT_EQ(hub->_name.Get()->text, "Commander");
    EXPECT_EQ(hub->_sideFlag.Get()->spriteName, "union_flag_pack");
    // Hiding takes effect at once, without a step: the group is transparent and lets touches
    // through straight away.
    root->SetActive(false);
    EXPECT_EQ(hub->_group.Get()->alpha, 0);
    EXPECT_FALSE(hub->_group.Get()->blocksRaycasts);
    PlayGamesService::Use(nullptr);
}

TEST(ProfileHubKindsTest, EachKindOpensTheProfileWindowsDialogOfItsName) {
    // The hub's own kind, Profile, has no dialog to open, and neither does the number 12, which
    // must give an empty result rather than some other dialog.
    const struct {
        UserProfileWindowType kind;
        std::optional<PlayerProfileModal> modal;
    } kCases[] = {
        {UserProfileWindowType::Profile, std::nullopt},
        {UserProfileWindowType::Account, PlayerProfileModal::Account},
        {UserProfileWindowType::About, PlayerProfileModal::About},
        {UserProfileWindowType::PlayerAvatar, PlayerProfileModal::PlayerAvatar},
        {UserProfileWindowType::PlayerName, PlayerProfileModal::PlayerName},
        {UserProfileWindowType::Faq, PlayerProfileModal::Faq},
        {UserProfileWindowType::Referral, PlayerProfileModal::Referral},
        {UserProfileWindowType::SocialLinks, PlayerProfileModal::SocialLinks},
        {UserProfileWindowType::RedeemCoupon, PlayerProfileModal::RedeemCoupon},
        {static_cast<UserProfileWindowType>(12), std::nullopt},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(profile::ProfileModalOf(c.kind), c.modal) << static_cast<int>(c.kind);
}

class OlderPushSettingsTest : public testing::ProfileSceneTest {
  protected:
    // The settings object is created before the view is built, with kind 9 stored as text only. It
    // hangs on the shared Game, so the destructor drops it again.
    OlderPushSettingsTest() {
        profile_settings::CreatePushSettingsObject(boost::json::parse(R"({"9":"textOnly"})"));
        view = profile_settings::UIPushSettingsView::Build(*SceneObject::Create("Host"));
    }
    ~OlderPushSettingsTest() override { Game::Instance().PushSettings.reset(); }
    SceneObject* Section(std::size_t index) const { return view->sections.at(index).Get(); }
    // Finds a row by its object name, for example "Rows/Kind 9" below the section. The result is
    // null when there is no such row; a section index out of range throws from at().
    profile_settings::UIPushSettingsItem* Row(std::size_t section, std::uint32_t kind) const {
        SceneObject* row = Section(section)->Find("Rows/Kind " + std::to_string(kind));
        return row != nullptr ? row->GetComponent<profile_settings::UIPushSettingsItem>() : nullptr;
    }
    profile_settings::UIPushSettingsView* view = nullptr;
};

TEST_F(OlderPushSettingsTest, TheFirstSectionOpensAKindTakesOneOfThreeChoicesAndClosingSendsIt) {
    view->Object().SetActive(true);
    Steps(3);
    ASSERT_EQ(view->sections.size(), 4u) << "one section a group";
    EXPECT_EQ(Section(0)->Find("Rows")->Children().size(), 6u) << "the first section starts open";
    // A folded section has no row objects at all, so Row finds nothing in it until it has been
    // opened.
    EXPECT_TRUE(Section(1)->Find("Rows")->Children().empty()) << "the others start folded";
    // Text only shows as the text choice here.
    profile_settings::UIPushSettingsItem* row = Row(0, 9);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->offToggle.Get()->value);
    EXPECT_TRUE(row->textToggle.Get()->value);
    EXPECT_FALSE(row->textAndSoundToggle.Get()->value);
    EXPECT_FALSE(row->PushSettingItem->Modified) << "showing a choice is no change";

    // Kind 9 starts at text, which is 1, and goes through 2, 0, 1 and 0. Off is picked twice, once
    // coming from sound and once from text, and ending on it decides the body sent below.
    const struct {
        Weak<WidgetToggle> profile_settings::UIPushSettingsItem::*choice;
        std::int32_t value;
    } kChoices[] = {
        {&profile_settings::UIPushSettingsItem::textAndSoundToggle, 2},
        {&profile_settings::UIPushSettingsItem::offToggle, 0},
        {&profile_settings::UIPushSettingsItem::textToggle, 1},
        {&profile_settings::UIPushSettingsItem::offToggle, 0},
    };
    for (const auto& c : kChoices) {
        (row->*c.choice).Get()->OnClick();
        EXPECT_EQ(row->PushSettingItem->Value, c.value);
        // Counts the toggles that are on after the click; exactly one means the earlier choice was
        // switched off along with the new one coming on.
        int on = 0;
        for (const auto& toggle : {row->offToggle, row->textToggle, row->textAndSoundToggle})
            on += toggle.Get()->value ? 1 : 0;
        EXPECT_EQ(on, 1) << "one choice at a time";
    }

    // A folded section opens on its header's tap.
    Section(1)->GetComponent<WidgetButton>()->OnClick();
    Steps(2);
    EXPECT_EQ(Section(1)->Find("Rows")->Children().size(), 6u);

    // Hiding the view is what closes it and sends the change. The final value 0 goes out as "off"
    // under the kind's number written as text, and kind 9, the only one touched, is the only one
    // in the body.
    view->Object().SetActive(false);
    Steps(2);
    EXPECT_EQ(Body(profile_settings::kChangePushNotificationSettingsRoute),
              R"({"pushNotificationSettings":{"9":"off"}})");
    // The flag is static, so it is set just around this show and hide and cleared again before the
    // steps run. The count of one is the request from the earlier close.
    GameManager::isShuttingDown = true;
    view->Object().SetActive(true);
    view->Object().SetActive(false);
    GameManager::isShuttingDown = false;
    Steps(2);
    EXPECT_EQ(Sent(profile_settings::kChangePushNotificationSettingsRoute).size(), 1u)
        << "nothing while the game shuts down";
}

}  // namespace
}  // namespace bluegray
