// The rules of the rally details window and of the leader and target blocks of a rally row: whose
// troops a member row holds, which buttons a member row offers, what the send-home confirmation
// says and which request releases the troops, what the commander block shows, and what a leader or
// target block writes. Pure: the windows (marches/ui/ui_window_rally_details.hpp,
// ui_rally_commander.hpp, ui_rally_list_item_player.hpp) only draw what these decide. Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/text/player_side.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/rally.hpp"

namespace bluegray::rally_details {

// The player who holds a member's troops: the leader of an offensive rally; for a wonder rally the
// wonder's defender (0 without one); else the target.
std::uint64_t HolderId(const Rally& rally);
// The wonder that holds the troops: the target of a wonder rally, else 0.
std::uint64_t WonderId(const Rally& rally);

// What decides a member row's buttons.
struct MemberFacts {
    std::uint64_t RowUserId = 0;
    std::uint64_t RowWonderId = 0;
    std::uint64_t HolderId = 0;
    bool HasMarch = false;
    std::uint64_t PlayerId = 0;
    // The player is the king of the selected rally target's real kingdom.
    bool PlayerIsTargetKing = false;
    bool RallyMarching = false;
};
struct MemberButtons {
    bool SendHome = false;
    bool SpeedUp = false;
    bool Area = false;
    bool operator==(const MemberButtons&) const = default;
};
// The king of the target's kingdom may send a wonder rally's troops home, the holder every troops
// but the player's own; send-home only before the rally marches, speed-up while the row's march
// is on the way.
MemberButtons ButtonsForMember(const MemberFacts& facts);

// The confirmation of a send-home without a march: for the player's own troops "MarchRecall" /
// "AreYouSureMarchRecallPopUp", for another player's "Notice" and the release message with the
// player's name (escaped) in place of "{PLAYER_NAME}". Terms, then the text already localised.
struct SendHomeConfirmation {
    std::string HeaderTerm;
    std::string Text;
};
SendHomeConfirmation ConfirmSendHome(bool ownTroops, const std::string& playerName);
// The release request: a member of an offensive rally leaves the rally, any other troops leave
// the holder.
enum class Release { RallyMember, ReinforcingMember };
Release ReleaseFor(bool offensiveRally);

// The commander block: the rally's own commander when its leader is of the player's alliance,
// else the target's defender's commander.
struct CommanderBlock {
    bool OfLeader = false;
    std::uint32_t CommanderId = 0;
    std::uint32_t Level = 0;
    PlayerSide Side = PlayerSide::None;
    std::string LeaderName;  // raw, escaped by the window
    bool operator==(const CommanderBlock&) const = default;
};
// None (the block hidden) without a commander to show.
std::optional<CommanderBlock> DescribeCommander(const Rally& rally, std::int64_t playerAllianceId);

// A leader or target block of a rally row.
struct SideBlock {
    std::string Name;             // escaped rich text
    std::string Avatar;           // sprite, empty for none
    std::string Frame;            // sprite, empty for none
    std::string RecommendedIcon;  // empty: hidden
    bool DistanceShown = false;
    std::string Distance;
    GridVector Position;
    bool operator==(const SideBlock&) const = default;
};
// "vanity_frame_<id>" with the new avatar frames, else "vanity_old_frame".
std::string FrameSprite(bool newAvatarFrames, std::uint32_t frameId);
// "icon_infantry", "icon_ranged", "icon_cavalry", "icon_siege" for 1 to 4; empty otherwise.
std::string RecommendedTroopIcon(std::int32_t type);
// The whole straight-line distance from the block's position, 4 rows up, to the player's city, with
// group separators and " Km".
std::string DistanceText(GridVector position, GridVector playerCity);
SideBlock DescribeOwner(const RallySideLeader& leader, std::int32_t recommendedTroops, bool newAvatarFrames,
                        std::uint64_t playerId, GridVector playerCity);
// `wonderOrFortName`: the wonder's or the fort's title for those targets (already localised);
// `superKingdom`: the target stands in the super kingdom.
SideBlock DescribeTarget(const RallyTarget& target, const std::string& wonderOrFortName, bool superKingdom,
                         bool newAvatarFrames, std::uint64_t playerId, GridVector playerCity);

}  // namespace bluegray::rally_details
