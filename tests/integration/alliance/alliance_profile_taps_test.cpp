// An alliance's profile opened from the chat's user menu against the local server: it takes the
// place of the full chat window, which stays hidden once the menu and the profile are closed, and
// its flag is the flags atlas's sprite of the alliance's country.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance/ui/ui_window_alliance_profile.hpp"
#include "chat/ui/window/ui_chat_full_window.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "integration/alliance/alliance_taps_fixture.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "platform/assets/assets.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kDetailsRoute = "city.allianceHandler.getAllianceDetails";
constexpr const char* kChatWindow = "Interface/Canvas/Safe Area/Screens/Window - Chat";
constexpr const char* kUserMenu = "Interface/Canvas/Safe Area/Screens/Modal - User Menu";

class AllianceProfileTapsTest : public AllianceTapsTest {
  protected:
    // The game's resources get a flags atlas of two countries.
    static ::testing::AssertionResult UseTwoFlagsAtlas() {
        ResourcesHelper* resources = ResourcesHelper::Instance();
        if (resources == nullptr) return ::testing::AssertionFailure() << "no resources helper";
        resources->FlagsAtlas.UpdateAtlas(
            std::make_shared<SpriteAtlas>("Flags", std::vector<std::string>{"FR", "XX"}));
        return ::testing::AssertionSuccess();
    }
    // The profile, once it is the settled current screen showing the alliance `id`; null when it
    // never is.
    UIWindowAllianceProfile* ProfileShowing(std::int32_t id) {
        UIWindowAllianceProfile* profile = nullptr;
        const bool shown = Pump([&] {
            profile = dynamic_cast<UIWindowAllianceProfile*>(Screens()->Current.Get());
            return profile != nullptr && profile->isVisible && !profile->IsTransitioning() &&
                   profile->_alliance && profile->_alliance->ID == id;
        });
        return shown ? profile : nullptr;
    }
};

TEST_F(AllianceProfileTapsTest, AProfileOpenedFromTheChatsUserMenuTakesThePlaceOfTheChatWindow) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(UseTwoFlagsAtlas());
    ASSERT_TRUE(Pump([] { return LoadedGame::TapIfShownAndReached("Interface/Main UI/Chat Preview"); }));
    ASSERT_TRUE(Pump([] {
        return chat::ChatFullWindow::Instance() != nullptr &&
               chat::ChatFullWindow::Instance()->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(
        Pump([] { return LoadedGame::TapIfShownAndReached(std::string(kChatWindow) + "/Tabs/Kingdom"); }));
    // The ranger's message names the ranger's alliance: the user menu (a tap on the sender's name)
    // opens its profile.
    const std::string sender = std::string(kChatWindow) + "/Screens/Kingdom/Scroll View/Content/40002/Sender";
    ASSERT_TRUE(Pump([&] { return LoadedGame::TapIfShownAndReached(sender); }));
    ASSERT_TRUE(Pump([] {
        return LoadedGame::TextAt(std::string(kUserMenu) + "/Body/Name").find("Ranger") != std::string::npos;
    })) << LoadedGame::TextAt(std::string(kUserMenu) + "/Body/Name");
    const JsonObject rangers{
        {"id", 8},          {"acronym", "RNG"},    {"name", "Rangers"},
        {"status", "open"}, {"countryCode", "FR"}, {"leader", JsonObject{{"name", "Ranger"}}}};
    dev.Reply(kDetailsRoute, JsonObject{{"code", 200}, {"msg", rangers}});
    ASSERT_TRUE(Pump(
        [] { return LoadedGame::TapIfShownAndReached(std::string(kUserMenu) + "/Body/Alliance Profile"); }));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(kDetailsRoute).empty(); }));
    EXPECT_EQ(Body(kDetailsRoute), R"({"id":8})");
    EXPECT_TRUE(Pump([] { return !chat::ChatFullWindow::Instance()->Object().ActiveInHierarchy(); }))
        << "the chat window stays under the profile";
    // The menu, a popup, stays over the profile until it is closed; the chat stays hidden beneath.
    ASSERT_TRUE(
        Pump([] { return LoadedGame::TapIfShownAndReached(std::string(kUserMenu) + "/Body/Close"); }));
    UIWindowAllianceProfile* profile = ProfileShowing(8);
    ASSERT_NE(profile, nullptr) << Current();
    EXPECT_EQ(profile->_flagImage.Get()->spriteName, "FR");
    EXPECT_FALSE(chat::ChatFullWindow::Instance()->Object().ActiveInHierarchy());
}

}  // namespace
}  // namespace bluegray::integration
