// The account flows as a player plays them in the running game against the local server, with the
// terminal's finger (taps, typing, the back key) and nothing else once the account window is open:
// signing in to another account (the log-out of an unsecured account), deleting the account,
// securing it with an e-mail address, and answering the native popups by tap and by the back key.
// The account window's own opener is the profile window's Account tab, which this program does not
// have yet: each test opens the window as that tab would.
#include "core/accounts/account_manager.hpp"
#include "core/accounts/ui_modal_account.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/http_request_manager.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/engine/text_translation.hpp"
#include "game/terminal_commands.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/screens/screen_manager.hpp"

#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_native_popup.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

constexpr const char* kWindow = "Interface/Canvas/Safe Area/Screens/Account Window/Body/";
constexpr const char* kOverlay = "Start Scene/Account Overlay/";
constexpr const char* kPopupButtons = "Native Popups/Canvas/Popup/Panel/Buttons/";

class AccountFlowsTest : public LoadedGameTest {
  protected:
    AccountFlowsTest() : LoadedGameTest(Root::Started) {
        commands = std::make_unique<TerminalCommands>(
            *root, [this](const std::string& line) { said.push_back(line); });
    }
    ~AccountFlowsTest() override { commands.reset(); }

    // One command line, as typed on standard input, run to its end; the terminal's answer.
    std::string Do(const std::string& line) {
        said.clear();
        commands->Run(line);
        EXPECT_TRUE(Pump([&] { return !commands->Busy(); })) << line;
        return said.empty() ? std::string() : said.back();
    }
    // A tap that must reach what it names (nothing on top of it).
    void Tap(const std::string& path) {
        const std::string answer = Do("tap " + path);
        EXPECT_EQ(answer.find("covered"), std::string::npos) << answer;
        EXPECT_EQ(answer.find("nothing there"), std::string::npos) << answer;
    }
    // Taps the field and types into it.
    void Type(const std::string& field, const std::string& text) {
        Tap(field);
        const std::string answer = Do("type " + text);
        EXPECT_NE(answer.find("typed into"), std::string::npos) << answer;
    }
    // The path of the screen the screen manager shows on top, for its parts.
    std::string Screen() {
        ScreenManager* manager = ScreenManager::Find();
        BaseScreen* current = manager != nullptr ? manager->Current.Get() : nullptr;
        return current != nullptr ? current->Object().Path() + "/" : std::string("<no screen>/");
    }
    bool Shown(const std::string& path) {
        const SceneObject* object = PlayerInput::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The account window as the profile window's Account tab shows it.
    void OpenAccountWindow() {
        ASSERT_NE(UIModalAccount::Open(), nullptr);
        ASSERT_TRUE(Pump([&] { return Shown(std::string(kWindow) + "Delete Account/Button"); }));
    }
    // A native popup is open and the modal shows it.
    bool PopupShown() {
        return !NativePopups::Instance().Open().empty() && Shown(std::string(kPopupButtons) + "Button 1");
    }
    std::string TextAt(const std::string& path) {
        const SceneObject* object = PlayerInput::Find(path);
        const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->text : std::string();
    }

    std::unique_ptr<TerminalCommands> commands;
    std::vector<std::string> said;
};

TEST_F(AccountFlowsTest, TheRunsManagersSurviveTheStartAndTheGamesMusicPlays) {
    ASSERT_TRUE(Loaded());
    // The web requests and the translation the chat and mail will use are the program's own.
    ASSERT_NE(HTTPRequestManager::Instance(), nullptr);
    ASSERT_NE(TextTranslationManager::Instance(), nullptr);
    EXPECT_NE(TextTranslationManager::Instance()->textTranslationAsset, nullptr);
    SoundManager* sound = SoundManager::Existing();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->Object().ActiveInHierarchy());
    ASSERT_TRUE(Pump([&] {
        const AudioSource* music = sound->audioSourceMusic.Get();
        return music != nullptr && music->IsPlaying() && music->clip && music->clip->name == "inGameMusic";
    }));
}

TEST_F(AccountFlowsTest, AnUnsecuredPlayerSignsInToAnotherAccountThroughTheLogOutButton) {
    ASSERT_TRUE(Loaded());
    ASSERT_FALSE(AccountManager::IsLoggedIn());  // the fixture player has no e-mail
    OpenAccountWindow();
    Tap(std::string(kWindow) + "Email/Log Out");
    // The question of the general popup; its OK logs out on the server.
    ASSERT_TRUE(Pump([&] { return Screen().find("General Popup") != std::string::npos; }));
    Tap(Screen() + "Body/Buttons/Ok");
    ASSERT_TRUE(Pump([&] { return Shown(std::string(kOverlay) + "Sign In/Login Button"); }));
    EXPECT_FALSE(Shown("Interface/Canvas/Safe Area/Screens/Account Window"));

    // Starting a fresh account asks first: the back key answers no, and nothing happens.
    Tap(std::string(kOverlay) + "Sign In/New Account Button");
    ASSERT_TRUE(Pump([&] { return PopupShown(); }));
    ASSERT_EQ(NativePopups::Instance().Open().front().buttons.size(), 2u);
    Do("back");
    ASSERT_TRUE(Pump([] { return NativePopups::Instance().Open().empty(); }));
    EXPECT_FALSE(Shown("Native Popups/Canvas/Popup"));
    EXPECT_TRUE(Shown(std::string(kOverlay) + "Sign In/Login Button"));  // the back key went no further

    // Asked again and confirmed by a tap: a fresh account logs in from the gate, and the overlay
    // goes once that game has loaded.
    Game::Instance().GameLoaded = false;
    Tap(std::string(kOverlay) + "Sign In/New Account Button");
    ASSERT_TRUE(Pump([&] { return PopupShown(); }));
    Tap(std::string(kPopupButtons) + "Button 1");
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(Pump([&] { return !Shown("Start Scene/Account Overlay"); }));
}

