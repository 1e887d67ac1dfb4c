// What the alliance menu writes beside its entries, apart from the widgets: the header's name and
// value lines, the member capacity and the badge texts. Main thread only (the captions read the
// localisation service).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/state/alliance_records.hpp"

namespace bluegray::alliance_menu {

// "<" + acronym + ">" + name, escaped: both come from the server.
std::string NameLine(const Alliance& alliance);
// "<size=35>caption</size> <br><color=#FFF8CC>value</color>"; the value is used as given.
std::string HeaderLine(const std::string& caption, const std::string& value);
// The members against the capacity: 100 plus the alliance research's greater-alliance bonus.
std::string MembersValue(std::int32_t members, float greaterAllianceBonus);
// A badge's text, none (hidden) for a count of 0 or less; from 100 on "99+".
std::optional<std::string> BadgeText(std::int64_t count);

}  // namespace bluegray::alliance_menu
