// Makes every test of the binary that includes this header read terms as their own keys, so that
// expected texts name the terms they come from. One source file of the binary includes it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/state/texts.hpp"

namespace bluegray::testing {

class TermKeysEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
};

inline const auto* const kTermKeysEnvironment = ::testing::AddGlobalTestEnvironment(new TermKeysEnvironment);

}  // namespace bluegray::testing
