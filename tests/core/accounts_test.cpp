// The account manager and the sign-in providers on their stand-ins: success, cancel and error
// paths, links answered 200, 1001, 500 and 0, the per-account settings of a log-out and a deletion.
#include "accounts_fixture.hpp"

#include "model/ports/trail_port.hpp"
#include "model/ports/tutorial_port.hpp"

namespace bluegray::testing {
namespace {

// ---------------------------------------------------------------- the account manager

TEST_F(AccountsTest, LinkFlagsRaiseTheAccountEventOnlyWhenTheyChange) {
    // The count of two comes from one real change each: the Facebook flag going from false to
    // true, and the e-mail going from empty to a value. The repeated setters add nothing, and the
    // plain field has no setter that could raise the event.
    int updates = 0;
    Subscription watch = GameManager::OnAccountUpdate.Subscribe([&] { ++updates; });
    AccountManager::SetIsFbAuthenticated(true);
    AccountManager::SetIsFbAuthenticated(true);
    AccountManager::SetAccountEmail("ann@example.com");
    AccountManager::SetAccountEmail("ann@example.com");
    AccountManager::HasLinkedFacebook = true;  // a plain field
    EXPECT_EQ(updates, 2);

    // Each row sets all four values because they are static and carry over from the row before.
    // The first row, for example, must also undo the Facebook flag and the e-mail set above. The
    // rows show that any single link, or the e-mail alone, is enough to count as logged in.
    struct Case {
        bool fb, gp, apple;
        const char* email;
        bool loggedIn;
    };
    for (const Case& c :
         {Case{false, false, false, "", false}, Case{false, false, false, "ann@example.com", true},
          Case{true, false, false, "", true}, Case{false, true, false, "", true},
          Case{false, false, true, "", true}}) {
        AccountManager::SetIsFbAuthenticated(c.fb);
        AccountManager::SetIsGpAuthenticated(c.gp);
        AccountManager::SetIsAppleAuthenticated(c.apple);
        AccountManager::SetAccountEmail(c.email);
        EXPECT_EQ(AccountManager::IsLoggedIn(), c.loggedIn) << c.fb << c.gp << c.apple << c.email;
    }

    // ResetData keeps only what the login params bring: Google info sets the Google flag and the
    // e-mail is dropped. The last table row left the Apple flag on, so the final IsLoggedIn check
    // with empty params would fail if that flag survived both resets.
    LoginParams google;
    google.SetGoogleInfo("g", "code");
    AccountManager::SetAccountEmail("ann@example.com");
    AccountManager::ResetData(google);
    EXPECT_TRUE(AccountManager::IsGpAuthenticated());
    EXPECT_FALSE(AccountManager::IsFbAuthenticated());
    EXPECT_TRUE(AccountManager::AccountEmail().empty());
    AccountManager::ResetData(LoginParams{});
    EXPECT_FALSE(AccountManager::IsLoggedIn());
}

TEST_F(AccountsTest, ThePlayerDataSetsTheFlagsAndAnAppleIdIsNeverUnsetByIt) {
    // The third argument is the Apple flag and the fourth the Google one. The second call passes
    // false for Apple after the first passed true, and the flag stays set, while the two Facebook
    // values follow the data both ways.
    AccountManager::LoadFromPlayerData(true, true, true, false, "ann@example.com");
    EXPECT_TRUE(AccountManager::IsFbAuthenticated());
    EXPECT_TRUE(AccountManager::HasLinkedFacebook);
    EXPECT_TRUE(AccountManager::IsAppleAuthenticated());
    EXPECT_EQ(AccountManager::AccountEmail(), "ann@example.com");
    AccountManager::LoadFromPlayerData(false, false, false, true, "");
    EXPECT_FALSE(AccountManager::IsFbAuthenticated());
    EXPECT_FALSE(AccountManager::HasLinkedFacebook);
    EXPECT_TRUE(AccountManager::IsAppleAuthenticated());
    EXPECT_TRUE(AccountManager::IsGpAuthenticated());
}

TEST_F(AccountsTest, SigningInAndANewAccountClearThePerAccountSettingsAndLogInAgain) {
    Settings::Instance().SetString("WebShopToken", "t");
    SecurePreferences::Instance().SetString("AppleUserIdKey", "apple-7");
    // No frame is stepped before the checks, so the clearing and the re-login both have to happen
    // inside this call. The recorded kind holds the e-mail but not the password.
    AccountManager::SignInAccount("ann@example.com", "secret1");
    EXPECT_EQ(relogin.logins, std::vector<std::string>{"email ann@example.com"});
    EXPECT_FALSE(Settings::Instance().HasKey("WebShopToken"));
    EXPECT_FALSE(SecurePreferences::Instance().HasKey("AppleUserIdKey"));

    // The subscription starts after the e-mail sign-in, so the count of one belongs to
    // StartNewAccount alone.
    int loggedIn = 0;
    Subscription watch = AccountManager::AccountLoggedIn.Subscribe([&] { ++loggedIn; });
    AccountManager::StartNewAccount();
    EXPECT_EQ(relogin.logins.back(), "new account");
    EXPECT_EQ(loggedIn, 1);
}

TEST_F(AccountsTest, ALogOutWithTheWindowClearsTheAccountsSecretsAndOpensTheSignInView) {
    Settings::Instance().SetString("WebShopToken", "t");
    Settings::Instance().SetString("WebShopTokenExpiration", "e");
    Settings::Instance().SetString("DeniedGooglePlayLoadGame", "true");
    SecurePreferences::Instance().SetString("AppleUserIdKey", "apple-7");
    // The log-out waits for the server: the call sends a request with an empty body, and the
    // settings are checked only after the 200 reply has been given. A refused reply must leave
    // them alone, which the next test covers.
    AccountManager::LogOutOfAccountWithWindow(false);
    ASSERT_EQ(RequestsOn("auth.authHandler.logOut").size(), 1u);
    EXPECT_EQ(RequestsOn("auth.authHandler.logOut")[0].body, JsonObject());
    Answer("auth.authHandler.logOut", R"({"code":200})");
    // These frames come on top of the two that Answer steps, giving the overlay time to open
    // before its objects are looked at.
    Steps(3);
    for (const char* key : {"WebShopToken", "WebShopTokenExpiration", "DeniedGooglePlayLoadGame"}) {
        EXPECT_FALSE(Settings::Instance().HasKey(key)) << key;
    }
    EXPECT_FALSE(SecurePreferences::Instance().HasKey("AppleUserIdKey"));
    EXPECT_TRUE(Object("Account Overlay")->ActiveSelf());
    EXPECT_TRUE(Object("Account Overlay/Sign In")->ActiveSelf());
    EXPECT_TRUE(relogin.logins.empty());  // the player goes on in the sign-in overlay
}

TEST_F(AccountsTest, ARefusedOrLostLogOutOrDeletionChangesNothing) {
    // Three replies times two requests make six rounds. "lost" is not a reply body but a marker
    // that sends the round through LoseConnection instead of Answer.
    for (const char* reply : {R"({"code":500})", R"({"code":1001})", "lost"}) {
        for (bool deletion : {false, true}) {
            // Both keys are written anew in every round, so that a round which wrongly cleared
            // them cannot make the following ones fail as well.
            Settings::Instance().SetString("WebShopToken", "t");
            SecurePreferences::Instance().SetString("AppleUserIdKey", "apple-7");
            if (deletion)
                AccountManager::DeleteAccount();
            else
                AccountManager::LogOutOfAccountWithWindow(false);
            const std::string route = deletion ? "auth.authHandler.deleteAccount" : "auth.authHandler.logOut";
            if (std::string(reply) == "lost") {
                // Besides dropping the client under the waiting request, this makes a new
                // connection and points the fixture at it. Without that, the next round would have
                // no live connection to send its request on.
                LoseConnection();
            } else {
                Answer(route, reply);
            }
            Steps(2);
            EXPECT_TRUE(Settings::Instance().HasKey("WebShopToken")) << reply << deletion;
            EXPECT_TRUE(SecurePreferences::Instance().HasKey("AppleUserIdKey")) << reply << deletion;
            EXPECT_FALSE(Object("Account Overlay")->ActiveSelf()) << reply << deletion;
        }
    }
    // Checked once after all rounds: the native message that confirms a deletion must not have
    // been opened by any refused or lost one.
    EXPECT_TRUE(NativePopups::Instance().Open().empty());
}

TEST_F(AccountsTest, ADeletionClearsTheTokensTooAndConfirmsWithANativeMessage) {
    Settings::Instance().SetString("WebShopToken", "t");
    Settings::Instance().SetString("WebShopTokenExpiration", "e");
    SecurePreferences::Instance().SetString("AppleUserIdKey", "apple-7");
    AccountManager::DeleteAccount();
    Answer("auth.authHandler.deleteAccount", R"({"code":200})");
    Steps(2);
    EXPECT_FALSE(Settings::Instance().HasKey("WebShopToken"));
    EXPECT_FALSE(Settings::Instance().HasKey("WebShopTokenExpiration"));
    EXPECT_FALSE(SecurePreferences::Instance().HasKey("AppleUserIdKey"));
    // Only the number of open messages is checked, not the text. Exactly one means the
    // confirmation is neither missing nor doubled.
    ASSERT_EQ(NativePopups::Instance().Open().size(), 1u);
}

// ---------------------------------------------------------------- Facebook

TEST_F(AccountsTest, FacebookIsUnavailableHereAndItsSignInEndsWithTheFailureToast) {
    // The capture must exist before the login call, because the failure toast is looked for among
    // the warnings logged during that call.
    LogCapture log;
    FacebookSignIn::LogInWithFacebook(LoginParams{});
    EXPECT_TRUE(relogin.logins.empty());
    // The login is still asked for after the initialisation attempt, so the failure comes out of
    // the login step and not from an early return.
    EXPECT_EQ(facebook.calls, (std::vector<std::string>{"init", "login public_profile,email"}));
    const auto warnings = log.Messages(spdlog::level::warn);
    // Either text is accepted: the term of the failure message or any warning that mentions a
    // toast.
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
        return w.find("FailedConnectedFacebook") != std::string::npos || w.find("toast") != std::string::npos;
    }));
}

