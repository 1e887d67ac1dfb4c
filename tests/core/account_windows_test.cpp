// The account window, the deletion's confirmations, the Facebook and Google Play Games connect
// windows and the connectivity options, on the main interface as the main scene builds it, driven
// through the test input driver as a player would.
#include "accounts_fixture.hpp"

#include "core/accounts/account_screens.hpp"
#include "core/accounts/accounts_module.hpp"
#include "core/accounts/ui_connectivity_options.hpp"
#include "core/accounts/ui_modal_account.hpp"
#include "core/accounts/ui_modal_apple_sign_in.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "core/game/domain_module.hpp"
#include "core/ports/accounts_port.hpp"
#include "core/ports/subscriptions_port.hpp"
#include "foundation/text/rich_text.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::testing {
namespace {

constexpr const char* kWindow = "Interface/Canvas/Safe Area/Screens/Account Window";
constexpr const char* kScreens = "Interface/Canvas/Safe Area/Screens";

// Flattens each parameter of a metric into one entry, so tests can compare plain strings:
// "account" with action=connectFacebook becomes "account action=connectFacebook". A metric without
// parameters leaves no entry, and one with two leaves two.
struct RecordedMetrics : GameControllerPort {
    std::vector<std::string> actions;
    void LogMetric(const std::string& name, const MetricParameters& parameters) override {
        for (const auto& [key, value] : parameters) actions.push_back(name + " " + key + "=" + value);
    }
};

// Answers from two lists that a test fills before it opens the account window. Both are returned
// as copies, so a later change to a list shows only in the next call.
struct Subscriptions : SubscriptionsPort {
    std::vector<PlayerSubscription> held;
    std::vector<std::string> packs;
    std::vector<PlayerSubscription> PlayerSubscriptions() const override { return held; }
    std::vector<std::string> GameStorePackIds() const override { return packs; }
};

// The ports are members of the fixture and are registered by reference, so they have to be
// withdrawn in TearDown before the fixture itself goes.
class AccountWindowsTest : public AccountsTest {
  protected:
    // The order matters: static window state left by an earlier test is cleared first, then the
    // terms, the ports and the screen builders are put in place, and only then is the interface
    // built and the player logged in.
    void SetUp() override {
        UIWindow::ResetState();
        UIModal::ResetState();
        AccountsTest::SetUp();
        Localization& terms = Localization::Instance();
        // Expected labels in the tests are compared with these texts word for word. Placeholders
        // are filled in by the windows: "Win {AMOUNT} gold" is expected on screen as "Win 1,000
        // gold".
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"Logout", "Log out"},
                 {"AreYouSureLogOut", "Log out of this account?"},
                 {"GameProgress", "Your progress"},
                 {"AreYouSureSignInOtherAccount", "Sign in to another account?"},
                 {"AccountNotSecuredEmail", "No e-mail yet"},
                 {"FacebookDisconnectButton", "Disconnect"},
                 {"Connect", "Connect"},
                 {"ConnectToGooglePlay", "Connect to Google Play"},
                 {"DeleteAccountPopupTitle", "Delete?"},
                 {"DeleteAccountPopupText", "This cannot be undone"},
                 {"DeleteAccountFinalPopupTitle", "Type your name"},
                 {"DeleteAccountFinalPopupText", "to delete"},
                 {"DeleteAccountSubscriptionActivePopupTitle", "Subscription"},
                 {"DeleteAccountSubscriptionActivePopupText", "Cancel your subscription first"},
                 {"FacebookGoldRewardDynamic", "Win {AMOUNT} gold"},
                 {"SelectAccountFacebookConfirm", "Play the Facebook one"},
                 {"SelectAccountMobileConfirm", "Play this one"},
                 {"SuccesfulConnectedFacebook", "Connected"},
                 {"FailedConnectedFacebook", "Facebook failed"},
                 {"FailedConnectedGooglePlay", "Google failed"},
                 {"ConnectToGoogleOtherAccountDescription", "Play as {PLAYER_NAME} of {FRONT_NUMBER}?"},
                 {"ConfirmationGetItemTitle", "Copied"},
                 {"acceptPPandToS", "I accept the {ToS} and the {PP}"}}) {
            terms.SetTerm(key, "English", text);
        }
        Ports::Provide<GameControllerPort>(metrics);
        Ports::Provide<SubscriptionsPort>(subscriptions);
        AccountScreens::RegisterBuilders();
        ui = MainInterface::Build();
        made.emplace_back(&ui->Object());
        // Several tests depend on these values: the name is what the deletion asks the player to
        // type, 4321 is expected as "4,321", and id 1001 decides whether an Apple ID's account is
        // the player's own.
        Game::Instance().SetUserFromLogin(boost::json::parse(R"({"id":"1001","name":"Ann","power":4321})"));
        // A static that outlives a single test, so it is emptied here and again in TearDown.
        UIModalGooglePlayConnect::GooglePlayUserID.clear();
        // In the main scene the start scene's splash is gone.
        Object("Splash Screen")->SetActive(false);
        Steps(2);
    }
    // Undoes SetUp from the top down: the interface is destroyed while the ports it may use are
    // still registered, then the ports and the shared registries go, and the base fixture's own
    // clean-up comes last.
    void TearDown() override {
        // The pointer is still null if SetUp ended before the interface was built; the rest of the
        // clean-up has to run even then.
        if (SceneObject* root = ui != nullptr ? &ui->Object() : nullptr) DestroyImmediate(root);
        Ports::Withdraw<GameControllerPort>(metrics);
        Ports::Withdraw<SubscriptionsPort>(subscriptions);
        ScreenBuilders::Instance().Clear();
        InterfaceBlocking::Instance().Reset();
        TweenRunner::Instance().Clear();
        UIWindow::ResetState();
        UIModal::ResetState();
        UIModalGooglePlayConnect::GooglePlayUserID.clear();
        AccountsTest::TearDown();
    }

    UIModalAccount* OpenWindow() {
        UIModalAccount* window = UIModalAccount::Open();
        Steps(3);
        return window;
    }
    // Looks at the whole chain of parents, so a widget inside a hidden group counts as hidden. A
    // path that finds nothing also gives false, so a check that something is not shown depends on
    // the path being spelled right.
    bool Shown(const std::string& path) {
        SceneObject* object = PlayerInput::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // A missing object or text component gives a marker with the path in it, so a failed
    // comparison says which widget was not found instead of showing an empty string.
    std::string Label(const std::string& path) {
        SceneObject* object = PlayerInput::Find(path);
        Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->text : "<no text at " + path + ">";
    }
    // Presses a widget as a player could: the tap fails if something else lies over its centre.
    // The ASSERT leaves only this helper, not the calling test, so after a failure the steps are
    // skipped and the test goes on with its next line.
    void Tap(const std::string& path) {
        SceneObject& target = PlayerInput::Get(path);
        SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(target));
        std::string cover;
        // Walks from the topmost object up to the root and puts each parent in front, which gives
        // the full path of whatever covers the target for the failure message.
        for (SceneObject* at = top; at != nullptr; at = at->Parent()) cover = at->Name() + "/" + cover;
        ASSERT_TRUE(PlayerInput::Tap(target)) << path << " is covered by " << cover;
        Steps(4);
    }
    // Null when the screen manager has no screen open. The account window does not count as one:
    // tests find null here while that window is still up and can be tapped.
    BaseScreen* Current() { return ui->screenManager->Current.Get(); }
    std::string CurrentName() { return Current() != nullptr ? Current()->Object().Name() : "<none>"; }
    // The path of the current screen's object.
    std::string Top() { return std::string(kScreens) + "/" + CurrentName(); }
    // Every text the toasts show.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        // Held in a std::function because the lambda calls itself for the children. It does not
        // ask whether an object is active, so text on a switched-off toast is collected too.
        std::function<void(const SceneObject&)> collect = [&](const SceneObject& object) {
            if (const Text* text = object.GetComponent<Text>(); text != nullptr && !text->text.empty())
                texts.push_back(text->text);
            for (const SceneObject* child : object.Children()) collect(*child);
        };
        // Without a holder in the scene the result is simply an empty list.
        if (SceneObject* holder = PlayerInput::Find("Interface/Notifications Canvas/Notifications/Holder"))
            collect(*holder);
        return texts;
    }
    // Compares whole texts, not parts: "Connected" does not match a toast that says more than that
    // word.
    bool ToastSays(const std::string& text) {
        const auto texts = Toasts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    RecordedMetrics metrics;
    Subscriptions subscriptions;
    // Not owned through this pointer; TearDown destroys the scene object behind it.
    MainInterface* ui = nullptr;
};

