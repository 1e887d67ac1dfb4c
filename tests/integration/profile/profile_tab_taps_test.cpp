// The own profile tab and its settings as a player meets them against the local server, with the
// remote flags the local world serves: a tap on the name and on the copy button copies the name
// (each with its metric), a power push while the profile is open shows at once, the VIP button opens
// the VIP screen, the alliance button of a member opens the alliance's profile, the snow switch of
// the game options turns the snow off, a coupon is redeemed while an unknown code is refused, and
// the older name entry renames the player through its own request (and shows a refusal).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/snow_switch_port.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "profile/record/profile_requests.hpp"
#include "profile/settings/ui_widget_panel_screens.hpp"
#include "profile/window/ui_change_user_name.hpp"
#include "profile/window/ui_window_player_profile.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_window_rewards.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kWindow = "Interface/Canvas/Safe Area/Screens/Window - Player Profile";
const std::string kTab = std::string(kWindow) + "/Profile";
const std::string kOptions = std::string(kWindow) + "/Sub Modals/Options/Body";
const std::string kCoupon = std::string(kWindow) + "/Sub Modals/RedeemCoupon/Body";

class ProfileTabTapsTest : public LoadedGameTest {
  protected:
    void StartGame() {
        // The remote flags the local world serves (scripts/run names them), "redeem_coupon" among
        // them, as a device that has fetched them once.
        const std::string flags = BLUEGRAY_SOURCE_DIR "/config/remote_flags.json";
        MakeRoot([this, flags](GameRootOptions& options) {
            options.localizationOrigin = LocalizationOrigin();
            options.remoteConfig = [flags] { return std::make_unique<LocalRemoteConfig>(flags); };
        });
        root->Start();
    }
    bool OpenOwnProfileByTap() {
        return TapWhenReached("Interface/Main UI/User Header/Avatar") &&
               Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; }) &&
               Pump([] { return TextAt(kTab + "/Name") == "Commander"; });
    }
    bool OpenSettingsTab() {
        return OpenOwnProfileByTap() && TapWhenReached(std::string(kWindow) + "/Settings Tab") &&
               Pump([] { return Shown(std::string(kWindow) + "/Settings/Options"); });
    }
    std::size_t Metrics(const std::string& name) const {
        return dev.Requests("city.trackingHandler." + name).size();
    }
    static bool ToastSays(const std::string& text) {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ProfileTabTapsTest, TheNameIsCopiedByItsTapAndTheButtonAndAPowerPushShowsAtOnce) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenOwnProfileByTap()) << Current();
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Player Profile"), "");
    EXPECT_EQ(TextAt(kTab + "/ID"), "ID: 1001");
    EXPECT_TRUE(Shown(kTab + "/Stamina Bar"));
    EXPECT_TRUE(Shown(kTab + "/Change Side"));

    Clipboard::Instance().SetText("");
    ASSERT_TRUE(TapWhenReached(kTab + "/Name"));
    EXPECT_EQ(Clipboard::Instance().Text(), "Commander");
    EXPECT_TRUE(Pump([this] { return Metrics("_copyNameOnNameTap") == 1; }));
    EXPECT_TRUE(Pump([] { return ToastSays(texts::Term("PlayerNameCopiedConfirmationText")); }));
    Clipboard::Instance().SetText("");
    ASSERT_TRUE(TapWhenReached(kTab + "/Copy Name"));
    EXPECT_EQ(Clipboard::Instance().Text(), "Commander");
    EXPECT_TRUE(Pump([this] { return Metrics("_copyNameOnButton") == 1; }));

    // The server's new power, pushed while the profile is open, shows there as in the header.
    const std::int64_t power = Game::Instance().m_User->Power + 50;
    ASSERT_GE(dev.Push("onRefreshPower", JsonObject{{"power", power}}), 1);
    EXPECT_TRUE(Pump([&] {
        return TextAt(kTab + "/Power") == texts::Term("Power") + ": " + Utils::FormatNumber(power);
    })) << TextAt(kTab + "/Power");
    // And still after the window is closed and opened again.
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Close"));
    ASSERT_TRUE(Pump([] { return Current() != UIWindowPlayerProfile::kScreenName; }));
    ASSERT_TRUE(OpenOwnProfileByTap());
    EXPECT_EQ(TextAt(kTab + "/Power"), texts::Term("Power") + ": " + Utils::FormatNumber(power));

    // A device that lists the player as a power user colours the name and tints the avatar green.
    const auto* name = PlayerInput::Find(kTab + "/Name")->GetComponent<Text>();
    EXPECT_EQ(name->color, Utils::HexToColor("FFE288"));
    EXPECT_EQ(PlayerInput::Find(kTab + "/Avatar")->GetComponent<Image>()->color, Color::White());
    auto* remote = FindObjectOfType<RemoteConfigManager>();
    ASSERT_NE(remote, nullptr);
    remote->IsPowerUser = true;
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Close"));
    ASSERT_TRUE(Pump([] { return Current() != UIWindowPlayerProfile::kScreenName; }));
    ASSERT_TRUE(OpenOwnProfileByTap());
    EXPECT_EQ(PlayerInput::Find(kTab + "/Name")->GetComponent<Text>()->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(PlayerInput::Find(kTab + "/Avatar")->GetComponent<Image>()->color, (Color{0, 1, 0, 1}));

    // The VIP button opens the VIP screen over nothing else.
    ASSERT_TRUE(TapWhenReached(kTab + "/VIP"));
    EXPECT_TRUE(Pump([] { return Current() == store_screens::Vip; })) << Current();
    EXPECT_TRUE(Pump([this] { return Metrics("tapVipButton") >= 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.trackingHandler.tapVipButton").back()),
              R"({"location":"playerProfile"})");
}

class AllianceMemberProfileTabTapsTest : public ProfileTabTapsTest {
  private:
    ScopedFixtureFile member_{"initGame-alliance.json", "initGame-alliance.json"};
};

// The fixture's member is an officer (rank 4) of Blue Gray Riders (77).
TEST_F(AllianceMemberProfileTabTapsTest, TheAllianceButtonOpensTheAlliancesProfile) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenOwnProfileByTap()) << Current();
    EXPECT_EQ(TextAt(kTab + "/Alliance Button/Alliance"), Utils::EscapeRichText("<BGR> Blue Gray Riders"));
    EXPECT_EQ(TextAt(kTab + "/Alliance Button/Rank"), texts::Term("AllianceRank4Name") + " <b>[4]</b>");
    EXPECT_TRUE(Shown(kTab + "/Alliance Button/Icon"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Window - Player Profile"), "");
    ASSERT_TRUE(TapWhenReached(kTab + "/Alliance Button"));
    EXPECT_TRUE(Pump([] { return Current() == "Alliance Profile"; })) << Current();
    ASSERT_FALSE(dev.Requests("city.allianceHandler.getAllianceDetails").empty());
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.allianceHandler.getAllianceDetails").back()),
              R"({"id":77})");
    EXPECT_EQ(Metrics("tapAllianceProfileButton"), 1u);
}

// The server's suggestion joins an alliance by taps; the own profile then names it beside its tag.
TEST_F(ProfileTabTapsTest, AJoinedAllianceIsNamedOnTheProfile) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenOwnProfileByTap()) << Current();
    EXPECT_EQ(TextAt(kTab + "/Alliance Button/Alliance"), texts::Term("NoAlliance"));
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Close"));
    ASSERT_TRUE(Pump([] { return Current() != UIWindowPlayerProfile::kScreenName; }));
    dev.Push("onAutoInviteAlliance", JsonObject{{"leaderAvatarId", 2},
                                                {"leaderSide", 1},
                                                {"leaderName", "Ada Quill"},
                                                {"allianceAcronym", "OAK"},
                                                {"allianceName", "Oak Wardens"}});
    ASSERT_TRUE(TapWhenReached("Interface/Canvas/Safe Area/Screens/Modal - Join Alliance/Frame/Join"));
    ASSERT_TRUE(Pump([] { return Game::Instance().m_User->AllianceId == 78; }));
    ASSERT_TRUE(Pump([] { return Current() != "Modal - Join Alliance"; })) << Current();
    ASSERT_TRUE(OpenOwnProfileByTap()) << Current();
    EXPECT_EQ(TextAt(kTab + "/Alliance Button/Alliance"), Utils::EscapeRichText("<OAK> Oak Wardens"));

    // The side choice opens over the profile, its metric naming where it came from.
    ASSERT_TRUE(TapWhenReached(kTab + "/Change Side"));
    EXPECT_TRUE(Pump([] { return Current() == "Choose Player Side - Modal"; })) << Current();
    EXPECT_TRUE(Pump([this] { return Metrics("showChooseSide") == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.trackingHandler.showChooseSide").back()),
              R"({"location":"playerProfile","type":"modal"})");
}

TEST_F(ProfileTabTapsTest, TheGameOptionsTurnTheSnowOff) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenSettingsTab());
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Settings/Options"));
    ASSERT_TRUE(Pump([] { return Shown(kOptions + "/Main/Snow/Off"); }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Options"), "");
    EXPECT_TRUE(Ports::Get<SnowSwitchPort>().IsSnowFXOn()) << "a first read shows the snow on";
    const SceneObject* snow = PlayerInput::Find("Snow/Snow FX");
    ASSERT_NE(snow, nullptr);
    EXPECT_TRUE(snow->ActiveSelf());
    // The snow stops at once and comes back at once.
    ASSERT_TRUE(TapWhenReached(kOptions + "/Main/Snow/Off"));
    EXPECT_EQ(Settings::Instance().GetString("isSnowFXOn"), "False");
    EXPECT_FALSE(Ports::Get<SnowSwitchPort>().IsSnowFXOn());
    EXPECT_FALSE(snow->ActiveSelf());
    ASSERT_TRUE(TapWhenReached(kOptions + "/Main/Snow/On"));
    EXPECT_EQ(Settings::Instance().GetString("isSnowFXOn"), "True");
    EXPECT_TRUE(snow->ActiveSelf());
}

TEST_F(ProfileTabTapsTest, AKnownCouponIsRedeemedAndAnUnknownOneRefused) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(OpenSettingsTab());
    ASSERT_TRUE(TapWhenReached(std::string(kWindow) + "/Settings/Redeem Coupon"))
        << "the flag shows the entry";
    ASSERT_TRUE(Pump([] { return Shown(kCoupon + "/Input"); }));
    ASSERT_TRUE(TapWhenReached(kCoupon + "/Input"));
    ASSERT_TRUE(PlayerInput::Type(kCoupon + "/Input", "SPRING24", false));
    ASSERT_TRUE(TapWhenReached(kCoupon + "/Validate"));
    EXPECT_TRUE(Pump([] { return Current() == UIWindowRewards::kScreenName; })) << Current();
    EXPECT_EQ(dev.State().at("settings").at("redeemedCoupons"), boost::json::parse(R"(["SPRING24"])"));
    ASSERT_TRUE(TapWhenReached("Interface/Canvas/Safe Area/Screens/Modal - Rewards/Body/Close"));
    ASSERT_TRUE(Pump([] { return Current() == UIWindowPlayerProfile::kScreenName; })) << Current();

    ASSERT_TRUE(TapWhenReached(kCoupon + "/Input"));
    ASSERT_TRUE(PlayerInput::Type(kCoupon + "/Input", "NOSUCH1", false));
    ASSERT_TRUE(TapWhenReached(kCoupon + "/Validate"));
    EXPECT_TRUE(Pump([] { return ToastSays(texts::Term("RedeemCodeErrorInvalidCode")); }));
    EXPECT_EQ(dev.Requests(profile::ProfileRequests::ConsumeCouponRoute).size(), 2u);
    EXPECT_EQ(dev.State().at("settings").at("redeemedCoupons"), boost::json::parse(R"(["SPRING24"])"));
}