TEST_F(AccountsTest, FacebookSignInSucceedsWithAGrantedTokenAndStopsOnACancel) {
    facebook.available = true;
    FacebookLoginResult cancelled;
    cancelled.Cancelled = true;
    facebook.logins.push_back(cancelled);
    LoginParams params;
    params.SetForFacebookLogIn();
    FacebookSignIn::LogInWithFacebook(params);
    EXPECT_TRUE(relogin.logins.empty());

    FacebookLoginResult granted;
    // The expiry lies an hour ahead of the clock, so the token is still valid both for this login
    // and for the check further down that finds the player logged in already.
    granted.AccessToken = FacebookAccessToken{"fb-token", Clock::UtcNow() + std::chrono::hours(1), "fb-1"};
    facebook.logins.push_back(granted);
    FacebookSignIn::LogInWithFacebook(params);
    EXPECT_EQ(relogin.logins, std::vector<std::string>{"facebook"});

    // Logged in already: no login dialog at all.
    const auto asked = facebook.calls.size();
    // The answer starts as false and no frame is stepped, so the callback must run with true
    // before CallFBLogin returns.
    bool answer = false;
    FacebookSignIn::CallFBLogin([&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer);
    EXPECT_EQ(facebook.calls.size(), asked);
}

TEST_F(AccountsTest, AStaleFacebookPermissionIsRevokedOnceAndAskedAgain) {
    facebook.available = true;
    facebook.initialized = true;
    // The service returns a token yet does not report the player as logged in, which is the state
    // treated as a stale permission. The code then deletes the permissions and opens the login
    // once more.
    facebook.loginSetsLoggedIn = false;
    FacebookLoginResult stale;
    stale.AccessToken = FacebookAccessToken{"stale-token", Clock::UtcNow() + std::chrono::hours(1), "fb-1"};
    facebook.logins.push_back(stale);
    // The second login brings neither a token nor a cancel, so the whole attempt ends with false.
    // The answer starts as true, which shows that the callback really ran.
    facebook.logins.push_back(FacebookLoginResult{});
    bool answer = true;
    LogCapture log;
    FacebookSignIn::CallFBLogin([&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
    // There is no "init" in the list because the service was marked as initialised above. The
    // exact list also rules out a second revocation or a third login.
    EXPECT_EQ(facebook.calls,
              (std::vector<std::string>{"login public_profile,email", "graph DELETE me/permissions?",
                                        "login public_profile,email"}));
    // The access token must not reach the log, so every captured line is searched for it, not only
    // the warnings.
    for (const auto& line : log.Messages()) EXPECT_EQ(line.find("stale-token"), std::string::npos) << line;
}

TEST_F(AccountsTest, TheFacebookNameIsAskedForAtMostThreeTimesAfterErrors) {
    facebook.available = true;
    // Four errors are queued although one call may use only three: the first request and two
    // repeats. The fourth is left for the second call, which brings the total to four and shows
    // that it does not start repeating again.
    for (int i = 0; i < 4; ++i) facebook.graphAnswers.push_back(FacebookGraphResult{"network down", ""});
    FacebookSignIn::GetFBUserName();
    EXPECT_EQ(std::count(facebook.calls.begin(), facebook.calls.end(), "graph GET me?fields=name"), 3);
    FacebookSignIn::GetFBUserName();  // the name is still unknown: asked anew, not repeated
    EXPECT_EQ(std::count(facebook.calls.begin(), facebook.calls.end(), "graph GET me?fields=name"), 4);

    facebook.graphAnswers = {FacebookGraphResult{"", R"({"name":"Ann"})"}};
    // The retry counter is static and has been used up by the errors above, so it is set back
    // before the successful answer is tried.
    FacebookSignIn::currentRetries = 0;
    FacebookSignIn::GetFBUserName();
    EXPECT_EQ(Game::Instance().m_FBUserName, std::optional<std::string>("Ann"));
}

// Every link reply but 500 used to count as linked: 1001 and a lost connection set the flags.
TEST_F(AccountsTest, OnlyCode200LinksTheFacebookAccount) {
    struct Case {
        const char* reply;
        bool linked;
    };
    for (const Case& c :
         {Case{R"({"code":1001,"msg":"token invalid"})", false}, Case{R"({"code":500})", false},
          Case{"lost", false}, Case{R"({"code":200,"msg":{}})", true}}) {
        // Both flags are static, so they are cleared for each reply. Otherwise a flag set by one
        // case could pass for the result of another.
        AccountManager::SetIsFbAuthenticated(false);
        AccountManager::HasLinkedFacebook = false;
        int failures = 0, successes = 0;
        // The failure callback comes before the success callback. For each reply exactly one of
        // them must run, and exactly once, including when the connection is lost and no reply
        // comes at all.
        FacebookSignIn::FacebookLinkAccount(
            "fb-1", "fb-token", [&] { ++failures; }, [&](const JsonNode*, bool) { ++successes; }, false);
        // One frame lets the link request go out before it is answered or its connection is
        // dropped.
        Steps(1);
        if (std::string(c.reply) == "lost") {
            LoseConnection();
        } else {
            Answer("city.facebookHandler.connect", c.reply);
        }
        EXPECT_EQ(successes, c.linked ? 1 : 0) << c.reply;
        EXPECT_EQ(failures, c.linked ? 0 : 1) << c.reply;
        EXPECT_EQ(AccountManager::IsFbAuthenticated(), c.linked) << c.reply;
        EXPECT_EQ(AccountManager::HasLinkedFacebook, c.linked) << c.reply;
    }
}

TEST_F(AccountsTest, ADisconnectOf200ClearsTheLinkAndLogsOutOfFacebook) {
    facebook.available = true;
    facebook.initialized = true;
    facebook.loggedIn = true;
    facebook.token = FacebookAccessToken{"fb-token", Clock::UtcNow() + std::chrono::hours(1), "fb-1"};
    AccountManager::SetIsFbAuthenticated(true);
    // The counter spans both disconnects. A total of one therefore also proves that the refused
    // disconnect raised no event.
    int connectEvents = 0;
    Subscription watch = GameManager::OnUpdateFacebookConnect.Subscribe([&] { ++connectEvents; });
    FacebookSignIn::DisconnectFacebookAccount();
    // A refusal must keep the link. The second disconnect sends a new request, and since Answer
    // takes the last one on the route, the 200 below reaches that request and not this one.
    Answer("city.facebookHandler.disconnect", R"({"code":1001})");
    EXPECT_TRUE(AccountManager::IsFbAuthenticated());
    FacebookSignIn::DisconnectFacebookAccount();
    Answer("city.facebookHandler.disconnect", R"({"code":200})");
    EXPECT_FALSE(AccountManager::IsFbAuthenticated());
    EXPECT_EQ(connectEvents, 1);
    EXPECT_FALSE(facebook.IsLoggedIn());
    EXPECT_EQ(facebook.calls.back(), "logout");
}

// ---------------------------------------------------------------- Google Play Games

TEST_F(AccountsTest, GooglePlayIsUnavailableHereAndASilentSignInChangesNothing) {
    googlePlay->ActivateGooglePlayPlatform();
    EXPECT_EQ(playGames.calls, (std::vector<std::string>{"activate", "silent"}));
    EXPECT_FALSE(googlePlay->IsAuthenticated);
    // The frames give a link request the time to appear, so that its absence means something.
    Steps(3);
    EXPECT_TRUE(RequestsOn("city.googlePlayHandler.connect").empty());
}

TEST_F(AccountsTest, ASilentSignInOfTheDevicesOwnGoogleAccountSendsNoLink) {
    playGames.available = true;
    playGames.userId = "g-1";
    playGames.serverCode = "code-1";
    playGames.silentAnswers = {SignInStatus::Success};
    // The stored id is the same as the one the service reports, so the silent sign-in finds
    // nothing new to link. A manual sign-in with a matching id does send the link, as the next
    // test shows.
    GooglePlayGamesManager::SetGooglePlayUserId("g-1");
    googlePlay->ActivateGooglePlayPlatform();
    Steps(3);
    EXPECT_TRUE(RequestsOn("city.googlePlayHandler.connect").empty());

    // An internal error turns into one sign-in through the service's screen with a fresh code.
    playGames.silentAnswers = {SignInStatus::InternalError};
    playGames.manualAnswers = {SignInStatus::Canceled};
    googlePlay->AuthenticateGooglePlay(PlayGamesConnectionType::Normal, false, false);
    EXPECT_EQ(playGames.calls.back(), "manual");
    // The flag for a fresh code stays set even though the player cancelled the sign-in screen.
    EXPECT_TRUE(googlePlay->_forceRefreshToken);
}

TEST_F(AccountsTest, AManualSignInLinksAndOffersTheOtherGameAccount) {
    playGames.available = true;
    playGames.userId = "g-2";
    playGames.serverCode = "code-2";
    playGames.manualAnswers = {SignInStatus::Success, SignInStatus::Success};
    // The text has two placeholders but the reply below names only the player. The missing front
    // number must vanish together with the comma before it, which gives "Load Bob on this
    // device?".
    Localization::Instance().SetTerm("ConnectToGoogleOtherAccountDescription", "English",
                                     "Load {PLAYER_NAME}, {FRONT_NUMBER} on this device?");
    GooglePlayGamesManager::SetGooglePlayUserId("g-2");
    Settings::Instance().SetString("DeniedGooglePlayLoadGame", "true");
    googlePlay->AuthenticateGooglePlay(PlayGamesConnectionType::Normal, false, true);
    EXPECT_FALSE(Settings::Instance().HasKey("googleProgressSaved"));  // a manual sign-in forgets both
    EXPECT_FALSE(Settings::Instance().HasKey("DeniedGooglePlayLoadGame"));
    Steps(2);
    const auto links = RequestsOn("city.googlePlayHandler.connect");
    ASSERT_EQ(links.size(), 1u);
    // The link carries the service's user id and its server code, the latter sent as the access
    // token.
    EXPECT_EQ(links[0].body,
              boost::json::parse(R"({"googlePlayUserId":"g-2","googlePlayAccessToken":"code-2"})"));
    Answer("city.googlePlayHandler.connect", R"({"code":200,"msg":{"googlePlay":{"name":"Bob","k":7}}})");
    ASSERT_EQ(NativePopups::Instance().Open().size(), 1u);
    EXPECT_EQ(NativePopups::Instance().Open()[0].message, "Load Bob on this device?");

    // "No" is remembered; "yes" switches, and the device logs in as that account.
    NativePopups::Instance().Answer(1);
    // Button 1 is the "no" and button 0, answered further down, is the "yes". The refusal is kept
    // in the settings, so it has to be deleted before the question can be put again.
    EXPECT_EQ(Settings::Instance().GetString("DeniedGooglePlayLoadGame"), "true");
    googlePlay->CheckForExistingAccount(nullptr);
    Settings::Instance().DeleteKey("DeniedGooglePlayLoadGame");
    const JsonNode other = boost::json::parse(R"({"googlePlay":{"name":"Bob"}})");
    googlePlay->CheckForExistingAccount(&other);
    NativePopups::Instance().Answer(0);
    Steps(1);
    Answer("city.googlePlayHandler.switchAccount", R"({"code":200})");
    EXPECT_EQ(GooglePlayGamesManager::GooglePlayUserId(), "g-2");
    EXPECT_EQ(Settings::Instance().GetInt("onboardingCompleted"), 1);
    EXPECT_TRUE(session->HasPendingLoginParams() == false);  // a device login: no forced code
}

TEST_F(AccountsTest, ALinkOrSwitchAnsweredOtherThan200ShowsTheFailureAndChangesNothing) {
    playGames.available = true;
    playGames.userId = "g-3";
    playGames.manualAnswers = {SignInStatus::Success};
    googlePlay->AuthenticateGooglePlay(PlayGamesConnectionType::Normal, false, true);
    Steps(2);
    // The reply names another account just as a successful one would, but the code decides, so the
    // question must not be opened.
    Answer("city.googlePlayHandler.connect", R"({"code":1001,"msg":{"googlePlay":{"name":"Bob"}}})");
    ASSERT_EQ(NativePopups::Instance().Open().size(), 1u);
    // The question has at least two buttons, for yes and no, so a single button tells the failure
    // message apart from it.
    EXPECT_TRUE(NativePopups::Instance().Open()[0].buttons.size() == 1);  // the failure, not the question
    NativePopups::Instance().Clear();

    int failures = 0;
    // The switch routine is run directly, without the question before it, and takes its failure
    // callback first. The Google flag checked below must have stayed off through both the refused
    // link and the refused switch.
    googlePlay->StartRoutine(GooglePlayGames::ISwitchGooglePlayAccount([&] { ++failures; }, [](bool) {}));
    Answer("city.googlePlayHandler.switchAccount", R"({"code":1001})");
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(AccountManager::IsGpAuthenticated());
}

TEST_F(AccountsTest, ALoginSignInEndsTheGameAndLogsInWithTheGoogleIdAndCode) {
    playGames.available = true;
    playGames.userId = "g-4";
    playGames.serverCode = "code-4";
    playGames.manualAnswers = {SignInStatus::Success};
    // With the Login kind no link request is sent. The id is stored and the login params wait on
    // the session for the next login, whereas the account switch above leaves no params pending.
    googlePlay->AuthenticateGooglePlay(PlayGamesConnectionType::Login, true, true);
    EXPECT_EQ(playGames.calls.back(), "code refreshed");
    Steps(2);
    EXPECT_TRUE(RequestsOn("city.googlePlayHandler.connect").empty());
    EXPECT_EQ(GooglePlayGamesManager::GooglePlayUserId(), "g-4");
    EXPECT_TRUE(session->HasPendingLoginParams());
    EXPECT_TRUE(AccountManager::IsGpAuthenticated());
}

// The tutorial and the trail mode as the account switch meets them.
struct SwitchNeighbours : TutorialPort, TrailPort {
    std::vector<std::string> calls;
    bool trailLoaded = true;
    void SkipActiveTutorial() override { calls.push_back("skip tutorial"); }
    bool IsTrailLoaded() const override { return trailLoaded; }
    void ExitTrail(bool toMainGame) override {
        calls.push_back(toMainGame ? "exit trail to main" : "exit trail");
    }
};

TEST_F(AccountsTest, SwitchingToAnotherAccountSkipsTheTutorialAndLeavesTheTrail) {
    // The object lives only as long as the test body, so both ports are withdrawn at the end
    // before it goes out of scope.
    SwitchNeighbours neighbours;
    Ports::Provide<TutorialPort>(neighbours);
    Ports::Provide<TrailPort>(neighbours);
    // The id is set directly, which lets ResetGame be tested without a sign-in or a server reply.
    googlePlay->_userId = "g-5";
    googlePlay->ResetGame();
    // The order counts: the tutorial is skipped first, and only then is the trail left, with the
    // main game as the destination.
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"skip tutorial", "exit trail to main"}));
    EXPECT_EQ(Settings::Instance().GetInt("onboardingCompleted"), 1);

    neighbours.calls.clear();
    neighbours.trailLoaded = false;  // no trail scene: nothing to leave
    googlePlay->ResetGame();
    EXPECT_EQ(neighbours.calls, std::vector<std::string>{"skip tutorial"});
    Ports::Withdraw<TrailPort>(neighbours);
    Ports::Withdraw<TutorialPort>(neighbours);
}