// ---------------------------------------------------------------- the account window

TEST_F(AccountWindowsTest, TheRowsFollowTheAccountsSecurity) {
    struct Case {
        const char* email;
        bool facebook;
        bool loggedIn;
        const char* logOutHeader;  // the question the log-out button asks
    };
    // Either an e-mail or a Facebook link makes the account count as secured. The cases are an
    // e-mail alone, neither, and Facebook alone; only the one with neither asks about "Your
    // progress" instead of "Log out".
    for (const Case& c : {Case{"ann@example.com", false, true, "Log out"},
                          Case{"", false, false, "Your progress"}, Case{"", true, true, "Log out"}}) {
        AccountManager::SetAccountEmail(c.email);
        AccountManager::SetIsFbAuthenticated(c.facebook);
        OpenWindow();
        const std::string at = std::string(kWindow) + "/Body/";
        EXPECT_EQ(Shown(at + "Email/Logged In"), c.loggedIn) << c.email << c.facebook;
        EXPECT_EQ(Shown(at + "Email/Logged Out"), !c.loggedIn) << c.email << c.facebook;
        // Follows the e-mail alone, unlike the two rows above. With Facebook linked and no e-mail,
        // the player is shown as logged in and the offer to secure the account is still there.
        EXPECT_EQ(Shown(at + "Email/Secure Account"), std::string(c.email).empty()) << c.email << c.facebook;
        // The four dots go together: one secured sign-in clears them on the other rows as well.
        for (const char* dot : {"Email/Dot", "Facebook/Dot", "Google/Dot", "Apple/Dot"}) {
            EXPECT_EQ(Shown(at + dot), !c.loggedIn) << dot << " " << c.email << c.facebook;
        }
        if (c.loggedIn) {
            EXPECT_EQ(Label(at + "Email/Logged In/Name"), "Ann");
            EXPECT_EQ(Label(at + "Email/Logged In/Email"),
                      std::string(c.email).empty() ? "No e-mail yet" : c.email);
        }
        EXPECT_EQ(Label(at + "Player/Username"), "Ann");
        // No Sign in with Apple on this platform: nothing to connect there.
        EXPECT_FALSE(Shown(at + "Apple/Button"));

        // The button only asks. Cancelling has to send no request and leave the account window
        // open underneath, which the tap on its Close button then proves.
        Tap(at + "Email/Log Out");
        // rfind with position 0 is a starts-with check, since the popup's object name may go on
        // after this prefix.
        EXPECT_EQ(CurrentName().rfind("General Popup", 0), 0u) << CurrentName();
        EXPECT_EQ(Label(Top() + "/Body/Header"), c.logOutHeader);
        Tap(Top() + "/Body/Buttons/Cancel");
        EXPECT_EQ(Current(), nullptr);
        EXPECT_TRUE(RequestsOn("auth.authHandler.logOut").empty());
        Tap(std::string(kWindow) + "/Body/Close");
        EXPECT_FALSE(Shown(kWindow));
    }
    // The list is compared whole, so it also shows that cancelling logs nothing: three rounds give
    // three entries, with the name chosen by whether the account was secured.
    EXPECT_EQ(metrics.actions,
              (std::vector<std::string>{"account action=logOutSecured", "account action=logOutNotSecured",
                                        "account action=logOutSecured"}));
}

