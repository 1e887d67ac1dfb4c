// The start scene with the sign-in overlay, the sign-in providers' stand-ins made available or not
// by the test, the providers' components, a fake game server answering the account requests, a
// counted re-login, and the notices the player would read. Frames are stepped by hand.
#pragma once

#include "start_fixture.hpp"

#include "core/accounts/account_manager.hpp"
#include "core/accounts/apple_sign_in.hpp"
#include "core/accounts/facebook_sign_in.hpp"
#include "core/accounts/google_play_games.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/relogin_port.hpp"
#include "core/start/ui_account_overlay.hpp"
#include "foundation/engine/log_capture.hpp"
#include "platform/standins/apple_sign_in_service.hpp"
#include "platform/standins/facebook_service.hpp"
#include "platform/standins/play_games_service.hpp"
#include "session_fakes.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::testing {

// The re-logins asked for, by the kind of login each would make.
struct RecordedReLogin : ReLoginPort {
    std::vector<std::string> logins;
    std::vector<std::optional<LoginParams>> params;
    void InitGame(std::optional<LoginParams> loginParams, bool) override {
        std::string kind = "device";
        if (loginParams) {
            if (loginParams->forceFbSignUp)
                kind = "facebook";
            else if (loginParams->forceGooglePlay)
                kind = "google " + loginParams->googleId + " " + loginParams->accesToken;
            else if (loginParams->forceAppleSignIn)
                kind = "apple " + loginParams->appleIdUserId + " " + loginParams->appleIdAccessToken;
            else if (loginParams->emailSignIn)
                kind = "email " + loginParams->emailSignIn->em;
            else if (loginParams->startNewAccount)
                kind = "new account";
        }
        logins.push_back(kind);
        params.push_back(std::move(loginParams));
    }
};

class AccountsTest : public StartSceneTest {
  protected:
    void SetUp() override {
        FacebookService::Use(&facebook);
        PlayGamesService::Use(&playGames);
        AppleSignInService::Use(&apple);
        Ports::Provide<ReLoginPort>(relogin);
        AccountManager::Reset();
        FacebookSignIn::Reset();
        GooglePlayGames::Reset();
        Game::Instance().m_FBUserName.reset();
        Flags("{}");
        Build();
        SceneObject* providers = SceneObject::Create("Accounts");
        made.emplace_back(providers);
        googlePlay = providers->AddComponent<GooglePlayGamesManager>();
        authManager = providers->AddComponent<AuthManager>();
        MakeNotices();
        Reconnect();
        RequestManager::Instance().SetClientSource([this] { return client; });
        session->SetClientFactory(server.Factory());
        session->UserId = "1001";
        Steps(3);
    }
    void TearDown() override {
        RequestManager::Instance().SetClientSource(nullptr);
        Ports::Withdraw<ReLoginPort>(relogin);
        FacebookService::Use(nullptr);
        PlayGamesService::Use(nullptr);
        AppleSignInService::Use(nullptr);
        AccountManager::Reset();
        FacebookSignIn::Reset();
        GooglePlayGames::Reset();
    }

    // The error and info strips of the notices, with a text each.
    void MakeNotices() {
        SceneObject* object = SceneObject::Create("Notices");
        made.emplace_back(object);
        object->SetActive(false);
        auto* notices = object->AddComponent<LocalNotificationsManager>();
        for (auto [name, field] : {std::pair{"Error", &LocalNotificationsManager::_errorDisplay},
                                   std::pair{"Info", &LocalNotificationsManager::_infoDisplay}}) {
            SceneObject* strip = SceneObject::Create(name, object);
            auto* display = strip->AddComponent<ErrorDisplay>();
            display->_errorText = SceneObject::Create("Text", strip)->AddComponent<Text>();
            notices->*field = display;
        }
        object->SetActive(true);
    }
    std::string Notice(const std::string& strip) {
        SceneObject* text = PlayerInput::Find("Notices/" + strip + "/Text");
        return text != nullptr ? text->GetComponent<Text>()->text : std::string();
    }
    void ClearNotices() {
        for (const char* strip : {"Error", "Info"})
            PlayerInput::Find(std::string("Notices/") + strip + "/Text")->GetComponent<Text>()->text.clear();
    }

    // A new connection for the requests (after the test ended the last one).
    void Reconnect() {
        client = server.Factory()("server", 1, [](bool) {});
        client->Connect([](const JsonNode&) {});
        connection = &server.Last();
        server.Handshake(*connection);
    }
    // Ends the requests' connection under the waiting request, then makes a new one.
    void LoseConnection() {
        client->Dispose();
        Steps(3);
        Reconnect();
    }
    // The requests the game server got on `route`, oldest first.
    std::vector<FakeServer::Request> RequestsOn(const std::string& route) {
        return FakeServer::RequestsOn(*connection, route);
    }
    // Answers the last request on `route` and lets the routine take it.
    void Answer(const std::string& route, const std::string& reply) {
        FakeServer::Answer(*connection, route, reply);
        Steps(2);
    }
    // The sign-in overlay shown, its sign-in view open.
    UIAccountOverlay* OpenOverlay() {
        manager->ShowAccountOverlay(1004);
        Steps(4);
        return UIAccountOverlay::Current();
    }

    LocalFacebookService facebook;
    LocalPlayGamesService playGames;
    LocalAppleSignInService apple;
    RecordedReLogin relogin;
    FakeServer server;
    std::shared_ptr<PomeloClient> client;
    FakeServer::Connection* connection = nullptr;
    GooglePlayGamesManager* googlePlay = nullptr;
    AuthManager* authManager = nullptr;
};

}  // namespace bluegray::testing