TEST_F(AccountsTest, APcClassDeviceRunsAtSixtyFramesASecond) {
    EXPECT_EQ(engine.TargetFrameRate(), Engine::DefaultTargetFrameRate);  // a phone: the default
    // The sign-in components of the fixture share this object, so neither googlePlay nor
    // authManager may be used in the rest of the test.
    DestroyImmediate(&googlePlay->Object());
    // This must be set before the component is added, because IsPC is expected to be true straight
    // after AddComponent, with no frame stepped in between.
    playGames.pc = true;
    SceneObject* pc = SceneObject::Create("Accounts on a PC");
    made.emplace_back(pc);
    auto* manager = pc->AddComponent<GooglePlayGamesManager>();
    EXPECT_TRUE(manager->IsPC);
    Steps(1);
    EXPECT_EQ(engine.TargetFrameRate(), 60);
}

TEST_F(AccountsTest, AchievementsAreReportedOnceAndOnlyWhenSignedIn) {
    // An unlock while signed out is not noted as done either. If it were, the same achievement
    // could not be reported after the sign-in below.
    GooglePlayGames::UnlockAchievement("IncreaseYourPower");
    EXPECT_TRUE(GooglePlayGames::UnlockedAchievements().empty());
    playGames.authenticated = true;
    GooglePlayGames::UnlockAchievement("IncreaseYourPower");
    GooglePlayGames::UnlockAchievement("IncreaseYourPower");
    EXPECT_EQ(std::count(playGames.calls.begin(), playGames.calls.end(), "progress IncreaseYourPower"), 1);
    GooglePlayGames::PostToLeaderboard("TotalTroopsKilled", 42);
    EXPECT_EQ(playGames.calls.back(), "score TotalTroopsKilled 42");
}

