/*
 * Formats the alliance menu's texts from the values passed in; it keeps no state and touches no
 * widget.
 */
#include "alliance/ui/alliance_menu_rules.hpp"

#include <cmath>

#include <fmt/core.h>

#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"

namespace bluegray::alliance_menu {

std::string NameLine(const Alliance& alliance) {
    return Utils::EscapeRichText(fmt::format("<{}>{}", alliance.Acronym, alliance.Name));
}

std::string HeaderLine(const std::string& caption, const std::string& value) {
    return fmt::format("<size=35>{}</size> <br><color=#FFF8CC>{}</color>", caption, value);
}

std::string MembersValue(std::int32_t members, float greaterAllianceBonus) {
    // The capacity is rounded to the nearest whole number, halves upwards: 45 members with a bonus
    // of 12.5 give 112.5, shown as 45/113.
    const double capacity = 100.0 + static_cast<double>(greaterAllianceBonus);
    return Utils::FormatNumber(members) + "/" +
           Utils::FormatNumber(static_cast<std::int64_t>(std::llround(capacity)));
}

std::optional<std::string> BadgeText(std::int64_t count) {
    if (count <= 0) return std::nullopt;
    return Utils::FormatNumberWithLimit(count, 100);
}

}  // namespace bluegray::alliance_menu
