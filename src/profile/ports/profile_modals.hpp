// The profile window's sub-dialogs, by kind, as its tabs and the openers of other domains name
// them (profile_windows::OpenWindowPlayerProfile(userId, kind)). Kinds without a dialog open
// nothing. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

namespace bluegray {

enum class PlayerProfileModal : std::int32_t {
    Profile = 0,
    Account = 1,
    Rankings = 2,
    Options = 3,
    MarchPresets = 4,
    About = 5,
    PlayerAvatar = 6,
    PlayerAvatarAndFrames = 7,
    PlayerName = 8,
    Faq = 9,
    Referral = 10,
    SocialLinks = 11,
    RedeemCoupon = 12,
};

// The kind's name ("Rankings", "PlayerAvatarAndFrames"), which names its dialog's object.
std::string_view PlayerProfileModalName(PlayerProfileModal kind);

// The window's tabs.
enum class PlayerProfileTab : std::int32_t { PlayerProfile = 0, Account = 1, LineUp = 2, Settings = 3 };

std::string_view PlayerProfileTabName(PlayerProfileTab tab);

}  // namespace bluegray
