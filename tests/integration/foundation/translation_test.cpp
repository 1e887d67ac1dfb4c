// The two machine-translation requests through HTTPRequestManager against the local server's
// stand-ins of the translation services (HTTPS, the server's own certificate).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/engine/text_translation.hpp"
#include "integration/support/devserver.hpp"
#include "integration/support/engine_pump.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::integration {
namespace {

// Both keys have to match what the local server accepts: a key it does not know is refused, as the
// "wrong" key below is with a 403.
constexpr const char* kGoogleKey = "BGDEVTRANSLATEKEY0001";  // devserver/config/translate.json
constexpr const char* kYandexKey = "BGDEVTRANSLATEKEY0002";

// The server and engine members are initialised before the constructor body runs, so the body can
// already read the server's CA file. The two component pointers are plain observers of components
// on the holder object.
class TranslationTest : public ::testing::Test {
  protected:
    TranslationTest() {
        SceneObject* holder = SceneObject::Create("Services");
        requests_ = holder->AddComponent<HTTPRequestManager>();
        // The server presents its own certificate, so the HTTPS requests need its CA file to be
        // accepted.
        requests_->extraCaFile = server_.Info().caFile;
        manager_ = holder->AddComponent<TextTranslationManager>();
    }
    // There is no trailing slash, so each test appends a path that starts with one.
    std::string Base() const { return "https://127.0.0.1:" + std::to_string(server_.Info().storagePort); }

    // Asks for a translation and pumps until one of the callbacks ran: "ok:<text>" or "fail:<error>".
    std::string Translate(const std::string& text, const std::string& language) {
        std::optional<std::string> outcome;
        manager_->TryGetTranslation(
            text, language, [&](const std::string& t) { outcome = "ok:" + t; },
            [&](const std::string& e) { outcome = "fail:" + e; });
        // A non-fatal check, because ASSERT_TRUE cannot be used in a function that returns a
        // value. After 20 seconds without a callback the result is "none", which matches neither
        // the "ok:" nor the "fail:" prefix.
        EXPECT_TRUE(PumpUntil(
            engine_, [&] { return outcome.has_value(); }, std::chrono::seconds(20)));
        return outcome.value_or("none");
    }

    Engine engine_;
    DevServer server_ = DevServer::FromEnvironment();
    HTTPRequestManager* requests_ = nullptr;
    TextTranslationManager* manager_ = nullptr;
};

TEST_F(TranslationTest, TheFirstServiceAnswersWithItsReplyUnparsed) {
    auto google = std::make_shared<TextTranslationAssetGoogle>();
    google->googleTranslateURL = Base() + "/language/translate/v2";
    google->googleTranslationAPIKey = kGoogleKey;
    manager_->textTranslationAsset = google;
    const std::string reply = Translate("Hello & good day", "DE");
    EXPECT_EQ(reply.rfind("ok:", 0), 0u) << reply;
    // Dropping the three characters of "ok:" leaves the service's whole JSON reply, which the test
    // has to parse itself.
    const JsonNode parsed = boost::json::parse(reply.substr(3));
    EXPECT_EQ(parsed.at_pointer("/data/translations/0/translatedText"), "[de] Hello & good day")
        << "the language in lower case, the text form-encoded and decoded intact";

    // The manager shares this asset object, so the changed key applies to the next request without
    // assigning the asset again.
    google->googleTranslationAPIKey = "wrong";
    const std::string refused = Translate("Hello", "de");
    EXPECT_EQ(refused.rfind("fail:", 0), 0u) << refused;
    EXPECT_NE(refused.find("403"), std::string::npos) << refused;
    // Neither the answered request nor the refused one may stay counted as pending.
    EXPECT_EQ(requests_->Pending(), 0);
}

TEST_F(TranslationTest, TheSecondServiceJoinsItsPiecesByLines) {
    auto yandex = std::make_shared<TextTranslationAssetYandex>();
    yandex->yandexTranslateURL = Base() + "/api/v1.5/tr.json/translate";
    yandex->yandexTranslationAPIKey = kYandexKey;
    manager_->textTranslationAsset = yandex;
    // Two lines go in and each comes back with its own "[fr]" mark, so the result shows both
    // pieces joined by a line break, not raw JSON.
    EXPECT_EQ(Translate("Attack at dawn\nHold the fort", "FR"), "ok:[fr] Attack at dawn\n[fr] Hold the fort");
    yandex->yandexTranslationAPIKey = "";
    EXPECT_EQ(Translate("x", "fr").rfind("fail:", 0), 0u);
}

TEST_F(TranslationTest, AnUnreachableServiceFails) {
    auto google = std::make_shared<TextTranslationAssetGoogle>();
    // Nothing listens on port 1, so the failure comes from the connection itself and no key is
    // needed.
    google->googleTranslateURL = "https://127.0.0.1:1/language/translate/v2";
    manager_->textTranslationAsset = google;
    EXPECT_EQ(Translate("x", "de").rfind("fail:", 0), 0u);
}

}  // namespace
}  // namespace bluegray::integration
