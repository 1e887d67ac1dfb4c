#include "platform/log/log.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <sstream>

namespace bluegray {
namespace {

TEST(Log, SetLevelAcceptsOnlyKnownNames) {
    struct Case {
        const char* text;
        bool accepted;
    };
    for (auto [text, accepted] :
         {Case{"debug", true}, Case{"warn", true}, Case{"off", true}, Case{"loud", false}, Case{"", false}}) {
        EXPECT_EQ(log::SetLevel(text), accepted) << text;
    }
    log::SetLevel("info");
}

TEST(Log, SecretValuesAreMaskedBeforeAnySinkSeesThem) {
    struct Case {
        const char* text;
        const char* expected;
    };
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
             Case{"the pass list has 3 entries", "the pass list has 3 entries"},
         }) {
        EXPECT_EQ(log::Redact(text), expected) << text;
    }

    std::ostringstream captured;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(captured);
    log::Get().sinks().push_back(sink);
    log::Error("body {}", R"({"password":"hunter2"})");
    log::Exception(R"(bad reply {"token":"tok-1"})");
    log::Get().sinks().pop_back();
    EXPECT_EQ(captured.str().find("hunter2"), std::string::npos);
    EXPECT_EQ(captured.str().find("tok-1"), std::string::npos);
    EXPECT_NE(captured.str().find("Exception: bad reply"), std::string::npos);
}

}  // namespace
}  // namespace bluegray
