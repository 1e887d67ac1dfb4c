// The native popups in the running program against the local server, answered with the terminal's
// finger: the gate's update notice in the start scene, over the splash screen, before any term
// table has arrived, opens the store page when its button is tapped.
#include "game/terminal_commands.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

using NativePopupsTest = GameRootTest;

std::string TextAt(const std::string& path) {
    const SceneObject* object = PlayerInput::Find(path);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text : std::string("<no text at " + path + ">");
}

TEST_F(NativePopupsTest, TheUpdateNoticeOfTheGateIsShownOverTheStartSceneAndItsTapOpensTheStore) {
    dev.Reply("gate.gateHandler.queryEntry", JsonObject{{"code", 2003}}, 5);
    UrlOpener::Instance().Clear();
    MakeRoot();
    root->Start();
    std::vector<std::string> said;
    TerminalCommands commands(*root, [&](const std::string& line) { said.push_back(line); });

    ASSERT_TRUE(Pump([] {
        const SceneObject* popup = PlayerInput::Find("Native Popups/Canvas/Popup");
        return popup != nullptr && popup->ActiveInHierarchy();
    }));
    ASSERT_EQ(NativePopups::Instance().Open().size(), 1u);
    // The interface's own English until a term table arrives: never a blank popup.
    EXPECT_EQ(TextAt("Native Popups/Canvas/Popup/Panel/Title"), "Update available");
    EXPECT_EQ(TextAt("Native Popups/Canvas/Popup/Panel/Buttons/Button 1/Text"), "Update");
    EXPECT_TRUE(PlayerInput::Find("Start Scene/Splash Screen")->ActiveInHierarchy());  // beneath it

    commands.Run("tap Update");
    ASSERT_TRUE(Pump([&] { return !commands.Busy(); }));
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "[input] tap Update: Native Popups/Canvas/Popup/Panel/Buttons/Button 1");
    ASSERT_TRUE(Pump([] { return !UrlOpener::Instance().Opened().empty(); }));
    EXPECT_NE(UrlOpener::Instance().Opened().back().find("play"), std::string::npos)
        << UrlOpener::Instance().Opened().back();
    EXPECT_TRUE(NativePopups::Instance().Open().empty());
    EXPECT_FALSE(PlayerInput::Find("Native Popups/Canvas/Popup")->ActiveInHierarchy());
}

}  // namespace
}  // namespace bluegray::integration