// ---------------------------------------------------------------- Apple

TEST_F(AccountsTest, ThePlayerStatisticsCarryTheServicesIdAndWhatItKnowsCountsAsWholeNumbers) {
    playGames.available = true;
    playGames.userId = "g-9";
    playGames.statsStatus = 1;  // the service fails: the id alone, and no report
    // With a failing status the result still holds the id, but none of the figures.
    GooglePlayGames::GetGooglePlayerStats();
    EXPECT_EQ(boost::json::serialize(GooglePlayGames::Stats()), R"({"googlePlayId":"g-9"})");

    playGames.statsStatus = 0;
    playGames.stats.values = {
        {"numberOfSessions", 7.0}, {"averageSessionLength", 12.5}, {"churnProbability", 0.25}};
    GooglePlayGames::GetGooglePlayerStats();
    // The serialised text is compared as a whole, so the order of the keys counts too. The 7.0 has
    // to be stored as an integer to print as 7, while 12.5 stays a double and prints as 1.25E1.
    EXPECT_EQ(
        boost::json::serialize(GooglePlayGames::Stats()),
        R"({"googlePlayId":"g-9","averageSessionLength":1.25E1,"churnProbability":2.5E-1,"numberOfSessions":7})");
}

class AppleTest : public AccountsTest {
  protected:
    void SetUp() override {
        // Support has to be switched on before the base set-up, which creates the AuthManager and
        // steps its first frames.
        apple.supported = true;
        AccountsTest::SetUp();
    }
    static AppleSignInCredential Credential(const std::string& user) {
        // The token is given as raw bytes, and the tests expect it to arrive in the re-login as
        // the text "tok".
        return AppleSignInCredential{user, user + "@privaterelay.example", {'t', 'o', 'k'}, true};
    }
};

