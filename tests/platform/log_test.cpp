#include "platform/log/log.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

TEST(Log, SetLevelAcceptsOnlyKnownNames) {
    struct Case {
        const char* text;
        bool accepted;
    };
    for (auto [text, accepted] : {Case{"debug", true}, Case{"warn", true}, Case{"off", true},
                                  Case{"loud", false}, Case{"", false}}) {
        EXPECT_EQ(log::SetLevel(text), accepted) << text;
    }
    log::SetLevel("info");
}

}  // namespace
}  // namespace bluegray