TEST_F(AccountWindowsTest, ConfirmingTheLogOutLogsOutThroughTheAccountManager) {
    AccountManager::SetAccountEmail("ann@example.com");
    OpenWindow();
    Tap(std::string(kWindow) + "/Body/Email/Log Out");
    Tap(Top() + "/Body/Buttons/Ok");
    ASSERT_EQ(RequestsOn("auth.authHandler.logOut").size(), 1u);
    EXPECT_EQ(metrics.actions.back(), "account action=confirmLogOutSecured");
    // The sign-in overlay is checked only after this reply, because the log-out is complete once
    // the server has agreed to it.
    Answer("auth.authHandler.logOut", R"({"code":200})");
    Steps(3);
    EXPECT_TRUE(Object("Account Overlay/Sign In")->ActiveSelf());
}

TEST_F(AccountWindowsTest,
       TheFacebookRowShowsTheRewardUntilItIsReceivedAndItsButtonDisconnectsALinkedAccount) {
    // Whether Facebook was ever linked is kept apart from whether it is linked now. The reward
    // depends on the first, so a test has to set both to describe a linked account.
    AccountManager::HasLinkedFacebook = false;
    OpenWindow();
    const std::string row = std::string(kWindow) + "/Body/Facebook/";
    EXPECT_EQ(Label(row + "Connect/Text"), "Connect");
    EXPECT_TRUE(Shown(row + "Reward"));
    EXPECT_TRUE(Shown(row + "Gold Icon"));
    EXPECT_FALSE(Shown(row + "Connected"));
    Tap(row + "Connect");
    EXPECT_EQ(CurrentName(), "Modal - Facebook Connect");
    EXPECT_EQ(metrics.actions.back(), "account action=connectFacebook");
    Tap(Top() + "/Body/Close");

    // The link arrives while the window is open: the row follows the controller's event.
    AccountManager::SetIsFbAuthenticated(true);
    AccountManager::HasLinkedFacebook = true;
    // Both flags are set before the event fires, because the open row reads them again when it
    // arrives.
    GameManager::FireOnUpdateFacebookConnect();
    EXPECT_EQ(Label(row + "Connect/Text"), "Disconnect");
    EXPECT_FALSE(Shown(row + "Reward"));
    EXPECT_FALSE(Shown(row + "Gold Icon"));
    EXPECT_TRUE(Shown(row + "Connected"));
    Tap(row + "Connect");
    EXPECT_EQ(RequestsOn("city.facebookHandler.disconnect").size(), 1u);
    EXPECT_EQ(metrics.actions.back(), "account action=disconnectFacebook");
    // One action at a time: a refresh does not add a second.
    GameManager::FireOnUpdateFacebookConnect();
    Tap(row + "Connect");
    // The first tap sent one request and this one adds exactly one. If the refresh had added a
    // second action to the button, the count here would be three.
    EXPECT_EQ(RequestsOn("city.facebookHandler.disconnect").size(), 2u);
}

TEST_F(AccountWindowsTest, AGoogleLinkWithoutASignedInPlayerStartsASilentSignInAndShowsConnectMeanwhile) {
    playGames.available = true;
    // The account is linked on the game's side while nobody is signed in to Play Games on the
    // device. The row then shows its account buttons because of the link, but has no display name
    // to show yet.
    AccountManager::SetIsGpAuthenticated(true);
    OpenWindow();
    const std::string row = std::string(kWindow) + "/Body/Google/";
    EXPECT_EQ(Label(row + "Text"), "Connect to Google Play");
    EXPECT_NE(std::find(playGames.calls.begin(), playGames.calls.end(), "silent"), playGames.calls.end());
    EXPECT_TRUE(Shown(row + "Account Buttons"));
    EXPECT_FALSE(Shown(row + "Connect"));

    playGames.authenticated = true;
    playGames.displayName = "Ann <b>G</b>";
    Tap(std::string(kWindow) + "/Body/Close");
    OpenWindow();
    // A display name can contain markup. It has to be escaped, so that "<b>" appears as typed
    // instead of turning the text bold.
    EXPECT_EQ(Label(row + "Text"), Utils::EscapeRichText("Ann <b>G</b>"));
    Tap(row + "Account Buttons/Achievements");
    EXPECT_EQ(playGames.calls.back(), "achievements");
}

TEST_F(AccountWindowsTest, TheCopyButtonsCopyThePlayersNameAndSayItWithAToast) {
    Game::Instance().SetUserFromLogin(boost::json::parse(R"({"id":"1001","name":"<Ann>"})"));
    OpenWindow();
    Tap(std::string(kWindow) + "/Body/Player/Copy");
    // The clipboard gets the raw name with its angle brackets, not the escaped form that labels
    // use.
    EXPECT_EQ(Clipboard::Instance().Text(), "<Ann>");
    EXPECT_TRUE(ToastSays("Copied"));
    // Leaves time for any effect on the copied name to run out; the name has to end fully opaque.
    Steps(20);
    EXPECT_FLOAT_EQ(
        PlayerInput::Get(std::string(kWindow) + "/Body/Player/Username").GetComponent<Text>()->alpha(), 1.0f);
}

