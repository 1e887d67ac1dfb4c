// How the next login identifies the player: the device alone (nothing set), Facebook, Google Play
// Games, Apple, e-mail and password, or a new account. The kinds are not exclusive here; the
// connector login uses the first that is set in that order. Holds tokens and a password: never log it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bluegray {

struct EmailSignIn {
    EmailSignIn(std::string email, std::string password) : em(std::move(email)), pas(std::move(password)) {}
    std::string em;
    std::string pas;
};

// What an Apple sign-in hands over.
struct AppleIdCredential {
    std::string user;
    std::string email;
    std::vector<std::uint8_t> identityToken;  // UTF-8 bytes
};

class LoginParams {
  public:
    bool forceFbSignUp = false;
    bool forceGooglePlay = false;
    bool forceAppleSignIn = false;
    std::optional<EmailSignIn> emailSignIn;
    bool startNewAccount = false;
    std::string googleId;
    std::string accesToken;
    std::string appleIdAccessToken;
    std::string appleIdUserId;
    std::string appleIdUserEmail;

    void SetForFacebookLogIn() { forceFbSignUp = true; }
    void SetGoogleInfo(std::string id, std::string token) {
        googleId = std::move(id);
        accesToken = std::move(token);
        forceGooglePlay = true;
    }
    void SetForAppleLogIn(const AppleIdCredential& credential) {
        forceAppleSignIn = true;
        appleIdUserEmail = credential.email;
        appleIdUserId = credential.user;
        appleIdAccessToken.assign(credential.identityToken.begin(), credential.identityToken.end());
    }
    void SetForAppleLogIn(std::string userId) {
        appleIdUserId = std::move(userId);
        forceAppleSignIn = true;
    }
    void SetForEmailSignIn(std::string email, std::string password) {
        emailSignIn.emplace(std::move(email), std::move(password));
    }
    void SetForNewAccount() { startNewAccount = true; }
};

}  // namespace bluegray
