/*
 * Decides what the duel's windows show, from plain values passed in: stage, rank, registration,
 * points and event pass. The functions keep no state and touch no widgets, so the caller supplies
 * the previous stage to Tick and applies the returned view structs itself. Terms are returned as
 * keys, not as translated text.
 */
#include "ava/ui/ava_screen_rules.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace bluegray::ava_rules {
namespace {

// Lowest alliance rank that gets the register caption; the slot and update rules below express the
// same limit as a rank above 3.
constexpr std::int32_t kOfficerRank = 4;

// Cuts the time to whole seconds and splits it in UTC, so the device's time zone has no effect.
// gmtime_r fills the local struct instead of a shared static buffer.
std::tm AvAUtcParts(Clock::TimePoint at) {
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(at));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

// Without an alliance or an event the view keeps its defaults. Rank 4 in the registration stage
// gets the button with the register caption; rank 3 gets it without. Once registered, the button
// stays in later stages, also without that caption.
RegisterButtonView RegisterButton(bool inAlliance, bool hasEvent, Stage stage, bool registered,
                                  std::int32_t allianceRank) {
    RegisterButtonView view;
    if (!inAlliance || !hasEvent) return view;
    view.shown = stage == Stage::Registration || registered;
    view.registerCaption = view.shown && allianceRank >= kOfficerRank && !registered;
    return view;
}

// Having left the battlefield or being unranked hides the button in all stages. The claim stage
// additionally asks for qualification, which the battle stage does not.
bool BattlefieldButtonShown(Stage stage, bool leftBattlefield, bool ranked, bool qualified) {
    if (leftBattlefield || !ranked) return false;
    return stage == Stage::Battle || (stage == Stage::ClaimBy && qualified);
}

// A start on 3 March at 23:30 with a duration of 3600 gives "UTC 03 Mar 23:30-00:30": the date
// belongs to the start only, even when the battle passes midnight.
std::string SlotLabel(Clock::TimePoint start, std::uint32_t battleDuration) {
    const std::tm from = AvAUtcParts(start);
    const std::tm to = AvAUtcParts(start + std::chrono::seconds(battleDuration));
    return fmt::format("UTC {:%d %b %H:%M}-{:%H:%M}", from, to);
}

std::string SlotCount(const std::string& availableText, std::int32_t count, std::uint32_t maxMembers) {
    return fmt::format("{} {} / {}", availableText, count, maxMembers);
}

bool MayChooseSlot(bool withPermissionCheck, Stage stage, std::int32_t allianceRank) {
    return withPermissionCheck && stage == Stage::Registration && allianceRank > 3;
}

// Members with slots {1, 2} and {2} give {1: 1, 2: 2}. A slot nobody chose has no entry, so a
// reader must treat a missing key as 0.
std::map<std::uint32_t, std::int32_t> AvailabilityBySlot(
    const std::vector<std::shared_ptr<AllianceMember>>& members) {
    std::map<std::uint32_t, std::int32_t> counts;
    for (const auto& member : members)
        if (member)
            for (std::uint32_t slot : member->AvASelectedSlots) ++counts[slot];
    return counts;
}

// Highest Value first, then highest Rank; full ties keep their incoming order. Nulls are removed
// before sorting because the comparison dereferences both sides. The list is taken by value, so
// the caller's order is untouched.
std::vector<std::shared_ptr<AllianceMember>> SortedMembers(
    std::vector<std::shared_ptr<AllianceMember>> members) {
    std::erase(members, nullptr);
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        if (a->Value != b->Value) return a->Value > b->Value;
        return a->Rank > b->Rank;
    });
    return members;
}

bool RegisterActionShown(std::int32_t allianceRank, Stage stage) {
    return allianceRank == 4 || (allianceRank == 5 && stage == Stage::Registration);
}

// Requires a registration, while RegisterButton's caption requires none, so the two never apply
// together.
bool UpdateButtonShown(bool registered, Stage stage, std::int32_t allianceRank) {
    return registered && stage == Stage::Registration && allianceRank > 3;
}

StateTick Tick(Stage stage, Stage previousStage, bool endPassed, bool canSeeStats, bool hasEventPass,
               bool registered, bool matched) {
    StateTick tick;
    if (endPassed) {
        tick.hideBoth = true;
        tick.stop = true;
    }
    using Line = StateTick::Line;
    // With statistics visible, the end or the claim stage gives a final text and stops the
    // ticking; a passed end wins over the winner or loser text. Before that the board counts down,
    // and the battlefield button is refreshed only on the step from Preparation to Battle.
    if (canSeeStats) {
        if (endPassed || stage == Stage::ClaimBy) {
            tick.line = Line::BoardText;
            tick.term = endPassed ? "EventFinishedState" : (hasEventPass ? "AvaWinner" : "AvaLoser");
            tick.stop = true;
            tick.keepStage = true;
            return tick;
        }
        tick.refreshBattlefieldButton = stage == Stage::Battle && previousStage == Stage::Preparation;
        tick.line = Line::BoardCountdown;
        return tick;
    }
    // Comparing with the previous stage makes this fire once on entering Matchmaking, not at each
    // tick.
    tick.refreshRegisterButton = stage == Stage::Matchmaking && previousStage != Stage::Matchmaking;
    // The order of these branches matters: the first tick of Preparation after Matchmaking shows
    // nothing, even for an unregistered alliance, and only a later tick reaches the final "not
    // registered" or "not matched" text.
    if (stage == Stage::Registration || (stage == Stage::Matchmaking && registered)) {
        tick.line = Line::AnnouncedCountdown;
    } else if (stage == Stage::Preparation && previousStage == Stage::Matchmaking) {
        tick.line = Line::Nothing;
    } else if (!registered || !matched) {
        tick.line = Line::AnnouncedText;
        tick.term = registered ? "AvaEventNotMatched" : "AvaEventNotRegistered";
        tick.stop = true;
    }
    return tick;
}

// An available participation prize shows its button only in the claim stage and with points
// earned; with 40 points during the battle the points are shown instead. Other available prizes
// show the button at once. Unavailable keeps the view's defaults.
PrizeView Prize(GameEventPrize::ClaimedStatus status, AvARewardType type, Stage stage,
                std::int64_t participationPoints, bool hasEventPass) {
    using S = GameEventPrize::ClaimedStatus;
    PrizeView view;
    switch (status) {
        case S::Unavailable:
            break;
        case S::Available:
            view.interactable = true;
            view.term = "EventClaimButton";
            view.buttonShown =
                type != AvARewardType::Participation || (stage == Stage::ClaimBy && participationPoints != 0);
            view.pointsShown = !view.buttonShown;
            break;
        case S::Claimed:
            view = {false, true, false, "EventClaimedButton"};
            break;
        case S::PartiallyClaimed:
            view = {false, true, hasEventPass, "EventClaimButton"};
            break;
    }
    return view;
}

// 50 of 200 gives 0.25. The division is done in double, as integers would cut it to 0. The result
// is not clamped: 150 of 100 gives 1.5. A need of 0 gives 0 instead of dividing.
float GroupProgress(std::int64_t points, std::int64_t pointsNeeded) {
    if (pointsNeeded == 0) return 0;
    return static_cast<float>(static_cast<double>(points) / static_cast<double>(pointsNeeded));
}

}  // namespace bluegray::ava_rules