// ---------------------------------------------------------------- deleting the account

TEST_F(AccountWindowsTest, DeletingAsksTwiceAndThenForThePlayersName) {
    OpenWindow();
    Tap(std::string(kWindow) + "/Body/Delete Account/Button");
    ASSERT_EQ(CurrentName(), "Modal - Confirm Delete Account");
    Tap(Top() + "/Body/Continue");
    ASSERT_EQ(CurrentName().rfind("General Popup Toggle", 0), 0u) << CurrentName();
    // Kept in a variable because Top() follows the current screen and would name another one as
    // soon as the popup gives way.
    const std::string popup = Top();
    EXPECT_EQ(Label(popup + "/Body/Header"), "Delete?");
    // OK needs the box ticked.
    PlayerInput::Tap(popup + "/Body/Buttons/Ok");
    // The press above calls the driver directly and ignores its result, since it may have no
    // effect while the box is empty. The popup still being current is what proves that OK was
    // refused.
    Steps(4);
    EXPECT_EQ(Top(), popup);
    Tap(popup + "/Body/Toggle");
    Tap(popup + "/Body/Buttons/Ok");
    Steps(6);
    ASSERT_EQ(CurrentName(), "Modal - Input Confirmation");
    EXPECT_EQ(Label(Top() + "/Body/Title"), "Type your name");
    EXPECT_EQ(ui->screenManager->Breadcrumbs().size(), 1u);  // the confirmation window is gone

    // The typed text has to match the logged-in player's name, which SetUp made "Ann".
    PlayerInput::Type(Top() + "/Body/Input", "Ann");
    Tap(Top() + "/Body/Ok");
    ASSERT_EQ(RequestsOn("auth.authHandler.deleteAccount").size(), 1u);
    Answer("auth.authHandler.deleteAccount", R"({"code":200})");
    Steps(3);
    EXPECT_TRUE(Object("Account Overlay/Sign In")->ActiveSelf());
    EXPECT_EQ(NativePopups::Instance().Open().size(), 1u);
}

TEST_F(AccountWindowsTest, AHeldAutoRenewingSubscriptionSendsThePlayerToTheStoreInsteadOfDeleting) {
    // Both flags set, a title, and a pack id that the store's list also contains: together these
    // make the window treat the player as having a subscription to cancel first.
    subscriptions.held = {{true, true, "Royal Pass", "pack-7"}};
    subscriptions.packs = {"pack-7"};
    OpenWindow();
    Tap(std::string(kWindow) + "/Body/Delete Account/Button");
    Tap(Top() + "/Body/Continue");
    const std::string popup = Top();
    Tap(popup + "/Body/Toggle");
    Tap(popup + "/Body/Buttons/Ok");
    Steps(6);
    ASSERT_EQ(CurrentName().rfind("General Popup", 0), 0u) << CurrentName();
    // The name check above would also pass for the toggle popup, whose name starts the same way,
    // so the content is what shows that this is the subscription notice.
    EXPECT_EQ(Label(Top() + "/Body/Content"), "Cancel your subscription first");
    Tap(Top() + "/Body/Buttons/Ok");
    Steps(6);
    ASSERT_EQ(UrlOpener::Instance().Opened().size(), 1u);
    // Only the start of the address is compared, so anything the window adds after the constant is
    // left open.
    EXPECT_EQ(UrlOpener::Instance().Opened()[0].rfind(UIModalAccount::kPlayStoreSubscriptions, 0), 0u);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(RequestsOn("auth.authHandler.deleteAccount").empty());
}

TEST_F(AccountWindowsTest, TheSubscriptionFlagNeedsAnActiveAutoRenewingSubscriptionOfAListedPackWithATitle) {
    using S = SubscriptionsPort::PlayerSubscription;
    struct Case {
        std::vector<S> held;
        std::vector<std::string> packs;
        bool flag;
    };
    // The second to fifth cases each spoil one condition: a flag, the other flag, a pack missing
    // from the list, an empty title. In the last case the first entry has both flags but no title,
    // and the second has a title but neither flag. The expected result is still true, so the title
    // need not come from the entry that renews.
    for (const Case& c :
         {Case{{}, {"p"}, false}, Case{{{true, false, "T", "p"}}, {"p"}, false},
          Case{{{false, true, "T", "p"}}, {"p"}, false}, Case{{{true, true, "T", "p"}}, {"q"}, false},
          Case{{{true, true, "", "p"}}, {"p"}, false}, Case{{{true, true, "T", "p"}}, {"p"}, true},
          Case{{{true, true, "", "p"}, {false, false, "T", "q"}}, {"p", "q"}, true}}) {
        subscriptions.held = c.held;
        subscriptions.packs = c.packs;
        UIModalAccount* window = OpenWindow();
        EXPECT_EQ(window->_hasAutoRenewingSubscription, c.flag) << c.held.size() << " " << c.packs.size();
        // Hides the window so that the next round opens it again and works the flag out from the
        // new lists.
        window->Object().SetActive(false);
    }
}

// ---------------------------------------------------------------- the Facebook window

