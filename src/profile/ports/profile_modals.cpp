/*
 * Turns the sub-dialog and tab enums into their names by position in a table, so the order of the
 * names has to follow the enum values.
 */
#include "profile/ports/profile_modals.hpp"

namespace bluegray {

std::string_view PlayerProfileModalName(PlayerProfileModal kind) {
    static constexpr std::string_view names[] = {
        "Profile",      "Account", "Rankings",     "Options",
        "MarchPresets", "About",   "PlayerAvatar", "PlayerAvatarAndFrames",
        "PlayerName",   "Faq",     "Referral",     "SocialLinks",
        "RedeemCoupon"};
    const auto index = static_cast<std::int32_t>(kind);
    // RedeemCoupon, 12, is the last kind that passes; a value cast from outside the range gives an
    // empty view.
    return index >= 0 && index < 13 ? names[index] : std::string_view();
}

std::string_view PlayerProfileTabName(PlayerProfileTab tab) {
    static constexpr std::string_view names[] = {"PlayerProfile", "Account", "LineUp", "Settings"};
    const auto index = static_cast<std::int32_t>(tab);
    return index >= 0 && index < 4 ? names[index] : std::string_view();
}

}  // namespace bluegray
