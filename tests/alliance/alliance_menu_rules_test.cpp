// The alliance menu's texts: the escaped name line, the member capacity with the greater-alliance
// bonus, and the badges (hidden at 0, "99+" from 100 on).
#include <gtest/gtest.h>

#include "alliance/ui/alliance_menu_rules.hpp"
#include "foundation/text/rich_text.hpp"

namespace bluegray {
namespace {

TEST(AllianceMenuRulesTest, TheMembersCountAgainstTheCapacityWithItsBonus) {
    EXPECT_EQ(alliance_menu::MembersValue(48, 5), "48/105");
    EXPECT_EQ(alliance_menu::MembersValue(0, 0), "0/100");
}

TEST(AllianceMenuRulesTest, BadgesHideAtZeroAndStopAt99Plus) {
    struct Case {
        std::int64_t count;
        std::optional<std::string> text;
    };
    for (const Case& c : {Case{0, std::nullopt}, Case{-1, std::nullopt}, Case{20, "20"}, Case{99, "99"},
                          Case{100, "99+"}, Case{150, "99+"}, Case{170, "99+"}})
        EXPECT_EQ(alliance_menu::BadgeText(c.count), c.text) << c.count;
}

TEST(AllianceMenuRulesTest, TheNameLineEscapesTheServersAcronymAndName) {
    Alliance alliance;
    alliance.Acronym = "B<i>";
    alliance.Name = "Riders";
    EXPECT_EQ(alliance_menu::NameLine(alliance), Utils::EscapeRichText("<B<i>>Riders"));
}

}  // namespace
}  // namespace bluegray
