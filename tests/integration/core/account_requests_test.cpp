// The account requests against the local game server, on the program's own start path: each body
// as the server receives it, links answered with other codes than 200, and a log-out and a deletion
// that leave no secret of the account in the settings file.
#include "core/accounts/account_manager.hpp"
#include "core/accounts/facebook_sign_in.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "game/game_root.hpp"
#include "game/terminal_report.hpp"
#include "integration/support/devserver.hpp"
#include "integration/support/engine_pump.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "ui/core/interface_blocking.hpp"

#include <gtest/gtest.h>

#include <source_location>

namespace bluegray::integration {
namespace {

using namespace std::chrono_literals;

// Sends the account requests from a started game root to the local server and checks the echoed
// bodies, the link state and the settings file. The empty component here exists so that the tests
// have something to start routines on. Loaded comes first in each test: it waits for the game to
// load and then creates that host. After it, Run and RunTask start one request each and step the
// engine until it ends, while the link and log-out tests call the account code directly and wait
// for its effects. Prepared server replies stand for the refusals.
struct Host : Component {};

class AccountRequestsTest : public GameRootTest {
  protected:
    // The report is built on the started root and its text output is dropped; the tests use it
    // only to learn when loading has finished.
    AccountRequestsTest() {
        MakeRoot();
        root->Start();
        report = std::make_unique<TerminalReport>(*root, [](const std::string&) {});
    }
    // The report was built on the root, so it goes before the base fixture takes the root down.
    ~AccountRequestsTest() override { report.reset(); }
    // The default argument is evaluated at the call in the test, so the location passed on is that
    // of the waiting test line and not of this wrapper.
    template <typename Condition>
    Waited Pump(Condition done, std::chrono::milliseconds timeout = 20s,
                std::source_location where = std::source_location::current()) {
        return GameRootTest::Pump(std::move(done), timeout, where);
    }
    // Runs one request routine to its end and gives its reply.
    Response Run(const std::function<Routine(Response&)>& request) {
        auto response = std::make_shared<Response>();
        auto done = std::make_shared<bool>(false);
        // The lambda captures nothing and takes the routine and the flag as parameters: a
        // coroutine keeps its parameters in its frame, while captures would vanish with the
        // temporary lambda after the first suspension.
        host->StartRoutine([](Routine inner, std::shared_ptr<bool> finished) -> Routine {
            co_await std::move(inner);
            *finished = true;
        }(request(*response), done));
        EXPECT_TRUE(Pump([&] { return *done; }));
        return *response;
    }
    // A task needs no host; it is polled for completion while the engine steps.
    Response RunTask(const std::function<Task<Response>()>& request) {
        Task<Response> task = request();
        EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // Has to run before anything uses the host, which is null until then. The host is created only
    // after loading.
    void Loaded() {
        ASSERT_TRUE(Pump([&] { return report->Loaded(); }));
        host = SceneObject::Create("Host")->AddComponent<Host>();
    }

    std::unique_ptr<TerminalReport> report;
    Host* host = nullptr;
};

TEST_F(AccountRequestsTest, EachRequestSendsItsBodyOnItsRoute) {
    Loaded();
    RequestManager& requests = RequestManager::Instance();
    // One table row: the call to make, which fills the given response, and the JSON body the
    // server should have received.
    struct Case {
        const char* name;
        std::function<Routine(Response&)> send;
        const char* body;
    };
    // The two Facebook link rows differ only in the last argument, and the same token travels
    // under another key: facebookAccessToken for false, facebookAuthToken for true.
    const std::vector<Case> cases = {
        {"register", [&](Response& r) { return requests.CreateNewAccount("ann@example.com", "secret1", r); },
         R"({"email":"ann@example.com","password":"secret1"})"},
        {"reset", [&](Response& r) { return requests.ForgotAccountPassword("ann@example.com", r); },
         R"({"email":"ann@example.com"})"},
        {"apple", [&](Response& r) { return requests.LinkAppleID(r, "apple-7", "id-token"); },
         R"({"appleSignInUserId":"apple-7","appleSignInAccessToken":"id-token"})"},
        {"facebook", [&](Response& r) { return requests.LinkFacebookAccount(r, "fb-1", "fb-token", false); },
         R"({"facebookUserId":"fb-1","facebookAccessToken":"fb-token"})"},
        {"facebook with consent",
         [&](Response& r) { return requests.LinkFacebookAccount(r, "fb-1", "fb-token", true); },
         R"({"facebookUserId":"fb-1","facebookAuthToken":"fb-token"})"},
        {"facebook disconnect", [&](Response& r) { return requests.DisconnectFacebookAccount(r); }, "{}"},
        {"facebook choice", [&](Response& r) { return requests.ChooseFacebookLinkAccount(r, "mobile"); },
         R"({"account":"mobile"})"},
        {"google", [&](Response& r) { return requests.LinkGooglePlayAccount(r, "g-1", "code-1"); },
         R"({"googlePlayUserId":"g-1","googlePlayAccessToken":"code-1"})"},
        {"google disconnect", [&](Response& r) { return requests.DisconnectGooglePlayAccount(r); }, "{}"},
        {"google choice", [&](Response& r) { return requests.ChooseGooglePlayLinkAccount(r, "googlePlay"); },
         R"({"account":"googlePlay"})"},
        {"google switch", [&](Response& r) { return requests.SwitchGooglePlayAccount(r); }, "{}"},
    };
    for (const auto& c : cases) {
        const Response response = Run(c.send);
        EXPECT_EQ(response.Code(), 200) << c.name;
        // Checked first, as looking up the echo needs an object.
        ASSERT_TRUE(response.Message().is_object()) << c.name;
        // Both sides are compared as parsed JSON, so spacing and the order of the keys do not
        // matter.
        EXPECT_EQ(response.Message().at("echo"), boost::json::parse(c.body)) << c.name;
    }
    // These two return tasks instead of routines, so they cannot stand in the table above. Both
    // are expected to send an empty object.
    for (const auto& task : {std::function<Task<Response>()>([&] { return requests.LogOutAccount(); }),
                             std::function<Task<Response>()>([&] { return requests.DeleteAccount(); })}) {
        const Response response = RunTask(task);
        EXPECT_EQ(response.Code(), 200);
        EXPECT_EQ(response.Message().at("echo"), JsonObject());
    }
}

TEST_F(AccountRequestsTest, OnlyCode200LinksTheFacebookAccount) {
    Loaded();
    for (int code : {1001, 500}) {
        // A prepared reply serves one request: each round sets its own, and the link after the
        // loop sets none and is expected to succeed.
        dev.Reply("city.facebookHandler.connect", JsonObject{{"code", code}, {"msg", "refused"}});
        // Cleared before each attempt, so the check below shows what this attempt did and not an
        // earlier value.
        AccountManager::SetIsFbAuthenticated(false);
        int failures = 0, successes = 0;
        host->StartRoutine(FacebookSignIn::IFacebookLinkAccount(
            "fb-1", "fb-token", [&] { ++failures; }, [&](const JsonNode*, bool) { ++successes; }, false));
        // Waits for either callback, so a wrong success ends the wait too and then fails the count
        // of failures.
        ASSERT_TRUE(Pump([&] { return failures + successes > 0; })) << code;
        EXPECT_EQ(failures, 1) << code;
        EXPECT_FALSE(AccountManager::IsFbAuthenticated()) << code;
        EXPECT_FALSE(AccountManager::HasLinkedFacebook) << code;
    }
    int successes = 0;
    // The reload flag is folded into the count: one success without reload gives 1, one with
    // reload gives 10, so the check for 1 covers both.
    host->StartRoutine(FacebookSignIn::IFacebookLinkAccount(
        "fb-1", "fb-token", [] {}, [&](const JsonNode*, bool reload) { successes += reload ? 10 : 1; },
        false));
    ASSERT_TRUE(Pump([&] { return successes > 0; }));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(AccountManager::IsFbAuthenticated());
    EXPECT_TRUE(AccountManager::HasLinkedFacebook);
}

// The settings file as a second reader sees it: only what the last save wrote.
bool StoredKey(const std::filesystem::path& file, std::string_view key) {
    Settings reader(file);
    return reader.HasKey(key);
}

TEST_F(AccountRequestsTest, ALogOutAndADeletionLeaveNoSecretOfTheAccountInTheSettingsFile) {
    Loaded();
    // Fills the plain and the secure store, partly under the same names, and saves at once because
    // the checks read the file and not the live settings.
    const auto plant = [] {
        Settings::Instance().SetString("WebShopToken", "shop-token");
        Settings::Instance().SetString("WebShopTokenExpiration", "2030-01-01");
        Settings::Instance().SetString("playerSideSelectionDisplayed", "true");
        SecurePreferences::Instance().SetString("AppleUserIdKey", "apple-7");
        SecurePreferences::Instance().SetString("WebShopToken", "shop-token");
        SecurePreferences::Instance().SetString("WebShopTokenExpiration", "01/01/2030 00:00:00");
        Settings::Instance().Save();
    };
    const std::filesystem::path file = Settings::Instance().File();
    // Secure entries lie in the same file under a derived name, so they are looked up through
    // StoredKey; WebShopToken is therefore listed once plain and once derived.
    const std::vector<std::string> secrets = {"WebShopToken",
                                              "WebShopTokenExpiration",
                                              "playerSideSelectionDisplayed",
                                              SecurePreferences::StoredKey("AppleUserIdKey"),
                                              SecurePreferences::StoredKey("WebShopToken"),
                                              SecurePreferences::StoredKey("WebShopTokenExpiration")};

    // The log-out round ends with the entries gone, so each round plants them again.
    for (bool deletion : {false, true}) {
        plant();
        // Without this check the final one could pass on entries that were never written.
        for (const auto& key : secrets) ASSERT_TRUE(StoredKey(file, key)) << key;
        const std::string route = deletion ? "auth.authHandler.deleteAccount" : "auth.authHandler.logOut";
        // A refusal keeps everything.
        dev.Reply(route, JsonObject{{"code", 500}});
        if (deletion) {
            AccountManager::DeleteAccount();
        } else {
            AccountManager::LogOutOfAccountWithWindow(false);
        }
        // A refusal leaves nothing to wait for, so the engine simply runs for 50 steps of 0.02,
        // one second, in which a wrong removal would show.
        for (int i = 0; i < 50; ++i) engine->Step(0.02);
        for (const auto& key : secrets)
            EXPECT_TRUE(StoredKey(file, key)) << key << (deletion ? " (deletion)" : "");

        // The refusal is used up by now, so this second call gets the server's ordinary answer.
        if (deletion) {
            AccountManager::DeleteAccount();
        } else {
            AccountManager::LogOutOfAccountWithWindow(false);
        }
        // Only one key is awaited; the others are checked without a further step, so they must
        // have left the file no later than this one.
        ASSERT_TRUE(Pump([&] { return !StoredKey(file, "WebShopToken"); }))
            << (deletion ? "deletion" : "log-out");
        for (const auto& key : secrets)
            EXPECT_FALSE(StoredKey(file, key)) << key << (deletion ? " (deletion)" : "");
    }
}

}  // namespace
}  // namespace bluegray::integration
