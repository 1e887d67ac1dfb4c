// The wonder titles as the profile names and draws them: a title is (real kingdom id, title kind);
// at the super kingdom its term, icon and bonus table are the super wonders' ("SuperWonder" in
// front). The badge is green for the kinds below 10 (King to Architect), red for the rest. Main
// thread only (terms, the super kingdom and the title tables).
#pragma once

#include <cstdint>
#include <string>

namespace bluegray::profile::titles {

inline constexpr const char* GreenColor = "00C00D";
inline constexpr const char* RedColor = "C00021";

// The kind's name ("King" ... "WhippingBoy", "NotAssigned"); empty for an unknown kind.
std::string KindName(std::int32_t titleKind);
// Whether the kingdom is the super kingdom (its real id).
bool AtSuperKingdom(std::int32_t kingdomId);
// The term ("TheKing", "SuperWonderTheFool") and the icon sprite ("theKing", "SuperWondertheFool").
std::string TitleTerm(std::int32_t kingdomId, std::int32_t titleKind);
std::string TitleIcon(std::int32_t kingdomId, std::int32_t titleKind);
// "00C00D" below kind 10, else "C00021".
std::string BadgeColor(std::int32_t titleKind);
// The badge's text: the translated term in upper case, " [", the displayed kingdom, "]".
std::string BadgeText(std::int32_t kingdomId, std::int32_t titleKind);
// One line per bonus of the title, joined by "\n": the black bonus name, a colon, and the percent
// bold in red (below 0) or green; empty without a table, a record or bonuses.
std::string TitleBonusesString(std::int32_t kingdomId, std::int32_t titleKind);

}  // namespace bluegray::profile::titles