class FacebookConnectTest : public AccountWindowsTest {
  protected:
    UIModalFacebookConnect* OpenFacebook() {
        AccountScreens::Show<UIModalFacebookConnect>();
        Steps(4);
        return UIModalFacebookConnect::Registered();
    }
    // Takes the window from its intro to the server's answer. The window has to be open on the
    // intro, and the granted login has to be queued before the tap that uses it. It expects
    // exactly one connect request, so a test can call it only once unless the recorded requests
    // are cleared.
    void LinkWith(const std::string& reply) {
        facebook.available = true;
        facebook.initialized = true;
        FacebookLoginResult granted;
        // The expiry is counted from the game's clock and lies an hour ahead, so the token is
        // still valid when the window uses it.
        granted.AccessToken =
            FacebookAccessToken{"fb-token", Clock::UtcNow() + std::chrono::hours(1), "fb-1"};
        facebook.logins.push_back(granted);
        Tap(std::string(kScreens) + "/Modal - Facebook Connect/Body/Intro/Connect");
        ASSERT_EQ(RequestsOn("city.facebookHandler.connect").size(), 1u);
        Answer("city.facebookHandler.connect", reply);
        Steps(4);
    }
};

TEST_F(FacebookConnectTest, TheIntroOffersTheGoldOnlyBeforeTheFirstLink) {
    for (bool rewarded : {false, true}) {
        AccountManager::HasLinkedFacebook = rewarded;
        OpenFacebook();
        const std::string intro = std::string(kScreens) + "/Modal - Facebook Connect/Body/Intro/";
        EXPECT_EQ(Shown(intro + "Gold Reward"), !rewarded);
        if (!rewarded) {
            EXPECT_EQ(Label(intro + "Gold Reward/Text"), "Win 1,000 gold");
        }
        // Label returns the raw text with its tags, so this finds the links that replace the {ToS}
        // and {PP} placeholders.
        EXPECT_NE(Label(intro + "Terms").find("<link="), std::string::npos);
        Tap(std::string(kScreens) + "/Modal - Facebook Connect/Body/Close");
    }
}

TEST_F(FacebookConnectTest, ALinkWithoutAnotherAccountLinksAtOnceAndSaysSo) {
    OpenFacebook();
    int refreshes = 0;
    // Subscribed after the window has opened, so the two refreshes counted below come from the
    // linking itself and not from the opening.
    Subscription watch = GameManager::OnUpdateFacebookConnect.Subscribe([&] { ++refreshes; });
    LinkWith(R"({"code":200,"msg":{}})");
    EXPECT_TRUE(AccountManager::IsFbAuthenticated());
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(ToastSays("Connected"));
    EXPECT_EQ(Current(), nullptr);
    // Hidden after the link: the flag stays.
    EXPECT_TRUE(AccountManager::IsFbAuthenticated());
    EXPECT_TRUE(relogin.logins.empty());
}

TEST_F(FacebookConnectTest, AnotherGameAccountIsChosenConfirmedAndLoggedInAgain) {
    OpenFacebook();
    // A "facebook" object in the reply means that the Facebook account already belongs to another
    // game account, which brings up the choice; an empty "msg" links at once.
    LinkWith(R"({"code":200,"msg":{"facebook":{"name":"<Bob>","power":1234567,"k":"17"}}})");
    const std::string body = std::string(kScreens) + "/Modal - Facebook Connect/Body/";
    ASSERT_TRUE(Shown(body + "Select Account"));
    EXPECT_EQ(Label(body + "Select Account/Facebook/Name"), Utils::EscapeRichText("<Bob>"));
    EXPECT_EQ(Label(body + "Select Account/Facebook/Power"), "1,234,567");
    EXPECT_EQ(Label(body + "Select Account/Facebook/Kingdom"), "17");
    EXPECT_EQ(Label(body + "Select Account/Mobile/Name"), "Ann");
    EXPECT_EQ(Label(body + "Select Account/Mobile/Power"), "4,321");

    Tap(body + "Select Account/Facebook/Select");
    ASSERT_TRUE(Shown(body + "Confirm Account"));
    EXPECT_EQ(UIModalFacebookConnect::Registered()->_status, FacebookConnectionStatus::Confirm);
    EXPECT_EQ(Label(body + "Confirm Account/Description"), "Play the Facebook one");
    EXPECT_TRUE(Shown(body + "Confirm Account/Facebook Image"));
    EXPECT_FALSE(Shown(body + "Confirm Account/Mobile Image"));
    Tap(body + "Confirm Account/Continue");
    const auto choices = RequestsOn("city.facebookHandler.selectAccount");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_NE(boost::json::serialize(choices[0].body).find("facebook"), std::string::npos);
    // The new login waits for this reply. Choosing and confirming only send the request, and the
    // game logs in again once the server has accepted the choice.
    Answer("city.facebookHandler.selectAccount", R"({"code":200})");
    Steps(4);
    EXPECT_EQ(relogin.logins, std::vector<std::string>{"device"});
    EXPECT_TRUE(AccountManager::IsFbAuthenticated());
    EXPECT_EQ(Current(), nullptr);
}

// Each choice's confirmation has its own description and two lines of what follows from it, in
// the built-in texts too (the fixture sets only the two descriptions).
TEST_F(FacebookConnectTest, EachChoicesConfirmationSaysWhatFollowsFromIt) {
    const std::string body = std::string(kScreens) + "/Modal - Facebook Connect/Body/";
    OpenFacebook();
    LinkWith(R"({"code":200,"msg":{"facebook":{"name":"Bob","power":1,"k":"3"}}})");
    std::vector<std::string> lines;
    for (const char* side : {"Mobile", "Facebook"}) {
        SCOPED_TRACE(side);
        // Back to the choice, as the link's answer left it.
        UIModalFacebookConnect::Registered()->Set(FacebookConnectionStatus::SelectAccount);
        Tap(body + "Select Account/" + side + "/Select");
        ASSERT_TRUE(Shown(body + "Confirm Account"));
        for (const char* line : {"Info 1", "Info 2"}) {
            const std::string text = Label(body + "Confirm Account/" + line);
            EXPECT_FALSE(text.empty()) << line;
            lines.push_back(text);
        }
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0], lines[2]);
    EXPECT_NE(lines[1], lines[3]);
}

