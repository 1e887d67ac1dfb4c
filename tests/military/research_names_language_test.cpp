// The research names and details follow a change of language: the installed module writes them
// again each time the texts are localised anew.
#include <gtest/gtest.h>

#include "military/military_fixture.hpp"
#include "military/military_module.hpp"
#include "military/research/research_types.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"

namespace bluegray::military {
namespace {

class ResearchNamesLanguageTest : public testing::MilitaryTest {
  protected:
    ~ResearchNamesLanguageTest() override { Speak("en"); }
    // Terms read as "<language>:<key>" from here on.
    static void Speak(const std::string& language) {
        texts::SetTermLookup([language](std::string_view key, bool) {
            return language == "en" ? std::string(key) : language + ":" + std::string(key);
        });
    }
};

TEST_F(ResearchNamesLanguageTest, NamesAndDetailsAreWrittenAgainWhenTheTextsAreLocalisedAnew) {
    Install<MilitaryModule>();
    constexpr std::int32_t type = 1;
    const std::string name = ResearchTypes::NameTerm(type);
    const std::string details = ResearchTypes::DetailsTerm(type);
    Localization::Instance().LocalizeAll();
    ASSERT_EQ(ResearchTypes::names(type), name);

    Speak("fr");
    EXPECT_EQ(ResearchTypes::names(type), name) << "kept until the texts are localised";
    Localization::Instance().LocalizeAll();
    EXPECT_EQ(ResearchTypes::names(type), "fr:" + name);
    EXPECT_EQ(ResearchTypes::details(type), "fr:" + details);
    Speak("en");
    Localization::Instance().LocalizeAll();
    EXPECT_EQ(ResearchTypes::names(type), name);
}

}  // namespace
}  // namespace bluegray::military