// The older name entry in its screen (shown by name: no tap opens it): a new name goes up on its
// own route and the mark shows the server took it, the record's push then brings the name; another
// player's name is refused and marked so. The loader is down after each reply.
TEST_F(ProfileTabTapsTest, TheOlderNameEntryRenamesThePlayerAndMarksARefusal) {
    StartGame();
    ASSERT_TRUE(Loaded());
    Task<BaseScreen*> load = ScreenManager::Find()->LoadAndShowScreen<BaseScreen>(
        profile_settings::UIChangeUserNameScreen::kScreenName, true);
    ASSERT_TRUE(Pump([&] { return load.IsCompleted(); }));
    ASSERT_FALSE(load.IsFaulted());
    ASSERT_TRUE(Pump([] { return Current() == profile_settings::UIChangeUserNameScreen::kScreenName; }));
    const auto* host = dynamic_cast<const profile_settings::UIChangeUserNameScreen*>(load.Result());
    ASSERT_NE(host, nullptr);
    UIChangeUserName* widget = host->Panel();
    ASSERT_NE(widget, nullptr);
    const std::string root = "Interface/Widget Layer/Over Canvas Windows/" +
                             std::string(profile_settings::UIChangeUserNameScreen::kWindowName) + "/" +
                             UIChangeUserName::kObjectName;
    EXPECT_EQ(SettledLayoutProblemsUnder(root), "");
    ASSERT_TRUE(widget->typeLabel && widget->charsLeftLabel && widget->nameAcceptedSprite)
        << "the parts bound by their names";
    EXPECT_EQ(widget->typeLabel->text, "Commander");
    EXPECT_EQ(widget->charsLeftLabel->text, texts::Term("CharsLeft") + ": 3");
    EXPECT_FALSE(widget->nameAcceptedSprite->Object().ActiveSelf());

    const auto rename = [&](const std::string& name) {
        auto* input = PlayerInput::Find(root + "/Input")->GetComponent<WidgetInput>();
        if (!TapWhenReached(root + "/Input")) return false;
        while (!input->Value().empty()) input->Backspace();
        return input->TypeText(name) && TapWhenReached(root + "/Submit");
    };
    ASSERT_FALSE(Game::Instance().m_User->MyWonderTitles.empty()) << "the fixture's king";
    ASSERT_TRUE(rename(" Ford Keep "));
    EXPECT_TRUE(Pump([&] { return widget->nameAcceptedSprite->Object().ActiveSelf(); }));
    EXPECT_EQ(widget->nameAcceptedSprite->spriteName, "mark_check");
    ASSERT_FALSE(dev.Requests(GameManager::ChangePlayerNameRoute).empty());
    EXPECT_EQ(boost::json::serialize(dev.Requests(GameManager::ChangePlayerNameRoute).back()),
              R"({"name":"Ford Keep"})");
    EXPECT_TRUE(Pump([] { return Game::Instance().m_User->Name == "Ford Keep"; }))
        << Game::Instance().m_User->Name;
    // The server's record of the renamed player still holds the wonder titles, and so does the profile.
    EXPECT_FALSE(Game::Instance().m_User->MyWonderTitles.empty());
    ASSERT_TRUE(Game::Instance().m_User->PlayerProfile);
    EXPECT_FALSE(Game::Instance().m_User->PlayerProfile->Titles.empty());
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive);

    ASSERT_TRUE(rename("Rival"));
    EXPECT_TRUE(Pump([&] {
        return widget->nameAcceptedSprite->Object().ActiveSelf() &&
               widget->nameAcceptedSprite->spriteName == "mark_x";
    }));
    EXPECT_EQ(dev.Requests(GameManager::ChangePlayerNameRoute).size(), 2u);
    EXPECT_EQ(Game::Instance().m_User->Name, "Ford Keep");
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive);
}

}  // namespace
}  // namespace bluegray::integration
