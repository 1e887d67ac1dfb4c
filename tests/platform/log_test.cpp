/*
 * Runs log text through the masking both directly, as a string in and a string out, and through
 * the shared logger with an extra sink that captures what would be written. The direct checks
 * compare whole strings, so they catch an over-eager mask as well as a leaked value. The logger's
 * level and its list of sinks outlive a single test, so a test that changes either puts it back
 * before it ends.
 */
#include "platform/log/log.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <sstream>

namespace bluegray {
namespace {

// The secret fields of the bodies the client really sends (login, account links, e-mail
// registration, settings of the product and the web shop), whatever the case or prefix of the name.
TEST(Log, EveryNameHoldingATokenPasswordSecretOrKeyIsMasked) {
    for (const char* name : {"facebookAccessToken",
                             "googlePlayAccessToken",
                             "appleSignInAccessToken",
                             "facebookAuthToken",
                             "accessToken",
                             "password",
                             "Password",
                             "PASSWORD",
                             "newPassword",
                             "AWSSecretKey",
                             "AWSAccessKey",
                             "apiKey",
                             "googleTranslationAPIKey",
                             "WebShopToken",
                             "x-amz-security-token",
                             "uid",
                             "newUid",
                             "deviceUniqueIdentifier",
                             "pushNotificationId",
                             "clientSecret",
                             "idToken"}) {
        // The neighbours on both sides must come through unchanged, so a mask that ran past the
        // closing quote would fail here too.
        const std::string json = std::string(R"({"loginId":"g-1",")") + name + R"(":"s3cr3t-value","k":1})";
        EXPECT_EQ(log::Redact(json), std::string(R"({"loginId":"g-1",")") + name + R"(":"***","k":1})")
            << name;
        // The same names as query parameters: there the value has no quotes and ends at the next
        // ampersand, so z=1 has to survive.
        const std::string plain =
            std::string("GET https://x.example/y?lang=de&") + name + "=s3cr3t-value&z=1";
        EXPECT_EQ(log::Redact(plain), std::string("GET https://x.example/y?lang=de&") + name + "=***&z=1")
            << name;
    }
}

TEST(Log, SetLevelAcceptsOnlyKnownNames) {
    struct Case {
        const char* text;
        bool accepted;
    };
    for (auto [text, accepted] :
         {Case{"debug", true}, Case{"warn", true}, Case{"off", true}, Case{"loud", false}, Case{"", false}}) {
        EXPECT_EQ(log::SetLevel(text), accepted) << text;
    }
    // The last accepted name in the table is "off". Left at that level, the logger would write
    // nothing for a later test in the same process that reads captured output.
    log::SetLevel("info");
}

TEST(Log, SecretValuesAreMaskedBeforeAnySinkSeesThem) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The rows cover where a value ends and what is left alone. In the accessToken row the value
    // holds an escaped quote, so stopping at the first quote would leave the y behind. A field
    // named just "key", or the word "pass" in a sentence, is not a secret.
    for (auto [text, expected] : {
             Case{R"(login {"loginType":"email","password":"hunter2","email":"a@b.c"})",
                  R"(login {"loginType":"email","password":"***","email":"a@b.c"})"},
             Case{R"({"accessToken" : "ya29.x\"y", "loginId":"g"})",
                  R"({"accessToken" : "***", "loginId":"g"})"},
             Case{R"({"newUid":"9F2C0A","deviceUniqueIdentifier":"abc-1"})",
                  R"({"newUid":"***","deviceUniqueIdentifier":"***"})"},
             Case{"GET https://x/y?token=abc&lang=de", "GET https://x/y?token=***&lang=de"},
             Case{"Authorization: Bearer sk-123 sent", "Authorization: *** *** sent"},
             Case{"header Bearer sk-123", "header Bearer ***"},
             Case{R"(Color key "Store" not found)", R"(Color key "Store" not found)"},
             Case{R"({"key":"StoreTitle","loginId":"g-1","email":"a@b.c"})",
                  R"({"key":"StoreTitle","loginId":"g-1","email":"a@b.c"})"},
             Case{"the pass list has 3 entries", "the pass list has 3 entries"},
         }) {
        EXPECT_EQ(log::Redact(text), expected) << text;
    }

    std::ostringstream captured;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(captured);
    log::Get().sinks().push_back(sink);
    log::Error("body {}", R"({"password":"hunter2"})");
    log::Exception(R"(bad reply {"token":"tok-1"})");
    // The sink writes to the local stream by reference, so it must leave the logger before the
    // stream is destroyed. It was added last, which is why removing the last one is enough.
    log::Get().sinks().pop_back();
    EXPECT_EQ(captured.str().find("hunter2"), std::string::npos);
    EXPECT_EQ(captured.str().find("tok-1"), std::string::npos);
    // Without this check, the two above would also pass if nothing had been captured.
    EXPECT_NE(captured.str().find("Exception: bad reply"), std::string::npos);
}

}  // namespace
}  // namespace bluegray
