// Every city test reads terms as their own keys, so expected texts name the terms they come from.
#include <gtest/gtest.h>

#include "model/state/texts.hpp"

namespace {

class TermKeysEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        bluegray::texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TermKeysEnvironment);

}  // namespace
