/*
 * Makes every term lookup of the tests answer from two shared containers: a text set in TermTexts
 * wins, then a key in UntranslatedTerms reads as empty, and any other key reads as itself.
 */
#include "term_keys_environment.hpp"

#include <gtest/gtest.h>

#include "model/state/texts.hpp"

namespace bluegray::testing {

std::set<std::string>& UntranslatedTerms() {
    static std::set<std::string> terms;
    return terms;
}

std::map<std::string, std::string>& TermTexts() {
    static std::map<std::string, std::string> texts;
    return texts;
}

namespace {

class TermKeysEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        texts::SetTermLookup([](std::string_view key, bool) {
            if (const auto it = TermTexts().find(std::string(key)); it != TermTexts().end())
                return it->second;
            return UntranslatedTerms().contains(std::string(key)) ? std::string() : std::string(key);
        });
    }
};

// Registered during static initialisation, so the lookup is in place before the first test;
// GoogleTest owns the environment and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TermKeysEnvironment);

}  // namespace
}  // namespace bluegray::testing
