// The rename dialog's rules on a typed name: the form and length rule counted in characters, the
// current name compared exactly, control characters taken out, and the length label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/window/player_name_rules.hpp"

namespace bluegray::profile {
namespace {

TEST(PlayerNameRulesTest, EachTypedNameBreaksTheFirstRuleItMeets) {
    struct Case {
        const char* typed;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"", "UserChangeNameDescription"},
        {"   ", "UserChangeNameDescription"},
        {"ab", "UserChangeNameDescription"},
        {" abc", "UserChangeNameDescription"},
        {"abc ", "UserChangeNameDescription"},
        {"a b c", ""},
        {"abc", ""},
        {"abcdefghijkl", ""},
        {"abcdefghijklm", "UserChangeNameDescription"},
        // Counted in characters, not bytes: two accented letters are too short, twelve fit.
        {"\xC3\xA9\xC3\xA9", "UserChangeNameDescription"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         ""},
        {"Commander", "ChangeNameErrorMessageDifferent"},
        {"commander", ""},
        // A blank at an edge is reported before the sameness.
        {"Commander ", "UserChangeNameDescription"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameError(c.typed, "Commander"), c.error) << '"' << c.typed << '"';
        EXPECT_EQ(IsNameOk(c.typed, "Commander"), std::string(c.error).empty()) << '"' << c.typed << '"';
    }
}

TEST(PlayerNameRulesTest, ControlCharactersAreTakenOutAndTheRestKept) {
    EXPECT_EQ(StripControlCharacters("Blue\tcoat\r\n"), "Bluecoat");
    EXPECT_EQ(StripControlCharacters("a\x7F"
                                     "b\x01"),
              "ab");
    EXPECT_EQ(StripControlCharacters("J\xC3\xBCrgen Ray"), "J\xC3\xBCrgen Ray");
    // A pasted line break around a name leaves a name the rules accept.
    EXPECT_TRUE(IsNameOk(StripControlCharacters("\nBluecoat\n"), "Commander"));
}

TEST(PlayerNameRulesTest, TheLengthLabelCountsCharactersOfTwelve) {
    EXPECT_EQ(NameLengthLabel(""), "0/12");
    EXPECT_EQ(NameLengthLabel("Commander"), "9/12");
    EXPECT_EQ(NameLengthLabel("J\xC3\xBCrgen"), "6/12");
}

}  // namespace
}  // namespace bluegray::profile