TEST_F(AccountFlowsTest, DeletingTheAccountAsksTwiceThenForTheNameAndEndsInTheSignInOverlay) {
    ASSERT_TRUE(Loaded());
    const std::string name = Game::Instance().m_User->Name;
    OpenAccountWindow();
    Tap(std::string(kWindow) + "Delete Account/Button");
    ASSERT_TRUE(Pump([&] { return Shown(Screen() + "Body/Continue"); }));
    ASSERT_NE(Screen().find("Modal - Confirm Delete Account"), std::string::npos);
    Tap(Screen() + "Body/Continue");
    // The toggle popup: OK only once the box is ticked.
    ASSERT_TRUE(Pump([&] { return Screen().find("General Popup Toggle") != std::string::npos; }));
    const std::string toggle = Screen();
    EXPECT_EQ(TextAt(toggle + "Body/Toggle Text"), "I accept losing my progress");
    EXPECT_EQ(SettledLayoutProblemsUnder(toggle), "");
    Tap(toggle + "Body/Toggle");
    Tap(toggle + (Shown(toggle + "Body/Inverse Buttons/Ok") ? "Body/Inverse Buttons/Ok" : "Body/Buttons/Ok"));
    // The last question: the player's name.
    ASSERT_TRUE(Pump([&] { return Screen().find("Modal - Input Confirmation") != std::string::npos; }));
    const std::string input = Screen();
    // Another name: OK stays disabled, a press says why and the question stays.
    Type(input + "Body/Input", name + "x");
    Tap(input + "Body/Ok");
    EXPECT_EQ(testing::QueuedToastTexts(),
              std::vector<std::string>{"Not your name | Type your player name exactly as it is shown to "
                                       "delete the account."});
    ASSERT_EQ(Screen(), input);
    EXPECT_EQ(SettledLayoutProblemsUnder("Notifications Canvas/"), "");
    Tap(input + "Body/Input");
    EXPECT_NE(Do("clear").find("cleared"), std::string::npos);
    Type(input + "Body/Input", name);
    Tap(input + "Body/Ok");
    // The server deletes; the game says so with a native message, answered by a tap.
    ASSERT_TRUE(Pump([&] { return PopupShown(); }));
    ASSERT_EQ(NativePopups::Instance().Open().size(), 1u);
    EXPECT_EQ(NativePopups::Instance().Open().front().buttons.size(), 1u);
    EXPECT_TRUE(Shown(std::string(kOverlay) + "Sign In"));
    Tap(std::string(kPopupButtons) + "Button 1");
    EXPECT_TRUE(Pump(
        [&] { return NativePopups::Instance().Open().empty() && !Shown("Native Popups/Canvas/Popup"); }));
}

TEST_F(AccountFlowsTest, SecuringTheAccountWithAnEmailAddressAndAnsweringTheNoticeByTheBackKey) {
    ASSERT_TRUE(Loaded());
    OpenAccountWindow();
    Tap(std::string(kWindow) + "Email/Secure Account");
    const std::string form = std::string(kOverlay) + "Secure Account/";
    ASSERT_TRUE(Pump([&] { return Shown(form + "Submit Button"); }));
    // A refusal for an address another account holds: the form stays, with the notice.
    dev.Reply("auth.authHandler.register",
              JsonObject{{"code", 500}, {"msg", "ER_DUP_ENTRY: Duplicate entry"}});
    Type(form + "Email", "ann@example.com");
    Type(form + "Password", "secret1");
    Type(form + "Password Again", "secret1");
    Tap(form + "Submit Button");
    EXPECT_TRUE(Pump([&] {
        return TextAt("Interface/Notifications Canvas/Message Strips/Error Strip/Text") ==
               "Email already exists.";
    }));
    EXPECT_EQ(AccountManager::AccountEmail(), "");
    EXPECT_TRUE(Shown(form + "Submit Button"));

    // Accepted: the address is the account's, and the validation notice closes the overlay when
    // the player answers it (here with the back key, which closes a one-button message). The address
    // is still in its field; the passwords were emptied when the request took them.
    EXPECT_EQ(PlayerInput::Find(form + "Email")->GetComponent<InputField>()->text(), "ann@example.com");
    EXPECT_EQ(PlayerInput::Find(form + "Password")->GetComponent<InputField>()->text(), "");
    Type(form + "Password", "secret1");
    Type(form + "Password Again", "secret1");
    Tap(form + "Submit Button");
    ASSERT_TRUE(Pump([&] { return PopupShown(); }));
    EXPECT_EQ(AccountManager::AccountEmail(), "ann@example.com");
    EXPECT_TRUE(AccountManager::IsLoggedIn());
    Do("back");
    ASSERT_TRUE(Pump([] { return NativePopups::Instance().Open().empty(); }));
    EXPECT_TRUE(Pump([&] { return !Shown("Start Scene/Account Overlay"); }));
}

}  // namespace
}  // namespace bluegray::integration