TEST_F(FacebookConnectTest, HidingTheWindowInTheChoiceTakesTheLinkBackAndLogsOutOfFacebook) {
    OpenFacebook();
    // Values of the wrong type must not break the choice: a power that is no number shows as "0",
    // and a null kingdom as an empty text.
    LinkWith(R"({"code":200,"msg":{"facebook":{"name":"Bob","power":"x","k":null}}})");
    const std::string body = std::string(kScreens) + "/Modal - Facebook Connect/Body/";
    EXPECT_EQ(Label(body + "Select Account/Facebook/Power"), "0");
    EXPECT_EQ(Label(body + "Select Account/Facebook/Kingdom"), "");
    facebook.loggedIn = true;
    // Empties the record after the link, so that a "logout" found below can only come from closing
    // the window.
    facebook.calls.clear();
    Tap(body + "Close");
    EXPECT_FALSE(AccountManager::IsFbAuthenticated());
    EXPECT_NE(std::find(facebook.calls.begin(), facebook.calls.end(), "logout"), facebook.calls.end());
    EXPECT_EQ(UIModalFacebookConnect::Registered()->_status, FacebookConnectionStatus::Cancel);
}

TEST_F(FacebookConnectTest, ARefusedLinkFailsWithAToastAndLeavesTheAccountUnlinked) {
    OpenFacebook();
    LinkWith(R"({"code":500})");
    EXPECT_FALSE(AccountManager::IsFbAuthenticated());
    EXPECT_TRUE(ToastSays("Facebook failed"));
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(FacebookConnectTest, AChoiceLeftWaitingOnAHiddenWindowIsShownAgainAfterTheGameStart) {
    UIModalFacebookConnect* window = OpenFacebook();
    Tap(std::string(kScreens) + "/Modal - Facebook Connect/Body/Close");
    EXPECT_FALSE(window->CanOpenModal());
    // Set by hand to stand for a choice that was still open when the window was hidden.
    // CanOpenModal is false after a plain close, true with this status, and false again once the
    // window is showing.
    window->_status = FacebookConnectionStatus::SelectAccount;
    EXPECT_TRUE(window->CanOpenModal());
    // The game start asks the accounts module after the loading.
    PushRegistry pushes;
    // The context is given this lifecycle and the push registry, so both are declared before it
    // and are destroyed after it.
    ControllerLifecycle lifecycle;
    std::unique_ptr<DomainModule> module = MakeAccountsModule();
    DomainContext context("accounts", pushes, lifecycle);
    // The module registers the windows' builders itself: this fixture's own go first.
    for (const std::string& name : AccountScreens::Names()) ScreenBuilders::Instance().Unregister(name);
    module->Install(context);
    Ports::Get<AccountsPort>().ShowConnectModals();
    Steps(4);
    EXPECT_EQ(CurrentName(), "Modal - Facebook Connect");
    EXPECT_TRUE(Shown(std::string(kScreens) + "/Modal - Facebook Connect/Body/Select Account"));
    EXPECT_FALSE(window->CanOpenModal());
    context.Uninstall();
    // Puts the builders back as SetUp left them, since the fixture's own were dropped for the
    // module.
    AccountScreens::RegisterBuilders();
}

// ---------------------------------------------------------------- the Google Play Games window

class GoogleConnectTest : public AccountWindowsTest {
  protected:
    UIModalGooglePlayConnect* OpenGoogle() {
        AccountScreens::Show<UIModalGooglePlayConnect>();
        Steps(4);
        return UIModalGooglePlayConnect::Registered();
    }
    std::string View(const std::string& name) {
        return std::string(kScreens) + "/Modal - Google Connect/Body/" + name;
    }
};

TEST_F(GoogleConnectTest, TheConnectButtonSignsInThroughTheServicesScreen) {
    playGames.available = true;
    OpenGoogle();
    EXPECT_TRUE(Shown(View("Intro")));
    Tap(View("Intro/Connect"));
    // "manual" is the sign-in that the player starts with the button; the account window's
    // automatic attempt is recorded as "silent".
    EXPECT_EQ(playGames.calls.back(), "manual");
}

TEST_F(GoogleConnectTest, SwitchingToAnotherGoogleAccountsGameWarnsAnUnsecuredAccountFirst) {
    for (bool secured : {false, true}) {
        AccountManager::SetAccountEmail(secured ? "ann@example.com" : "");
        UIModalGooglePlayConnect* window = OpenGoogle();
        // Normally known from the Google sign-in, which this test leaves out. The id is kept aside
        // until the switch succeeds and is then saved under "googleProgressSaved".
        window->_googlePlayTempUserId = "g-9";
        JsonNode reply = boost::json::parse(R"({"googlePlay":{"name":"Bob","k":"12"}})");
        window->LinkGooglePlayAccount(&reply, false);
        ASSERT_TRUE(Shown(View("Switch Account"))) << secured;
        EXPECT_EQ(Label(View("Switch Account/Description")), "Play as Bob of 12?");
        Tap(View("Switch Account/Yes"));
        if (!secured) {
            EXPECT_TRUE(Shown(View("Lose Account")));
            // The first Yes sends nothing for an unsecured account, because switching could lose
            // its progress; the request goes out only after the second warning is confirmed.
            EXPECT_TRUE(RequestsOn("city.googlePlayHandler.switchAccount").empty());
            Tap(View("Lose Account/Yes"));
        }
        // The requests add up over both rounds: one after the unsecured round, two after the
        // secured one.
        ASSERT_EQ(RequestsOn("city.googlePlayHandler.switchAccount").size(), secured ? 2u : 1u) << secured;
        Answer("city.googlePlayHandler.switchAccount", R"({"code":200})");
        Steps(4);
        EXPECT_TRUE(AccountManager::IsGpAuthenticated()) << secured;
        EXPECT_EQ(Settings::Instance().GetString("googleProgressSaved"), "g-9");
        EXPECT_EQ(Current(), nullptr);
        // Clears the link so that the second round has to set it again for its check to pass.
        AccountManager::SetIsGpAuthenticated(false);
    }
}

TEST_F(GoogleConnectTest, SayingNoFailsWithAToastAndSignsOut) {
    playGames.available = true;
    playGames.authenticated = true;
    UIModalGooglePlayConnect::GooglePlayUserID = "g-1";
    UIModalGooglePlayConnect* window = OpenGoogle();
    // A null reply, with no other game behind the Google account, leads to the "New Game" question
    // instead of the switch.
    window->LinkGooglePlayAccount(nullptr, false);
    ASSERT_TRUE(Shown(View("New Game")));
    Tap(View("New Game/No"));
    EXPECT_TRUE(ToastSays("Google failed"));
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(window->_status, GooglePlayConnectionStatus::Cancel);
    EXPECT_EQ(Settings::Instance().GetInt("signOutGooglePlayConnect"), 1);
}

// ---------------------------------------------------------------- the Apple link window

class AppleWindowTest : public AccountWindowsTest {
  protected:
    void SetUp() override {
        // Set before the base SetUp builds the interface; without it the account window shows no
        // Apple button to tap.
        apple.supported = true;
        AccountWindowsTest::SetUp();
        Localization::Instance().SetTerm("ConnectToAppleOtherAccountDescription", "English",
                                         "{PLAYER_NAME} of kingdom {FRONT_NUMBER} has this Apple ID");
    }
    // The token is given as bytes; the request is expected to carry them as the text "tok".
    static AppleSignInCredential Credential(const std::string& user) {
        return AppleSignInCredential{user, user + "@privaterelay.example", {'t', 'o', 'k'}, true};
    }
    // The window opened from the account window's Apple row, and its Apple button pressed.
    void SignInWithApple(const std::string& user) {
        // Checks the way in as well: the window starts on its Link view, and the id is stored as
        // soon as Apple has answered, before the game server replies. A refusal therefore has
        // something to take back.
        OpenWindow();
        Tap(std::string(kScreens) + "/Account Window/Body/Apple/Button");
        ASSERT_EQ(CurrentName(), UIModalAppleSignIn::kScreenName);
        EXPECT_TRUE(Shown(Top() + "/Body/Link"));
        EXPECT_FALSE(Shown(Top() + "/Body/Existing Account"));
        apple.loginAnswers = {{Credential(user), ""}};
        Tap(Top() + "/Body/Link/Sign In With Apple");
        Steps(2);
        ASSERT_EQ(RequestsOn("city.appleSignInHandler.connect").size(), 1u);
        EXPECT_EQ(
            RequestsOn("city.appleSignInHandler.connect")[0].body,
            boost::json::parse(R"({"appleSignInUserId":")" + user + R"(","appleSignInAccessToken":"tok"})"));
        EXPECT_EQ(SecurePreferences::Instance().GetString("AppleUserIdKey"), user);
    }
};

TEST_F(AppleWindowTest, ALinkWithoutAnotherAccountOrWithThePlayersOwnLinksClosesTheScreensAndSaysSo) {
    // No other account, or the Apple ID's account is this player's own (id 1001).
    for (const char* reply :
         {R"({"code":200,"msg":{}})", R"({"code":200,"msg":{"appleSignIn":{"id":1001}}})"}) {
        // Cleared in each round, or the second would find the link made by the first.
        AccountManager::SetIsAppleAuthenticated(false);
        SignInWithApple("apple-7");
        Answer("city.appleSignInHandler.connect", reply);
        Steps(4);
        EXPECT_TRUE(AccountManager::IsAppleAuthenticated()) << reply;
        EXPECT_EQ(CurrentName(), "<none>") << reply;
        EXPECT_TRUE(ToastSays("Successfully linked account with Apple ID")) << reply;
        // SignInWithApple expects exactly one connect request, so the next round needs the
        // recorded requests to start again from none.
        Reconnect();
    }
}

TEST_F(AppleWindowTest, AnAppleIdOfAnotherGameAccountOffersToLoadThatAccount) {
    SignInWithApple("apple-8");
    // Id 2002 is not the player's 1001, so the account belongs to someone else and the window
    // offers to load it instead of linking.
    Answer("city.appleSignInHandler.connect",
           R"({"code":200,"msg":{"appleSignIn":{"id":2002,"name":"<b>Bob</b>","k":12}}})");
    Steps(2);
    const std::string window = std::string(kScreens) + "/" + UIModalAppleSignIn::kScreenName + "/Body/";
    EXPECT_FALSE(Shown(window + "Link"));
    ASSERT_TRUE(Shown(window + "Existing Account"));
    const std::string text = Label(window + "Existing Account/Description");
    // Only the name is escaped; the term's own text around it stays as written. The kingdom
    // arrives as the number 12 and is shown as text.
    EXPECT_EQ(text, Utils::EscapeRichText("<b>Bob</b>") + " of kingdom 12 has this Apple ID");
    EXPECT_EQ(Label(window + "Existing Account/Title"), "Connect to Apple");
    EXPECT_EQ(Label(window + "Existing Account/Load Account/Text"), "Load account");
    // The same answer once more (the player linked again before choosing): still one login.
    const JsonNode again = boost::json::parse(R"({"appleSignIn":{"id":2002,"name":"Bob","k":12}})");
    UIModalAppleSignIn::Registered()->OnSuccess(&again);
    Tap(window + "Existing Account/Load Account");
    // One login although the answer came twice, made with the id and token kept from the Apple
    // sign-in.
    EXPECT_EQ(relogin.logins, std::vector<std::string>{"apple apple-8 tok"});
}

TEST_F(AppleWindowTest, ARefusedLinkForgetsTheIdAndTheCancelClosesEverything) {
    SignInWithApple("apple-9");
    Answer("city.appleSignInHandler.connect", R"({"code":500})");
    Steps(2);
    EXPECT_FALSE(SecurePreferences::Instance().HasKey("AppleUserIdKey"));
    EXPECT_FALSE(AccountManager::IsAppleAuthenticated());
    EXPECT_TRUE(ToastSays("Failed to sign in with Apple ID"));

    // The back key is the window's cancel: every screen goes and the id is forgotten. (In the main
    // scene the gate has answered: the start scene no longer takes the key.)
    manager->StartNextScene();
    // The refusal has already removed the id, so it is put back to show that the cancel forgets it
    // too.
    SecurePreferences::Instance().SetString("AppleUserIdKey", "apple-9");
    // A refused Apple link leaves the window open for another try, whereas a refused Facebook link
    // closes its window.
    ASSERT_EQ(CurrentName(), UIModalAppleSignIn::kScreenName);
    KeyInput::SetKey(Key::Escape, true);
    Steps(1);
    // The key is held for a single step and then released, so the screens see one press.
    KeyInput::SetKey(Key::Escape, false);
    Steps(4);
    EXPECT_EQ(CurrentName(), "<none>");
    EXPECT_FALSE(SecurePreferences::Instance().HasKey("AppleUserIdKey"));
}

TEST_F(FacebookConnectTest, TheBackKeyClosesTheConnectWindowLikeItsCloseButton) {
    OpenFacebook();
    ASSERT_EQ(CurrentName(), UIModalFacebookConnect::kScreenName);
    manager->StartNextScene();  // in the main scene the start scene no longer takes the back key
    KeyInput::SetKey(Key::Escape, true);
    Steps(1);
    KeyInput::SetKey(Key::Escape, false);
    Steps(4);
    EXPECT_EQ(CurrentName(), "<none>");
    // Not only is the window gone: the status shows that the key took the same cancelling path as
    // the Close button.
    EXPECT_EQ(UIModalFacebookConnect::Registered()->_status, FacebookConnectionStatus::Cancel);
}

// ---------------------------------------------------------------- the connectivity options

TEST_F(AccountWindowsTest, TheConnectivityOptionsShowTheLinkedGroups) {
    UIConnectivityOptions* panel = UIConnectivityOptions::Build(*ui->uiWindows.windowHolder.Get());
    SceneObject& root = panel->Object();
    struct Case {
        bool fb, gp;
        std::optional<std::string> fbName;
        const char* label;
    };
    // A null label skips the name check for the case without Facebook. Linked but with no name
    // known, the text must stay "as laid out"; with a name it becomes the sentence around it.
    for (const Case& c :
         {Case{false, false, std::nullopt, nullptr}, Case{true, false, std::nullopt, "as laid out"},
          Case{true, true, std::string("Bob [url=x]"), "You are logged in as Bob [url=x]"}}) {
        AccountManager::SetIsFbAuthenticated(c.fb);
        AccountManager::SetIsGpAuthenticated(c.gp);
        Game::Instance().m_FBUserName = c.fbName;
        // Written before the panel is switched on, so the check can tell a text that was left
        // alone from one the panel set.
        panel->facebookOptions.loggedInUserName->text = "as laid out";
        root.SetActive(true);
        Steps(1);
        EXPECT_EQ(root.Find("Facebook/Logged In")->ActiveSelf(), c.fb);
        EXPECT_EQ(root.Find("Facebook/Logged Out")->ActiveSelf(), !c.fb);
        EXPECT_EQ(root.Find("Google Play/Logged In")->ActiveSelf(), c.gp);
        EXPECT_EQ(root.Find("Google Play/Logged Out")->ActiveSelf(), !c.gp);
        if (c.label != nullptr) {
            // The name shows as the player wrote it, brackets and all, and opens no link.
            EXPECT_EQ(panel->facebookOptions.loggedInUserName->ShownText(), c.label);
            EXPECT_FALSE(panel->facebookOptions.loggedInUserName->UrlScreenPoint(0).has_value());
        }
        // The groups are brought up to date when the panel is switched on, so it has to go off
        // between cases.
        root.SetActive(false);
    }
    root.SetActive(true);
    Steps(1);
    // The last case left both accounts linked, which is why the sign-out button is there. The
    // click goes straight to the widget, without the check for something covering it that Tap
    // makes.
    SendWidgetClick(*root.Find("Facebook/Logged In/Sign Out"));
    Steps(2);
    EXPECT_EQ(RequestsOn("city.facebookHandler.disconnect").size(), 1u);
    AccountManager::SetIsGpAuthenticated(false);
    // Off and on again makes the panel notice that Google is no longer linked and show its sign-in
    // button.
    root.SetActive(false);
    root.SetActive(true);
    SendWidgetClick(*root.Find("Google Play/Logged Out/Sign In"));
    Steps(4);
    EXPECT_EQ(CurrentName(), "Modal - Google Connect");
}

}  // namespace
}  // namespace bluegray::testing
