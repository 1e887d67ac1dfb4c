// The configuration download's pure parts: the storage address, the file-name check, the loading
// bar's percentage and the signature headers. Requests against the local storage are in the
// integration tests.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/config/game_config_manager.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

GameConfigManager::Options Options(bool production) {
    GameConfigManager::Options options;
    options.Storage = {"https://storage.example", "bucket", "AKIAIOSFODNN7EXAMPLE",
                       "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"};
    options.ShortName = "emberfall";
    options.ProductionBuild = production;
    return options;
}

TEST(GameConfigManager, AddressNamesProductFolderAndFile) {
    EXPECT_EQ(GameConfigManager(Options(false)).ConfigUrl("config-12"),
              "https://storage.example/bucket/emberfall/staging/config-12.gz.json");
    EXPECT_EQ(GameConfigManager(Options(true)).ConfigUrl("config-12"),
              "https://storage.example/bucket/emberfall/production/config-12.gz.json");
}

TEST(GameConfigManager, OnlyPlainFileNamesAreAccepted) {
    for (const char* plain : {"config", "Config_2024-05.v3", "a", "..x"}) {
        EXPECT_TRUE(GameConfigManager::IsPlainFileName(plain)) << plain;
    }
    for (const char* bad :
         {"", ".", "..", "../x", "a/b", "a\\b", "a b", "a?b", "a#b", "a%2Fb", "a\nb", "é"}) {
        EXPECT_FALSE(GameConfigManager::IsPlainFileName(bad)) << bad;
        EXPECT_THROW(GameConfigManager(Options(false)).ConfigUrl(bad), std::invalid_argument) << bad;
    }
    EXPECT_FALSE(GameConfigManager::IsPlainFileName(std::string(256, 'a')));
}

TEST(GameConfigManager, ProgressPercentRoundsHalvesToEven) {
    struct Case {
        float progress;
        int percent;
    };
    for (const Case c : {Case{0.0f, 0}, Case{0.125f, 12}, Case{0.375f, 38}, Case{0.005f, 0}, Case{0.5f, 50},
                         Case{0.999f, 100}, Case{1.0f, 100}}) {
        EXPECT_EQ(GameConfigManager::ProgressPercent(c.progress), c.percent) << c.progress;
    }
}

TEST(GameConfigManager, SignatureHeadersWithoutHostAndWithoutTheSecret) {
    ScopedTestClock clock(UtcDateTime(2026, 12, 27, 9, 0, 0));
    Clock::SetOffset(Seconds(90));  // the Date header follows the server's clock
    HttpRequestOptions request;
    request.method = HttpMethod::Head;
    request.url = "https://storage.example/bucket/emberfall/staging/c.gz.json";
    GameConfigManager(Options(false)).SetAuthorizationHeaders(request);
    std::vector<std::string> names;
    for (const auto& [name, value] : request.headers) {
        names.push_back(name);
        EXPECT_EQ(value.find("wJalrXUtnFEMI"), std::string::npos) << name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"X-Amz-Content-SHA256", "content-type", "Date", "X-Amz-Date",
                                               "Authorization"}));
    EXPECT_EQ(request.headers[2].second, "Sun, 27 Dec 2026 09:01:30 GMT");
    EXPECT_EQ(request.headers[3].second, "20261227T090000Z");
    EXPECT_EQ(request.headers[4].second.rfind(
                  "AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/20261227/us-east-1/s3/"
                  "aws4_request, SignedHeaders=content-type;date;host;x-amz-content-sha256;"
                  "x-amz-date, Signature=",
                  0),
              0u);
}

TEST(GameConfigManager, MissingKeyPairIsAnError) {
    auto options = Options(false);
    options.Storage.AWSSecretKey.clear();
    HttpRequestOptions request;
    request.url = "https://storage.example/bucket/x";
    EXPECT_THROW(GameConfigManager(std::move(options)).SetAuthorizationHeaders(request), std::runtime_error);
    EXPECT_TRUE(request.headers.empty());
}

TEST(ConfigStorageSettings, ReadFromTheProductSettingsDocument) {
    const JsonNode document = boost::json::parse(
        R"({"ActiveGame":"Ironhollow","ConfigStorage":{"Endpoint":"https://s/","Bucket":"b","AWSAccessKey":"K","AWSSecretKey":7}})");
    const ConfigStorageSettings settings = ConfigStorageSettings::FromJson(document);
    EXPECT_EQ(settings.Endpoint, "https://s/");
    EXPECT_EQ(settings.Bucket, "b");
    EXPECT_EQ(settings.AWSAccessKey, "K");
    EXPECT_EQ(settings.AWSSecretKey, "");  // not a text
    EXPECT_EQ(ConfigStorageSettings::FromJson(boost::json::parse("[]")).Endpoint, "");
}

}  // namespace
}  // namespace bluegray
