// The rally details' rules: member rows, send-home, the commander block, the leader and target
// blocks.
#include "marches/rallies/rally_details_rules.hpp"

#include <cmath>

#include <fmt/format.h>

#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/state/texts.hpp"

namespace bluegray::rally_details {

// The offensive test comes first, so the leader decides there whatever the target is. For a wonder
// rally the target's own ID names the wonder and not a player, which is why the defender is asked
// instead. A missing owner, target or defender gives 0.
std::uint64_t HolderId(const Rally& rally) {
    if (rally.IsOffensive) return rally.Owner ? rally.Owner->ID : 0;
    if (!rally.Target) return 0;
    if (rally.IsWonderRally()) return rally.Target->Defender ? rally.Target->Defender->Id : 0;
    return rally.Target->ID;
}

// Gives the other half of the wonder case in HolderId: there the target's ID is the wonder's
// number, and 0 tells ButtonsForMember that the king's right does not apply.
std::uint64_t WonderId(const Rally& rally) {
    return rally.IsWonderRally() && rally.Target ? rally.Target->ID : 0;
}

MemberButtons ButtonsForMember(const MemberFacts& facts) {
    // Own troops are left out of the holder's right only; a king may send his own troops home from
    // a wonder as well.
    const bool ownTroops = facts.RowUserId == facts.PlayerId;
    const bool maySendHome = (facts.RowWonderId != 0 && facts.PlayerIsTargetKing) ||
                             (facts.HolderId == facts.PlayerId && !ownTroops);
    MemberButtons buttons;
    buttons.SendHome = maySendHome && !facts.RallyMarching;
    buttons.SpeedUp = facts.HasMarch;
    // Uses the right to send home without the marching test. With holder 7, row user 9, player 7
    // and the rally on its way, SendHome is false but Area stays true.
    buttons.Area = maySendHome || facts.HasMarch;
    return buttons;
}

SendHomeConfirmation ConfirmSendHome(bool ownTroops, const std::string& playerName) {
    using texts::Term;
    // The header is returned as a term while the text is already translated, so a caller must
    // translate only the first. Only the second message carries a name, and it is escaped before
    // it goes in.
    if (ownTroops) return {"MarchRecall", Term("AreYouSureMarchRecallPopUp")};
    return {"Notice", Utils::ReplaceAll(Term("SendUserReinforcementsHomePopUpMessage"), "{PLAYER_NAME}",
                                        Utils::EscapeRichText(playerName))};
}

Release ReleaseFor(bool offensiveRally) {
    return offensiveRally ? Release::RallyMember : Release::ReinforcingMember;
}

// Tries the leader's side first and the defender's second, filling the same block; OfLeader tells
// the caller which one it got.
std::optional<CommanderBlock> DescribeCommander(const Rally& rally, std::int64_t playerAllianceId) {
    CommanderBlock block;
    // Without the test for 0, a player outside any alliance would match a leader whose AllianceId
    // is 0 too.
    const bool leaderOfAlliance = rally.Owner && playerAllianceId != 0 &&
                                  static_cast<std::int64_t>(rally.Owner->AllianceId) == playerAllianceId;
    if (leaderOfAlliance) {
        // An allied leader without a commander hides the block; it does not fall through to the
        // defender's commander.
        if (rally.CommanderId == 0) return std::nullopt;
        block.OfLeader = true;
        block.CommanderId = rally.CommanderId;
        block.Level = rally.CommanderLevel;
        block.Side = rally.Owner->PlayerSide;
        block.LeaderName = rally.Owner->Name;
        return block;
    }
    if (!rally.Target || !rally.Target->Defender || rally.Target->Defender->CommanderId == 0)
        return std::nullopt;
    const RallyDefender& defender = *rally.Target->Defender;
    block.CommanderId = defender.CommanderId;
    block.Level = defender.CommanderLevel;
    block.Side = defender.PlayerSide;
    // A wonder target has no player name of its own, so the defender's is used there.
    block.LeaderName = rally.IsWonderRally() ? defender.Name : rally.Target->Name;
    return block;
}

std::string FrameSprite(bool newAvatarFrames, std::uint32_t frameId) {
    return newAvatarFrames ? fmt::format("vanity_frame_{}", frameId) : std::string("vanity_old_frame");
}

std::string RecommendedTroopIcon(std::int32_t type) {
    switch (type) {
        case 1:
            return "icon_infantry";
        case 2:
            return "icon_ranged";
        case 3:
            return "icon_cavalry";
        case 4:
            return "icon_siege";
        default:
            return {};
    }
}

// The 4 rows come off y before measuring. Position (10, 20) and city (7, 12) give dx 3 and dy 20 -
// 4 - 12 = 4, so "5 Km". The fraction is cut, not rounded: 5.9 also gives 5.
std::string DistanceText(GridVector position, GridVector playerCity) {
    const double dx = static_cast<double>(position.x) - static_cast<double>(playerCity.x);
    const double dy = static_cast<double>(position.y) - 4.0 - static_cast<double>(playerCity.y);
    const auto whole = static_cast<std::int64_t>(std::trunc(std::sqrt(dx * dx + dy * dy)));
    return fmt::format("{} Km", Utils::FormatNumber(whole));
}

namespace {

// Shared by both blocks. The position is filled in for everyone, but the player's own side gets no
// distance, and its text stays empty.
void RallyDetailsPlace(SideBlock& block, const RallySideLeader& side, std::uint64_t playerId,
                       GridVector playerCity) {
    block.Position = side.Coordinates;
    block.DistanceShown = side.ID != playerId;
    if (block.DistanceShown) block.Distance = DistanceText(side.Coordinates, playerCity);
}

}  // namespace

SideBlock DescribeOwner(const RallySideLeader& leader, std::int32_t recommendedTroops, bool newAvatarFrames,
                        std::uint64_t playerId, GridVector playerCity) {
    SideBlock block;
    // The tag is joined on before escaping, so its angle brackets reach the screen as characters
    // and are not read as markup.
    block.Name = Utils::EscapeRichText(fmt::format("<{}>{}", leader.AllianceAcronym, leader.Name));
    block.Avatar =
        Utils::GetAvatarIconName(static_cast<int>(leader.PlayerSide), static_cast<int>(leader.AvatarId));
    block.Frame = FrameSprite(newAvatarFrames, leader.FrameId);
    block.RecommendedIcon = RecommendedTroopIcon(recommendedTroops);
    RallyDetailsPlace(block, leader, playerId, playerCity);
    return block;
}

// The target's type decides which parts are filled. Parts a case does not write stay empty, which
// the block's fields define as no sprite; RecommendedIcon is not set for any target.
SideBlock DescribeTarget(const RallyTarget& target, const std::string& wonderOrFortName, bool superKingdom,
                         bool newAvatarFrames, std::uint64_t playerId, GridVector playerCity) {
    SideBlock block;
    switch (target.Type) {
        case ReportTargetType::Gathering:
            // A gathering target gets no name, avatar or frame here, only its position and
            // distance below.
            break;
        case ReportTargetType::Wonder:
            block.Name = Utils::EscapeRichText(wonderOrFortName);
            block.Avatar = superKingdom ? "map_icon_superwonder" : "map_icon_wonder";
            block.Frame = "vanity_old_frame";
            break;
        case ReportTargetType::Fort:
            // The fort's icon comes from the game atlas, which the marches cannot reach.
            block.Name = Utils::EscapeRichText(wonderOrFortName);
            block.Frame = "vanity_old_frame";
            break;
        case ReportTargetType::Player: {
            // A player without an alliance gets no tag at all, so no empty "<>" stands before the
            // name.
            const std::string tag =
                target.AllianceAcronym.empty() ? std::string() : fmt::format("<{}>", target.AllianceAcronym);
            block.Name = Utils::EscapeRichText(tag + target.Name);
            block.Avatar = Utils::GetAvatarIconName(static_cast<int>(target.PlayerSide),
                                                    static_cast<int>(target.AvatarId));
            block.Frame = FrameSprite(newAvatarFrames, target.FrameId);
            break;
        }
    }
    RallyDetailsPlace(block, target, playerId, playerCity);
    return block;
}

}  // namespace bluegray::rally_details