TEST_F(AccountsTest, AppleSignInIsNotOfferedHere) {
    // This test uses the plain fixture, where Apple support has not been switched on. Starting the
    // flow without a manager must then end without a single call to the service.
    EXPECT_FALSE(authManager->HasAppleAuthManager());
    authManager->StartAppleLoginFlow();
    EXPECT_TRUE(apple.calls.empty());
    UIAccountOverlay* overlay = OpenOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(Object("Account Overlay/Sign In/Apple Button")->ActiveSelf());
    EXPECT_FALSE(Object("Account Overlay/Sign In/Facebook Button")->ActiveSelf());
    EXPECT_FALSE(Object("Account Overlay/Sign In/Google Play Button")->ActiveSelf());
}

TEST_F(AppleTest, AStoredAuthorisedIdLogsInByItselfARevokedOneAsksAgainATransferredOneStops) {
    SecurePreferences::Instance().SetString("AppleUserIdKey", "apple-1");
    apple.stateAnswers = {{CredentialState::Authorized, ""}};
    authManager->StartAppleLoginFlow();
    Steps(1);
    // A stored id that is still authorised logs in without a dialog and so without a token. The
    // recorded text therefore ends in a space followed by nothing.
    EXPECT_EQ(relogin.logins, std::vector<std::string>{"apple apple-1 "});

    // A revoked id leads to the full login, and the id it returns replaces the stored one, so
    // "apple-2" takes the place of "apple-1".
    apple.stateAnswers = {{CredentialState::Revoked, ""}};
    apple.loginAnswers = {{Credential("apple-2"), ""}};
    authManager->StartAppleLoginFlow();
    Steps(2);
    EXPECT_EQ(relogin.logins.back(), "apple apple-2 tok");
    EXPECT_EQ(SecurePreferences::Instance().GetString("AppleUserIdKey"), "apple-2");

    apple.stateAnswers = {{CredentialState::Transferred, ""}};
    authManager->StartAppleLoginFlow();
    Steps(2);
    // The count stays at the two logins from above: a transferred id leads neither to a login with
    // the stored id nor to a new dialog.
    EXPECT_EQ(relogin.logins.size(), 2u);
}

