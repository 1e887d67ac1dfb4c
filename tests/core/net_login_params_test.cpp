/*
 * Checks which fields of LoginParams each login setter fills. A new object asks for no special
 * login, and setters called in turn on one object keep each other's values.
 */
#include "core/net/login_params.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

TEST(LoginParams, StartsAsADeviceLogin) {
    const LoginParams params;
    EXPECT_FALSE(params.forceFbSignUp || params.forceGooglePlay || params.forceAppleSignIn ||
                 params.startNewAccount);
    EXPECT_FALSE(params.emailSignIn.has_value());
    EXPECT_TRUE(params.googleId.empty() && params.accesToken.empty() && params.appleIdAccessToken.empty() &&
                params.appleIdUserId.empty() && params.appleIdUserEmail.empty());
}

TEST(LoginParams, SettersFillTheirKind) {
    LoginParams params;
    params.SetGoogleInfo("g1", "tok");
    // A second setter on the same object leaves the Google values in place; the expectations below
    // check both kinds together.
    params.SetForEmailSignIn("a@b.c", "pw");
    EXPECT_TRUE(params.forceGooglePlay);
    EXPECT_EQ(params.googleId, "g1");
    EXPECT_EQ(params.accesToken, "tok");
    ASSERT_TRUE(params.emailSignIn.has_value());
    EXPECT_EQ(params.emailSignIn->em, "a@b.c");
    EXPECT_EQ(params.emailSignIn->pas, "pw");

    LoginParams apple;
    // The token comes as single bytes and is stored as text, so 'j', 'w', 't' reads back as "jwt".
    apple.SetForAppleLogIn(AppleIdCredential{"user-1", "me@example.com", {'j', 'w', 't'}});
    EXPECT_TRUE(apple.forceAppleSignIn);
    EXPECT_EQ(apple.appleIdUserId, "user-1");
    EXPECT_EQ(apple.appleIdUserEmail, "me@example.com");
    EXPECT_EQ(apple.appleIdAccessToken, "jwt");

    LoginParams stillAuthorised;
    // With a user id alone, the mail and the token stay empty.
    stillAuthorised.SetForAppleLogIn(std::string("user-2"));
    EXPECT_TRUE(stillAuthorised.forceAppleSignIn);
    EXPECT_EQ(stillAuthorised.appleIdUserId, "user-2");
    EXPECT_TRUE(stillAuthorised.appleIdUserEmail.empty() && stillAuthorised.appleIdAccessToken.empty());

    LoginParams others;
    others.SetForFacebookLogIn();
    others.SetForNewAccount();
    EXPECT_TRUE(others.forceFbSignUp && others.startNewAccount);
}

}  // namespace
}  // namespace bluegray
