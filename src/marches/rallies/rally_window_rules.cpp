// The rally page's rules: tabs, badges, the empty view, buttons, join checks and texts.
#include "marches/rallies/rally_window_rules.hpp"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "model/state/texts.hpp"

namespace bluegray::rally_window {

// Decides what the rally page shows from the rally and the player id, server time and free march
// slots its callers pass in, rather than looking those up. The leader and member tests feed both
// the button choice and the join check, so the two agree on who is already in. Progress share and
// text both turn on StartTime. With no forced tab, defensive rallies win over offensive ones.
RallyType InitialTab(bool anyOffensive, bool anyDefensive, RallyType current, bool forced) {
    if (forced) return current;
    if (anyDefensive) return RallyType::Defensive;
    if (anyOffensive) return RallyType::Offensive;
    return current;
}

std::size_t BadgeCount(bool inAlliance, std::size_t rallies) {
    return inAlliance ? rallies : 0;
}

EmptyView DescribeEmpty(bool empty, bool inAlliance, RallyType tab) {
    EmptyView view;
    view.Shown = empty;
    // Outside an alliance the tab does not matter: the invitation to join replaces both tab texts,
    // while Shown still follows the empty flag.
    if (!inAlliance) {
        view.JoinAllianceShown = true;
        view.TitleTerm = "RallyPointJoinAlliance";
        return view;
    }
    view.SubtitleShown = true;
    const bool war = tab != RallyType::Defensive;
    view.TitleTerm = war ? "NoWarRalliesActive" : "NoDefenseRalliesActive";
    view.SubtitleTerm = war ? "NoWarRalliesActiveToolTip" : "NoDefenseRalliesActiveToolTip";
    return view;
}

bool LeadsRally(const Rally& rally, std::uint64_t playerId) {
    return rally.Owner && rally.Owner->ID == playerId;
}

bool IsMember(const Rally& rally, std::uint64_t playerId) {
    return rally.Members && rally.Members->contains(playerId);
}

RallyButton ButtonFor(const Rally& rally, bool inDetails, std::uint64_t playerId,
                      Clock::TimePoint serverNow) {
    if (!inDetails) return RallyButton::ViewDetails;
    // Tested before membership, because a leader who is also in Members would otherwise get no
    // button and could not cancel.
    if (LeadsRally(rally, playerId)) return RallyButton::Cancel;
    const bool isTarget = rally.Target && rally.Target->ID == playerId;
    if (isTarget || IsMember(rally, playerId)) return RallyButton::None;
    if (serverNow < rally.StartTime && rally.GetTroopsRallied() != rally.TroopCapacity && !rally.IsMarching())
        return RallyButton::Join;
    return RallyButton::None;
}

JoinRefusal CheckJoin(const Rally& rally, std::uint64_t playerId, std::int32_t playerKingdom,
                      std::int32_t marchSlotsLeft) {
    // A missing target reads as kingdom 0, which refuses players of any other kingdom.
    const std::int32_t targetKingdom =
        rally.Target ? static_cast<std::int32_t>(rally.Target->RealKingdomId) : 0;
    if (targetKingdom != playerKingdom) return JoinRefusal::OtherKingdom;
    // Comes before the slot check, so a member with no free march is told of the membership, not
    // of the slots.
    if (LeadsRally(rally, playerId) || IsMember(rally, playerId)) return JoinRefusal::AlreadyInRally;
    if (marchSlotsLeft <= 0) return JoinRefusal::NoMarchSlot;
    return JoinRefusal::None;
}

std::uint32_t RoomLeft(const Rally& rally) {
    const std::uint32_t rallied = rally.GetTroopsRallied();
    // The values are unsigned: 120 troops in a rally for 100 would wrap to a huge number, so this
    // gives 0.
    return rally.TroopCapacity > rallied ? rally.TroopCapacity - rallied : 0;
}

std::string TroopsRalliedText(const Rally& rally) {
    return fmt::format("{} / {}", Utils::FormatNumber(static_cast<std::uint64_t>(rally.GetTroopsRallied())),
                       Utils::FormatNumber(static_cast<std::uint64_t>(rally.TroopCapacity)));
}

float ProgressShare(const Rally& rally, Clock::TimePoint serverNow) {
    if (serverNow > rally.StartTime) return 1;
    const double total = static_cast<double>(rally.Minutes) * 60.0;
    // Guards the division below; a rally of zero minutes shows a full bar.
    if (total <= 0) return 1;
    const double done = std::chrono::duration<double>(serverNow - rally.InitTime).count();
    // With Minutes at 10, 150 s after InitTime gives 150 / 600 = 0.25. The clamp keeps a server
    // time before InitTime at 0.
    return static_cast<float>(std::clamp(done / total, 0.0, 1.0));
}

std::string ProgressText(const Rally& rally, std::uint64_t playerId, Clock::TimePoint serverNow) {
    using texts::Term;
    // The exact start moment still shows the countdown, at zero left.
    if (serverNow <= rally.StartTime) {
        const double left = std::chrono::duration<double>(rally.StartTime - serverNow).count();
        return fmt::format("{}: {}", Term("RallyStartsProgressBar"), Utils::FormatTime(left));
    }
    if (rally.WaitingForMembers)
        return Term(LeadsRally(rally, playerId) ? "RallyTimerEndedWaitingMessage"
                                                : "RallyJoinWaitingForPlayersMessage");
    return Term("RallyStartedMessageTitle");
}

}  // namespace bluegray::rally_window