TEST_F(AppleTest, WithoutAStoredIdTheQuickLoginIsTriedThenTheFullOne) {
    apple.quickAnswers = {{std::nullopt, "no credential"}};
    apple.loginAnswers = {{Credential("apple-3"), ""}};
    authManager->StartAppleLoginFlow();
    Steps(3);
    // With no stored id there is nothing to check the state of, so the first call is the quick
    // login. Its error is not final but leads on to the full login.
    EXPECT_EQ(apple.calls, (std::vector<std::string>{"quick", "login"}));
    EXPECT_EQ(relogin.logins, std::vector<std::string>{"apple apple-3 tok"});
}

TEST_F(AppleTest, OnlyCode200LinksTheAppleId) {
    // The refused reply has to come first, because the Apple flag is not cleared between the
    // rounds and would still be set after a 200.
    for (const char* reply : {R"({"code":1001})", R"({"code":200,"msg":{}})"}) {
        int failures = 0, successes = 0;
        AppleSignIn::AppleIDLinkAccount(
            "apple-1", "tok", [&] { ++failures; }, [&](const JsonNode*) { ++successes; });
        Steps(1);
        Answer("city.appleSignInHandler.connect", reply);
        // The expected outcome is read from the reply text itself: only the second reply contains
        // "200".
        const bool ok = std::string(reply).find("200") != std::string::npos;
        EXPECT_EQ(successes, ok ? 1 : 0) << reply;
        EXPECT_EQ(failures, ok ? 0 : 1) << reply;
        EXPECT_EQ(AccountManager::IsAppleAuthenticated(), ok) << reply;
    }
}

}  // namespace
}  // namespace bluegray::testing
